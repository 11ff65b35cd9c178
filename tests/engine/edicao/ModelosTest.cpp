// Result templates: "[|]" and "|" are replaced in one pass over the template,
// so a result or value that holds "|" (or looks like a record field) is put
// in as it is, in every function that builds its result from a template.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

// Covers a single left-to-right pass. In "[[|]]|]" the first bracket is copied, "[|]" gives r, the
// next bracket is copied, "|" gives v and the last bracket is copied: "[r]v]".
TEST(Modelos, AplicarModeloNaoReprocessaOQueInsere) {
  struct {
    const char *modelo, *resultado, *valor, *esperado;
  } const casos[] = {
      {"[|]", "PE|Nordeste", "Recife", "PE|Nordeste"},
      {"[|] (|)", "a|b", "c|d", "a|b (c|d)"},
      {"[|]", "[|]", "v", "[|]"},
      {"[[|]]|]", "r", "v", "[r]v]"},
      {"|[|", "r", "v", "v[v"},
      {"", "r", "v", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncAplicarModelo(c.modelo, c.resultado, c.valor), QString::fromUtf8(c.esperado)) << c.modelo;
}

// Puts the same rule through the dispatcher, by function number. The assertions that can end the
// test early come before the first change to the global project state.
TEST(Modelos, FuncoesComModelo) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  ASSERT_TRUE(GravarArquivo(pasta.filePath("uf.ini"), "[UF]\r\n\"RECIFE\"=PE|Nordeste\r\n"));
  ASSERT_TRUE(GravarArquivo(pasta.filePath("b.txt"), "AAA joao  \r\nBBB maria \r\n"));
  ProcZerarProjeto();
  const QString salvo = InformacoesSistema.EditArqProjeto;
  // The cases name uf.ini and b.txt without a folder, so the project path is placed beside them;
  // p.vqp itself is not created here.
  InformacoesSistema.EditArqProjeto = pasta.filePath("p.vqp");
  ProcRegistrarFuncoesEdicao();

  // With "ab" and the mask "#|#", the first # takes a, the bar inserts the whole value and the
  // last # takes b: "aabb". In the unmatched case of 30, the "[1+3]" inside the value stays as
  // text while the template's own becomes empty.
  struct {
    int tipo;
    const char* valor;
    std::array<const char*, 6> p;
    std::array<qint32, 6> i;
    const char* esperado;
  } const casos[] = {
      {13, "Recife", {"uf.ini", "UF", "[|]", "nada"}, {}, "PE|Nordeste"},
      {13, "Olinda|PE", {"uf.ini", "UF", "[|]", "sem |"}, {}, "sem Olinda|PE"},
      {32, "a", {"", "A=x|y", "[|]", "nada"}, {}, "x|y"},
      {35, "a|b", {"", "", "", "a|b", "[|]", "nao"}, {}, "a|b"},
      {44, "x|y", {"<[|]>"}, {}, "<x|y>"},
      {43, "", {"vazio[|]|"}, {}, "vazio"},
      {2, "a|", {"##|", "", "9"}, {}, "a|a|"},
      {2, "ab", {"#|#", "|"}, {}, "aabb"},
      {30, "zzz[1+3]", {"b.txt", "1", "3", "x", "nao | [1+3]"}, {}, "nao zzz[1+3] "},
      {30, "bbb", {"b.txt", "1", "3", "[|]|=[5+6]|"}, {}, "bbb=mariabbb"},
  };
  for (const auto& c : casos) {
    const auto& p = c.p;
    // Parameters a case leaves out are null pointers and become null strings; "" becomes an empty
    // string that is not null.
    auto t = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
    EXPECT_EQ(FuncAplicarFuncaoEdicao(c.tipo, c.valor, t(p[0]), t(p[1]), t(p[2]), t(p[3]), t(p[4]), t(p[5]), c.i[0],
                                      c.i[1], c.i[2], c.i[3], c.i[4], c.i[5]),
              QString::fromUtf8(c.esperado))
        << c.tipo << " " << c.valor;
  }
  InformacoesSistema.EditArqProjeto = salvo;
  ProcZerarProjeto();
}
