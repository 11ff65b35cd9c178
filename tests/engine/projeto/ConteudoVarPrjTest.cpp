// The typed value of a project variable: trimmed, "<Não>" as empty, INTEIRO
// made a whole number, and the two length rules, the exact length winning.
#include <gtest/gtest.h>

#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

// One typed text with its settings and what must come of it: the variable's type and length
// limits, then the value, the ok flag and the message, left empty when no box may appear.
struct Caso {
  quint8 tipo;
  int tamMin, tamMax;
  bool tamDig;
  QString texto;
  // This alone decides the fate of 12a in a variable of type 1: false turns it into 0, true leaves
  // it as typed.
  bool manterTexto;
  QString valor;
  bool ok;
  QString aviso;
};

}  // namespace

TEST(ConteudoVarPrjTest, NormalizaETestaTamanhos) {
  const Caso casos[] = {
      {0, 0, 0, false, QStringLiteral("  abc "), false, QStringLiteral("abc"), true, QString()},
      {0, 0, 0, false, QStringLiteral("<Não>"), false, QString(), true, QString()},
      {1, 0, 0, false, QStringLiteral(" 0042 "), false, QStringLiteral("42"), true, QString()},
      {1, 0, 0, false, QStringLiteral("12a"), false, QStringLiteral("0"), true, QString()},
      {1, 0, 0, false, QStringLiteral("12a"), true, QStringLiteral("12a"), true, QString()},
      {0, 3, 0, false, QStringLiteral("ab"), false, QStringLiteral("ab"), false,
       QStringLiteral("CÓDIGO\r\rCARACTERES MÍNIMO = 3 !")},
      {0, 3, 5, true, QStringLiteral("ab"), false, QStringLiteral("ab"), false,
       QStringLiteral("CÓDIGO\r\rEXIGIR CARACTERES MÁXIMO = 5 !")},
      {0, 0, 5, false, QStringLiteral("ab"), false, QStringLiteral("ab"), true, QString()},
  };
  for (const Caso& c : casos) {
    ProcZerarProjeto();
    Projeto.VarPrjFinal = 1;
    TVarPrj& v = Projeto.VarPrj[1];
    v.Nome = QStringLiteral("Código");
    v.TipoClasse = c.tipo;
    v.TamMin = c.tamMin;
    v.TamMax = c.tamMax;
    v.TamDig = c.tamDig;
    RoteiroMensagens mensagens;
    // Starts as true, so a row that expects false proves the call cleared it.
    bool ok = true;
    QString valor;
    // The variable is named Código and looked up as código, so the index must be found whatever
    // the case.
    ProcNormalizarConteudoVarPrj(FuncIndiceVarPrj(QStringLiteral("código")), c.texto, ok, valor, c.manterTexto, true);
    EXPECT_EQ(valor, c.valor) << c.texto.toStdString();
    EXPECT_EQ(ok, c.ok) << c.texto.toStdString();
    // The whole list is compared: ab, with limits 3 and 5 and tamDig set, must give the message
    // for 5 alone, without the one for 3.
    EXPECT_EQ(mensagens.Textos(), c.aviso.isEmpty() ? QStringList() : QStringList(c.aviso)) << c.texto.toStdString();
  }
  ProcZerarProjeto();
}
