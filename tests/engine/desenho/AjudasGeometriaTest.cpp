// The paper check, the measure steppers and the component status bar.
#include <gtest/gtest.h>

#include "engine/desenho/AjudasGeometria.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

// Each case leaves out one group of measures and expects the warning for that group, while form 1
// is valid with a paper width of 0.
TEST(AjudasGeometria, ValidarPapel) {
  struct Caso {
    const char* descricao;
    TParInteiroXY carreiras;
    TParXY perfil, papel;
    quint8 forma;
    QString aviso;  // empty: valid
  } casos[] = {
      {"completo", {2, 5}, {85.6, 54}, {210, 297}, 0, ""},
      {"sem carreiras", {0, 5}, {85.6, 54}, {210, 297}, 0, "Propriedades do Cartão - Carreiras (Linhas/Colunas) Não Informado !"},
      {"sem cartão", {2, 5}, {85.6, 0}, {210, 297}, 0, "Propriedades do Cartão - Cartão (Largura/Altura) Não Informado !"},
      {"sem papel", {2, 5}, {85.6, 54}, {0, 297}, 0, "Propriedades do Cartão - Papel (Largura/Altura) Não Informado !"},
      {"simples não precisa de papel", {1, 1}, {85.6, 54}, {0, 0}, 1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    // The project is global, so it is cleared before each case to keep the previous values out.
    ProcZerarProjeto();
    Projeto.Papel.Carreiras = c.carreiras;
    Projeto.Papel.TamanhoPerfil = c.perfil;
    Projeto.Papel.TamanhoPapel = c.papel;
    Projeto.EstiloProjetoForma = c.forma;
    RoteiroMensagens mensagens;
    // With false the check gives its verdict quietly; with true it gives the same verdict and adds
    // the box. One script covers both calls, so the quiet one must leave it empty.
    EXPECT_EQ(FuncValidarPapel(false), c.aviso.isEmpty());
    EXPECT_TRUE(mensagens->caixas.isEmpty());
    EXPECT_EQ(FuncValidarPapel(true), c.aviso.isEmpty());
    ASSERT_EQ(mensagens->caixas.size(), c.aviso.isEmpty() ? 0 : 1);
    if (!c.aviso.isEmpty()) {
      EXPECT_EQ(mensagens->caixas[0].texto, c.aviso);
    }
    // This holds even for the cases whose measures have just passed the check above.
    EXPECT_FALSE(FuncPapelValido(false));  // no project is open
  }
  ProcZerarProjeto();
}

TEST(AjudasGeometria, PassosDasMedidas) {
  // The second argument picks the direction, 0 for up and 1 for down, in steps of 0.1 written with
  // three decimals.
  EXPECT_EQ(FuncPassoMedida3("1,5", 0, 9), "1,600");
  EXPECT_EQ(FuncPassoMedida3("1,5", 1, 9), "1,400");
  EXPECT_EQ(FuncPassoMedida3("1.5", 1, 9), "9");  // a plain number in the locale only
  // The fallback comes back without a step and without padding to three decimals: 2.25 gives 2,25,
  // not 2,350.
  EXPECT_EQ(FuncPassoMedida3("abc", 0, 2.25), "2,25");
  EXPECT_EQ(FuncPassoMedida("12,5", false, 0), "13,50mm");
  // This stepper reads units and moves by 1 mm: 2cm is 20 mm, and one step down gives 19,00mm.
  EXPECT_EQ(FuncPassoMedida("2cm", true, 0), "19,00mm");
  RoteiroMensagens mensagens;
  // Unlike the three-decimal stepper, this one still steps from the fallback: 4 + 1 gives 5,00mm.
  EXPECT_EQ(FuncPassoMedida("10XY", false, 4), "5,00mm");  // the stored value, after the error box
  EXPECT_EQ(mensagens->caixas.size(), 1);
}

TEST(AjudasGeometria, BarraDeStatusDoComponente) {
  ProcZerarProjeto();
  // With the project just cleared there is no component to describe, so all five texts are empty,
  // whatever the measures passed.
  EXPECT_EQ(FuncStatusComponente(1, 2, 3, 4), (std::array<QString, 5>{}));
  TLado& lado = Projeto.Lados[1];
  lado.ComponenteFinal = 2;
  lado.Componentes[1].Nome = "Cartão";
  lado.Papel.MargensPapel = {7.5, 9};
  TPropriedadesComponente& c = lado.Componentes[2];
  c.Tipo = TipoComponenteTexto;
  c.Nome = "Nome";
  // The first text is built from this index, padded to three digits, and the component's name.
  lado.ComponenteAtual = 2;
  EXPECT_EQ(FuncStatusComponente(10, 20.5, 30, 4),
            (std::array<QString, 5>{"002 : Nome", "X:10,00mm", "Y:20,50mm", "L:30,00mm", "A:4,00mm"}));
  // With a data type and a field set, the first text also shows the field and the content. The
  // caret in ANA^ is neither shown nor counted, which leaves 3 characters.
  c.TipoDados = 1;
  c.Campo = "NOME";
  c.ConteudoExibido = "ANA^";
  EXPECT_EQ(FuncStatusComponente(10, 20.5, 30, 4)[0], "002 : Nome -> NOME -> \"ANA\" (3 caracteres)");
  // Component 1 is the card: the 0 and 0 passed as its position give way to the side's margins,
  // 7.5 and 9.
  lado.ComponenteAtual = 1;  // the card shows the paper margins
  const auto cartao = FuncStatusComponente(0, 0, 85.6, 54);
  EXPECT_EQ(cartao[1], "X:7,50mm");
  EXPECT_EQ(cartao[2], "Y:9,00mm");
  ProcZerarProjeto();
}
