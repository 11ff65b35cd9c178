#include "engine/linguagem/Condicao.h"

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"

#include <QStringList>

namespace {

const QString kErroSintaxe = QStringLiteral("ERRO DE SINTAXE");
const QString kFaltaSe = QStringLiteral("FALTA PALAVRA \"SE\"");
const QString kSeDeslocada = QStringLiteral("PALAVRA \"SE\" DESLOCADA");

QString MensagemLocalizada(const QString& erro, int ordem, const QString& linha) {
  return QStringLiteral("%1 -> ORDEM %2 -> %3").arg(erro, QString::number(ordem), linha);
}

// Removes every run of spaces that stands right before "(" (first, over the
// whole text) and then every run right after ")": the same as replacing " ("
// and ") " until none is left, in one pass each.
QString SemEspacosNosParenteses(const QString& texto) {
  QString antes;
  antes.reserve(texto.size());
  for (const QChar c : texto) {
    if (c == u'(') {
      while (antes.endsWith(u' ')) antes.chop(1);
    }
    antes.append(c);
  }
  QString depois;
  depois.reserve(antes.size());
  bool aposFecha = false;
  for (const QChar c : antes) {
    if (aposFecha && c == u' ') continue;
    aposFecha = c == u')';
    depois.append(c);
  }
  return depois;
}

// Lines as a Windows string list reads them: a line ends at CR, LF or CR LF,
// a break at the very end opens no further line, and an empty text has none.
QStringList Linhas(const QString& texto) {
  QStringList linhas;
  qsizetype inicio = 0;
  const qsizetype n = texto.size();
  while (inicio < n) {
    qsizetype fim = inicio;
    while (fim < n && texto.at(fim) != u'\r' && texto.at(fim) != u'\n') ++fim;
    linhas.append(texto.mid(inicio, fim - inicio));
    if (fim < n && texto.at(fim) == u'\r') ++fim;
    if (fim < n && texto.at(fim) == u'\n') ++fim;
    inicio = fim;
  }
  return linhas;
}

// Upper-cased, without the spaces around brackets, one term per line.
QStringList TermosNormalizados(const QString& texto) {
  QString t = SemEspacosNosParenteses(FuncMaiusculas(texto));
  t.replace(QStringLiteral(")OU("), QStringLiteral(")\r\nOU("));
  t.replace(QStringLiteral(")E("), QStringLiteral(")\r\nE("));
  return Linhas(t);
}

}  // namespace

bool FuncAvaliarCondicoesExpandidas(const QString& texto, QString& mensagem, bool& erro,
                                    const FuncaoTextoCondicao& expressao) {
  erro = true;
  // Stays when an expression routine throws and interrupts the walk.
  mensagem = MensagemLocalizada(QStringLiteral("ERRO INTERNO 01"), 1, QStringLiteral("?"));
  bool resultado = false;
  try {
    const QStringList linhas = TermosNormalizados(texto);
    if (linhas.isEmpty()) {
      mensagem = QStringLiteral("DIGITE AS CONDIÇÕES LÓGICAS NA CAIXA ACIMA");
      return false;
    }

    // While a term of the current conjunction has failed, its remaining "E"
    // terms cannot change it: they are skipped up to the next "OU".
    bool pular = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
      const QString linha = FuncAparar(linhas.at(i));
      const int ordem = static_cast<int>(i + 1);
      const auto falhar = [&](const QString& textoErro) {
        mensagem = MensagemLocalizada(textoErro, ordem,
                                      FuncTextoVazio(linha) ? QStringLiteral("?") : linha);
        return resultado;
      };
      if (FuncTextoVazio(linha)) return falhar(kErroSintaxe);

      const qsizetype abre = linha.indexOf(u'(');
      const QString palavra = abre >= 1 ? FuncAparar(linha.left(abre)) : QString();
      const bool se = palavra == u"SE";
      const bool ou = palavra == u"OU";
      if (!se && !ou && palavra != u"E") return falhar(kErroSintaxe);
      if (i == 0 && !se) return falhar(kFaltaSe);
      if (i > 0 && se) return falhar(kSeDeslocada);

      if (pular) {
        if (!ou) continue;
        pular = false;
      }
      // One conjunction held: the "OU" terms after it cannot change the result.
      if (resultado && ou) break;

      const QString valor = expressao(FuncAparar(linha.mid(abre)));
      if (valor == u"$EX?") return falhar(kErroSintaxe);
      resultado = valor == u"True";
      // A failed first term of any conjunction, "OU" terms included, fails the
      // whole conjunction.
      if (!resultado) pular = true;
    }

    QString normalizado;
    for (const QString& linha : linhas) normalizado += FuncAparar(linha);
    mensagem = (resultado ? QStringLiteral("SIM -> ") : QStringLiteral("NÃO -> ")) + normalizado;
    erro = false;
    return resultado;
  } catch (...) {
    return resultado;
  }
}

bool FuncAvaliarCondicoes(const QString& texto, QString& mensagem, bool& erro,
                          const FuncaoTextoCondicao& expressao,
                          const FuncaoTextoCondicao& expandir) {
  QString expandido;
  try {
    expandido = expandir ? expandir(texto) : texto;
  } catch (...) {
    erro = true;
    mensagem = MensagemLocalizada(QStringLiteral("ERRO INTERNO 01"), 1, QStringLiteral("?"));
    return false;
  }
  return FuncAvaliarCondicoesExpandidas(expandido, mensagem, erro, expressao);
}
