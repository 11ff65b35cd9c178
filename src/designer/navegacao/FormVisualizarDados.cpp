/*
 * Shows the current record, the project's variables and components, smart card data, pictures and
 * magnetic tracks as read-only pages. Atualizar is the one full refresh: it fills the memos from
 * the text functions, hides the tabs that don't apply to the project, and hands the smart card,
 * track and picture pages to their own methods. The click on a picture refreshes only its page,
 * while the visible-spaces box stores its option and refreshes everything. A single window is
 * created by ProcCriarJanelasNavegacao, hidden rather than destroyed by its OK button, and freed
 * by ProcLiberarJanelasNavegacao.
 */
#include "designer/navegacao/FormVisualizarDados.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/ControlesNomeados.h"
#include "engine/ambiente/Shell.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/DescricaoImagem.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Predicados.h"
#include "engine/imagens/Bitmap.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/dados/DicasDados.h"
#include "production/dados/MapeamentoCampos.h"
#include "production/navegacao/ImagensVisualizadas.h"
#include "production/navegacao/TextosVisualizarDados.h"
#include "production/navegacao/TrilhasVisualizadas.h"
#include "production/smartcard/PosicionarSmartCard.h"
#include "production/smartcard/SmartCardVisualizado.h"

// Borrowed pointer: the window is owned by Janela() below. Null before creation and after release,
// so callers must test it.
TFormVisualizarDados* FormVisualizarDados = nullptr;

namespace {

// The owner is a function-local static, built on first use, so it doesn't depend on the order in
// which globals are initialised.
std::unique_ptr<TFormVisualizarDados>& Janela() {
  static std::unique_ptr<TFormVisualizarDados> janela;
  return janela;
}

// The pages show columns: a fixed font, 10 points.
QPlainTextEdit* Memo(QWidget* pai, const char* nome) {
  QPlainTextEdit* m = FuncNovoMemo(QLatin1String(nome), pai);
  m->setReadOnly(true);
  ProcFonteFixa(m, 10);
  return m;
}

// The layout makes conteudo a child of the new page, replacing the parent it was created with. The
// page itself has no parent until a tab widget takes it.
QWidget* PaginaCom(QWidget* conteudo) {
  auto* pagina = new QWidget;
  auto* l = new QVBoxLayout(pagina);
  l->setContentsMargins(2, 2, 2, 2);
  l->addWidget(conteudo);
  return pagina;
}

// The captions hold accented letters, so they are decoded as UTF-8. Tabs appear in the order
// given.
void Abas(QTabWidget* abas, std::initializer_list<std::pair<QWidget*, const char*>> paginas) {
  for (const auto& [pagina, legenda] : paginas) abas->addTab(pagina, QString::fromUtf8(legenda));
}

void Preencher(QPlainTextEdit* memo, const QStringList& linhas) { memo->setPlainText(linhas.join(QLatin1Char('\n'))); }

}  // namespace

// Reads the text back from the memo, so it must run after the memo is filled. An empty memo is
// left alone, because split() would hand the aligner one empty line instead of none.
void ProcAlinharColunasMemo(QPlainTextEdit* memo) {
  const QString texto = memo->toPlainText();
  if (texto.isEmpty()) return;
  Preencher(memo, FuncAlinharColunas(texto.split(QLatin1Char('\n'))));
}

