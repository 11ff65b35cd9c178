#pragma once
// The real dravelt binary on the suite's X server, started as a user starts
// it: a copy of the runnable tree of its own (the program, its catalogues,
// the shipped example) and "/C:EDT" (or another mode) with "/P:" and the
// example's copy.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "x11/ServidorX.h"

class ProgramaX {
 public:
  explicit ProgramaX(const ServidorX& x);
  ~ProgramaX();

  // The example project's copy.
  QString Projeto() const;
  QString Pasta(const QString& relativo) const { return dir_.filePath(relativo); }
  // With a log, every message box is written there and answered by default
  // or from the answers (DRAVELT_RESPOSTAS); without one the boxes and the
  // dialogs are the real ones on the screen. modo is the command line's
  // mode ("/C:EDT", "/C:PRC").
  void Iniciar(bool registrar, const QStringList& respostas = {}, const QString& modo = QStringLiteral("/C:EDT"));
  // Waits for the program to end (closed by the user); false when it did
  // not, and then it is stopped.
  bool EsperarFim(int ms = 20000);
  bool Rodando() const { return processo_ && processo_->state() != QProcess::NotRunning; }
  // The exit code of a program that ended by itself (-1 otherwise).
  int CodigoSaida() const {
    return processo_ && processo_->state() == QProcess::NotRunning && processo_->exitStatus() == QProcess::NormalExit
               ? processo_->exitCode()
               : -1;
  }
  // The texts of the boxes the log holds.
  QStringList Textos() const;

 private:
  const ServidorX& x_;
  QTemporaryDir dir_;
  std::unique_ptr<QProcess> processo_;
};
