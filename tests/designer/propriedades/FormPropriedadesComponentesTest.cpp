// The component properties window over the main window's fixture card (a
// base, the texts "Nome" and "Setor", the picture "Foto"): its list is the
// program's marking both ways; the apply writes the active page only into
// the marked components that have it; the commands over the side's
// components; the fill never marks the project modified; Cancel and a
// refused password put the stored values back; the page asked for opens,
// top page or sub-page; the picture selector; a picture of the window on
// each top page.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "designer/support/JanelaTeste.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/componentes/ComandosComponentes.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/paginas/PaginasGerais.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/componentes/CaminhoImagem.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SenhaProjeto.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
class FormPropriedadesComponentesTest : public JanelaPrincipalTeste {
 protected:
  void SetUp() override {
    JanelaPrincipalTeste::SetUp();
    AbrirCracha();
    ProcSelecionarComponente(2, true);
    form = dynamic_cast<TFormPropriedadesComponentes*>(FormPropriedadesComponentes);
    ASSERT_NE(form, nullptr);
    form->Exibir();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  }
  TPropriedadesComponente& Comp(int n) { return Projeto.Lados[1].Componentes[n]; }
  QStringList Nomes() {
    QStringList l;
    for (int n = 1; n <= Projeto.Lados[1].ComponenteFinal; ++n) l << Comp(n).Nome;
    return l;
  }
  QVector<int> Selecionados() {
    QVector<int> s;
    for (int i = 0; i < form->ListBoxComponentes->count(); ++i)
      if (form->ListBoxComponentes->item(i)->isSelected()) s << i + 1;
    return s;
  }
  // Marks exactly these components, the first current.
  void Marcar(std::initializer_list<int> marcados) {
    ProcSelecionarComponente(*marcados.begin(), true);
    for (int n : marcados) ProcMarcarComponenteLista(n, true);
    ProcAtualizarJanelas(true);
  }
  void Clicar(int n, Qt::KeyboardModifiers teclas) {
    QListWidget* l = form->ListBoxComponentes;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, teclas, l->visualItemRect(l->item(n - 1)).center());
  }
  TPaginaGeral* Geral() { return form->findChild<TPaginaGeral*>(); }

  TFormPropriedadesComponentes* form = nullptr;
};
}  // namespace

TEST_F(FormPropriedadesComponentesTest, ListaEMarcacaoDaTelaSaoUmSo) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Propriedades dos Componentes - Frente"));
  EXPECT_EQ(form->ListBoxComponentes->count(), 4);
  EXPECT_EQ(Selecionados(), QVector<int>({2}));
  // The list marks for the canvas...
  Clicar(4, Qt::ControlModifier);
  EXPECT_EQ(FuncComponentesMarcados(), QVector<int>({2, 4}));
  EXPECT_EQ(FuncComponenteAtual(), 4);
  EXPECT_EQ(Selecionados(), QVector<int>({2, 4}));
  Clicar(2, Qt::ControlModifier);
  EXPECT_EQ(FuncComponentesMarcados(), QVector<int>({4}));
  // ...and follows the marks made elsewhere, also by a refresh that refills nothing.
  Acao("ActionMarcarTodosComponentes")->trigger();
  EXPECT_EQ(Selecionados(), FuncComponentesMarcados());
  EXPECT_EQ(Selecionados(), QVector<int>({2, 3, 4}));
  ProcMarcarComponenteLista(3, false);
  ProcAtualizarJanelas(false);
  EXPECT_EQ(Selecionados(), QVector<int>({2, 4}));
  EXPECT_TRUE(form->StatusBarComponentes->text().contains(QStringLiteral("Componentes Frente")));
  EXPECT_TRUE(form->StatusBarComponentes->text().endsWith(QStringLiteral("2 Marcados")));
}