// Builds the widgets from the inside out: memos, then pages around them, then the tab widgets.
// Nothing is filled here; that waits for Atualizar. Pages that may be hidden later are kept in
// TabSheet members, because Pagina finds a tab by its page widget; the others are passed to Abas
// directly.
TFormVisualizarDados::TFormVisualizarDados(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      PageControlVisualizarDados(new QTabWidget(this)),
      EditVisRegistroLido(new QLineEdit(this)),
      PanelVisRegistroLido(new QLabel(this)),
      StatusBarVisualizarDados(new QLabel(this)) {
  setObjectName(QStringLiteral("FormVisualizarDados"));
  setWindowTitle(QStringLiteral("Visualizar Dados"));
  PageControlVisualizarDados->setObjectName(QStringLiteral("PageControlVisualizarDados"));
  EditVisRegistroLido->setReadOnly(true);
  PanelVisRegistroLido->setAlignment(Qt::AlignCenter);

  MemoVisCamposEditados = Memo(this, "MemoVisCamposEditados");
  MemoVisCamposOriginal = Memo(this, "MemoVisCamposOriginal");
  MemoVisVariaveisRegistro = Memo(this, "MemoVisVariaveisRegistro");
  MemoVisDetalhesCamposPorNom = Memo(this, "MemoVisDetalhesCamposPorNom");
  MemoVisDetalhesCamposPorVar = Memo(this, "MemoVisDetalhesCamposPorVar");
  MemoVisDetalhesCamposPorPos = Memo(this, "MemoVisDetalhesCamposPorPos");
  MemoVisDetalhesCamposPorTam = Memo(this, "MemoVisDetalhesCamposPorTam");
  MemoVisVariaveisProjeto = Memo(this, "MemoVisVariaveisProjeto");
  MemoVisVariaveisTexto = Memo(this, "MemoVisVariaveisTexto");
  MemoVisComponentesProjeto = Memo(this, "MemoVisComponentesProjeto");
  MemoVisCamposLeitura = Memo(this, "MemoVisCamposLeitura");
  MemoVisCamposGravacao = Memo(this, "MemoVisCamposGravacao");
  MemoVisBlocosLeitura = Memo(this, "MemoVisBlocosLeitura");
  MemoVisBlocosGravacao = Memo(this, "MemoVisBlocosGravacao");

  TabSheetDetalhesPorVar = PaginaCom(MemoVisDetalhesCamposPorVar);
  TabSheetDetalhesPorPos = PaginaCom(MemoVisDetalhesCamposPorPos);
  TabSheetDetalhesPorTam = PaginaCom(MemoVisDetalhesCamposPorTam);
  PageControlDetalhesCampos = new QTabWidget;
  Abas(PageControlDetalhesCampos, {{PaginaCom(MemoVisDetalhesCamposPorNom), "Por Nome"},
                                   {TabSheetDetalhesPorVar, "Por Variável"},
                                   {TabSheetDetalhesPorPos, "Por Posição"},
                                   {TabSheetDetalhesPorTam, "Por Tamanho"}});
  TabSheetVariaveisRegistro = PaginaCom(MemoVisVariaveisRegistro);
  PageControlCamposDados = new QTabWidget;
  Abas(PageControlCamposDados, {{PaginaCom(MemoVisCamposEditados), "Campos Editados"},
                                {PaginaCom(MemoVisCamposOriginal), "Campos Originais"},
                                {TabSheetVariaveisRegistro, "Variáveis do Registro"},
                                {PaginaCom(PageControlDetalhesCampos), "Detalhes dos Campos"}});

  // This page is laid out by hand because the record line and its status panel stay visible below
  // whichever inner tab is open.
  TabSheetCamposDados = new QWidget;
  auto* campos = new QVBoxLayout(TabSheetCamposDados);
  campos->addWidget(PageControlCamposDados, 1);
  campos->addWidget(EditVisRegistroLido);
  campos->addWidget(PanelVisRegistroLido);
  TabSheetVariaveisProjeto = PaginaCom(MemoVisVariaveisProjeto);
  TabSheetVariaveisTexto = PaginaCom(MemoVisVariaveisTexto);
  TabSheetComponentes = PaginaCom(MemoVisComponentesProjeto);
  // Local on purpose: its four tabs are not shown or hidden one by one, so Pagina doesn't need to
  // know it.
  auto* smartCard = new QTabWidget;
  Abas(smartCard, {{PaginaCom(MemoVisCamposLeitura), "Campos da Leitura"},
                   {PaginaCom(MemoVisCamposGravacao), "Campos da Gravação"},
                   {PaginaCom(MemoVisBlocosLeitura), "Blocos da Leitura"},
                   {PaginaCom(MemoVisBlocosGravacao), "Blocos da Gravação"}});
  TabSheetSmartCard = PaginaCom(smartCard);
  TabSheetImagens = new QWidget;
  ListBoxVisImagensFotos = new QListWidget(TabSheetImagens);
  ListBoxVisImagensFotos->setObjectName(QStringLiteral("ListBoxVisImagensFotos"));
  PanelVisImagensFotos = new QLabel(TabSheetImagens);
  PanelVisImagensFotos->setObjectName(QStringLiteral("PanelVisImagensFotos"));
  PanelVisImagensFotos->setAlignment(Qt::AlignCenter);
  PanelVisImagensFotos->setFixedSize(320, 240);  // the size the picture is scaled into
  MemoVisImagensFotos = Memo(TabSheetImagens, "MemoVisImagensFotos");
  ButtonAbrirImagem = new QPushButton(QStringLiteral("Abrir"), TabSheetImagens);
  ButtonPastaImagem = new QPushButton(QStringLiteral("Pasta"), TabSheetImagens);
  ButtonDetalhesImagem = new QPushButton(QStringLiteral("Detalhes"), TabSheetImagens);
  {
    auto* grade = new QGridLayout(TabSheetImagens);
    auto* botoesImagem = new QHBoxLayout;
    for (QPushButton* b : {ButtonAbrirImagem, ButtonPastaImagem, ButtonDetalhesImagem}) botoesImagem->addWidget(b);
    grade->addWidget(ListBoxVisImagensFotos, 0, 0, 2, 1);
    grade->addWidget(PanelVisImagensFotos, 0, 1);
    grade->addLayout(botoesImagem, 1, 1);
    grade->addWidget(MemoVisImagensFotos, 2, 0, 1, 2);
  }
  connect(ListBoxVisImagensFotos, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The text is copied before AtualizarImagens clears the list, which deletes item. The choice
    // is kept as text, so it can be found again after the rows are rebuilt.
    ImagemVisualizadaEscolhida = item->text();
    AtualizarImagens();
  });
  connect(ButtonAbrirImagem, &QPushButton::clicked, this, [this] {
    // caminhoImagem_ is filled only once a picture has been loaded, so for a missing or unreadable
    // one the button does nothing.
    if (!caminhoImagem_.isEmpty()) ProcAbrirShell(caminhoImagem_);
  });
  connect(ButtonPastaImagem, &QPushButton::clicked, this, [this] {
    // absolutePath() is the folder without the file name.
    if (!caminhoImagem_.isEmpty()) ProcAbrirShell(QFileInfo(caminhoImagem_).absolutePath());
  });
  connect(ButtonDetalhesImagem, &QPushButton::clicked, this, [this] {
    if (!detalhesImagem_.isEmpty()) ProcInformacao(detalhesImagem_);
  });

  TabSheetTarja = new QWidget;
  auto* trilhas = new QFormLayout(TabSheetTarja);
  // The arrays count from 0 and the object names from 1: element 0 is LabelVisTrilha1 and
  // EditVisTrilha1.
  for (int i = 0; i < 3; ++i) {
    LabelVisTrilha[i] = new QLabel(TabSheetTarja);
    LabelVisTrilha[i]->setObjectName(QStringLiteral("LabelVisTrilha%1").arg(i + 1));
    EditVisTrilha[i] = new QLineEdit(TabSheetTarja);
    EditVisTrilha[i]->setObjectName(QStringLiteral("EditVisTrilha%1").arg(i + 1));
    EditVisTrilha[i]->setReadOnly(true);
    // Borrows the fixed font of the memos, so the characters of the tracks line up; the memo must
    // exist by now.
    EditVisTrilha[i]->setFont(MemoVisCamposEditados->font());
    LabelVisTrilha[i]->setBuddy(EditVisTrilha[i]);
    trilhas->addRow(LabelVisTrilha[i]);
    trilhas->addRow(EditVisTrilha[i]);
  }
  CheckBoxEspacosVisiveis = new QCheckBox(FuncLegendaEspacosVisiveis(), TabSheetTarja);
  trilhas->addRow(CheckBoxEspacosVisiveis);
  connect(CheckBoxEspacosVisiveis, &QCheckBox::toggled, this, [this](bool ligado) {
    // Returns before the project is touched when the change isn't to be applied.
    if (FuncAplicarNao(true)) return;
    Projeto.EspacosVisiveis = ligado;
    Atualizar();
  });
  Abas(PageControlVisualizarDados, {{TabSheetCamposDados, "Campos de &Dados"},
                                    {TabSheetVariaveisProjeto, "&Variáveis do Projeto"},
                                    {TabSheetVariaveisTexto, "Variáveis de &Texto"},
                                    {TabSheetSmartCard, "Dados do &SmartCard"},
                                    {TabSheetImagens, "&Imagens e Fotos"},
                                    {TabSheetTarja, "&Tarja Magnética"},
                                    {TabSheetComponentes, "&Componentes da Frente"}});

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("ButtonOk"));
  // Only hides the window, which stays ready for the next use with its pages and selected tabs.
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  auto* rodape = new QHBoxLayout;
  rodape->addWidget(StatusBarVisualizarDados, 1);
  rodape->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControlVisualizarDados, 1);
  layout->addLayout(rodape);
  // The default size; set before the stored position is restored so that it can't override it.
  resize(760, 520);
  ProcRestaurarPosicaoJanela(this);
}

