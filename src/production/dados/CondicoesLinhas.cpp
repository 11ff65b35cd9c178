/*
 * Evaluates a filter written as condition lines separated by "^", giving a yes or no and a marked
 * copy of each line. The text is first split and expanded for display; each raw line is then
 * parsed, compared and combined with the result so far. An error in one line does not stop the
 * others from being marked, but makes the whole result false.
 */
#include "production/dados/CondicoesLinhas.h"

#include <algorithm>
#include <cmath>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/Cp1252.h"

namespace {

constexpr int Prefixo = 16;  // "ERRO*** : 001 : "

// The first operator of this table found in the line splits it, not the leftmost: "SE 1 = 2 >> 3"
// splits at ">>".
const char* const Operadores[] = {">>", "<<", "<>", ">=", ">", "<=", "<", "="};

// Where " op " stands in the line outside double quotes; -1 when nowhere.
qsizetype ProcurarOperador(const QString& linha, const QString& op) {
  const QString procurado = u' ' + op + u' ';
  bool aspas = false;
  for (qsizetype i = 0; i + procurado.size() <= linha.size(); ++i) {
    if (linha.at(i) == u'"') aspas = !aspas;
    if (!aspas && QStringView(linha).mid(i).startsWith(procurado)) return i;
  }
  return -1;
}

// Character order by Windows-1252 codes; characters it cannot hold come after.
int Codigo(QChar c) {
  // The offset of 256 puts these after every single-byte code.
  const int k = CodigoCp1252(c);
  return k >= 0 ? k : 256 + c.unicode();
}

int CompararTextos(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const int d = Codigo(a.at(i)) - Codigo(b.at(i));
    if (d != 0) return d;
  }
  // With an equal beginning, the shorter text comes first.
  return int(a.size() - b.size());
}

QString SemAspasExternas(QString t) {
  if (t.startsWith(u'"')) t.remove(0, 1);
  if (t.endsWith(u'"')) t.chop(1);
  return t;
}

// A number as the system writes it: whole numbers without decimals.
QString TextoNumero(double v) {
  // The limit keeps the conversion to qint64 within range.
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
  return LocaleSistema().toString(v, 'g', 15);
}

bool Comparar(const QString& op, int ordem, bool contem) {
  if (op == u">>") return contem;
  if (op == u"<<") return !contem;
  if (op == u"<>") return ordem != 0;
  if (op == u">=") return ordem >= 0;
  if (op == u">") return ordem > 0;
  if (op == u"<=") return ordem <= 0;
  if (op == u"<") return ordem < 0;
  return ordem == 0;
}

struct Linha {
  QString guardada;  // "ERRO*** : nnn : condition"
  QString crua;      // as written, trimmed
  bool aspas = false;
};

// The comparison of one condition line, or the reason it cannot be read.
struct Avaliacao {
  QString comando;
  bool valor = false;
  QString erro;
};

