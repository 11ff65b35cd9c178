// The project predicates of the engine, the custom palette and the design
// view's refresh through the installed side painter.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "engine/ambiente/LinhaComando.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Predicados.h"
#include "engine/desenho/Tela.h"
#include "engine/projeto/Projeto.h"

namespace {

// Appends a component to the side. ComponenteFinal is raised before it is used as the index, so on
// a zeroed project the first call fills position 1, named "C1", and the second position 2. The
// reference points into the global Projeto, so changes made through it are what the predicates
// see.
TPropriedadesComponente& Componente(int lado, quint8 tipo) {
  TLado& l = Projeto.Lados[lado];
  TPropriedadesComponente& c = l.Componentes[++l.ComponenteFinal];
  c.Tipo = tipo;
  c.Nome = QStringLiteral("C%1").arg(l.ComponenteFinal);
  return c;
}

// A stripe on the front whose track 2 records a data field with a fill.
TPropriedadesComponente& TarjaGravando() {
  // Starting from a zeroed project keeps the positions fixed: the base lands at 1 and the stripe
  // at 2, whatever an earlier case left behind.
  ProcZerarProjeto();
  Projeto.CampoFinal = 1;
  // Must match the Cpo set on the track below; a track that names a field the project lacks makes
  // the stripe invalid.
  Projeto.Campos[1].Nome = "MATRICULA";
  Componente(1, TipoComponenteBase);
  TPropriedadesComponente& t = Componente(1, TipoComponenteTarjaMagnetica);
  t.TarMag.TarMagImp = "Impressora";
  TTarMagTrilha& trilha = t.TarMag.Trilhas[2];
  trilha.Grv = true;
  // With 1 the track's content comes from the field named in Cpo, with 0 from the fixed text in
  // Cnt.
  trilha.Tpo = 1;
  trilha.Cpo = "MATRICULA";
  trilha.Fmt = 1;
  trilha.Tam = 10;
  return t;
}

}  // namespace

// Each case spoils or alters one thing in a stripe that is otherwise valid, so a wrong answer
// points to a single rule. The size limit is tested on both sides: 37 passes on track 2 and 38
// does not.
TEST(Predicados, TarjaValida) {
  struct Caso {
    const char* descricao;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*mudar)(TPropriedadesComponente&);
    bool valida;
  } casos[] = {
      {"tudo certo", [](TPropriedadesComponente&) {}, true},
      {"completar com tamanho 0", [](TPropriedadesComponente& t) { t.TarMag.Trilhas[2].Tam = 0; }, false},
      {"tamanho acima da capacidade", [](TPropriedadesComponente& t) { t.TarMag.Trilhas[2].Tam = 38; }, false},
      {"tamanho na capacidade", [](TPropriedadesComponente& t) { t.TarMag.Trilhas[2].Tam = 37; }, true},
      {"sem impressora compatível", [](TPropriedadesComponente& t) { t.TarMag.TarMagImp = "<Não>"; }, false},
      {"campo inexistente", [](TPropriedadesComponente& t) { t.TarMag.Trilhas[2].Cpo = "OUTRO"; }, false},
      {"fixa sem conteúdo", [](TPropriedadesComponente& t) { t.TarMag.Trilhas[2].Tpo = 0; }, false},
      {"fixa com conteúdo", [](TPropriedadesComponente& t) { t.TarMag.Trilhas[2].Tpo = 0; t.TarMag.Trilhas[2].Cnt = "123"; }, true},
      {"nenhuma trilha grava", [](TPropriedadesComponente& t) { t.TarMag.Trilhas[2].Grv = false; }, false},
      {"oculta na impressão", [](TPropriedadesComponente& t) { t.OcultarImpressao = 1; }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    // Rebuilt for each case, since the change is made in the global project and would otherwise
    // carry over to the next one.
    TPropriedadesComponente& t = TarjaGravando();
    c.mudar(t);
    EXPECT_EQ(FuncTarjaValida(), c.valida);
  }
  // The last case left the stripe hidden from printing, so a valid one is built again before the
  // other stripe predicates are asked.
  TarjaGravando();
  EXPECT_TRUE(FuncProjetoTemTarja());
  EXPECT_TRUE(FuncTarjaGravaTrilha());
  EXPECT_TRUE(FuncTarjaImprime());
  ProcZerarProjeto();
}