TFormVisualizarDados::~TFormVisualizarDados() { ProcGravarPosicaoJanela(this); }

// Shows or hides one tab, whichever of the three tab widgets holds it; indexOf() is -1 in the
// others. Tabs are hidden, not removed, so their order and captions survive.
void TFormVisualizarDados::Pagina(QWidget* pagina, bool visivel) {
  for (QTabWidget* abas : {PageControlVisualizarDados, PageControlCamposDados, PageControlDetalhesCampos}) {
    const int i = abas->indexOf(pagina);
    if (i >= 0) abas->setTabVisible(i, visivel);
  }
}

// The pages must be made visible first, since Atualizar returns at once while they are hidden.
// With the window itself closed nothing is refreshed here.
void TFormVisualizarDados::ExibirPaginas(bool exibir) {
  PageControlVisualizarDados->setVisible(exibir);
  if (exibir && isVisible()) Atualizar();
}

void TFormVisualizarDados::Atualizar() {
  // Hidden pages are filled when they are shown again.
  if (PageControlVisualizarDados->isHidden()) return;
  TravaAplicar trava;
  const QList<QPlainTextEdit*> memos{MemoVisCamposEditados,       MemoVisCamposOriginal,       MemoVisVariaveisRegistro,
                                     MemoVisDetalhesCamposPorNom, MemoVisDetalhesCamposPorVar, MemoVisDetalhesCamposPorPos,
                                     MemoVisDetalhesCamposPorTam, MemoVisVariaveisProjeto,     MemoVisVariaveisTexto,
                                     MemoVisComponentesProjeto,   MemoVisCamposLeitura,        MemoVisCamposGravacao,
                                     MemoVisBlocosLeitura,        MemoVisBlocosGravacao};
  // Hidden while they are filled and aligned; the loop near the end shows them again. A return
  // added in between would leave them hidden.
  for (QPlainTextEdit* m : memos) {
    m->hide();
    m->clear();
  }
  const bool aberto = FuncProjetoAberto();
  const bool fixos = !FuncDadosDelimitados();
  // The sides are numbered from 1, so a LadoAtual of 0 is taken as side 1 and the components page
  // says "Frente".
  const int lado = std::clamp<int>(Projeto.LadoAtual, 1, MaxLados);
  // 0 without an open project. This count decides between field details and the hint below, and is
  // shown in the status line.
  const int campos = aberto ? std::min<int>(Projeto.CampoFinal, MaxCampos) : 0;
  if (aberto) {
    PageControlVisualizarDados->setTabText(PageControlVisualizarDados->indexOf(TabSheetComponentes),
                                           lado == 2 ? QStringLiteral("&Componentes do Verso")
                                                     : QStringLiteral("&Componentes da Frente"));
    Preencher(MemoVisCamposEditados, FuncLinhasCamposEditados());
    Preencher(MemoVisCamposOriginal, FuncLinhasCamposOriginais());
    Preencher(MemoVisVariaveisRegistro, FuncLinhasColunasRegistro());
    Preencher(MemoVisVariaveisProjeto, FuncLinhasVariaveisProjeto());
    Preencher(MemoVisVariaveisTexto, FuncLinhasVariaveisTexto());
    // Kept in a variable because the memo gets a notice when the list is empty: the colour below
    // has to be chosen from the list, as the memo's text is then never empty.
    const QStringList componentes = FuncLinhasComponentes(lado);
    Preencher(MemoVisComponentesProjeto,
              componentes.isEmpty() ? QStringList{QStringLiteral("NENHUM COMPONENTE INCLUÍDO !")} : componentes);
    const std::pair<QPlainTextEdit*, TDetalhesCampos> detalhes[] = {
        {MemoVisDetalhesCamposPorNom, TDetalhesCampos::PorNome},
        {MemoVisDetalhesCamposPorVar, TDetalhesCampos::PorVariavel},
        {MemoVisDetalhesCamposPorPos, TDetalhesCampos::PorPosicao},
        {MemoVisDetalhesCamposPorTam, TDetalhesCampos::PorTamanho}};
    for (const auto& [memo, ordem] : detalhes) {
      // Without fields the four detail memos show the menu hint in red instead of an empty page.
      Preencher(memo, campos > 0 ? FuncLinhasDetalhesCampos(ordem) : QStringList{FuncDicaMenuCampos()});
      ProcPintarControle(memo, campos > 0 ? CorEstado::Lima : CorEstado::Vermelho);
    }
    ProcPintarControle(MemoVisVariaveisProjeto,
                       MemoVisVariaveisProjeto->toPlainText().isEmpty() ? CorEstado::Vermelho : CorEstado::Lima);
    ProcPintarControle(MemoVisVariaveisTexto,
                       MemoVisVariaveisTexto->toPlainText().isEmpty() ? CorEstado::Vermelho : CorEstado::Lima);
    ProcPintarControle(MemoVisComponentesProjeto, componentes.isEmpty() ? CorEstado::Vermelho : CorEstado::Lima);
  }
  // Visibility is set even with no project open; that is what hides the pages of a project just
  // closed.
  Pagina(TabSheetComponentes, aberto);
  Pagina(TabSheetVariaveisProjeto, aberto && Projeto.VarPrjFinal > 0);
  Pagina(TabSheetVariaveisTexto, aberto && !FuncLinhasVariaveisTexto().isEmpty());
  Pagina(TabSheetCamposDados, aberto && Projeto.EstiloProjetoDados != 0);
  // Delimited data shows the record's variables and the details by variable; fixed data shows the
  // details by position and by size instead. The memos of the hidden pair are filled all the same.
  Pagina(TabSheetVariaveisRegistro, !fixos);
  Pagina(TabSheetDetalhesPorVar, !fixos);
  Pagina(TabSheetDetalhesPorPos, fixos);
  Pagina(TabSheetDetalhesPorTam, fixos);

  Pagina(TabSheetSmartCard, aberto && FuncExistemCamposSmartCard());
  // Needs an open project, whereas the two methods after it test that themselves and must run
  // anyway to hide their tabs.
  if (aberto) AtualizarSmartCard();
  AtualizarTrilhas();
  AtualizarImagens();

  // One result colours the panel, the record line and the three memos that depend on the record:
  // lime when it was read, red when not.
  bool lido = false;
  PanelVisRegistroLido->setText(FuncTextoRegistroLido(&lido));
  const CorEstado cor = lido ? CorEstado::Lima : CorEstado::Vermelho;
  ProcPintarControle(PanelVisRegistroLido, cor);
  EditVisRegistroLido->setText(Projeto.RegistroDados.Linha);
  ProcPintarControle(EditVisRegistroLido, cor);
  for (QPlainTextEdit* m : {MemoVisCamposEditados, MemoVisCamposOriginal, MemoVisVariaveisRegistro})
    ProcPintarControle(m, cor);

  // Comes after every fill, including the one in AtualizarSmartCard, since aligning works on the
  // text already in the memo.
  for (QPlainTextEdit* m : memos) {
    ProcAlinharColunasMemo(m);
    m->show();
  }
  StatusBarVisualizarDados->setText(QStringLiteral("%1 Campos de Dados").arg(campos));
}

