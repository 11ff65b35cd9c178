/*
 * Builds the system information window, a set of tabs with read-only memos, and the about box that
 * leads to it. The window's constructor creates the controls and loads the function catalogue,
 * which is not reloaded later. The other pages are refilled on each showing: showEvent calls
 * ProcExibirInformacoesSistema, which selects the project's printer, adds or removes the project
 * tab and replaces the memos' text. OK hides the window instead of destroying it, so the same
 * controls serve the next showing. The about box loads its notice once, when it is built, and
 * reaches the information window through a main window action called by name.
 */
#include "designer/comandos/FormInformacoesSistema.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comandos/TextoRtf.h"
#include "designer/comandos/TextosInformacoesSistema.h"
#include "designer/comum/ComandosPorNome.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Shell.h"
#include "engine/desenho/Impressora.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/projeto/Projeto.h"
#include "platform/Cp1252.h"
#include "production/banco/ConexoesDados.h"

namespace {

QPlainTextEdit* Memo(QWidget* pai) {
  QPlainTextEdit* m = FuncNovoMemo(QString(), pai);
  m->setReadOnly(true);
  ProcFonteFixa(m);
  return m;
}

// Replaces the whole text, so filling a page again does not pile up lines.
void Encher(QPlainTextEdit* m, const QStringList& linhas) { m->setPlainText(linhas.join(QLatin1Char('\n'))); }

}  // namespace

TFormInformacoesSistema::TFormInformacoesSistema(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormInformacoesSistema"), QString::fromUtf8("Informações do Sistema"), pai) {
  auto* v = new QVBoxLayout(this);
  PageControlInformacoesSistema = new QTabWidget(this);
  v->addWidget(PageControlInformacoesSistema);

  TabSheetSobreProjeto = new QWidget(PageControlInformacoesSistema);
  auto* g = new QGridLayout(TabSheetSobreProjeto);
  EditDirProjeto = new QLineEdit(TabSheetSobreProjeto);
  EditArqProjeto = new QLineEdit(TabSheetSobreProjeto);
  EditDirProjeto->setReadOnly(true);
  EditArqProjeto->setReadOnly(true);
  SpeedButtonAbrirImagensFixas = new QToolButton(TabSheetSobreProjeto);
  SpeedButtonAbrirImagensFixas->setText(QStringLiteral("Abrir Pasta"));
  // The folder is read at the click, so the button follows the project open at that moment and not
  // the one open when the window was built.
  connect(SpeedButtonAbrirImagensFixas, &QToolButton::clicked, this,
          [] { ProcAbrirShell(InformacoesSistema.EditDirProjeto); });
  MemoDetProjeto = Memo(TabSheetSobreProjeto);
  g->addWidget(EditDirProjeto, 0, 0);
  g->addWidget(SpeedButtonAbrirImagensFixas, 0, 1);
  g->addWidget(EditArqProjeto, 1, 0, 1, 2);
  g->addWidget(MemoDetProjeto, 2, 0, 1, 2);
  TabSheetSobreProjeto->hide();  // a tab only while a project is open (on show)

  // The tab control takes the memos over as its pages in addTab below, so the parent given here is
  // provisional.
  MemoSobreAplicativo = Memo(this);
  MemoImpressoraSelecionada = Memo(this);
  MemoImpressorasInstaladas = Memo(this);
  MemoFontesInstaladas = Memo(this);
  // The function catalogue is one page with its own inner tabs, the same functions in two orders.
  auto* funcoes = new QTabWidget(this);
  MemoFuncoesPorNom = Memo(funcoes);
  MemoFuncoesPorIdx = Memo(funcoes);
  funcoes->addTab(MemoFuncoesPorNom, QStringLiteral("Por Nome"));
  funcoes->addTab(MemoFuncoesPorIdx, QStringLiteral("Por Indexador"));
  MemoConexoesODBC = Memo(this);
  MemoDriversODBC = Memo(this);
  PageControlInformacoesSistema->addTab(MemoSobreAplicativo, QStringLiteral("Detalhes &Aplicativo"));
  PageControlInformacoesSistema->addTab(MemoImpressoraSelecionada, QStringLiteral("&Impressora Selecionada"));
  PageControlInformacoesSistema->addTab(MemoImpressorasInstaladas, QStringLiteral("I&mpressoras Instaladas"));
  PageControlInformacoesSistema->addTab(MemoFontesInstaladas, QStringLiteral("&Fontes Instaladas"));
  PageControlInformacoesSistema->addTab(funcoes, QString::fromUtf8("Funções de &Edição"));
  PageControlInformacoesSistema->addTab(MemoConexoesODBC, QString::fromUtf8("&Conexões ODBC"));
  PageControlInformacoesSistema->addTab(MemoDriversODBC, QStringLiteral("&Drivers ODBC"));

  ButtonOk = new QPushButton(QStringLiteral("&OK"), this);
  auto* h = new QHBoxLayout;
  h->addStretch();
  h->addWidget(ButtonOk);
  v->addLayout(h);
  // Hidden and not closed for good; the next showing fills the pages again through showEvent.
  connect(ButtonOk, &QPushButton::clicked, this, &QWidget::hide);

  // The two catalogue memos are filled here alone. The driver list is also renewed on each
  // showing.
  Encher(MemoFuncoesPorNom, CatalogoFuncoes.FuncoesPorNom);
  Encher(MemoFuncoesPorIdx, CatalogoFuncoes.FuncoesPorIdx);
  Encher(MemoDriversODBC, FuncListaDriversOdbc());
  resize(640, 480);
}

