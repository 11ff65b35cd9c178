/*
 * Applies the rules read for one parameter to its value: a check that repairs and reports, a label
 * that counts, and a limit for storing. FuncLerRegraParametro fills the rule the other three
 * functions take, so none of them reads the ini file. The check and the limit hand back wrapped
 * text; the label only measures it.
 */
#include "designer/dados/RegrasParametro.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "production/dados/ChavesParametro.h"

namespace {

// The character a position (1-based) must hold under Validar; a null char
// where any digit belongs.
QChar Forcado(int validar, int posicao) {
  // Six is also a multiple of three, so the comma is tested before the plus: in "12+34," position
  // 3 gives the plus and position 6 the comma.
  if (validar == 1) return posicao % 6 == 0 ? u',' : posicao % 3 == 0 ? u'+' : QChar();
  if (validar == 2) return posicao % 4 == 0 ? u',' : QChar();
  return QChar();
}

// Keeps the first fault only, since a later one finds erro filled. A null erro means no report is
// wanted.
void Anotar(QString* erro, const QString& texto) {
  if (erro && erro->isEmpty()) *erro = texto;
}

}  // namespace

TRegraParametro FuncLerRegraParametro(const IniFile& ini, int n) {
  const QString s = QStringLiteral("Parametro%1").arg(n);
  TRegraParametro r;
  r.Titulo = ini.ReadString(s, QStringLiteral("Titulo"), QString());
  r.Contador = ini.ReadInteger(s, QStringLiteral("Contador"), 0);
  r.ChkTamDef = ini.ReadInteger(s, QStringLiteral("ChkTamDef"), 0);
  // The default message quotes ChkTamDef, so the length is read first.
  r.ChkTamMsg = ini.ReadString(s, QStringLiteral("ChkTamMsg"),
                               QStringLiteral("Quantidade de Caracteres Diferente de %1").arg(r.ChkTamDef));
  r.Validar = ini.ReadInteger(s, QStringLiteral("Validar"), 0);
  r.SeVazio = ini.ReadString(s, QStringLiteral("SeVazio"), QString());
  r.Enabled = ini.ReadBool(s, QStringLiteral("Enabled"), true);
  r.Botao = ini.ReadBool(s, QStringLiteral("Botao"), false);
  r.Estilo = ini.ReadInteger(s, QStringLiteral("Estilo"), 0);
  r.ItemLoad = ini.ReadString(s, QStringLiteral("ItemLoad"), QString()).toUpper();
  r.TipoClasse = ini.ReadInteger(s, QStringLiteral("TipoClasse"), 0);
  r.ValorMinimo = ini.ReadString(s, QStringLiteral("ValorMinimo"), QString());
  r.ValorMaximo = ini.ReadString(s, QStringLiteral("ValorMaximo"), QString());
  return r;
}

QString FuncConferirParametro(const QString& valor, const TRegraParametro& regra, QString* erro) {
  if (valor.isEmpty() && !regra.SeVazio.isEmpty()) return FuncEnvolverChaves(regra.SeVazio);
  QString v = FuncRetirarChaves(valor);
  if (regra.Contador > 1) v = v.trimmed();
  if (regra.Validar == 1 || regra.Validar == 2)
    for (int i = 0; i < v.size(); ++i) {
      const QChar forcado = Forcado(regra.Validar, i + 1);
      if (!forcado.isNull()) {
        // A wrong separator is replaced without a report: "12-34" under Validar 1 becomes "12+34".
        v[i] = forcado;
      } else if (!v[i].isDigit()) {
        v[i] = u'?';
        Anotar(erro, QStringLiteral("CARACTER NÃO NUMÉRICO NA POSIÇÃO %1").arg(i + 1));
      }
    }
  // The last entry has no comma, so one is added to the count: "12+34,56+78" has 11 characters,
  // and (11 + 1) % 6 is 0.
  if (regra.Contador > 1 && (v.size() + 1) % regra.Contador != 0)
    Anotar(erro, QStringLiteral("FORMATO DOS VALORES INCORRETO"));
  if (regra.ChkTamDef > 0 && v.size() != regra.ChkTamDef) Anotar(erro, regra.ChkTamMsg);
  return FuncEnvolverChaves(v);
}

QString FuncRotuloParametro(const QString& valor, const TRegraParametro& regra) {
  if (regra.Contador <= 0) return regra.Titulo;
  const int tamanho = int(FuncRetirarChaves(valor).size());
  const int conta = regra.Contador == 1 ? tamanho : (tamanho + 1) / regra.Contador;
  return QStringLiteral("%1 (%2)").arg(regra.Titulo).arg(conta);
}

QString FuncLimitarParametro(const QString& valor, const TRegraParametro& regra) {
  if (valor.contains(u'<')) return FuncEnvolverChaves(valor);
  QString v = FuncRetirarChaves(valor);
  if (regra.TipoClasse == 0) {
    // This is text order, where "10" sorts before "9". Two empty bounds limit nothing.
    if (regra.ValorMinimo < regra.ValorMaximo) {
      if (v < regra.ValorMinimo) v = regra.ValorMinimo;
      else if (v > regra.ValorMaximo) v = regra.ValorMaximo;
    }
  } else if (regra.TipoClasse == 1) {
    bool ok = false;
    qint64 n = v.trimmed().toLongLong(&ok);
    if (!ok) n = 0;
    bool okMin = false, okMax = false;
    const qint64 minimo = regra.ValorMinimo.trimmed().toLongLong(&okMin);
    const qint64 maximo = regra.ValorMaximo.trimmed().toLongLong(&okMax);
    // With bounds 1 and 10, "25" becomes 10, and "abc" counts as 0 and rises to 1. A bound that is
    // not a number switches the limit off.
    if (okMin && okMax && minimo < maximo) n = std::clamp(n, minimo, maximo);
    v = QString::number(n);
  }
  return FuncEnvolverChaves(v);
}