// The write memos tell in red when nothing is to be written.
void TFormVisualizarDados::AtualizarSmartCard() {
  Preencher(MemoVisCamposLeitura, FuncLinhasCamposLeitura());
  Preencher(MemoVisBlocosLeitura, FuncLinhasBlocosLeitura());
  // Pairs each write memo with its lines and with the notice shown when there are none, so both go
  // through the same loop.
  const std::pair<QPlainTextEdit*, std::pair<QStringList, const char*>> gravacao[] = {
      {MemoVisCamposGravacao, {FuncLinhasCamposGravacao(), "NENHUM CAMPO DO SMARTCARD ATIVADO PARA GRAVAÇÃO !"}},
      {MemoVisBlocosGravacao,
       {FuncLinhasBlocosGravacao(), "NENHUM BLOCO DE DADOS OU CHAVES ATIVADO PARA GRAVAÇÃO !"}}};
  for (const auto& [memo, conteudo] : gravacao) {
    const auto& [linhas, nenhum] = conteudo;
    Preencher(memo, linhas.isEmpty() ? QStringList{QString::fromUtf8(nenhum)} : linhas);
    ProcPintarControle(memo, linhas.isEmpty() ? CorEstado::Vermelho : CorEstado::Lima);
  }
}

// The tab appears when at least one component on any side is a magnetic stripe. The texts are
// refreshed whether or not the tab is visible.
void TFormVisualizarDados::AtualizarTrilhas() {
  bool tarja = false;
  // Sides and components count from 1. With no project open the loop doesn't run and tarja stays
  // false; the min keeps a component count above MaxComponentesLado from reading past the array.
  for (int lado = 1; lado <= MaxLados && FuncProjetoAberto(); ++lado)
    for (int k = 1; k <= std::min<int>(Projeto.Lados[lado].ComponenteFinal, MaxComponentesLado); ++k)
      tarja = tarja || Projeto.Lados[lado].Componentes[k].Tipo == TipoComponenteTarjaMagnetica;
  Pagina(TabSheetTarja, tarja);
  {
    // Without the blocker setChecked could emit toggled, whose handler stores the option and calls
    // Atualizar, which leads back here.
    const QSignalBlocker quieto(CheckBoxEspacosVisiveis);
    CheckBoxEspacosVisiveis->setChecked(Projeto.EspacosVisiveis);
  }
  const auto trilhas = FuncTrilhasVisualizadas(Projeto.EspacosVisiveis);
  for (int i = 0; i < 3; ++i) {
    LabelVisTrilha[i]->setText(trilhas[i].Rotulo);
    EditVisTrilha[i]->setText(trilhas[i].Texto);
    // Lime for a valid track, red for an invalid one, and the neutral button colour for any other
    // state.
    ProcPintarControle(EditVisTrilha[i], trilhas[i].Situacao == TTrilhaVisualizada::Valida     ? CorEstado::Lima
                                         : trilhas[i].Situacao == TTrilhaVisualizada::Invalida ? CorEstado::Vermelho
                                                                                               : CorEstado::FaceBotao);
  }
}

