#pragma once
// Line counts and clean-ups of the multi-line boxes (lists typed one item
// per line): how many lines are filled, dropping the blank ones, sorting.

#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

struct TEstatisticaLinhas {
  int total = 0;
  int preenchidas = 0;  // not blank after trimming
  QStringList linhas;   // annotated when asked: "\"%S\" (%D caracteres)" per filled line
  QString Texto() const;  // "%D Linhas : %D Preenchidas : %D Vazias"
};
TEstatisticaLinhas FuncEstatisticaLinhas(const QStringList& linhas, bool anotar);
// Trims every line and drops the blank ones and "<Não>".
QStringList FuncRemoverLinhasVazias(const QStringList& linhas);

// The same on a memo: the count goes to the status panel; with anotar the
// filled lines are rewritten annotated. A call made while one runs (the
// memo's change signal) returns at once.
void ProcEstatisticaMemo(QPlainTextEdit* memo, QLabel* status, bool anotar);
void ProcRemoverLinhasVazias(QPlainTextEdit* memo);
void ProcOrdenarLinhasMemo(QPlainTextEdit* memo);