Avaliacao Avaliar(const Linha& l, int numero) {
  Avaliacao a;
  const QString& crua = l.crua;
  const qsizetype branco = crua.indexOf(u' ');
  if (branco < 0) return {{}, false, QStringLiteral("SEPARE COM ESPAÇO")};
  QString op;
  qsizetype onde = -1;
  for (const char* candidato : Operadores) {
    onde = ProcurarOperador(crua, QString::fromLatin1(candidato));
    if (onde >= 0) {
      op = QString::fromLatin1(candidato);
      break;
    }
  }
  if (onde < 0) return {{}, false, QStringLiteral("SINAL LÓGICO INVÁLIDO OU SEM ESPAÇOS SEPARANDO")};
  a.comando = FuncMaiusculas(crua.left(branco).trimmed());
  // In "SE = 5" the operator starts at the first blank; the length would be -1, which mid takes as
  // the rest of the line.
  const QString cru1 = onde > branco ? crua.mid(branco + 1, onde - branco - 1).trimmed() : QString();
  // Skips the operator and its two blanks: in "SE 10 >= 5" the operator is found at 5, so element
  // 2 starts at 9.
  const QString cru2 = crua.mid(onde + op.size() + 2).trimmed();
  const bool texto1 = cru1.contains(u'"');
  // Judged on the text as written, before expansion: quotes that an expanded value brings do not
  // change the type.
  if (texto1 != cru2.contains(u'"')) return {a.comando, false, QStringLiteral("TIPOS DIFERENTES")};
  if (a.comando != u"SE" && a.comando != u"E" && a.comando != u"OU")
    return {a.comando, false, QStringLiteral("COMANDO INVÁLIDO")};
  if (numero == 1 && a.comando != u"SE") return {a.comando, false, QStringLiteral("FALTA \"SE\" NO INÍCIO")};
  if (numero > 1 && a.comando == u"SE") return {a.comando, false, QStringLiteral("COMANDO \"SE\" NO MEIO")};
  const QString padrao = l.aspas ? QString() : QStringLiteral("0");
  const QString e1 = FuncMaiusculas(FuncAparar(FuncExpandirConteudoPadrao(cru1, padrao)));
  const QString e2 = FuncMaiusculas(FuncAparar(FuncExpandirConteudoPadrao(cru2, padrao)));
  // An element that is only quotes (a quoted field left empty) is missing,
  // as an empty one is.
  if (FuncTextoVazio(e1)) return {a.comando, false, QStringLiteral("FALTA ELEMENTO 1")};
  if (FuncTextoVazio(e2)) return {a.comando, false, QStringLiteral("FALTA ELEMENTO 2")};
  if (texto1) {
    const QString t1 = SemAspasExternas(e1), t2 = SemAspasExternas(e2);
    // ">>" asks whether element 2 contains element 1: "AN" >> "BANANA" holds.
    a.valor = Comparar(op, CompararTextos(t1, t2), t2.contains(t1));
  } else {
    const double n1 = FuncStrToFloatDef(e1, 0), n2 = FuncStrToFloatDef(e2, 0);
    // Numbers are searched as text: 2 >> 125 holds.
    a.valor = Comparar(op, n1 < n2 ? -1 : n1 > n2 ? 1 : 0, TextoNumero(n2).contains(TextoNumero(n1)));
  }
  return a;
}

}  // namespace

TResultadoCondicoes FuncAvaliarCondicoes(const QString& texto) {
  TResultadoCondicoes r;
  std::vector<Linha> linhas;
  qsizetype maior = 0;
  const QStringList cruas = texto.split(u'^');
  for (int n = 0; n < cruas.size(); ++n) {
    Linha l;
    // Since "^" separates lines, a condition writes it as "¤".
    l.crua = FuncAparar(QString(cruas[n]).replace(QChar(u'¤'), QLatin1Char('^')));
    if (l.crua.isEmpty()) continue;
    l.aspas = l.crua.contains(u'"');
    const QString expandida =
        FuncMaiusculas(FuncAparar(FuncExpandirConteudoPadrao(l.crua, l.aspas ? QString() : QStringLiteral("0"))));
    // Numbered by place in the text, blank pieces included, while the evaluation counts only the
    // conditions it reads.
    l.guardada = QStringLiteral("ERRO*** : %1 : %2").arg(n + 1, 3, 10, QChar(u'0')).arg(expandida);
    maior = std::max(maior, l.guardada.size());
    linhas.push_back(l);
  }

  bool resultado = false, travado = false;
  int numero = 0;
  for (const Linha& l : linhas) {
    QString guardada = l.guardada;
    if (!guardada.mid(Prefixo).isEmpty()) {
      const Avaliacao a = Avaliar(l, ++numero);
      if (!a.erro.isEmpty()) {
        guardada = guardada.leftJustified(maior) + QStringLiteral(" : ") + a.erro;
        // Keeps the first faulty line, as an index into the lines returned.
        if (r.LinhaErro < 0) r.LinhaErro = int(r.Linhas.size());
      } else {
        // Both words have the 7 characters of "ERRO***", so the columns stay aligned.
        guardada.replace(0, 7, a.valor ? QStringLiteral("ACEITAR") : QStringLiteral("IGNORAR"));
        // "E" joins the group before it and "OU" opens a new one; a true group met by "OU" fixes
        // the result. True, "E" false, "OU" true ends true through the last line; true, "OU" false
        // stays true.
        if (resultado && a.comando == u"OU") travado = true;
        if (!travado) resultado = a.comando == u"E" ? resultado && a.valor : a.valor;
      }
    }
    r.Linhas.append(guardada);
  }
  // Without any condition the hint takes the place of the lines, and LinhaErro 0 makes the result
  // false.
  if (numero == 0) {
    r.Linhas = QStringList{QStringLiteral("DIGITE OS COMANDOS LÓGICOS")};
    r.LinhaErro = 0;
  }
  r.Resultado = r.LinhaErro < 0 && resultado;
  return r;
}

bool FuncAvaliarCondicoesLinhas() { return FuncAvaliarCondicoes(Projeto.Conexao.FiltroCondicoesTxt).Resultado; }
