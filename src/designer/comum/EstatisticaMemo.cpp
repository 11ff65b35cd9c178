/*
 * Counts, cleans and sorts lists of lines, and wraps these steps for a text box: the box's text is
 * split at line breaks, worked on, then joined and written back whole. Only the counting step can
 * leave the text unwritten, when no annotation is asked for.
 */
#include "designer/comum/EstatisticaMemo.h"

#include <QLabel>
#include <QPlainTextEdit>


QString TEstatisticaLinhas::Texto() const {
  return QStringLiteral("%1 Linhas : %2 Preenchidas : %3 Vazias").arg(total).arg(preenchidas).arg(total - preenchidas);
}

TEstatisticaLinhas FuncEstatisticaLinhas(const QStringList& linhas, bool anotar) {
  TEstatisticaLinhas e;
  e.total = int(linhas.size());
  for (const QString& l : linhas) {
    const bool cheia = !l.trimmed().isEmpty();
    if (cheia) ++e.preenchidas;
    // The raw line is quoted and measured, not the trimmed one: "ab" followed by a space is
    // reported with 3 caracteres.
    e.linhas.append(cheia && anotar ? QStringLiteral("\"%1\" (%2 caracteres)").arg(l).arg(l.size()) : l);
  }
  return e;
}

QStringList FuncRemoverLinhasVazias(const QStringList& linhas) {
  QStringList r;
  for (const QString& l : linhas) {
    const QString t = l.trimmed();
    if (!t.isEmpty() && t.compare(QStringLiteral("<Não>"), Qt::CaseInsensitive) != 0) r.append(t);
  }
  return r;
}

static QStringList Linhas(const QPlainTextEdit* memo) {
  const QString texto = memo->toPlainText();
  // Splitting an empty string would give one empty element, so an empty box is made to count as
  // zero lines.
  return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void ProcEstatisticaMemo(QPlainTextEdit* memo, QLabel* status, bool anotar) {
  // The flag is shared by every memo, so a nested call for a different box is dropped too.
  static bool executando = false;
  if (executando || !memo) return;
  executando = true;
  const TEstatisticaLinhas e = FuncEstatisticaLinhas(Linhas(memo), anotar);
  if (anotar) memo->setPlainText(e.linhas.join(QLatin1Char('\n')));
  if (status) status->setText(e.Texto());
  executando = false;
}

void ProcRemoverLinhasVazias(QPlainTextEdit* memo) {
  if (memo) memo->setPlainText(FuncRemoverLinhasVazias(Linhas(memo)).join(QLatin1Char('\n')));
}

void ProcOrdenarLinhasMemo(QPlainTextEdit* memo) {
  if (!memo) return;
  QStringList l = Linhas(memo);
  l.sort(Qt::CaseInsensitive);  // the string list's sort compared without regard to case
  memo->setPlainText(l.join(QLatin1Char('\n')));
}
