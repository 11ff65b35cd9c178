/*
 * Checks the project's record types and the functions that create or correct them, working on
 * local records without opening a file. Whole-record equality and array limits come first, because
 * later tests compare complete records and would prove little if equality missed a nested value.
 * New components are then built from a kind, a card size and a reference size, and their defaults
 * are compared. The last tests pass records through the adjustments made after reading a file,
 * checking both what is converted and what must stay as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/projeto/Componente.h"
#include "engine/projeto/RegistrosProjeto.h"

namespace {

// Equality must reach the innermost arrays, or round-trip tests would pass
// whatever the reader lost.
TEST(Registros, IgualdadeAlcancaOsVetoresInternos) {
  TPropriedadesComponente a, b;
  EXPECT_EQ(a, b);
  b.TarMag.Trilhas[3].Cnt = QStringLiteral("x");
  EXPECT_NE(a, b);
  // Makes the two equal again, so the next difference can come only from MacFon.
  b = a;
  b.MacFon[3].Fim = QStringLiteral("]");
  EXPECT_NE(a, b);

  TPropriedadesCampo c, d;
  // The last parameter of the last function, the deepest place a comparison could miss.
  d.Edicao.Funcoes[10].Parametros[6].Index = 1;
  EXPECT_NE(c, d);

  TMacPrd m, n;
  n.Arg[99] = QStringLiteral("5");
  EXPECT_NE(m, n);
}

// A field with two edit functions still has ten slots; the rest stay zeroed,
// and nothing lies past the limits.
TEST(Registros, LimitesDosVetores) {
  // FuncaoFinal only tells how many slots are in use; it does not resize the array. Slots 3 to 10
  // can therefore be read, and 11 throws.
  TPropriedadesCampo campo;
  campo.Edicao.FuncaoFinal = 2;
  campo.Edicao.Funcoes[1].TipoFuncao = 5;
  campo.Edicao.Funcoes[2].TipoFuncao = 7;
  for (int j = 3; j <= MaxFuncoesEdicao; ++j) EXPECT_EQ(campo.Edicao.Funcoes[j], TFuncaoEdicao{});
  EXPECT_THROW(campo.Edicao.Funcoes[11], std::out_of_range);
  EXPECT_THROW(campo.Edicao.Funcoes[1].Parametros[7], std::out_of_range);
  // These arrays count from 1, so an index of 0, as from a counter never set, throws instead of
  // reading something.
  EXPECT_THROW(campo.Edicao.Funcoes[0], std::out_of_range);

  TPropriedadesComponente comp;
  EXPECT_THROW(comp.TarMag.Trilhas[4], std::out_of_range);
  EXPECT_THROW(comp.MacFon[0], std::out_of_range);
  TMacPrd macro;
  EXPECT_THROW(macro.Def[100], std::out_of_range);
}

TEST(Componente, Legendas) {
  const QString midia = QStringLiteral("Cartão");
  // The base has no caption of its own: it is called by the name of the medium passed in, here
  // Cartão.
  EXPECT_EQ(FuncLegendaTipoComponente(TipoComponenteBase, midia), midia);
  EXPECT_EQ(FuncLegendaTipoComponente(TipoComponenteCodigoBarras, midia), QStringLiteral("Código de Barras"));
  EXPECT_EQ(FuncLegendaTipoComponente(TipoComponenteTarjaMagnetica, midia), QStringLiteral("Tarja Magnética"));
  EXPECT_EQ(FuncLegendaTipoComponente(TipoComponenteRegiao, midia), QStringLiteral("Região"));
  // Codes outside the known kinds give an empty caption, and below a description that cannot be
  // positioned, instead of an exception.
  EXPECT_EQ(FuncLegendaTipoComponente(8, midia), QString());
  EXPECT_EQ(FuncLegendaTipoComponente(-1, midia), QString());
  EXPECT_FALSE(FuncTipoComponente(200).Posicionavel);
}

TEST(Componente, NovoTexto) {
  const TPropriedadesComponente c = FuncNovoComponente(TipoComponenteTexto, 86.1, 54.7, 86.1, 54.7);
  EXPECT_EQ(c.Fonte.Nome, QStringLiteral("Arial"));
  EXPECT_EQ(c.Fonte.TamanhoInformado, 10);
  EXPECT_EQ(c.Fonte.Cor, 0);
  EXPECT_EQ(c.Cor.Estilo, 1);
  EXPECT_EQ(c.Cor.Cor, 0xFFFFFF);
  EXPECT_EQ(c.Efeitos.TransparenteCor, 0xFFFFFF);
  EXPECT_EQ(c.Largura.Valor, 0);
  EXPECT_EQ(c.Altura.Valor, 0);
  // No field name was passed, so the text starts unbound, with Campo empty.
  EXPECT_EQ(c.TipoDados, 0);
  EXPECT_TRUE(c.Campo.isEmpty());
  EXPECT_EQ(c.RepeticaoX.Vezes, 0);  // becomes 1 only through a save and a read
}

// The arguments of FuncNovoComponente followed by the size expected, in millimetres: the card, the
// reference, then the result.
struct CasoTamanho {
  quint8 tipo;
  double cartaoL, cartaoA, refL, refA;
  double largura, altura;
};

TEST(Componente, TamanhoDoNovoComponente) {
  // A drawing takes 0.8 of the card: 54.7 x 0.8 = 43.76 is cut to 10 high. For the group and the
  // region 30 x 0.8 = 24 is raised to 30 wide, while 10 x 0.8 = 8 is under the limit and stays.
  // The two last kinds get no size here.
  const CasoTamanho casos[] = {
      {TipoComponenteCodigoBarras, 86.1, 54.7, 0, 0, 43.05, 10},  // half the card, at most 10 high
      {TipoComponenteCodigoBarras, 40, 15, 0, 0, 30, 7.5},        // at least 30 wide
      {TipoComponenteDesenho, 86.1, 54.7, 0, 0, 86.1 * 0.8, 10},
      {TipoComponenteGrupo, 30, 10, 0, 0, 30, 8},
      {TipoComponenteRegiao, 30, 10, 0, 0, 30, 8},
      {TipoComponenteImagem, 86.1, 54.7, 86.1, 54.7, 30, 30},     // at most 30 mm
      {TipoComponenteImagem, 86.1, 54.7, 20, 12.5, 20, 12.5},     // at most the reference
      {TipoComponenteTarjaMagnetica, 86.1, 54.7, 86.1, 54.7, 0, 0},
      {TipoComponenteBase, 86.1, 54.7, 86.1, 54.7, 0, 0},
  };
  for (const CasoTamanho& k : casos) {
    SCOPED_TRACE(int(k.tipo));
    const TPropriedadesComponente c = FuncNovoComponente(k.tipo, k.cartaoL, k.cartaoA, k.refL, k.refA);
    EXPECT_DOUBLE_EQ(c.Largura.Valor, k.largura);
    EXPECT_DOUBLE_EQ(c.Altura.Valor, k.altura);
  }
}

TEST(Componente, ValoresPorTipo) {
  const TPropriedadesComponente base = FuncNovoComponente(TipoComponenteBase, 86.1, 54.7, 0, 0);
  EXPECT_EQ(base.Cor.Estilo, 0);
  EXPECT_EQ(base.Contorno.Estilo, 5);
  EXPECT_EQ(base.Contorno.CurvaX, 3.0);

  const TPropriedadesComponente desenho = FuncNovoComponente(TipoComponenteDesenho, 86.1, 54.7, 0, 0);
  EXPECT_EQ(desenho.Cor.Estilo, 0);
  // 65535 is 0x00FFFF. Red sits in the low byte, so red and green are full and blue is zero; read
  // as RGB the same number would be cyan.
  EXPECT_EQ(desenho.Cor.Cor, 65535);  // yellow
  EXPECT_EQ(desenho.Contorno.Estilo, 0);
  EXPECT_EQ(desenho.Contorno.CurvaY, 3.0);

  const TPropriedadesComponente barras = FuncNovoComponente(TipoComponenteCodigoBarras, 86.1, 54.7, 0, 0);
  EXPECT_EQ(barras.CodigoBarras.CorBG, 0xFFFFFF);
  EXPECT_EQ(barras.CodigoBarras.LeituraHumana, 3);
  EXPECT_EQ(barras.CodigoBarras.EAN14MarLat, 60);
  EXPECT_EQ(barras.Fonte.TamanhoInformado, 32);

  EXPECT_EQ(FuncNovoComponente(TipoComponenteImagem, 86.1, 54.7, 0, 0).Altura.Estilo, 1);
  EXPECT_TRUE(FuncNovoComponente(TipoComponenteTarjaMagnetica, 86.1, 54.7, 0, 0).TarMag.TarMagVis);
}

// Only kinds that show data are bound to the field they were created from.
TEST(Componente, NovoComponenteVinculadoACampo) {
  const QString campo = QStringLiteral("NOME");
  // Runs over every kind up to QtdTiposComponente, so a kind added later is taken as unbound here
  // unless it is also put in the condition below.
  for (int tipo = 0; tipo < QtdTiposComponente; ++tipo) {
    SCOPED_TRACE(tipo);
    const TPropriedadesComponente c = FuncNovoComponente(quint8(tipo), 86.1, 54.7, 0, 0, campo);
    const bool vinculado = tipo == TipoComponenteTexto || tipo == TipoComponenteImagem ||
                           tipo == TipoComponenteCodigoBarras;
    EXPECT_EQ(c.TipoDados, vinculado ? 1 : 0);
    EXPECT_EQ(c.Campo, vinculado ? campo : QString());
  }
}

TEST(RegistrosLidos, CampoDeArquivoAntigo) {
  TPropriedadesCampo c;
  c.CopiarDe = QStringLiteral("<nenhum>");
  c.Posicao = 4;
  c.Edicao.FuncaoFinal = 2;
  // With 0 as the second argument the record is converted: the old word for none is replaced, 4
  // moves from Posicao to Ordem, and ExeFunEdc is turned on for a field with two functions.
  ProcAjustarCampoLido(c, 0, false, false);
  EXPECT_EQ(c.CopiarDe, QStringLiteral("<Não>"));
  EXPECT_EQ(c.Ordem, 4);  // the old files kept the column number in Posicao
  EXPECT_EQ(c.Posicao, 0);
  EXPECT_TRUE(c.ExeFunEdc);

  TPropriedadesCampo atual;
  atual.CopiarDe = QStringLiteral("CPF");
  atual.Ordem = 2;
  atual.Posicao = 7;
  atual.Edicao.FuncaoFinal = 3;
  // Copied before the call, so equality shows that nothing was touched, not even ExeFunEdc, which
  // stays false despite three functions.
  const TPropriedadesCampo lido = atual;
  ProcAjustarCampoLido(atual, 2, false, true);  // fixed columns: the position stays
  EXPECT_EQ(atual, lido);

  TPropriedadesCampo semFuncoes;
  semFuncoes.ExeFunEdc = true;
  // FuncaoFinal is 0 here, so the flag has nothing to run and is dropped.
  ProcAjustarCampoLido(semFuncoes, 1, true, false);
  EXPECT_FALSE(semFuncoes.ExeFunEdc);
}

TEST(RegistrosLidos, IndiceDoParametro) {
  // Only the special value for an absent index gives way to the second argument. A stored -1 is
  // returned as it is, so -1 could not serve as the mark for absent.
  EXPECT_EQ(FuncIndiceParametroLido(IndiceParametroAusente, 3), 3);
  EXPECT_EQ(FuncIndiceParametroLido(0, 3), 0);  // a present ItemIndex of 0 still wins
  EXPECT_EQ(FuncIndiceParametroLido(-1, 3), -1);
}

TEST(RegistrosLidos, ZerosEsquerda) {
  TVarPrj v;
  // No value read leaves the variable untouched. A value of 6 becomes the length in CmpTam and
  // also sets CmpCar to 1.
  ProcAjustarVarPrjLida(v, std::nullopt);
  EXPECT_EQ(v, TVarPrj{});
  ProcAjustarVarPrjLida(v, 6);
  EXPECT_EQ(v.CmpTam, 6);
  EXPECT_EQ(v.CmpCar, 1);
}

TEST(RegistrosLidos, AvisoDeVersaoDaVariavel) {
  TVarPrj texto;
  texto.Nome = QStringLiteral("LOTE");
  // The warning needs a non-zero increment, a TipoClasse other than 1 and an old version. The two
  // copies below each break one of the first two conditions.
  texto.PrcsIncremento = 2;
  TVarPrj inteiro = texto;
  inteiro.TipoClasse = 1;
  TVarPrj semIncremento = texto;
  semIncremento.PrcsIncremento = 0;

  struct Caso {
    const TVarPrj* variavel;
    const char* versao;
    bool avisa;
  } casos[] = {
      {&texto, "1.0.19", true},
      {&texto, "1.0.00", true},  // a file without a version
      {&texto, "1.0.20", false},
      {&texto, "2.0.27", false},
      {&texto, "1.0.9", false},  // compared as text: "1.0.9" comes after "1.0.20"
      {&inteiro, "1.0.19", false},
      {&semIncremento, "1.0.19", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.versao);
    EXPECT_EQ(!FuncAvisoVersaoVarPrj(*k.variavel, QString::fromLatin1(k.versao)).isEmpty(), k.avisa);
  }
  EXPECT_EQ(FuncAvisoVersaoVarPrj(texto, QStringLiteral("1.0.19")),
            QStringLiteral("ATUALIZAÇÃO DE VERSÃO !\r\rAjuste a definição da variável do projeto \"LOTE\" para "
                           "o tipo \"Inteiro\" devido ao \"Processar o Incremento\" agora tratar o caracter e não "
                           "o valor !"));
}

}  // namespace
