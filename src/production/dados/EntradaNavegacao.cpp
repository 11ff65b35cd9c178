/*
 * Writes and reads the text that stands for a record in the record list. FuncEntradaNavegacao
 * joins the edited values of the chosen fields and ends with the line number, which
 * FuncLinhaNavegacao takes back from the end. The current record's fields must be mapped before an
 * entry is made.
 */
#include "production/dados/EntradaNavegacao.h"

#include <QStringList>

#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/DicasDados.h"
#include "production/dados/EdicaoCampo.h"

namespace {

// Pointers, so each use sees the names set at that moment.
const QString* const Detalhes[] = {&Projeto.Conexao.CampoDetalhes1, &Projeto.Conexao.CampoDetalhes2,
                                   &Projeto.Conexao.CampoDetalhes3, &Projeto.Conexao.CampoDetalhes4};

}  // namespace

qint32 FuncLinhaNavegacao(const QString& entrada) {
  // The search runs from the end because a field value may hold " : " itself: "ANA : RIO : 00042"
  // gives 42. Without any separator the whole text is tried as the number.
  const qsizetype separador = entrada.lastIndexOf(QLatin1String(" : "));
  const QString numero = separador < 0 ? entrada : entrada.mid(separador + 3);
  bool ok = false;
  const qint32 linha = numero.trimmed().toInt(&ok);
  return ok ? linha : 0;
}

QString FuncValorEntrada(const QString& valor) {
  QString v = valor;
  // The two-character line breaks go first, so that each becomes one "+" and not two.
  v.replace(QLatin1String("\r\n"), QLatin1String("+"))
      .replace(QLatin1String("\n\r"), QLatin1String("+"))
      .replace(QLatin1Char('\r'), QLatin1Char('+'))
      .replace(QLatin1Char('\n'), QLatin1Char('+'));
  return FuncTextoVazio(v) ? QStringLiteral("?") : v;
}

QString FuncEntradaNavegacao(qint32 linha) {
  const bool semCampos = Projeto.CampoFinal <= 0;
  QString entrada;
  // A record line that is itself the menu hint is shown as the hint, in place of a navigation
  // value.
  if (semCampos || Projeto.RegistroDados.Linha == FuncDicaMenuCampos())
    entrada = FuncDicaMenuCampos();
  else if (FuncTextoVazio(Projeto.Conexao.Selecao))
    entrada = FuncDicaMenuNavegacao();
  else
    entrada = FuncValorEntrada(FuncValorCampoEditado(Projeto.Conexao.Selecao));
  if (!semCampos)
    for (const QString* detalhe : Detalhes) {
      if (FuncTextoVazio(*detalhe)) continue;
      if (!entrada.isEmpty()) entrada += QStringLiteral(" : ");
      entrada += FuncValorEntrada(FuncValorCampoEditado(*detalhe));
    }
  // The number must stay the last part, as FuncLinhaNavegacao reads only what follows the last " :
  // ".
  entrada += QStringLiteral(" : ") + FuncZerosEsquerda(linha, 5);
  // The record list keeps an entry per record: no room to grow is kept.
  QString aparada = FuncAparar(FuncRestaurarCircunflexo(entrada));
  aparada.squeeze();
  return aparada;
}

QString FuncDicaListaNavegacao() {
  QString campos = FuncTextoVazio(Projeto.Conexao.Selecao) ? QString() : Projeto.Conexao.Selecao.trimmed();
  for (const QString* detalhe : Detalhes)
    if (!FuncTextoVazio(*detalhe)) campos += QStringLiteral(" : ") + detalhe->trimmed();
  if (FuncTextoVazio(campos)) campos = FuncDicaMenuNavegacao();
  static const QStringList ordens{QStringLiteral("Não"), QStringLiteral("Alfabética Crescente"),
                                  QStringLiteral("Alfabética Decrescente")};
  // An order outside the list falls back to the first caption.
  const QString ordem = ordens.value(Projeto.Conexao.Crescente, ordens.first());
  // One arg call fills all three places at once, so a "%2" inside a field name is not taken for a
  // place.
  return QStringLiteral("%1 : LINHA (%2 %3)").arg(campos, QStringLiteral("Ordem"), ordem);
}
