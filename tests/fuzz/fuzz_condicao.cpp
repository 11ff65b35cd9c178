// libFuzzer target for the condition language: any text gives a result, a
// message and an error flag without crashing or hanging, and when the walk
// reaches its end the result is the "or" of "and"-groups of the terms named in
// the message, computed here independently.
#include "engine/linguagem/Condicao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

void Conferir(bool condicao) {
  if (!condicao) std::abort();
}

// A deterministic stand-in for the expression routine: true, false or the
// failure marker, chosen by the characters of the expression.
QString Avaliar(const QString& expressao) {
  unsigned soma = 0;
  for (const QChar c : expressao) soma += c.unicode();
  switch (soma % 4) {
    case 0:
    case 1: return QStringLiteral("True");
    case 2: return QStringLiteral("False");
    default: return QStringLiteral("$EX?");
  }
}

// SE(a) E(b) OU(c) ...: "or" of the "and"-groups, each group stopping at its
// first false term and the whole at its first true group.
bool Referencia(const QString& normalizado) {
  QString t = normalizado;
  t.replace(QStringLiteral(")OU("), QStringLiteral(")\nOU("));
  t.replace(QStringLiteral(")E("), QStringLiteral(")\nE("));
  const QStringList termos = t.split(u'\n');
  bool grupo = true;
  bool pular = false;
  for (const QString& termo : termos) {
    const bool ou = termo.startsWith(QStringLiteral("OU("));
    if (ou) {
      if (grupo) return true;
      grupo = true;
      pular = false;
    }
    if (pular) continue;
    const QString valor = Avaliar(termo.mid(termo.indexOf(u'(')));
    Conferir(valor != u"$EX?");  // an evaluated failure is a syntax error
    grupo = valor == u"True";
    pular = !grupo;
  }
  return grupo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  const QString texto = QString::fromUtf8(bytes);
  QString mensagem;
  bool erro = false;
  const bool resultado = FuncAvaliarCondicoes(texto, mensagem, erro, Avaliar);
  Conferir(!mensagem.isEmpty());
  if (erro) {
    Conferir(mensagem.contains(QStringLiteral(" -> ORDEM ")) ||
             mensagem == QStringLiteral("DIGITE AS CONDIÇÕES LÓGICAS NA CAIXA ACIMA"));
    return 0;
  }
  const QString sim = QStringLiteral("SIM -> ");
  const QString nao = QStringLiteral("NÃO -> ");
  Conferir(mensagem.startsWith(resultado ? sim : nao));
  // Line breaks in the text itself split terms that the message no longer
  // shows apart; the cross-check needs the terms from the message alone.
  if (!texto.contains(u'\r') && !texto.contains(u'\n')) {
    Conferir(Referencia(mensagem.mid(sim.size())) == resultado);
  }
  return 0;
}