// A text and a picture marked: a picture page reaches the picture only,
// "&Geral" both.
TEST_F(FormPropriedadesComponentesTest, AplicarSomenteNosQueTemAPagina) {
  Marcar({4, 2});
  ASSERT_EQ(FuncComponenteAtual(), 4);
  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Preferências")));
  ASSERT_EQ(form->PaginaAtiva(), form->PaginaPreferenciasImagem);
  QTest::mouseClick(form->PaginaPreferenciasImagem->CheckBoxImagemAusente, Qt::LeftButton);
  EXPECT_TRUE(Comp(4).Imagem.Ausente);
  EXPECT_FALSE(Comp(2).Imagem.Ausente);
  EXPECT_FALSE(Comp(3).Imagem.Ausente);
  // Turning the adjustments on warns once, before it is written.
  (*roteiro)->caixas.clear();
  QTest::mouseClick(form->PaginaPreferenciasImagem->CheckBoxImagemAjustar, Qt::LeftButton);
  EXPECT_TRUE(Comp(4).Imagem.Ajustar);
  ASSERT_EQ((*roteiro)->caixas.size(), 1);
  EXPECT_TRUE((*roteiro)->caixas[0].texto.startsWith(
      QStringLiteral("ATENÇÃO !\r\rA opção \"ATIVAR NO MENU \"DADOS / AJUSTAR IMAGENS\"\" cria um vínculo")));

  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Geral")));
  Geral()->ComboBoxOcultarComponente->setCurrentIndex(2);
  QTest::mouseClick(form->ButtonAplicar, Qt::LeftButton);
  EXPECT_EQ(Comp(2).OcultarImpressao, 2);
  EXPECT_EQ(Comp(4).OcultarImpressao, 2);
  EXPECT_EQ(Comp(3).OcultarImpressao, 0);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
}

TEST_F(FormPropriedadesComponentesTest, TransformarEmImagemDeFundo) {
  Marcar({4});
  Comp(4).RepeticaoX.Vezes = 3;
  Comp(4).Largura.Fator = 2;
  ProcAtualizarJanelas(true);
  ASSERT_TRUE(form->PaginaImagemComponente->ButtonTransformarImagemFundo->isEnabled());
  (*roteiro)->caixas.clear();
  (*roteiro)->Responder(BotaoMensagem::Sim);
  form->ButtonTransformarImagemFundoClick();
  EXPECT_EQ((*roteiro)->caixas.value(0).texto, QStringLiteral("TRANSFORMAR EM IMAGEM DE FUNDO ?"));
  EXPECT_EQ(Nomes(), QStringList({QStringLiteral("Cartão"), QStringLiteral("Foto"), QStringLiteral("Nome"),
                                  QStringLiteral("Setor")}));
  const TPropriedadesComponente& c = Comp(2);
  EXPECT_EQ(c.AlinhamentoX.Estilo, 1);
  EXPECT_EQ(c.AlinhamentoY.Estilo, 1);
  EXPECT_EQ(c.Largura.Estilo, 2);
  EXPECT_EQ(c.Altura.Estilo, 2);
  EXPECT_DOUBLE_EQ(c.Largura.Fator, 1.0);
  EXPECT_EQ(c.RepeticaoX.Vezes, 1);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  EXPECT_FALSE(form->PaginaImagemComponente->ButtonTransformarImagemFundo->isEnabled());
}

TEST_F(FormPropriedadesComponentesTest, AgruparEMarcarPorTipo) {
  Marcar({2, 4});
  ASSERT_TRUE(form->ButtonAgruparComponentes->isEnabled());
  (*roteiro)->caixas.clear();
  (*roteiro)->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(form->ButtonAgruparComponentes, Qt::LeftButton);
  EXPECT_EQ((*roteiro)->caixas.value(0).texto, QStringLiteral("AGRUPAR ?"));
  EXPECT_EQ(Nomes(), QStringList({QStringLiteral("Cartão"), QStringLiteral("Nome"), QStringLiteral("Foto"),
                                  QStringLiteral("Setor")}));
  EXPECT_EQ(FuncComponentesMarcados(), QVector<int>({2, 3}));
  EXPECT_EQ(Selecionados(), QVector<int>({2, 3}));
  EXPECT_FALSE(form->ButtonAgruparComponentes->isEnabled());

  // "Marcar" on a text marks every text, the picture stays unmarked.
  Marcar({2});
  (*roteiro)->caixas.clear();
  (*roteiro)->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(form->ButtonMarcarComponentes, Qt::LeftButton);
  EXPECT_EQ((*roteiro)->caixas.value(0).texto, QStringLiteral("MARCAR TODOS COMPONENTES DO TIPO \"TEXTO\" ?"));
  EXPECT_EQ(FuncComponentesMarcados(), QVector<int>({2, 4}));
  EXPECT_EQ(Selecionados(), QVector<int>({2, 4}));
}

