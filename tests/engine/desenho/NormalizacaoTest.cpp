// The defaults and clamps a component gets before layout, one row per rule,
// and the warnings the rules show.
#include <gtest/gtest.h>

#include <functional>

#include "engine/comum/DigitoVerificador.h"
#include "engine/desenho/Normalizacao.h"
#include "engine/desenho/NormalizacaoEspecial.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

using C = TPropriedadesComponente;

// One row of the table: preparar breaks or sets up component 3 after Montar has built the project,
// ProcNormalizarComponente runs, and conferir checks what the rule left behind. The number that
// opens descricao groups the rows by rule, and the text is the trace shown when a row fails.
struct Regra {
  const char* descricao;
  quint8 tipo;
  std::function<void(C&)> preparar;
  std::function<void(const C&)> conferir;
  // Texts of the message boxes the row must raise, in order. The empty default is a check too: a
  // row that lists nothing fails if a box appears.
  QStringList avisos = {};
};

// Card (1) 85.6 x 54 mm, a box "Caixa" (2) and the component under test (3).
C& Montar(quint8 tipo) {
  // Projeto is global and some rows write to it directly, so each row starts from a cleared
  // project instead of the one the previous row left. The reference returned at the end points
  // into Projeto itself, so what preparar changes is what the rules then read.
  ProcZerarProjeto();
  TLado& lado = Projeto.Lados[1];
  lado.ComponenteFinal = 3;
  lado.Componentes[1] = FuncNovoComponente(TipoComponenteBase, 85.6, 54, 85.6, 54);
  lado.Componentes[1].Nome = "Cartão";
  // No layout step runs in these tests, so the card's computed size is filled in by hand.
  lado.Componentes[1].Largura.Calculado = 85.6;
  lado.Componentes[1].Altura.Calculado = 54;
  lado.Componentes[2] = FuncNovoComponente(TipoComponenteDesenho, 85.6, 54, 85.6, 54);
  lado.Componentes[2].Nome = "Caixa";
  // A colour set apart so that the colour rule can show it was taken from "Caixa" by name.
  lado.Componentes[2].Fonte.Cor = 0x445566;
  lado.Componentes[3] = FuncNovoComponente(tipo, 85.6, 54, 85.6, 54);
  lado.Componentes[3].Nome = "Alvo";
  // The field name is in capitals on purpose: a row types "nome" and expects this spelling back.
  Projeto.CampoFinal = 1;
  Projeto.Campos[1].Nome = "NOME";
  return lado.Componentes[3];
}

// Rebuilds the warning for an option that EAN-13 restricts, from the option's label and the two
// values it still accepts. The text has to match the message box to the character, including the
// carriage returns.
QString EanSomente(const QString& opcao, const QString& primeira, const QString& permitida) {
  return "Padrão \"EAN-13\" !\r\r\"" + opcao + "\" permite somente \"" + primeira + "\" ou \"" + permitida + "\" !";
}

