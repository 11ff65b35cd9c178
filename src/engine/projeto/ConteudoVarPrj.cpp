/*
 * Finds a project variable by name and turns text typed for a variable into the value to keep. A
 * caller can take the index from the lookup and pass it to the normalizer, which cleans the text
 * first and tests its length last. Both read the global Projeto.
 */
#include "engine/projeto/ConteudoVarPrj.h"

#include <algorithm>

#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"

namespace {
constexpr quint8 TipoInteiro = 1;
}

int FuncIndiceVarPrj(const QString& nome) {
  const QString procurado = nome.trimmed();
  // Stops here because a blank search would otherwise match a variable whose name is blank.
  if (procurado.isEmpty()) return 0;
  // With two names that differ only in case, the later one is meant.
  for (int i = std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); i >= 1; --i)
    if (Projeto.VarPrj[i].Nome.trimmed().compare(procurado, Qt::CaseInsensitive) == 0) return i;
  return 0;
}

void ProcNormalizarConteudoVarPrj(int indice, const QString& texto, bool& ok, QString& valor, bool manterTexto,
                                  bool exibir) {
  valor = texto.trimmed();
  if (valor == QStringLiteral("<Não>")) valor.clear();
  // For an index outside the list, the caller still receives the trimmed text, and ok keeps its
  // value on entry.
  if (indice < 1 || indice > std::min<int>(Projeto.VarPrjFinal, MaxVarPrj)) return;
  const TVarPrj& v = Projeto.VarPrj[indice];
  if (!manterTexto && v.TipoClasse == TipoInteiro) {
    bool numero = false;
    const qint64 n = valor.toLongLong(&numero);
    // "007" becomes "7" and "12a" becomes "0"; the length rules below measure this rewritten text.
    valor = QString::number(numero ? n : 0);
  }
  if (!ok) return;
  QString queixa;
  if (v.TamMin > 0 && valor.size() < v.TamMin)
    queixa = QStringLiteral("%1 = %2").arg(QStringLiteral("Caracteres Mínimo")).arg(v.TamMin);
  // Replaces a minimum-length complaint, so one message at most is shown.
  if (v.TamMax > 0 && v.TamDig && valor.size() != v.TamMax)
    queixa = QStringLiteral("%1 = %2").arg(QStringLiteral("Exigir Caracteres Máximo")).arg(v.TamMax);
  ok = queixa.isEmpty();
  if (!ok && exibir) ProcAviso(QStringLiteral("%1\r\r%2 !").arg(v.Nome, queixa).toUpper());
}