// Rebuilds the list, then shows the picture of the chosen row. Runs from Atualizar and on each
// click in the list, so the choice has to survive the rebuild.
void TFormVisualizarDados::AtualizarImagens() {
  const QStringList itens = FuncProjetoAberto() ? FuncItensImagensVisualizadas() : QStringList();
  Pagina(TabSheetImagens, !itens.isEmpty());
  {
    const QSignalBlocker quieto(ListBoxVisImagensFotos);
    ListBoxVisImagensFotos->clear();
    ListBoxVisImagensFotos->addItems(itens);
    // The row is worked out again from the new items. A result of -1 selects nothing, and the
    // method ends at the test below.
    ListBoxVisImagensFotos->setCurrentRow(FuncIndiceImagemVisualizada(itens));
  }
  // Emptied before the return below, so the buttons can't act on a picture shown earlier.
  caminhoImagem_.clear();
  detalhesImagem_.clear();
  PanelVisImagensFotos->clear();
  MemoVisImagensFotos->clear();
  const int i = ListBoxVisImagensFotos->currentRow();
  if (i < 0) return;
  const TImagemVisualizada v = FuncImagemVisualizada(i);
  QString erro;
  TBitmap bitmap;
  if (v.Existe) {
    try {
      // Loaded for the size of the panel. A failure is kept as text for the memo instead of
      // leaving the method, so the rest of the page is still filled.
      ProcCarregarImagemCache(bitmap, v.Caminho, PanelVisImagensFotos->size());
    } catch (const ErroImagem& e) {
      erro = FuncSemMarcasCaminho(e.Mensagem());
    }
  } else {
    erro = QStringLiteral("IMAGEM NÃO ENCONTRADA: \"%1\"").arg(v.Nome);
  }
  if (erro.isEmpty() && !bitmap.Imagem.isNull()) {
    // Keeps the proportions: 1600 x 900 is scaled by 0.2, the smaller of 320/1600 and 240/900, to
    // 320 x 180, and centred in the label.
    PanelVisImagensFotos->setPixmap(QPixmap::fromImage(
        bitmap.Imagem.scaled(PanelVisImagensFotos->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Path and details are set only here, so they exist only together with a displayed picture.
    // The size in pixels comes from Natural, not from the image that was scaled for the panel.
    caminhoImagem_ = v.Caminho;
    detalhesImagem_ = QStringLiteral("%1\r\r%2 x %3 PIXELS\r\r%4")
                          .arg(v.Caminho)
                          .arg(bitmap.Natural.width())
                          .arg(bitmap.Natural.height())
                          .arg(FuncTamanhoArquivoTexto(v.Caminho));
  }
  // The first line is the path or, after a failure, the error; the lines of Rastro follow in both
  // cases.
  Preencher(MemoVisImagensFotos, QStringList{erro.isEmpty() ? v.Caminho : erro} + v.Rastro);
  ProcPintarControle(MemoVisImagensFotos, erro.isEmpty() ? CorEstado::Lima : CorEstado::Vermelho);
}

// A second call does nothing while the window exists. The registered function lets other code show
// or hide the pages without knowing this class, and reads the global pointer at each call rather
// than capturing the window.
void ProcCriarJanelasNavegacao() {
  if (Janela()) return;
  Janela() = std::make_unique<TFormVisualizarDados>();
  FormVisualizarDados = Janela().get();
  DefinirPaginasVisualizarDados([](bool exibir) {
    if (FormVisualizarDados) FormVisualizarDados->ExibirPaginas(exibir);
  });
}

// The order matters: first the registered function and the pointer are cleared, then the window is
// destroyed, so nothing can reach it while its destructor stores the position. A widget must go
// before the application object does, so this can't be left to the static's destruction at program
// exit.
void ProcLiberarJanelasNavegacao() {
  DefinirPaginasVisualizarDados({});
  FormVisualizarDados = nullptr;
  Janela().reset();
}
