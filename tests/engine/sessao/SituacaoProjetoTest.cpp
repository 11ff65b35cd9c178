// The page mask of each component kind and the project questions of the
// main window's state.
#include <gtest/gtest.h>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
// Checks questions answered from the global Projeto and, for the name, from InformacoesSistema.
// The fixture resets the project around each test, and Componente builds the front side, Lados[1],
// one component at a time. The tests change fields and ask again, so a step can depend on the
// state left by the one before.
class SituacaoProjetoTest : public ::testing::Test {
 protected:
  void SetUp() override { ProcZerarProjeto(); }
  void TearDown() override {
    ProcZerarProjeto();
    InformacoesSistema = TInformacoesSistema{};
  }
  // Raises ComponenteFinal to n when needed but never lowers it. It sets nothing but the type, so
  // a second call for the same n keeps the other fields.
  TPropriedadesComponente& Componente(int n, quint8 tipo) {
    TLado& frente = Projeto.Lados[1];
    frente.ComponenteFinal = std::max<int>(frente.ComponenteFinal, n);
    frente.Componentes[n].Tipo = tipo;
    return frente.Componentes[n];
  }
};
}  // namespace

TEST_F(SituacaoProjetoTest, MascaraDePaginasPorTipo) {
  EXPECT_EQ(FuncPaginasComponente(1, 1), 0);  // no project
  struct Caso {
    quint8 tipo;
    bool simMet;
    quint8 padrao;
    quint16 mascara;
  } casos[] = {
      {TipoComponenteBase, false, 0, 0x2600},        {TipoComponenteGrupo, false, 0, 0x2180},
      {TipoComponenteTexto, false, 0, 0x72C3},       {TipoComponenteTexto, true, 0, 0x7AC3},
      {TipoComponenteImagem, false, 0, 0x3985},      {TipoComponenteDesenho, false, 0, 0x2780},
      {TipoComponenteCodigoBarras, false, 0, 0x3BC9}, {TipoComponenteCodigoBarras, false, 7, 0x3BE9},
      {TipoComponenteTarjaMagnetica, false, 0, 0x0010}, {TipoComponenteRegiao, false, 0, 0x0180},
  };
  Componente(1, TipoComponenteBase);
  for (const Caso& c : casos) {
    TPropriedadesComponente& k = Componente(2, c.tipo);
    // Component 2 is reused for every row, so both fields are written each time; otherwise the
    // true of the second text row would carry over. SimMet adds 0x0800 to the text mask (0x72C3 to
    // 0x7AC3) and Padrao 7 adds 0x0020 to the bar code mask (0x3BC9 to 0x3BE9).
    k.Fonte.SimMet = c.simMet;
    k.CodigoBarras.Padrao = c.padrao;
    EXPECT_EQ(FuncPaginasComponente(1, 2), c.mascara) << int(c.tipo);
  }
  EXPECT_EQ(FuncPaginasComponente(1, 3), 0);  // beyond the side's components
  EXPECT_EQ(FuncPaginasComponente(2, 1), 0);
}

TEST_F(SituacaoProjetoTest, ImagemDeFundo) {
  Componente(1, TipoComponenteBase);
  TPropriedadesComponente& foto = Componente(2, TipoComponenteImagem);
  Projeto.Lados[1].ComponenteAtual = 2;
  EXPECT_TRUE(FuncTransformarImagemFundo());
  foto.AlinhamentoX.Estilo = foto.AlinhamentoY.Estilo = 1;
  foto.Largura.Estilo = foto.Altura.Estilo = 2;
  EXPECT_FALSE(FuncTransformarImagemFundo());  // already the background
  Projeto.Lados[1].ComponenteAtual = 1;
  EXPECT_FALSE(FuncTransformarImagemFundo());  // not a picture
  EXPECT_FALSE(FuncLadoTemAjusteImagem());
  // ComponenteAtual is still 1, so the setting is found on a picture that is not the current
  // component.
  foto.Imagem.Ajustar = true;
  EXPECT_TRUE(FuncLadoTemAjusteImagem());
}

TEST_F(SituacaoProjetoTest, NomeDoProjetoPorLado) {
  InformacoesSistema.EditArqProjeto = "/p/crachá v1.2.vqp";
  Componente(1, TipoComponenteBase);
  // The folder and the last extension go, and the dot left inside the name becomes an underscore.
  EXPECT_EQ(FuncNomeProjetoLado(1), QStringLiteral("crachá v1_2"));
  Projeto.Lados[2].ComponenteFinal = 1;  // the back is turned by hand (method 0)
  EXPECT_EQ(FuncNomeProjetoLado(2), QStringLiteral("crachá v1_2 (Verso)"));
  Projeto.Imprimir.ImprimirMetodo = 1;
  EXPECT_EQ(FuncNomeProjetoLado(2), QStringLiteral("crachá v1_2"));
}