// Refreshes the two project boxes and counts the call. The memos are left to
// ProcExibirInformacoesSistema, which calls this as one of its steps.
void TFormInformacoesSistema::Atualizar() {
  ++QtdAtualizacoes;
  EditDirProjeto->setText(InformacoesSistema.EditDirProjeto);
  EditArqProjeto->setText(InformacoesSistema.EditArqProjeto);
}

void TFormInformacoesSistema::ProcExibirInformacoesSistema() {
  // The printer is selected first, because the resolution test below and the selected printer's
  // page depend on which one is current.
  FuncSelecionarImpressora(Projeto.Imprimir.NomeImpressora);
  // A resolution of zero or less means there is no usable printer, so the print setup is offered.
  // This comes before the wait cursor, which would otherwise cover that window.
  if (FuncImpressoraLogPixelsX() <= 0) FuncExecutarAcaoPrincipal(QStringLiteral("ActionConfigurarImpressao"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ProcListarConexoesDados();
  // -1 while the page is not among the tabs. Testing it keeps a second showing from inserting the
  // page twice.
  const int projeto = PageControlInformacoesSistema->indexOf(TabSheetSobreProjeto);
  if (FuncProjetoAbertoOuNovo() && projeto < 0) {
    // Inserted at 0, so the project comes before the fixed pages when it is present.
    PageControlInformacoesSistema->insertTab(0, TabSheetSobreProjeto, QStringLiteral("Detalhes &Projeto"));
  } else if (!FuncProjetoAbertoOuNovo()) {
    // removeTab takes the page out without deleting it, so the same widget and its memo can be
    // inserted again later.
    if (projeto >= 0) PageControlInformacoesSistema->removeTab(projeto);
    // Out of the tabs the page is still a child of the page control: hidden,
    // or it would be drawn over the tab row and the page shown.
    TabSheetSobreProjeto->hide();
  }
  Atualizar();
  Encher(MemoFontesInstaladas, FuncListaFontesInstaladas());
  Encher(MemoImpressorasInstaladas, FuncListaImpressorasInstaladas());
  Encher(MemoSobreAplicativo, FuncLinhasSobreAplicativo());
  Encher(MemoDetProjeto, FuncLinhasDetalhesProjeto());
  Encher(MemoImpressoraSelecionada, FuncLinhasImpressoraSelecionada());
  Encher(MemoConexoesODBC, FuncListaConexoesOdbc());
  Encher(MemoDriversODBC, FuncListaDriversOdbc());
  QApplication::restoreOverrideCursor();
}

// The single trigger of the refill in this window; callers just show it.
void TFormInformacoesSistema::showEvent(QShowEvent* evento) {
  TJanelaLonga::showEvent(evento);
  ProcExibirInformacoesSistema();
}

QString FuncArquivoSobre() { return FuncArquivoProgramaSemExtensao() + QStringLiteral(".RTF"); }

TFormSobreAplicativo::TFormSobreAplicativo(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormSobreAplicativo"));
  setWindowTitle(FuncProdutoVersao() + QStringLiteral(" - Sobre o Aplicativo"));
  auto* v = new QVBoxLayout(this);
  RichEditSobreAplicativo = new QTextEdit(this);
  RichEditSobreAplicativo->setReadOnly(true);
  QFile rtf(FuncArquivoSobre());
  // The notice is a rich-text file, shown with its formatting; a file that
  // is not RTF is shown as it stands. A missing file leaves the box empty.
  if (rtf.open(QIODevice::ReadOnly)) {
    // Read as raw bytes: the RTF test and the conversion work on the bytes, and only a plain
    // notice is decoded as text first.
    const QByteArray texto = rtf.readAll();
    if (FuncTextoRtf(texto)) RichEditSobreAplicativo->setHtml(FuncRtfParaHtml(texto));
    else RichEditSobreAplicativo->setPlainText(DecodificarTextoDados(texto));
  }
  v->addWidget(RichEditSobreAplicativo);
  auto* h = new QHBoxLayout;
  ButtonInformacoesSistema = new QPushButton(QString::fromUtf8("&Informações do Sistema"), this);
  ButtonFechar = new QPushButton(QStringLiteral("&Fechar"), this);
  h->addWidget(ButtonInformacoesSistema);
  h->addStretch();
  h->addWidget(ButtonFechar);
  v->addLayout(h);
  // Goes through the action's name, so the about box needs no pointer to the information window.
  connect(ButtonInformacoesSistema, &QPushButton::clicked, this,
          [] { FuncExecutarAcaoPrincipal(QStringLiteral("ActionInformacoesSistema")); });
  connect(ButtonFechar, &QPushButton::clicked, this, &QDialog::accept);
  resize(480, 360);
  // After the resize, so that a stored position and size can replace the default of 480 by 360.
  ProcRestaurarPosicaoJanela(this);
}

// The counterpart of the restoring in the constructor: the position is written when the box is
// destroyed, however it was closed.
TFormSobreAplicativo::~TFormSobreAplicativo() { ProcGravarPosicaoJanela(this); }
