#pragma once
// "Senha do Projeto": asks for the project password and shows the project's
// authentication code. Created for each question and released after it; the
// engine asks again after a wrong or blank password
// (engine/sessao/SenhaProjeto.h).

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

class TFormSenhaProjeto : public QDialog {
  Q_OBJECT
 public:
  explicit TFormSenhaProjeto(const QString& autenticacao, QWidget* parent = nullptr);
  ~TFormSenhaProjeto() override;

  QLineEdit* EditSenPrjCap;  // the password typed, masked
  QLineEdit* EditAutPrjCod;  // the authentication code, read-only
  QPushButton* ButtonOk;
  QPushButton* ButtonCancelar;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormShow();
  QString autenticacao_;
};

// The question as the engine asks it: the text typed after OK, nothing after
// Cancel. With semPessoa (an unattended run) the window takes its answer from
// the script ("OK:text" or "Cancelar", FuncRespostaRoteiroTexto) and writes
// its record to the message log arquivoLog, without the text typed.
std::optional<QString> FuncPerguntarSenhaProjeto(const QString& autenticacao, bool semPessoa, const QString& arquivoLog);
// Installs it behind the engine's password prompt, unattended when
// DRAVELT_MENSAGENS is set at that moment.
void ProcInstalarSenhaProjeto();