// The table is built once, on the first call, and shared by both tests that walk it. Its lambdas
// capture nothing and work only on the component they receive and on Projeto, so a row can run
// again without remembering an earlier run.
const QList<Regra>& Regras() {
  static const QList<Regra> regras = {
      {"1 só imagens e códigos são proporcionais", TipoComponenteTexto,
       [](C& c) { c.Largura.Estilo = 1; c.Altura.Estilo = 1; },
       [](const C& c) { EXPECT_EQ(c.Largura.Estilo, 0); EXPECT_EQ(c.Altura.Estilo, 0); }},
      {"1 a imagem continua proporcional", TipoComponenteImagem, [](C& c) { c.Largura.Estilo = 1; },
       [](const C& c) { EXPECT_EQ(c.Largura.Estilo, 1); }},
      {"2 referências vazias", TipoComponenteTexto,
       [](C& c) { c.TextoQuebra = "<Não>"; c.AbreviarNomes = "  "; c.AlinhamentoX.Componente = "<não>"; },
       [](const C& c) {
         // "<Não>", blanks alone and the lower-case "<não>" all end as an empty string. Campo goes
         // the other way in rule 5, where an empty name becomes "<Não>".
         EXPECT_EQ(c.TextoQuebra, "");
         EXPECT_EQ(c.AbreviarNomes, "");
         EXPECT_EQ(c.AlinhamentoX.Componente, "");
       }},
      {"3 máscara numérica", TipoComponenteTexto, [](C& c) { c.ForMskNum = true; c.ForMskTam = 12; },
       [](const C& c) {
         EXPECT_EQ(c.ForMskCmp, "0");
         EXPECT_EQ(c.ForMskRem, "0");
         // 12 is below the 999 limit and is still replaced, so a numeric mask forces this value
         // and does not merely clamp it.
         EXPECT_EQ(c.ForMskTam, 999);
         EXPECT_EQ(c.ForMskDir, 1);
       }},
      {"3 parâmetro da máscara limitado", TipoComponenteTexto, [](C& c) { c.ForMskTam = 1500; },
       [](const C& c) { EXPECT_EQ(c.ForMskTam, 999); }},
      {"4 texto como imagem sem macros nem espaço entre letras", TipoComponenteTexto,
       [](C& c) { c.Fonte.SimMet = true; c.MacFon[2].Exe = true; c.Fonte.EspHor = 1.5; },
       [](const C& c) { EXPECT_FALSE(c.MacFon[2].Exe); EXPECT_EQ(c.Fonte.EspHor, 0); },
       {"ALVO\r\rATIVAR GUIA EFEITOS (EXIBE O TEXTO COMO IMAGEM PARA PERMITIR DISTORCER) MARCADA !\r\r"
        "MACRO DE FONTE 2 DESMARCADA !"}},
      {"5 limitador inexistente passa a ser o cartão; campo vazio", TipoComponenteTexto,
       [](C& c) { c.ComponenteLimitador = "Sumiu"; c.Campo = ""; },
       [](const C& c) { EXPECT_EQ(c.ComponenteLimitador, "Cartão"); EXPECT_EQ(c.Campo, "<Não>"); }},
      {"5 limitador existente fica", TipoComponenteTexto, [](C& c) { c.ComponenteLimitador = "Caixa"; },
       [](const C& c) { EXPECT_EQ(c.ComponenteLimitador, "Caixa"); }},
      {"6 sem verso a tarja grava na frente", TipoComponenteTarjaMagnetica, [](C& c) { c.TarMag.TarMagMac = 1; },
       [](const C& c) { EXPECT_EQ(c.TarMag.TarMagMac, 0); }},
      {"7 sem dígito não há tratamento", TipoComponenteTexto,
       [](C& c) { c.CodigoBarras.DigitoVerificador = 0; c.CodigoBarras.DigitoTratamento = 2; },
       [](const C& c) { EXPECT_EQ(c.CodigoBarras.DigitoTratamento, 0); }},
      {"7 dígito sem tratamento é juntado", TipoComponenteTexto,
       [](C& c) { c.CodigoBarras.DigitoVerificador = 3; c.CodigoBarras.DigitoTratamento = 0; },
       [](const C& c) { EXPECT_EQ(c.CodigoBarras.DigitoTratamento, 1); }},
      {"8 altura e barras de apoio do código", TipoComponenteCodigoBarras,
       [](C& c) {
         c.CodigoBarras.AlturaBarras = 0;
         c.CodigoBarras.EAN14TrcHor = 100;
         c.CodigoBarras.EAN14TrcVer = 10;
         c.CodigoBarras.EAN14MarLat = 2000;
         c.CodigoBarras.EAN14MskFmt = "";
       },
       [](const C& c) {
         // Zero counts as not set and gets the default of 200, while a height that is too large is
         // cut to 999 in the next row. Of the support bars, 100 drops to 66 and 10 stays as it
         // was.
         EXPECT_EQ(c.CodigoBarras.AlturaBarras, 200);
         EXPECT_EQ(c.CodigoBarras.EAN14TrcHor, 66);
         EXPECT_EQ(c.CodigoBarras.EAN14TrcVer, 10);
         EXPECT_EQ(c.CodigoBarras.EAN14MarLat, 999);
         EXPECT_EQ(c.CodigoBarras.EAN14MskFmt, "0_00_00000_00000_0");
       }},
      {"8 altura das barras no máximo 999", TipoComponenteCodigoBarras, [](C& c) { c.CodigoBarras.AlturaBarras = 1500; },
       [](const C& c) { EXPECT_EQ(c.CodigoBarras.AlturaBarras, 999); }},
      {"8 EAN só com leitura na base e seu dígito", TipoComponenteCodigoBarras,
       [](C& c) {
         // Padrao 6 is the one the warnings call EAN-13. Both other values are ones it does not
         // accept, so the row expects two corrections and two warnings, human reading first and
         // check digit second.
         c.CodigoBarras.Padrao = 6;
         c.CodigoBarras.LeituraHumana = 1;
         c.CodigoBarras.DigitoVerificador = 4;
       },
       [](const C& c) {
         EXPECT_EQ(c.CodigoBarras.LeituraHumana, 3);
         EXPECT_EQ(c.CodigoBarras.DigitoVerificador, 1);
       },
       {EanSomente("Leitura Humana", "Não", "Base Centralizada"),
        EanSomente("Dígito Verificador - Cálculo", FuncListaTiposDigitoVerificador().value(0),
                   FuncListaTiposDigitoVerificador().value(1))}},
      {"8 Dimep 25 sempre com módulo 11 juntado", TipoComponenteCodigoBarras,
       [](C& c) { c.CodigoBarras.Padrao = 13; c.CodigoBarras.DigitoVerificador = 0; },
       [](const C& c) {
         // The digit is forced from 0 to 5 without a warning. Rule 7 clears the treatment when
         // there is no digit, so the 1 on the next line also shows that the forced digit wins over
         // that.
         EXPECT_EQ(c.CodigoBarras.DigitoVerificador, 5);
         EXPECT_EQ(c.CodigoBarras.DigitoTratamento, 1);
       }},
      {"9 tarja no topo do cartão deitado, travada, baixa coercividade", TipoComponenteTarjaMagnetica,
       [](C& c) {
         c.TarMag.TarMagExb = 0;
         c.TarMag.TarMagCoe = 0;
         c.TarMag.TarMagImp = "";
         // An alignment to another component is set up only to be thrown away: the stripe's place
         // comes from the card alone.
         c.AlinhamentoX.Componente = "Caixa";
         c.AlinhamentoX.Estilo = 1;
         c.TarMag.Trilhas[1].Cpo = "";
       },
       [](const C& c) {
         EXPECT_EQ(c.AlinhamentoX.Componente, "");
         EXPECT_DOUBLE_EQ(c.AlinhamentoX.Valor, 0);
         // 5.54 and 10.28 are the offset and height FuncPosicaoTarja gives for display 0 on an
         // 85.6 x 54 card, the first case of TarjaConformeISO7811.
         EXPECT_DOUBLE_EQ(c.AlinhamentoY.Valor, 5.54);
         EXPECT_DOUBLE_EQ(c.Largura.Valor, 85.6);
         EXPECT_DOUBLE_EQ(c.Altura.Valor, 10.28);
         EXPECT_EQ(c.TravarComponente, (TComponenteTravar{true, true, true, true}));
         // The colour follows the coercivity: 0 gives this one, and 1 gives 0x000000 in the next
         // row.
         EXPECT_EQ(c.Cor.Cor, 0x000080);
         EXPECT_EQ(c.Contorno.Estilo, 5);
         EXPECT_EQ(c.TarMag.TarMagImp, "<Não>");
         EXPECT_EQ(c.TarMag.Trilhas[1].Cpo, "<Não>");
       }},
      {"9 trilhas 2 e 3 não completam com espaços", TipoComponenteTarjaMagnetica,
       [](C& c) { c.TarMag.TarMagCoe = 1; c.TarMag.Trilhas[1].Fmt = 3; c.TarMag.Trilhas[2].Fmt = 3; c.TarMag.Trilhas[3].Fmt = 2; },
       [](const C& c) {
         EXPECT_EQ(c.Cor.Cor, 0x000000);
         EXPECT_EQ(c.TarMag.Trilhas[1].Fmt, 3);
         // Format 3 is refused on track 2, which falls back to 0 with a warning, while track 1
         // keeps it. Track 3 holds format 2, which is allowed, so it stays and raises nothing.
         EXPECT_EQ(c.TarMag.Trilhas[2].Fmt, 0);
         EXPECT_EQ(c.TarMag.Trilhas[3].Fmt, 2);
       },
       {"Trilha 2 não pode completar conteúdo com \"Espaços Esquerda\" !"}},
      {"10 conteúdo e efeitos conforme o tipo", TipoComponenteDesenho,
       [](C& c) {
         c.Texto = "qualquer";
         c.Efeitos.Rotacao = 0;
         c.Efeitos.RotacaoMetodo = 1;
         c.Efeitos.Metodo = 2;
         c.Efeitos.CopyMode = 5;
         c.Efeitos.Transparente = true;
       },
       [](const C& c) {
         // A drawing has no text of its own, so its content becomes the component's name. The text
         // component in the next row keeps what was typed.
         EXPECT_EQ(c.Texto, "Alvo");
         EXPECT_EQ(c.Efeitos.RotacaoMetodo, 0);
         // Method 2 loses the copy mode and keeps transparency; method 3, in the next row, does
         // the reverse. The two rows together pin which setting belongs to which method.
         EXPECT_EQ(c.Efeitos.CopyMode, 0);
         EXPECT_TRUE(c.Efeitos.Transparente);
       }},
      {"10 texto como texto não gira por método; método 3 sem transparência", TipoComponenteTexto,
       [](C& c) {
         c.Texto = "Olá";
         c.Efeitos.Rotacao = 1;
         c.Efeitos.RotacaoMetodo = 1;
         c.Efeitos.Metodo = 3;
         c.Efeitos.CopyMode = 5;
         c.Efeitos.Transparente = true;
       },
       [](const C& c) {
         EXPECT_EQ(c.Texto, "Olá");
         // Rotation is on here and the method is still cleared, because the text is drawn as text.
         // Of the three rows for this rule, only the rotated picture keeps its method.
         EXPECT_EQ(c.Efeitos.RotacaoMetodo, 0);
         EXPECT_EQ(c.Efeitos.CopyMode, 5);
         EXPECT_FALSE(c.Efeitos.Transparente);
       }},
      {"10 imagem girada mantém o método de rotação", TipoComponenteImagem,
       [](C& c) { c.Efeitos.Rotacao = 1; c.Efeitos.RotacaoMetodo = 1; },
       [](const C& c) { EXPECT_EQ(c.Efeitos.RotacaoMetodo, 1); }},
      {"11 padrões, nome exato do campo, tamanho da fonte", TipoComponenteTexto,
       [](C& c) {
         c.Imagem.Arquivo = "";
         c.CodigoBarras.Conteudo = "<Não>";
         c.CodigoBarras.FormatarTamanho = 5000;
         c.Campo = "nome";
         c.Fonte.TamanhoInformado = 0;
       },
       [](const C& c) {
         EXPECT_EQ(c.Imagem.Arquivo, "Exemplo1.bmp");
         EXPECT_EQ(c.CodigoBarras.Conteudo, "1234567890");
         EXPECT_EQ(c.CodigoBarras.FormatarTamanho, 999);
         // The field is found regardless of letter case, then the component takes the project's
         // own spelling.
         EXPECT_EQ(c.Campo, "NOME");
         EXPECT_EQ(c.Fonte.TamanhoInformado, 1);
       }},
      {"12 comprimentos sem sinal; linhas de 0 mm passam a 0,2 mm", TipoComponenteDesenho,
       [](C& c) {
         c.Largura.Valor = -5;
         c.Contorno.CurvaX = -1;
         c.Fonte.SimLar = 0;
         c.Fonte.SimAlt = 0;
         c.Contorno.Largura = 0;
         c.Moldura.Largura = 0;
         c.Moldura.Estilo = 5;
       },
       [](const C& c) {
         // Negative lengths lose their sign instead of being raised to a minimum: -5 becomes 5 and
         // -1 becomes 1.
         EXPECT_DOUBLE_EQ(c.Largura.Valor, 5);
         EXPECT_DOUBLE_EQ(c.Contorno.CurvaX, 1);
         EXPECT_DOUBLE_EQ(c.Fonte.SimLar, 1.0);
         EXPECT_DOUBLE_EQ(c.Fonte.SimAlt, 5.0);
         EXPECT_DOUBLE_EQ(c.Contorno.Largura, 0.2);
         EXPECT_DOUBLE_EQ(c.Moldura.Largura, 0.2);
         EXPECT_EQ(c.Moldura.Estilo, 0);  // an old project's clear frame reads back as solid
       }},
      {"13 informado guarda fator e soma; mínimos", TipoComponenteDesenho,
       [](C& c) {
         // For a size the braces hold Estilo, Valor, then Somar in fourth place and Fator in
         // fifth. This one reads as style 0, 0.01 mm, plus 2, times 3, with a reference to
         // "Caixa".
         c.Largura = {0, 0.01, 0, 2, 3, "Caixa", 0};
         c.Altura = {2, 5, 0, 1, 0.0001, "", 0};
         c.AlinhamentoY.Componente = "Caixa";
       },
       [](const C& c) {
         // Typed under "Informado", they last: the width is 3 x 0.1 + 2.
         EXPECT_DOUBLE_EQ(c.Largura.Fator, 3.0);
         EXPECT_DOUBLE_EQ(c.Largura.Somar, 2);
         // A typed size depends on no other component, so the reference is dropped while factor
         // and sum stay.
         EXPECT_EQ(c.Largura.Componente, "");
         EXPECT_DOUBLE_EQ(c.Largura.Valor, 0.1);
         EXPECT_DOUBLE_EQ(c.Altura.Fator, 0.001);
         EXPECT_DOUBLE_EQ(c.Altura.Somar, 1);
         EXPECT_EQ(c.Altura.Componente, "Caixa");  // "Origem" takes the alignment's reference
       }},
      {"14 fora do próprio cartão é dentro; informado soma", TipoComponenteDesenho,
       [](C& c) {
         // In an alignment the order differs from a size: Estilo, Lado, Valor, and Somar in fifth
         // place. This one reads as style 3, side 1 (outside), plus 4 mm, with no reference, which
         // means the card.
         c.AlinhamentoX = {3, 1, 0, 0, 4, "", 0};
         c.AlinhamentoY = {0, 0, 7, 0, 2, "", 0};
       },
       [](const C& c) {
         EXPECT_EQ(c.AlinhamentoX.Lado, 0);
         EXPECT_DOUBLE_EQ(c.AlinhamentoX.Somar, 0);
         EXPECT_DOUBLE_EQ(c.AlinhamentoY.Somar, 2);  // added to the 7 typed
       }},
      {"13 fator 0 em informado é nenhum", TipoComponenteDesenho, [](C& c) { c.Largura = {0, 5, 0, 2, 0, "", 0}; },
       [](const C& c) {
         // A factor of 0 would wipe out the typed 5 mm, so it counts as no factor at all: it
         // becomes 1 and the sum of 2 goes with it. A tiny factor under "Origem" is only raised to
         // 0.001 and keeps its sum.
         EXPECT_DOUBLE_EQ(c.Largura.Fator, 1.0);
         EXPECT_DOUBLE_EQ(c.Largura.Somar, 0);
       }},
      {"14 fora de outro componente fica", TipoComponenteDesenho, [](C& c) { c.AlinhamentoX = {3, 1, 0, 0, 4, "Caixa", 0}; },
       [](const C& c) {
         EXPECT_EQ(c.AlinhamentoX.Lado, 1);
         EXPECT_DOUBLE_EQ(c.AlinhamentoX.Somar, 4);
       }},
      {"15 ao menos uma cópia, sem intervalo", TipoComponenteDesenho,
       [](C& c) { c.RepeticaoX = {0, 3, "", 0}; c.RepeticaoY = {3, 2, "", 0}; },
       [](const C& c) {
         EXPECT_EQ(c.RepeticaoX.Vezes, 1);
         // With a single copy there is nothing to space apart, so the gap of 3 is cleared. Three
         // copies keep their gap of 2.
         EXPECT_DOUBLE_EQ(c.RepeticaoX.Somar, 0);
         EXPECT_DOUBLE_EQ(c.RepeticaoY.Somar, 2);
       }},
      {"16 canto de um eixo só vale para os dois; máximo", TipoComponenteDesenho,
       [](C& c) {
         c.Contorno.CurvaX = 0;
         c.Contorno.CurvaY = 2;
         c.Altura.Calculado = 9;
         c.Contorno.CurvaYMaximo = true;
       },
       [](const C& c) {
         // The typed 2 is copied to the empty axis before the maximum is applied to Y. In the
         // opposite order X would come out as 9, the component's height.
         EXPECT_DOUBLE_EQ(c.Contorno.CurvaX, 2);
         EXPECT_DOUBLE_EQ(c.Contorno.CurvaY, 9);
       }},
      {"17 cores por nome de cor personalizada ou de componente", TipoComponenteTexto,
       [](C& c) {
         Projeto.Cor03 = 0x123456;
         c.Cor.Pintar = "<Personalizada 03>";
         c.Fonte.Pintar = "Caixa";
         // This name is neither a custom colour nor a component, so the colour set below it must
         // survive.
         c.Contorno.Pintar = "Sem Nome";
         c.Contorno.Cor = 0x0000FF;
       },
       [](const C& c) {
         EXPECT_EQ(c.Cor.Cor, 0x123456);
         EXPECT_EQ(c.Fonte.Cor, 0x445566);
         EXPECT_EQ(c.Contorno.Cor, 0x0000FF);
       }},
  };
  return regras;
}

}  // namespace