TEST_F(FormPropriedadesComponentesTest, MoverNaOrdem) {
  Marcar({3});
  form->SpeedButtonMovComAnt->click();
  EXPECT_EQ(Nomes().mid(1), QStringList({QStringLiteral("Setor"), QStringLiteral("Nome"), QStringLiteral("Foto")}));
  EXPECT_EQ(FuncComponenteAtual(), 2);
  EXPECT_FALSE(form->SpeedButtonMovComAnt->isEnabled());
  EXPECT_TRUE(form->SpeedButtonMovComPos->isEnabled());
}

// Filling every page never counts as a change, and Cancel reloads.
TEST_F(FormPropriedadesComponentesTest, PreencherNaoAlteraECancelarDescarta) {
  Projeto.FlagProjetoAlterado = false;
  for (int n = 1; n <= 4; ++n) {
    ProcSelecionarComponente(n, true);
    for (int i = 0; i < form->PageControlPropriedadesComponentes->count(); ++i)
      if (form->PageControlPropriedadesComponentes->isTabVisible(i))
        form->PageControlPropriedadesComponentes->setCurrentIndex(i);
  }
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);

  Marcar({2});
  form->AtivarPagina(QStringLiteral("&Geral"));
  Geral()->EditOcultarCndLst->setText(QStringLiteral("digitado"));
  QTest::mouseClick(form->ButtonCancelar, Qt::LeftButton);
  EXPECT_TRUE(Comp(2).OcultarCndLst.isEmpty());
  EXPECT_TRUE(Geral()->EditOcultarCndLst->text().isEmpty());
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
}

// What is typed stays through changes of page and is applied together:
// the text typed before the font size, both by "&Aplicar". Typed again and
// another component made current from the canvas: the user is asked, "Não"
// gives it up; "Sim" writes it into the component it was typed for.
// "&Cancelar" drops it.
TEST_F(FormPropriedadesComponentesTest, DigitadoFicaAteAplicarOuPerguntar) {
  auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("MemoTextoLinhas"));
  auto* tamanho = form->findChild<QLineEdit*>(QStringLiteral("EditFonteTamInfo"));
  ASSERT_TRUE(memo && tamanho);
  Marcar({3});
  const QString antes = Comp(3).Texto;
  const auto digitar = [&](QWidget* caixa, const QString& texto) {
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caixa, texto);
  };
  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Texto")));
  digitar(memo, QStringLiteral("NOVO"));
  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Fonte")));
  digitar(tamanho, QStringLiteral("21"));
  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Texto")));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("NOVO"));
  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Fonte")));
  EXPECT_EQ(tamanho->text(), QStringLiteral("21"));
  EXPECT_EQ(Comp(3).Texto, antes);
  QTest::mouseClick(form->ButtonAplicar, Qt::LeftButton);
  EXPECT_EQ(Comp(3).Texto, QStringLiteral("NOVO"));
  EXPECT_EQ(Comp(3).Fonte.TamanhoInformado, 21);

  const struct {
    BotaoMensagem resposta;
    const char* texto;  // what component 3 keeps
  } casos[] = {{BotaoMensagem::Nao, "NOVO"}, {BotaoMensagem::Sim, "OUTRO"}};
  for (const auto& c : casos) {
    Marcar({3});
    ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Texto")));
    digitar(memo, QStringLiteral("OUTRO"));
    (*roteiro)->caixas.clear();
    (*roteiro)->Responder(c.resposta);
    ProcSelecionarComponente(2, true);  // as a click on the canvas does
    ASSERT_EQ((*roteiro)->caixas.size(), 1);
    EXPECT_TRUE((*roteiro)->caixas[0].texto.startsWith(QStringLiteral("ALTERAÇÕES NÃO APLICADAS: SETOR")))
        << (*roteiro)->caixas[0].texto.toStdString();
    EXPECT_EQ(Comp(3).Texto, QString::fromUtf8(c.texto));
    EXPECT_NE(Comp(2).Texto, QStringLiteral("OUTRO"));
    EXPECT_EQ(FuncComponenteAtual(), 2);
  }

  Marcar({3});
  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Texto")));
  digitar(memo, QStringLiteral("DESCARTADO"));
  QTest::mouseClick(form->ButtonCancelar, Qt::LeftButton);
  EXPECT_EQ(Comp(3).Texto, QStringLiteral("OUTRO"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("OUTRO"));
}

