#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

#include "engine/linguagem/Condicao.h"

namespace {

// A stand-in for the "$EX{...}" call that knows just enough for conditions:
// "(a op b)" with numbers or quoted texts gives "True"/"False", a lone number
// gives itself, anything else "$EX?". It records what it was asked.
struct Avaliador {
  QStringList pedidos;

  QString operator()(const QString& expressao) {
    pedidos.append(expressao);
    static const QRegularExpression comparacao(
        QStringLiteral(R"(^\(\s*([^\s=<>]+)\s*(<>|>=|<=|=|<|>)\s*([^\s=<>]+)\s*\)$)"));
    static const QRegularExpression numero(QStringLiteral(R"(^\(\s*(\d+)\s*\)$)"));
    if (const auto m = numero.match(expressao); m.hasMatch()) return m.captured(1);
    const auto m = comparacao.match(expressao);
    if (!m.hasMatch()) return QStringLiteral("$EX?");
    const QString a = m.captured(1), op = m.captured(2), b = m.captured(3);
    bool na = false, nb = false;
    const double x = a.toDouble(&na), y = b.toDouble(&nb);
    const int c = (na && nb) ? (x < y ? -1 : x > y ? 1 : 0) : QString::compare(a, b);
    const bool v = op == u"=" ? c == 0 : op == u"<>" ? c != 0 : op == u">=" ? c >= 0
                 : op == u"<=" ? c <= 0 : op == u">" ? c > 0 : c < 0;
    return v ? QStringLiteral("True") : QStringLiteral("False");
  }
};

struct Caso {
  const char* texto;
  bool resultado;
  const char* mensagem;
  bool erro;
  QStringList avaliadas;  // empty: not checked
};

TEST(Condicao, Tabela) {
  const Caso casos[] = {
      {"", false, "DIGITE AS CONDIÇÕES LÓGICAS NA CAIXA ACIMA", true, {}},
      // Case and spaces around brackets do not matter.
      {"se (1=1) ou (1=2)", true, "SIM -> SE(1=1)OU(1=2)", false, {"(1=1)"}},
      {"SE  (1=1)   e   (1=1)", true, "SIM -> SE(1=1)E(1=1)", false, {}},
      {"SE('sp'='SP')", true, "SIM -> SE('SP'='SP')", false, {}},
      // A failed SE skips its E terms; the OU term starts afresh.
      {"SE(1=2) E(1=1) OU(2=2)", true, "SIM -> SE(1=2)E(1=1)OU(2=2)", false, {"(1=2)", "(2=2)"}},
      {"SE(1=2) E(garbage)", false, "NÃO -> SE(1=2)E(GARBAGE)", false, {"(1=2)"}},
      // Once a conjunction holds, later terms are neither checked nor evaluated.
      {"SE(1=1) OU(garbage that would fail)", true,
       "SIM -> SE(1=1)OU(GARBAGE THAT WOULD FAIL)", false, {"(1=1)"}},
      {"SE(1=2) E(1=1) OU(1=1) OU(x)", true, "SIM -> SE(1=2)E(1=1)OU(1=1)OU(X)", false,
       {"(1=2)", "(1=1)"}},
      {"SE(1=2) OU(1=2)", false, "NÃO -> SE(1=2)OU(1=2)", false, {}},
      // "E" binds tighter than "OU".
      {"SE(1=2) OU(1=2) E(1=1)", false, "NÃO -> SE(1=2)OU(1=2)E(1=1)", false, {"(1=2)", "(1=2)"}},
      {"SE(1=1) OU(1=2) E(1=2)", true, "SIM -> SE(1=1)OU(1=2)E(1=2)", false, {"(1=1)"}},
      {"SE(1=1) E(1=2) OU(1=2) E(1=1)", false, "NÃO -> SE(1=1)E(1=2)OU(1=2)E(1=1)", false,
       {"(1=1)", "(1=2)", "(1=2)"}},
      {"SE(1=1) E(1=2) OU(2=2) E(3=3)", true, "SIM -> SE(1=1)E(1=2)OU(2=2)E(3=3)", false, {}},
      // Only "True" is true; a number is a false value, not an error.
      {"SE(5)", false, "NÃO -> SE(5)", false, {}},
      // Syntax errors are located by line; the result is the one reached.
      {"E(1=1)", false, "FALTA PALAVRA \"SE\" -> ORDEM 1 -> E(1=1)", true, {}},
      {"SE(1=1) E(2 2)", true, "ERRO DE SINTAXE -> ORDEM 2 -> E(2 2)", true, {}},
      {"SE(1=1)\nSE(1=1)", true, "PALAVRA \"SE\" DESLOCADA -> ORDEM 2 -> SE(1=1)", true, {}},
      {"SE(1=1) SE(1=1)", false, "ERRO DE SINTAXE -> ORDEM 1 -> SE(1=1)SE(1=1)", true, {}},
      {"X(1=1)", false, "ERRO DE SINTAXE -> ORDEM 1 -> X(1=1)", true, {}},
      {"(1=1)", false, "ERRO DE SINTAXE -> ORDEM 1 -> (1=1)", true, {}},
      {"SE 1=1", false, "ERRO DE SINTAXE -> ORDEM 1 -> SE 1=1", true, {}},
      {"SE()", false, "ERRO DE SINTAXE -> ORDEM 1 -> SE()", true, {}},
      {"   ", false, "ERRO DE SINTAXE -> ORDEM 1 -> ?", true, {}},
      {"SE(1=1)\r\n\r\nE(1=1)", true, "ERRO DE SINTAXE -> ORDEM 2 -> ?", true, {}},
      {"SE(1=1)\r\n''", true, "ERRO DE SINTAXE -> ORDEM 2 -> ?", true, {}},
      // A skipped term is still checked for its word.
      {"SE(1=2)\nX(1=1)", false, "ERRO DE SINTAXE -> ORDEM 2 -> X(1=1)", true, {"(1=2)"}},
      // A break at the very end opens no empty line.
      {"SE(1=1)\r\n", true, "SIM -> SE(1=1)", false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Avaliador avaliador;
    QString mensagem;
    bool erro = !c.erro;
    const bool r = FuncAvaliarCondicoesExpandidas(QString::fromUtf8(c.texto), mensagem, erro,
                                                  std::ref(avaliador));
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(erro, c.erro);
    if (!c.avaliadas.isEmpty()) {
      EXPECT_EQ(avaliador.pedidos, c.avaliadas);
    }
  }
}

// References are replaced before the text is split and upper-cased, so a value
// may add terms of its own.
TEST(Condicao, ExpandeAntesDeSeparar) {
  const auto expandir = [](const QString& t) {
    return QString(t).replace(QStringLiteral("<A>"), QStringLiteral("2)ou(1"))
        .replace(QStringLiteral("<uf>"), QStringLiteral("sp"));
  };
  struct {
    const char* texto;
    bool resultado;
    const char* mensagem;
  } const casos[] = {
      {"SE(<A>=1)", true, "SIM -> SE(2)OU(1=1)"},
      {"SE('<uf>'='SP')", true, "SIM -> SE('SP'='SP')"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    Avaliador avaliador;
    QString mensagem;
    bool erro = true;
    EXPECT_EQ(FuncAvaliarCondicoes(QString::fromUtf8(c.texto), mensagem, erro,
                                   std::ref(avaliador), expandir),
              c.resultado);
    EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
    EXPECT_FALSE(erro);
  }
  // Without an expansion function the text is taken as it is.
  Avaliador avaliador;
  QString mensagem;
  bool erro = false;
  EXPECT_FALSE(FuncAvaliarCondicoes(QStringLiteral("SE(<A>=1)"), mensagem, erro,
                                    std::ref(avaliador)));
  EXPECT_EQ(mensagem, QStringLiteral("ERRO DE SINTAXE -> ORDEM 1 -> SE(<A>=1)"));
  EXPECT_TRUE(erro);
}

// A failure inside the expression routine or the expansion never escapes.
TEST(Condicao, FalhaInterna) {
  const QString interno = QStringLiteral("ERRO INTERNO 01 -> ORDEM 1 -> ?");
  const auto lancar = [](const QString&) -> QString { throw std::runtime_error("falha"); };
  QString mensagem;
  bool erro = false;
  EXPECT_FALSE(FuncAvaliarCondicoesExpandidas(QStringLiteral("SE(1=1)"), mensagem, erro, lancar));
  EXPECT_EQ(mensagem, interno);
  EXPECT_TRUE(erro);

  erro = false;
  Avaliador avaliador;
  EXPECT_FALSE(FuncAvaliarCondicoes(QStringLiteral("SE(1=1)"), mensagem, erro,
                                    std::ref(avaliador), lancar));
  EXPECT_EQ(mensagem, interno);
  EXPECT_TRUE(erro);
}

}  // namespace