TEST(Predicados, ComponenteOcultoPorModo) {
  ProcZerarProjeto();
  Componente(1, TipoComponenteBase);
  TPropriedadesComponente& c = Componente(1, TipoComponenteTexto);
  // The flag is global; it is kept here and put back at the end so that later tests find it
  // unchanged.
  const bool editar = FlagModoEditar;
  // A value of 1 hides the component in modes 1 to 3 but not in mode 0. A value of 2 does the same
  // while editing, and hides it in mode 0 as well when not editing.
  struct Caso {
    quint8 ocultar;
    bool editar;
    bool oculto[4];  // modes 0..3
  } casos[] = {
      {0, false, {false, false, false, false}},
      {1, false, {false, true, true, true}},
      {2, true, {false, true, true, true}},
      {2, false, {true, true, true, true}},
  };
  for (const Caso& k : casos) {
    c.OcultarImpressao = k.ocultar;
    FlagModoEditar = k.editar;
    for (int modo = 0; modo <= 3; ++modo)
      EXPECT_EQ(FuncComponenteOculto(1, 2, modo), k.oculto[modo]) << int(k.ocultar) << " modo " << modo;
  }
  // With conditions, hidden only when they hold.
  c.OcultarImpressao = 1;
  // The condition now decides: 1=2 is false, so the component shows even though OcultarImpressao
  // is 1.
  c.OcultarCndAtv = true;
  c.OcultarCndLst = "SE(1=2)";
  EXPECT_FALSE(FuncComponenteOculto(1, 2, 3));
  c.OcultarCndLst = "SE(1=1)";
  EXPECT_TRUE(FuncComponenteOculto(1, 2, 3));
  FlagModoEditar = editar;
  ProcZerarProjeto();
}

TEST(Predicados, PerguntasDoProjeto) {
  ProcZerarProjeto();
  Componente(1, TipoComponenteBase);
  Componente(2, TipoComponenteBase);
  Componente(2, TipoComponenteImagem);
  EXPECT_FALSE(FuncExisteComponenteImagem());  // the back is not in use
  // Brings side 2 into use, so the image placed there starts to count.
  Projeto.EstiloProjetoLados = 1;
  EXPECT_TRUE(FuncExisteComponenteImagem());
  EXPECT_FALSE(FuncProjetoTemTarja());

  Projeto.CampoFinal = 2;
  Projeto.Campos[1].Nome = "NOME";
  Projeto.Campos[2].Nome = "FOTO";
  Projeto.Campos[2].Imagem.Captura = true;
  EXPECT_EQ(FuncQtdCamposCaptura(), 1);
  EXPECT_FALSE(FuncExistemCamposSmartCard());
  Projeto.MfrCpoFim = 1;
  EXPECT_TRUE(FuncExistemCamposSmartCard());

  // A text file with names in the first line offers its new columns.
  Projeto.EstiloProjetoDados = 1;
  Projeto.Estilo = 1;
  EXPECT_FALSE(FuncCamposDadosImportaveis());  // not connected
  Projeto.Conexao.Conectar = true;
  // Neither column is new: "nome" matches the field NOME regardless of case, and the next name is
  // blank.
  Projeto.RegistroDados.NomesColunas[1] = "nome";
  Projeto.RegistroDados.NomesColunas[2] = "  ";
  EXPECT_FALSE(FuncCamposDadosImportaveis());
  Projeto.RegistroDados.NomesColunas[3] = "CARGO";
  EXPECT_TRUE(FuncCamposDadosImportaveis());

  // A database offers the columns of its data query.
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.BancoConectar = true;
  // The setter hands back the previous column source, which is reinstalled below. Both names here
  // already exist as fields, so there is nothing to offer until SETOR appears.
  auto anterior = DefinirColunasConsultaDados([] { return QStringList{"NOME", "foto"}; });
  EXPECT_FALSE(FuncCamposDadosImportaveis());
  DefinirColunasConsultaDados([] { return QStringList{"NOME", "SETOR"}; });
  EXPECT_TRUE(FuncCamposDadosImportaveis());
  DefinirColunasConsultaDados(std::move(anterior));
  Projeto.EstiloProjetoDados = 1;

  EXPECT_FALSE(FuncDigitarGravarCampos());
  Projeto.Campos[1].DigGrvExe = true;
  EXPECT_FALSE(FuncDigitarGravarCampos());
  // The flag alone was not enough; the field counts once it also has an order number.
  Projeto.Campos[1].DigGrvOrd = 1;
  EXPECT_TRUE(FuncDigitarGravarCampos());
  ProcZerarProjeto();
}