TEST_F(FormPropriedadesComponentesTest, DigitadoPerguntaAntesDeMudarDeLado) {
  auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("MemoTextoLinhas"));
  ASSERT_TRUE(memo);
  Projeto.EstiloProjetoLados = 1;
  ProcAtualizarLados();
  ASSERT_EQ(FuncQuantidadeLados(), 2);
  const struct {
    BotaoMensagem resposta;
    const char* texto;  // what the front's component 3 keeps
  } casos[] = {{BotaoMensagem::Nao, nullptr}, {BotaoMensagem::Sim, "FRENTE"}};
  const QString antes = Comp(3).Texto;
  for (const auto& c : casos) {
    ProcSelecionarLado(1);
    Marcar({3});
    ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Texto")));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral("FRENTE"));
    (*roteiro)->caixas.clear();
    (*roteiro)->Responder(c.resposta);
    ProcSelecionarLado(2);  // as the side's tab does
    ASSERT_EQ((*roteiro)->caixas.size(), 1);
    EXPECT_TRUE((*roteiro)->caixas[0].texto.startsWith(QStringLiteral("ALTERAÇÕES NÃO APLICADAS:")))
        << (*roteiro)->caixas[0].texto.toStdString();
    EXPECT_EQ(FuncLadoAtual(), 2);
    EXPECT_EQ(Comp(3).Texto, c.texto ? QString::fromUtf8(c.texto) : antes);
  }
}

TEST_F(FormPropriedadesComponentesTest, SenhaRecusadaRestauraOsControles) {
  Projeto.SenPrjAtv = Projeto.SenPrjAlt = true;
  Projeto.SenPrjTxt = QStringLiteral("segredo");
  const ServicoDialogoSenha anterior = DefinirDialogoSenha([](const QString&) { return std::nullopt; });
  form->AtivarPagina(QStringLiteral("&Geral"));
  Geral()->ComboBoxOcultarComponente->setCurrentIndex(1);
  Geral()->EditOcultarCndLst->setText(QStringLiteral("digitado"));
  QTest::mouseClick(form->ButtonOk, Qt::LeftButton);
  DefinirDialogoSenha(anterior);
  EXPECT_EQ(Comp(2).OcultarImpressao, 0);
  EXPECT_EQ(Geral()->ComboBoxOcultarComponente->currentIndex(), 0);
  EXPECT_TRUE(Geral()->EditOcultarCndLst->text().isEmpty());
  EXPECT_TRUE(form->isVisible());
}

