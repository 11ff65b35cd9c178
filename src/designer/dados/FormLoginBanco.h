#pragma once
// "Database Login": the user and password of a database connection, asked
// when the project does not log in by itself ("Database Login - Automático"
// off). Created for each question and released after it. What is typed
// serves the one connection: it is never written to the project, the
// companion file, the settings or the message log.

#include <QDialog>

#include <optional>

#include "production/banco/ConexoesDados.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormLoginBanco : public QDialog {
  Q_OBJECT
 public:
  TFormLoginBanco(const QString& banco, const QString& usuario, QWidget* parent = nullptr);
  ~TFormLoginBanco() override;

  QLabel* LabelBanco;          // the database asked for
  QLineEdit* EditUsuario;      // the user, the project's stored one to start with
  QLineEdit* EditSenha;        // the password, masked, empty to start with
  QPushButton* ButtonOk;
  QPushButton* ButtonCancelar;

 protected:
  void showEvent(QShowEvent* evento) override;
};

// The question as the connection asks it: the user and password after OK,
// nothing after Cancel. With semPessoa (an unattended run) the window takes
// its answer from the script ("OK:" and the password, the user staying the
// stored one, or "Cancelar": FuncRespostaRoteiroTexto) and writes its record
// to the message log arquivoLog: the database and the user, never the
// password.
std::optional<TLoginBanco> FuncPerguntarLoginBanco(const QString& banco, const QString& usuario, bool semPessoa,
                                                    const QString& arquivoLog);
// Installs it behind the database connection's login prompt, unattended when
// DRAVELT_MENSAGENS is set at that moment.
void ProcInstalarLoginBanco();
