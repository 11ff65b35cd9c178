#pragma once
// A CUPS scheduler of the test's own: cupsd in the foreground on a free
// local port and a private socket, its configuration, spool, cache, state
// and logs in a temporary folder, run as the current user (as root it drops
// to its usual user for the filters). Killed when the object goes.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class CupsdPrivado {
 public:
  CupsdPrivado() = default;
  ~CupsdPrivado();
  CupsdPrivado(const CupsdPrivado&) = delete;
  CupsdPrivado& operator=(const CupsdPrivado&) = delete;

  // Starts cupsd and waits (at most 20 s) until it answers; false with
  // Motivo() when this machine cannot run it.
  bool Iniciar();
  QString Motivo() const { return motivo_; }
  // "127.0.0.1:<port>", for CUPS_SERVER.
  QString Servidor() const;
  QString Caminho(const QString& relativo) const { return pasta_.filePath(relativo); }
  // What cupsd wrote to its error log so far.
  QString Registro() const;

  // An enabled queue whose device is the file `saida` (a generic PDF
  // printer's driver: the queue's filters hand PDF to the file).
  bool CriarFila(const QString& nome, const QString& saida, QString& erro);
  // Waits (at most 60 s) until the queue has `quantos` jobs and all are
  // done; false with the reason when one stops otherwise or time runs out.
  bool AguardarConcluidos(const QString& fila, int quantos, QString& erro);
  // The titles of the queue's jobs, every state.
  QStringList TitulosTrabalhos(const QString& fila);

 private:
  bool Responde();

  QTemporaryDir pasta_;
  QProcess cupsd_;
  int porta_ = 0;
  QString motivo_;
};