// The page buttons' captions open their page, top page or sub-page, and the
// main window reads the active one back; a page hidden for the new current
// kind gives way to the page last used for that kind.
TEST_F(FormPropriedadesComponentesTest, PaginaPedidaEPaginaPorTipo) {
  const struct {
    const char* pedida;
    const char* topo;
  } casos[] = {{"Fixo ou Mesclado", "&Texto"}, {"Ajustes", "&Texto"}, {"X", "Di&sposição"},
               {"Cor de Fundo", "Aparê&ncia"}, {"&Dados", "&Dados"},   {"Básica", "&Edição"}};
  QTabWidget* pc = form->PageControlPropriedadesComponentes;
  for (const auto& c : casos) {
    form->ExibirPagina(QString::fromUtf8(c.pedida));
    EXPECT_EQ(pc->tabText(pc->currentIndex()), QString::fromUtf8(c.topo)) << c.pedida;
    EXPECT_EQ(form->PaginaPedida, QString::fromUtf8(c.pedida));
  }
  // The text keeps "&Texto"; the picture has no text page and opens on "&Geral"
  // until it is shown another page, which it gets back later.
  form->ExibirPagina(QStringLiteral("&Texto"));
  ProcSelecionarComponente(4, true);
  EXPECT_EQ(pc->tabText(pc->currentIndex()), QStringLiteral("&Geral"));
  form->ExibirPagina(QStringLiteral("&Imagem"));
  ProcSelecionarComponente(2, true);
  EXPECT_EQ(pc->tabText(pc->currentIndex()), QStringLiteral("&Texto"));
  ProcSelecionarComponente(4, true);
  EXPECT_EQ(pc->tabText(pc->currentIndex()), QStringLiteral("&Imagem"));
  // A new picture's kind page.
  ProcExibirPaginaTipo(TipoComponenteImagem);
  EXPECT_EQ(form->PaginaAtiva(), form->PaginaImagemComponente);
  EXPECT_EQ(FuncPaginaTipo(TipoComponenteDesenho), QStringLiteral("Contorno"));
}

TEST_F(FormPropriedadesComponentesTest, RetratoDeCadaPagina) {
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  QTabWidget* pc = form->PageControlPropriedadesComponentes;
  int salvas = 0;
  for (int n : {2, 4}) {
    ProcSelecionarComponente(n, true);
    for (int i = 0; i < pc->count(); ++i) {
      if (!pc->isTabVisible(i)) continue;
      pc->setCurrentIndex(i);
      QCoreApplication::processEvents();
      const QString nome = QString(pc->tabText(i)).remove(u'&').replace(u' ', u'-').toLower();
      EXPECT_TRUE(form->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-componentes-%1-%2.png")
                                        .arg(Comp(n).Nome.toLower(), nome)));
      ++salvas;
    }
  }
  EXPECT_GE(salvas, 10);
}