TEST(Normalizacao, CadaRegra) {
  for (const Regra& r : Regras()) {
    SCOPED_TRACE(r.descricao);
    // Created inside the loop so that each row starts with an empty list of boxes and no warning
    // is counted against the wrong row.
    RoteiroMensagens mensagens;
    C& c = Montar(r.tipo);
    r.preparar(c);
    ProcNormalizarComponente(1, 3);
    r.conferir(Projeto.Lados[1].Componentes[3]);
    QStringList avisos;
    for (const CaixaMensagem& caixa : mensagens->caixas) avisos << caixa.texto;
    EXPECT_EQ(avisos, r.avisos);
  }
  ProcZerarProjeto();
}

// Running the rules again changes nothing: the painter runs them three times.
TEST(Normalizacao, RepetirNaoMudaNada) {
  for (const Regra& r : Regras()) {
    SCOPED_TRACE(r.descricao);
    RoteiroMensagens mensagens;
    C& c = Montar(r.tipo);
    r.preparar(c);
    ProcNormalizarComponente(1, 3);
    // A copy, not a reference, since the second run works on the same component. Comparing whole
    // components also covers fields no row checks. Folding the factor and sum into the typed
    // width, for instance, would show here: 0.1 would become 2.3 and then 8.9.
    const C uma = Projeto.Lados[1].Componentes[3];
    ProcNormalizarComponente(1, 3);
    EXPECT_TRUE(Projeto.Lados[1].Componentes[3] == uma);
  }
  // Leaves the global project empty for the tests that follow.
  ProcZerarProjeto();
}

