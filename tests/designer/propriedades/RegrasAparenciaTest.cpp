// What the appearance pages enable and show for the component filled: the
// fill page's caption and styles by kind, the colour panels against their
// "Colar Cor" source, the frame's side panels and buttons, the effects'
// dependent controls and their restore.
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/PaginasAparenciaTeste.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {

using RegrasAparencia = PaginasAparenciaTeste;

TEST_F(RegrasAparencia, FundoTemLegendaEEstilosDoTipo) {
  // One page serves all the kinds in turn, so each fill must also undo what the previous kind
  // left, as when the list shrinks from the drawing's 8 styles to the text's 2.
  Criar(CriarPaginaCorFundo());
  const struct {
    quint8 tipo;
    const char* titulo;
    int estilos;
    bool estiloHabilitado;
  } casos[] = {
      {TipoComponenteBase, "Cor de Fundo", 2, false},         {TipoComponenteDesenho, "Cor de Fundo", 8, true},
      {TipoComponenteTexto, "Fundo da Fonte", 2, true},       {TipoComponenteCodigoBarras, "Fundo da Fonte", 2, true},
      {TipoComponenteTarjaMagnetica, "Fundo da Fonte", 2, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    pagina->Preencher(Marcar(N(c.tipo)));
    EXPECT_EQ(pagina->TituloTipo(c.tipo), QString::fromUtf8(c.titulo));
    // The tooltip follows the caption in lower case, for example "Clique para mudar a cor de
    // fundo".
    EXPECT_EQ(W<QLabel>("PanelCorCor")->toolTip(),
              QStringLiteral("Clique para mudar a ") + QString::fromUtf8(c.titulo).toLower());
    EXPECT_EQ(W<QComboBox>("ComboBoxCorEstilo")->count(), c.estilos);
    EXPECT_EQ(W<QComboBox>("ComboBoxCorEstilo")->isEnabled(), c.estiloHabilitado);
  }
  // The page still holds the last kind of the table, so this is the short list. The order matters
  // because the index is what Estilo stores: 1 is "Clear".
  EXPECT_EQ(FuncItensCombo(W<QComboBox>("ComboBoxCorEstilo")), QStringList({"Solid", "Clear"}));
  pagina->Preencher(Marcar(N(TipoComponenteDesenho)));
  EXPECT_EQ(FuncItensCombo(W<QComboBox>("ComboBoxCorEstilo")),
            QStringList({"Solid", "Clear", "Horizontal", "Vertical", "FDiagonal", "BDiagonal", "Cross", "DiagCross"}));
  // "Colar Cor" offers the project colours and the earlier components of
  // kinds 0, 2, 4 and 6.
  EXPECT_EQ(FuncItensCombo(W<QComboBox>("ComboBoxCorPintar")),
            QStringList({"<Não>", "Cor03", C(1).Nome, C(N(TipoComponenteTexto)).Nome}));
}

TEST_F(RegrasAparencia, PaineisDeCorSeguemEstiloEColarCor) {
  Criar(CriarPaginaCorFundo());
  QLabel* painel = W<QLabel>("PanelCorCor");
  const int desenho = N(TipoComponenteDesenho), texto = N(TipoComponenteTexto);
  C(desenho).Cor.Estilo = 1;  // "Clear": no colour to choose
  pagina->Preencher(Marcar(desenho));
  // isHidden() reads the widget's own flag, so the check does not depend on the page being on
  // screen.
  EXPECT_TRUE(painel->isHidden());
  EXPECT_TRUE(W<QComboBox>("ComboBoxCorPintar")->isHidden());
  EXPECT_TRUE(W<QLabel>("LabelCorPintar")->isHidden());
  C(texto).Cor.Estilo = 1;
  C(texto).Fonte.SimMet = true;  // a text drawn as a picture is filled anyway
  pagina->Preencher(Marcar(texto));
  EXPECT_FALSE(painel->isHidden());
  // With SimMet on, the stored "Clear" has no effect, so the style cannot be chosen while the
  // colour still can.
  EXPECT_FALSE(W<QComboBox>("ComboBoxCorEstilo")->isEnabled());
  // A colour source gives the colour: the panel is free again with several marked.
  C(texto).Cor.Pintar = QStringLiteral("Cor03");
  pagina->Preencher(Marcar(texto));
  // With one component marked, the borrowed colour locks the panel; the same text marked together
  // with the drawing unlocks it below.
  EXPECT_FALSE(painel->isEnabled());
  pagina->Preencher(Marcar(texto, {desenho}));
  EXPECT_TRUE(painel->isEnabled());

  // From here on the contour page is under test. The pointer painel came from the fill page and is
  // not used again.
  Criar(CriarPaginaContorno());
  // The contour numbers its styles differently from the fill: "Clear" is 5 here and 1 there.
  C(desenho).Contorno.Estilo = 5;  // "Clear"
  pagina->Preencher(Marcar(desenho));
  EXPECT_TRUE(W<QLabel>("PanelContornoCor")->isHidden());
  C(desenho).Contorno.Estilo = 0;
  C(desenho).Contorno.Pintar = C(1).Nome;
  pagina->Preencher(Marcar(desenho));
  // The two states differ: a "Clear" line hides the panel, while a colour taken from another
  // component leaves it visible but disabled.
  EXPECT_FALSE(W<QLabel>("PanelContornoCor")->isHidden());
  EXPECT_FALSE(W<QLabel>("PanelContornoCor")->isEnabled());
  EXPECT_EQ(W<QComboBox>("ComboBoxContornoPintar")->currentText(), C(1).Nome);
  // Only the base and drawings give a contour colour.
  EXPECT_EQ(FuncItensCombo(W<QComboBox>("ComboBoxContornoPintar")), QStringList({"<Não>", "Cor03", C(1).Nome}));
}

TEST_F(RegrasAparencia, MolduraAlternaLadosEBotoes) {
  const int n = N(TipoComponenteDesenho);
  const TContextoPagina ctx = Marcar(n);
  Criar(CriarPaginaMoldura());
  // The page applies as the window does: written into the component, filled again.
  pagina->AplicarAgora = [&] {
    // Writing has to come first: filling before it would load the stored sides over the click and
    // lose it. The fill afterwards brings the buttons in line with the new sides.
    pagina->Aplicar(ctx);
    pagina->Preencher(ctx);
  };
  pagina->Preencher(ctx);
  // A reference to the live component, so each reading of the sides below sees what the last click
  // applied.
  const TComponenteMoldura& m = C(n).Moldura;
  auto* todos = W<QPushButton>("ButtonMolduraAtivarTodos");
  auto* nenhum = W<QPushButton>("ButtonMolduraOcultarTodos");
  auto* bordas = W<QPushButton>("ButtonMolduraAtivarBordas");
  QLabel* cor = W<QLabel>("PanelMolduraCor");
  QLineEdit* espessura = W<QLineEdit>("EditMolduraLargura");
  // The order is top, bottom, left, right and the two diagonals, the same as in the table, where
  // lados[0] is therefore the top.
  const auto Lados = [&] {
    return QVector<bool>{m.Superior, m.Inferior, m.Esquerda, m.Direita, m.DiagSup, m.DiagInf};
  };
  const struct {
    const char* clique;
    QVector<bool> lados;
    bool todos, nenhum, bordas;
  } passos[] = {
      {"", {false, false, false, false, false, false}, true, false, true},
      {"ButtonMolduraAtivarBordas", {true, true, true, true, false, false}, true, true, false},
      {"PanelMolduraDiagSup", {true, true, true, true, true, false}, true, true, false},
      {"PanelMolduraInferior", {true, false, true, true, true, false}, true, true, true},
      {"ButtonMolduraAtivarTodos", {true, true, true, true, true, true}, false, true, false},
      {"PanelMolduraDiagInf", {true, true, true, true, true, false}, true, true, false},
      {"ButtonMolduraOcultarTodos", {false, false, false, false, false, false}, true, false, true},
  };
  for (const auto& p : passos) {
    SCOPED_TRACE(p.clique);
    // The first step has no click: it checks the state left by the fill alone.
    if (*p.clique) QTest::mouseClick(W<QWidget>(p.clique), Qt::LeftButton);
    EXPECT_EQ(Lados(), p.lados);
    EXPECT_EQ(todos->isEnabled(), p.todos);
    EXPECT_EQ(nenhum->isEnabled(), p.nenhum);
    EXPECT_EQ(bordas->isEnabled(), p.bordas);
    // Colour, colour source and width need at least one side to act on, and a diagonal alone would
    // do.
    const bool algum = p.lados.contains(true);
    EXPECT_EQ(cor->isEnabled(), algum);
    EXPECT_EQ(W<QComboBox>("ComboBoxMolduraPintar")->isEnabled(), algum);
    EXPECT_EQ(espessura->isEnabled(), algum);
    // Colours are stored with red in the lowest byte, so 0x0000FF is red, not blue.
    const qint32 vermelho = 0x0000FF, branco = 0xFFFFFF;
    EXPECT_EQ(FuncCorPainel(W<QLabel>("PanelMolduraSuperior")), p.lados[0] ? vermelho : branco);
  }
  // The width matters only for solid lines.
  QTest::mouseClick(bordas, Qt::LeftButton);
  auto* estilo = W<QComboBox>("ComboBoxMolduraEstilo");
  estilo->setCurrentIndex(2);
  // Qt emits activated only for a choice made by the user, so after setCurrentIndex the signal is
  // sent by hand to make the page apply.
  emit estilo->activated(2);
  EXPECT_EQ(m.Estilo, 2);
  EXPECT_FALSE(espessura->isEnabled());
  // The colour staying enabled shows that the width was turned off by the line style and not by a
  // lack of sides.
  EXPECT_TRUE(cor->isEnabled());
  Foto(QStringLiteral("moldura_regras"));
}

TEST_F(RegrasAparencia, EfeitosHabilitamPeloMetodoEModo) {
  Criar(CriarPaginaEfeitos());
  const int imagem = N(TipoComponenteImagem), texto = N(TipoComponenteTexto);
  auto* modo = W<QComboBox>("ComboBoxEfeitosModo");
  auto* transparente = W<QComboBox>("ComboBoxEfeitosTransparente");
  QLabel* cor = W<QLabel>("PanelEfeitosTransparenteCor");
  // The mode is open for methods 0 and 3 only. Transparency is open for methods 1, 2 and 4, and
  // for method 0 with mode 0 or 11, but not with mode 5. The colour shows only when transparency
  // is both open and on: {0, 5, true} fails the first condition and {2, 0, false} the second.
  const struct {
    quint8 metodo, modo;
    bool ligado;
    bool modoHabilitado, transparenteHabilitado, corVisivel;
  } casos[] = {
      {0, 0, true, true, true, true},   {0, 11, true, true, true, true},  {0, 5, true, true, false, false},
      {1, 0, true, false, true, true},  {3, 0, true, true, false, false}, {2, 0, false, false, true, false},
      {4, 11, true, false, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << int(c.metodo) << " " << int(c.modo));
    C(imagem).Efeitos.Metodo = c.metodo;
    C(imagem).Efeitos.CopyMode = c.modo;
    C(imagem).Efeitos.Transparente = c.ligado;
    pagina->Preencher(Marcar(imagem));
    EXPECT_EQ(modo->isEnabled(), c.modoHabilitado);
    EXPECT_EQ(transparente->isEnabled(), c.transparenteHabilitado);
    EXPECT_EQ(!cor->isHidden(), c.corVisivel);
  }
  // The symmetry boxes belong to a text drawn as a picture, and only then
  // are they written.
  EXPECT_TRUE(W<QLineEdit>("EditFonteSimLar")->parentWidget()->isHidden());
  EXPECT_TRUE(W<QLabel>("LabelFonteSimAlt")->isHidden());
  C(texto).Fonte.SimMet = true;
  C(texto).Fonte.SimLar = 1.5;
  const TContextoPagina ctxTexto = Marcar(texto, {imagem});
  pagina->Preencher(ctxTexto);
  // The hiding is done on the box's parent, so the box's own flag would not show it.
  EXPECT_FALSE(W<QLineEdit>("EditFonteSimAlt")->parentWidget()->isHidden());
  EXPECT_EQ(W<QLineEdit>("EditFonteSimLar")->text(), QStringLiteral("1,500"));
  QTest::mouseClick(W<QWidget>("UpDownFonteSimLarCima"), Qt::LeftButton);
  // One click on the arrow adds 0.1. Only the box changes: nothing is applied here, and the stored
  // factor is still 1.5 at the end.
  EXPECT_EQ(W<QLineEdit>("EditFonteSimLar")->text(), QStringLiteral("1,600"));
  C(imagem).Fonte.SimLar = 0.25;
  pagina->Preencher(Marcar(imagem, {texto}));
  // Writes into the text a page that was filled from the picture, as happens with several marked.
  // Had the hidden box been written, the text's 1.5 would have become 0.25.
  pagina->Aplicar({1, texto, imagem, 2});
  EXPECT_EQ(C(texto).Fonte.SimLar, 1.5);  // the picture's hidden factor was not copied
}

TEST_F(RegrasAparencia, RestaurarEfeitosPedeConfirmacao) {
  const int n = N(TipoComponenteImagem);
  int refeitas = 0;
  // Counts only the calls that ask for a refill. The hook holds a reference to the local counter,
  // so it has to be removed before the test ends.
  DefinirAtualizarJanelas([&](bool reabastecer) { refeitas += reabastecer ? 1 : 0; });
  TComponenteEfeitos& e = C(n).Efeitos;
  // Each field gets a value other than the one the restore gives, so that every reset, and the
  // rotation being left alone, can be seen.
  e = {7, 2, 1, 1, 2, true, 0x123456};  // mode, method, rotation, its method, mirror, transparency
  // A copy, because e refers to the component itself and would change along with it.
  const TComponenteEfeitos antes = e;
  Criar(CriarPaginaEfeitos());
  pagina->Preencher(Marcar(n));
  // Cleared before the clicks, so that finding it set at the end is due to the restore and not to
  // the preparation.
  Projeto.FlagProjetoAlterado = false;
  auto* botao = W<QPushButton>("ButtonRestaurarEfeitos");
  EXPECT_EQ(botao->text(), QStringLiteral("Restaurar Ajustes Padrões"));
  QTest::mouseClick(botao, Qt::LeftButton);  // unanswered: the default, No
  EXPECT_TRUE(e == antes);
  EXPECT_EQ(refeitas, 0);
  // Stops the case here if no box was asked, since the next lines read the first entry.
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_EQ(mensagens->caixas[0].texto, QStringLiteral("RESTAURAR AJUSTES PADRÕES ?"));
  EXPECT_EQ(mensagens->respostas[0], BotaoMensagem::Nao);
  // Leaves the answer ready for the next question, so the second click goes through with the
  // restore.
  mensagens->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(botao, Qt::LeftButton);
  EXPECT_EQ(e.Metodo, 0);
  EXPECT_EQ(e.CopyMode, 0);
  EXPECT_EQ(e.Espelho, 0);
  EXPECT_FALSE(e.Transparente);
  EXPECT_EQ(e.TransparenteCor, 0xFFFFFF);
  EXPECT_EQ(e.Rotacao, 1);  // the rotation has its own restore
  EXPECT_EQ(e.RotacaoMetodo, 1);
  EXPECT_EQ(refeitas, 1);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  DefinirAtualizarJanelas(nullptr);
}

TEST_F(RegrasAparencia, PainelDeCorAplicaSoComCorConfirmada) {
  const int n = N(TipoComponenteDesenho);
  // Red is the lowest byte, so 0x000080 is the dark red QColor(0x80, 0, 0) that the dialog must
  // open on.
  C(n).Contorno.Cor = 0x000080;
  const TContextoPagina ctx = Marcar(n);
  Criar(CriarPaginaContorno());
  int aplicacoes = 0;
  pagina->AplicarAgora = [&] {
    ++aplicacoes;
    pagina->Aplicar(ctx);
  };
  pagina->Preencher(ctx);
  QLabel* painel = W<QLabel>("PanelContornoCor");
  // Cancelling comes first: it must leave both the colour and the count untouched, so the second
  // round opens on the same dark red and then counts its first apply.
  for (const bool confirmar : {false, true}) {
    // Scheduled before the click because the click does not return while the modal dialog is open;
    // the timer fires inside the dialog's own event loop and closes it.
    QTimer::singleShot(0, [confirmar] {
      auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->currentColor(), QColor(0x80, 0, 0));  // opens on the panel's colour
      // The new colour is set in both rounds, so the cancelled one shows that a colour picked but
      // not confirmed is dropped.
      d->setCurrentColor(QColor(0x12, 0x34, 0x56));
      confirmar ? d->accept() : d->reject();
    });
    QTest::mouseClick(painel, Qt::LeftButton);
    EXPECT_EQ(aplicacoes, confirmar ? 1 : 0);
    // The red, green and blue values 0x12, 0x34 and 0x56 are stored in reverse byte order, as
    // 0x563412.
    EXPECT_EQ(C(n).Contorno.Cor, confirmar ? 0x563412 : 0x000080);
  }
}

}  // namespace