// The picture selector: a file chosen inside the data-image folder is stored
// relative to it and found again. One chosen elsewhere is offered to be
// copied into the fixed-image folder (then stored by its name and found
// there) or kept with its whole path (found by it); cancelled, nothing
// changes. Without a fixed-image folder only keeping the path is offered.
TEST_F(FormPropriedadesComponentesTest, SeletorDeImagem) {
  const QString dados = PastaTeste(QStringLiteral("fotos"));
  QDir().mkpath(dados + QStringLiteral("/2024"));
  QDir().mkpath(PastaTeste(QStringLiteral("outra")));
  QImage foto(8, 8, QImage::Format_RGB32);
  foto.fill(Qt::red);
  for (const QString& f : {dados + QStringLiteral("/2024/ana.jpg"), PastaTeste(QStringLiteral("outra/bia.jpg"))})
    ASSERT_TRUE(foto.save(f, "JPG"));
  Projeto.Conexao.ImagensDadosPasta = dados;
  Projeto.PastaImagensUsuario.clear();
  Marcar({4});
  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("&Imagem")));
  QString escolhido;
  PedidoArquivo pedido;
  const ServicoDialogoArquivo anterior = DefinirDialogoAbrirArquivo([&](const PedidoArquivo& p) {
    pedido = p;
    return std::optional<QString>(escolhido);
  });
  escolhido = dados + QStringLiteral("/2024/ana.jpg");
  (*roteiro)->caixas.clear();
  form->SpeedButtonImagemSelecionarClick();
  EXPECT_EQ(pedido.titulo, QStringLiteral("Arquivo da Imagem"));
  EXPECT_EQ(pedido.filtro, QStringLiteral("Imagem (*.bmp;*.jpg)|*.bmp;*.jpg|Todos Arquivos (*.*)|*.*"));
  EXPECT_EQ(Comp(4).Imagem.Arquivo, QStringLiteral("2024/ana.jpg"));
  EXPECT_EQ(form->PaginaImagemComponente->EditImagemArquivo->text(), QStringLiteral("2024/ana.jpg"));
  EXPECT_EQ(roteiro->Textos(), QStringList());

  const QString fora = PastaTeste(QStringLiteral("outra/bia.jpg"));
  const QString fixas = PastaTeste(QStringLiteral("arte"));
  escolhido = fora;
  const struct {
    const char* caso;
    bool comFixas;
    BotaoMensagem resposta;
    QString guardado;  // empty: unchanged
    QString achado;
  } casos[] = {
      {"no fixed-image folder, path kept", false, BotaoMensagem::Sim, fora, fora},
      {"no fixed-image folder, refused", false, BotaoMensagem::Nao, QString(), QString()},
      {"copied into the fixed-image folder", true, BotaoMensagem::Sim, QStringLiteral("bia.jpg"),
       fixas + QStringLiteral("/bia.jpg")},
      {"path kept", true, BotaoMensagem::Nao, fora, fora},
      {"cancelled", true, BotaoMensagem::Cancelar, QString(), QString()},
  };
  for (const auto& c : casos) {
    QDir(fixas).removeRecursively();
    Projeto.PastaImagensUsuario = c.comFixas ? fixas : QString();
    if (c.comFixas) QDir().mkpath(fixas);
    Comp(4).Imagem.Arquivo = QStringLiteral("2024/ana.jpg");
    form->Atualizar();
    (*roteiro)->caixas.clear();
    (*roteiro)->Responder(c.resposta);
    form->SpeedButtonImagemSelecionarClick();
    ASSERT_FALSE((*roteiro)->caixas.isEmpty()) << c.caso;
    const QString pergunta = (*roteiro)->caixas.first().texto;
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("IMAGEM FORA DAS PASTAS DE IMAGENS !\r\r") + fora))
        << c.caso << pergunta.toStdString();
    EXPECT_EQ(pergunta.contains(QStringLiteral("COPIAR PARA \"PASTA IMAGENS FIXAS")), c.comFixas)
        << c.caso << pergunta.toStdString();
    for (const CaixaMensagem& caixa : (*roteiro)->caixas)
      EXPECT_FALSE(caixa.texto.startsWith(QStringLiteral("FALHA IMAGEM"))) << c.caso;
    EXPECT_EQ(Comp(4).Imagem.Arquivo, c.guardado.isEmpty() ? QStringLiteral("2024/ana.jpg") : c.guardado) << c.caso;
    if (!c.achado.isEmpty()) EXPECT_EQ(FuncLocalizarImagemComponente(1, 4), c.achado) << c.caso;
    EXPECT_EQ(QFileInfo::exists(fixas + QStringLiteral("/bia.jpg")), c.guardado == QLatin1String("bia.jpg")) << c.caso;
    EXPECT_FALSE(FormCaminhosPastas->isVisible()) << c.caso;
  }
  // The path kept stays when the page is applied again.
  Comp(4).Imagem.Arquivo = fora;
  form->Atualizar();
  form->ButtonAplicarClick();
  EXPECT_EQ(Comp(4).Imagem.Arquivo, fora);
  DefinirDialogoAbrirArquivo(anterior);
}

// A component just included shows the page of its kind.
TEST_F(FormPropriedadesComponentesTest, InclusaoAbreAPaginaDoTipo) {
  const struct {
    quint8 tipo;
    const char* pagina;
  } casos[] = {{TipoComponenteDesenho, "Contorno"},
               {TipoComponenteImagem, "&Imagem"},
               {TipoComponenteTexto, "Fixo ou Mesclado"}};
  for (const auto& c : casos) {
    ASSERT_GT(ProcIncluirComponenteRapido(2, c.tipo), 0);
    EXPECT_EQ(form->LegendaPaginaAtiva(), QString::fromUtf8(c.pagina)) << int(c.tipo);
  }
}