// The stripe keeps 5.54 mm from one long edge, is 10.28 mm across and runs the full length of that
// edge. From the far edge of a 54 mm side it therefore starts at 54 - 5.54 - 10.28 = 38.18 mm, as
// Y on a landscape card and as X on a portrait one.
TEST(Normalizacao, TarjaConformeISO7811) {
  struct Caso {
    int exibicao;
    double largura, altura;
    PosicaoTarja esperada;
  } casos[] = {
      {0, 85.6, 54, {0, 5.54, 85.6, 10.28}},            // landscape, top
      {1, 85.6, 54, {0, 54 - 5.54 - 10.28, 85.6, 10.28}},  // landscape, bottom
      {0, 54, 85.6, {54 - 5.54 - 10.28, 0, 10.28, 85.6}},  // portrait, right
      {1, 54, 85.6, {5.54, 0, 10.28, 85.6}},               // portrait, left
      {0, 50, 50, {0, 5.54, 50, 10.28}},                   // square counts as landscape
  };
  for (const Caso& c : casos) {
    const PosicaoTarja p = FuncPosicaoTarja(c.exibicao, c.largura, c.altura);
    EXPECT_DOUBLE_EQ(p.X, c.esperada.X);
    EXPECT_DOUBLE_EQ(p.Y, c.esperada.Y);
    EXPECT_DOUBLE_EQ(p.Largura, c.esperada.Largura);
    EXPECT_DOUBLE_EQ(p.Altura, c.esperada.Altura);
  }
}