TEST(Predicados, PaletaPersonalizada) {
  ProcZerarProjeto();
  Projeto.Cor03 = 0x00AA00;
  EXPECT_EQ(FuncNomeCorPersonalizada(3), "<Personalizada 03>");
  EXPECT_EQ(FuncNomeCorPersonalizada(10), "<Personalizada 10>");
  EXPECT_EQ(FuncCorPersonalizada(3), 0x00AA00);
  // Custom colours run from 1 to 10; the positions just outside, 0 and 11, answer 0.
  EXPECT_EQ(FuncCorPersonalizada(0), 0);
  EXPECT_EQ(FuncCorPersonalizada(11), 0);
  EXPECT_EQ(FuncFormatarMedida(12.5), "12,500");
  ProcZerarProjeto();
}

TEST(Predicados, LimparSelecao) {
  // Any non-default value will do: it lets the comparison below show that the entry was really
  // reset.
  LayoutComponentes[4].Left = 9;
  bool limpou = false;
  auto anterior = DefinirLimparSelecaoDesenho([&] { limpou = true; });
  ProcLimparSelecao();
  EXPECT_EQ(LayoutComponentes[4], TLayoutComponente{});
  EXPECT_TRUE(limpou);
  // The installed callback refers to the local limpou, so it has to be replaced before the test
  // returns.
  DefinirLimparSelecaoDesenho(std::move(anterior));
}

TEST(BitmapDesenho, AtualizaPeloPintorInstalado) {
  ProcZerarProjeto();
  TLado& lado = Projeto.Lados[1];
  lado.ComponenteFinal = 2;
  lado.ComponenteAtual = 2;
  lado.Componentes[1].Largura.Calculado = 85.6;
  lado.Componentes[1].Altura.Calculado = 54;
  struct Chamada {
    int lado, posicao, clipEsq, origemY, modo, pixelsPorPolegada;
    double escala;
    QString chave;
  } chamada{};
  // Stands in for the real side painter: it records the request, paints a red square at the origin
  // it was given and fills in the layout of component 2, the current one.
  PintorLado anterior = DefinirPintorLado([&](Tela& tela, const TPedidoLado& p) {
    chamada = {p.Lado, p.Posicao, p.ClipEsq, p.OrigemY, p.Modo, tela.PixelsPorPolegada(), p.EscalaX, p.Chave};
    tela.DefinirPincel(PincelTela{0x0000FF, EstiloPincelSolido});
    tela.PreencherRetangulo(p.OrigemY, p.OrigemY, p.OrigemY + 10, p.OrigemY + 10);
    LayoutComponentes[2] = {1, 2, 30, 40, 5, 6, 1, 1, 35, 46, 5, 6, 0, 0};
  });
  ProcAtualizarBitmapDesenho(600, 400, 0xC0C0C0, "chave 1");
  // The card is fitted into the view less 15 pixels each way, taking the smaller ratio so both
  // sides fit. Here 385 / 54 is about 7.13 and 585 / 85.6 about 6.83, so the width decides.
  const double escala = std::min(385 / 54.0, 585 / 85.6);
  EXPECT_EQ(chamada.lado, 1);
  EXPECT_EQ(chamada.posicao, 1);
  EXPECT_EQ(chamada.clipEsq, 7);
  EXPECT_EQ(chamada.origemY, 7);
  EXPECT_EQ(chamada.modo, ModoPinturaDesenho);
  EXPECT_DOUBLE_EQ(chamada.escala, escala);
  // About 6.834 * 25.5 = 174.3, rounded to 174.
  EXPECT_EQ(chamada.pixelsPorPolegada, qRound(escala * 25.5));
  EXPECT_EQ(chamada.chave, "chave 1");
  EXPECT_EQ(BitmapDesenho.size(), QSize(600, 400));
  EXPECT_EQ(BitmapDesenho.pixel(0, 0), qRgb(192, 192, 192));  // the work-area colour
  EXPECT_EQ(BitmapDesenho.pixel(7, 7), qRgb(255, 0, 0));
  // The rectangle is read from the layout the painter has just filled in, so it is only right
  // after painting.
  EXPECT_EQ(RetanguloComponente, (RetanguloComponenteAtual{30, 40, 5, 6, 5, 6}));

  // Copying the whole card: the card and 7 pixels around it.
  ComponenteCopiarImagem = 1;
  ProcAtualizarBitmapDesenho(600, 400, 0xC0C0C0, "chave 1");
  ComponenteCopiarImagem = 0;
  // 585 + 14 by 369 + 14, that is 599 x 383.
  EXPECT_EQ(BitmapExportar.size(), QSize(qRound(escala * 85.6) + 14, qRound(escala * 54) + 14));
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), BitmapExportar.size());

  // The test's painter writes to the local chamada and must not stay installed after it is gone.
  DefinirPintorLado(std::move(anterior));
  ProcLiberarBitmapsTrabalho();
  ProcLimparLayoutComponentes();
  ProcZerarProjeto();
}