// "Ativar Guia Efeitos" switched through the window: on, the text shows
// "Efeitos" and its symmetry height is fitted to its box; off, "Efeitos" is
// hidden and its font size is fitted instead.
TEST_F(FormPropriedadesComponentesTest, GuiaEfeitosMostraEfeitosEReajustaFonte) {
  constexpr double AlturaMarcada = 123.0;
  constexpr int TamanhoMarcado = 777;  // points no fit of this card gives
  Marcar({2});
  ASSERT_EQ(Comp(2).Tipo, TipoComponenteTexto);
  ASSERT_FALSE(Comp(2).Fonte.SimMet);
  TPaginaComponentes* efeitos = nullptr;
  for (TPaginaComponentes* p : form->Paginas)
    if (p->Titulo == QStringLiteral("Efeitos")) efeitos = p;
  ASSERT_NE(efeitos, nullptr);
  auto* aparencia = form->findChild<QTabWidget*>(QStringLiteral("PageControlAparencia"));
  ASSERT_NE(aparencia, nullptr);
  const int abaEfeitos = aparencia->indexOf(efeitos);
  EXPECT_FALSE(aparencia->isTabVisible(abaEfeitos));

  ASSERT_TRUE(form->AtivarPagina(QStringLiteral("Ajustes")));
  auto* simMet = form->findChild<QCheckBox*>(QStringLiteral("CheckBoxFonteSimMet"));
  ASSERT_NE(simMet, nullptr);
  Comp(2).Fonte.SimAlt = AlturaMarcada;
  QTest::mouseClick(simMet, Qt::LeftButton);
  EXPECT_TRUE(Comp(2).Fonte.SimMet);
  EXPECT_TRUE(aparencia->isTabVisible(abaEfeitos));
  EXPECT_GT(Comp(2).Fonte.SimAlt, 0.0);
  EXPECT_NE(Comp(2).Fonte.SimAlt, AlturaMarcada);

  Comp(2).Fonte.TamanhoInformado = Comp(2).Fonte.TamanhoCalculado = TamanhoMarcado;
  QTest::mouseClick(simMet, Qt::LeftButton);
  EXPECT_FALSE(Comp(2).Fonte.SimMet);
  EXPECT_FALSE(aparencia->isTabVisible(abaEfeitos));
  EXPECT_GT(Comp(2).Fonte.TamanhoInformado, 0);
  EXPECT_NE(Comp(2).Fonte.TamanhoInformado, TamanhoMarcado);
  EXPECT_EQ(Comp(2).Fonte.TamanhoCalculado, Comp(2).Fonte.TamanhoInformado);
}

// Closing the project sends the window back to its first pages, where the
// next project opens it, whatever pages were used before.
TEST_F(FormPropriedadesComponentesTest, FecharProjetoVoltaAsPrimeirasPaginas) {
  QTabWidget* pc = form->PageControlPropriedadesComponentes;
  const auto subpaginas = [pc](const QString& topo) -> QTabWidget* {
    for (int i = 0; i < pc->count(); ++i)
      if (pc->tabText(i) == topo) return qobject_cast<QTabWidget*>(pc->widget(i));
    return nullptr;
  };
  QTabWidget* texto = subpaginas(QStringLiteral("&Texto"));
  QTabWidget* disposicao = subpaginas(QStringLiteral("Di&sposição"));
  ASSERT_NE(texto, nullptr);
  ASSERT_NE(disposicao, nullptr);
  form->ExibirPagina(QStringLiteral("Ajustes"));
  form->ExibirPagina(QStringLiteral("Y"));
  ASSERT_EQ(pc->tabText(pc->currentIndex()), QStringLiteral("Di&sposição"));
  ASSERT_EQ(texto->currentIndex(), 1);
  ASSERT_EQ(disposicao->currentIndex(), 1);

  Projeto.FlagProjetoAlterado = false;
  Acao("ActionFecharProjeto")->trigger();
  ASSERT_FALSE(FuncProjetoAberto());
  EXPECT_EQ(pc->tabText(pc->currentIndex()), QStringLiteral("&Geral"));

  ASSERT_TRUE(FuncAbrirProjeto(projeto, false, false));
  Atualizar();
  ProcSelecionarComponente(2, true);
  EXPECT_EQ(pc->tabText(pc->currentIndex()), QStringLiteral("&Geral"));
  EXPECT_EQ(texto->currentIndex(), 0);
  EXPECT_EQ(disposicao->currentIndex(), 0);
  EXPECT_EQ(form->LegendaPaginaAtiva(), QStringLiteral("&Geral"));
}
