// The print dialog's fill: the project's print options first brought within
// their rules (one position per sheet, a quantity field, driver copies ...),
// then every page shows them.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/CoresControles.h"
#include "designer/impressao/FormImprimir.h"
#include "designer/impressao/OpcoesImprimir.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Medidas.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/impressao/CalibracaoImpressora.h"
#include "production/impressao/PrevisaoImprimir.h"

namespace {
// With the signals blocked, a text set by the fill is not taken for something the operator typed.
// The other controls are filled the same way.
void Texto(QLineEdit* edit, const QString& texto) {
  const QSignalBlocker quieto(edit);
  edit->setText(texto);
}

void Marcar(QCheckBox* caixa, bool marcado) {
  const QSignalBlocker quieto(caixa);
  caixa->setChecked(marcado);
  // The colour is set by hand because the blocked toggled signal reaches no handler that could do
  // it.
  ProcCorMarcadaCheckBox(caixa);
}

// The values go to the rows by position, in the order CriarListaChecagem created them. The list is
// painted red when no moment is ticked and lime when at least one is.
void MarcarLista(QListWidget* lista, const std::array<bool, 3>& valores) {
  const QSignalBlocker quieto(lista);
  bool algum = false;
  for (int i = 0; i < 3; ++i) {
    lista->item(i)->setCheckState(valores[i] ? Qt::Checked : Qt::Unchecked);
    algum = algum || valores[i];
  }
  ProcPintarControle(lista, algum ? CorEstado::Lima : CorEstado::Vermelho);
}

bool AlgumaVariavelIncrementa() {
  // Variables count from 1, and the limit of MaxVarPrj keeps a larger VarPrjFinal from running
  // past the table.
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i)
    if (Projeto.VarPrj[i].PrcsIncremento != 0) return true;
  return false;
}

// "R" for a side whose sheet is portrait, "P" for landscape.
QString Orientacao(int lado) {
  const TParXY& t = Projeto.Lados[lado].Papel.TamanhoPapel;
  // A square sheet counts as portrait.
  return t.Y >= t.X ? QStringLiteral("R") : QStringLiteral("P");
}
}  // namespace

// Corrects the project's options first and only then fills the pages, since the fills read the
// corrected values. It writes to the project as well as to the screen, and it runs again after
// every move between the lists, so repeating it must not change values already in order.
void TFormImprimir::Atualizar() {
  if (!FuncProjetoAberto()) return;
  // As a named object it lives until the function returns, covering both the corrections and the
  // fills.
  const TravaAplicar trava;
  TImprimir& imp = Projeto.Imprimir;
  const int posicoes = FuncPosicoesFolha();

  // The back on even pages prints a front and a back per sheet: a printer
  // job must hold whole sheets.
  if (FuncVersoPaginasPares() && Projeto.QuebraSpool % 2 != 0) {
    // An odd number goes up by one, 5 to 6, while 0 is even and stays. The value is even from then
    // on, so the warning does not repeat at the next fill.
    ++Projeto.QuebraSpool;
    ProcAviso(QStringLiteral("%1 AJUSTADO PARA %2 !\r\r%3 -> %4")
                  .arg(LabelQuebraSpool->text())
                  .arg(Projeto.QuebraSpool)
                  .arg(FuncRotuloEstiloVerso(), FuncNomeEstiloVerso(imp.ImprimirMetodo))
                  .toUpper());
  }
  PreencherEstiloVerso();

  imp.VezesPerfil = std::max(imp.VezesPerfil, 1);
  imp.VezesFolhas = std::max(imp.VezesFolhas, 1);
  // This must be settled before the lines below, which use FolhaCheia to choose the first position
  // and the number of copies.
  if (posicoes <= 1 || FuncCampoQuantidadeAtivo()) imp.FolhaCheia = false;
  if (posicoes <= 1) Projeto.ImpNumPos = false;
  if (!AlgumaVariavelIncrementa()) Projeto.OffIncVar = false;
  // Full sheets and driver copies both start at the first position of the sheet.
  if (imp.FolhaCheia || Projeto.CopDrvPrn) Projeto.MPosAtual = 1;
  // The upper limit is kept at 1 or more because std::clamp is undefined when it falls below the
  // lower one, as 0 positions would make it.
  Projeto.MPosAtual = std::clamp(Projeto.MPosAtual, 1, std::max(posicoes, 1));
  // For full sheets the operator's number is the sheets, and the copies follow from it: 3 sheets
  // of 8 positions give 24.
  if (imp.FolhaCheia) imp.VezesPerfil = posicoes * imp.VezesFolhas;
  // Rounds the copies up to whole sheets: 10 copies on 8 positions become 17 / 8 * 8 = 16. The
  // test on posicoes avoids a division by zero, and a full-sheet number is already a multiple and
  // does not change.
  if (Projeto.CopDrvPrn && posicoes > 0) imp.VezesPerfil = (imp.VezesPerfil + posicoes - 1) / posicoes * posicoes;

  PreencherCopias();
  PreencherOpcoes();
  PreencherVariaveis();
  PreencherCalibracao();
  PreencherPrevisoes();

  const bool comDados = !FuncDadosFixos();
  // Tabs are addressed by position here and in PreencherVariaveis, so the pages must be added to
  // the tab widget in the order these numbers expect.
  PageControlImprimir->setTabVisible(0, comDados);
  PageControlImprimir->setTabVisible(4, ModoLinhaComando == QLatin1String("/C:EDT"));
  ButtonCtlImpSel->setVisible(Projeto.CtlImpExe);
  AtualizarListas();
  AtualizarTeclas();
}

void TFormImprimir::PreencherEstiloVerso() {
  const bool doisLados = FuncQuantidadeLados() == 2;
  const quint8 estilo = Projeto.Imprimir.ImprimirMetodo;
  for (QLabel* label : LabelEstiloVerso) {
    if (!doisLados) {
      label->setText(QStringLiteral("Projeto não possui lado verso (somente frente)"));
      ProcPintarControle(label, CorEstado::Cinza);
    } else {
      label->setText(FuncRotuloEstiloVerso() + QStringLiteral(" -> ") + FuncNomeEstiloVerso(estilo));
      // Style 0, where the sheets are turned by hand, is painted red; the other styles are lime.
      ProcPintarControle(label, estilo != 0 ? CorEstado::Lima : CorEstado::Vermelho);
    }
  }
}

// One field serves two values: with full sheets it shows VezesFolhas, otherwise VezesPerfil. When
// a data field gives the quantity, the edit and its up-down are hidden and the label names that
// field instead.
void TFormImprimir::PreencherCopias() {
  const TImprimir& imp = Projeto.Imprimir;
  const int posicoes = FuncPosicoesFolha();
  const bool campo = FuncCampoQuantidadeAtivo();
  const QString midia = FuncNomeMidiaPlural() + QLatin1Char(':');
  if (campo) LabelVezesPerfil->setText(QStringLiteral("Automático do campo: ") + Projeto.Conexao.CampoPerfil);
  else LabelVezesPerfil->setText(imp.FolhaCheia ? QStringLiteral("Folhas:") : midia);
  EditVezesPerfil->setVisible(!campo);
  UpDownVezesPerfil->setVisible(!campo);
  const int copias = imp.FolhaCheia ? imp.VezesFolhas : imp.VezesPerfil;
  Texto(EditVezesPerfil, QString::number(copias));
  {
    const QSignalBlocker quieto(UpDownVezesPerfil);
    UpDownVezesPerfil->setValue(copias);
  }
  LabelPrevisaoLados->setText(FuncVersoPaginasPares() ? QStringLiteral("Faces:") : midia);

  {
    const QSignalBlocker quieto(ComboBoxMPosAtual);
    ComboBoxMPosAtual->clear();
    // The list is rebuilt because the number of positions can change with the project. Position p
    // is at index p - 1, and the clamp in Atualizar guarantees that MPosAtual has an item.
    for (int p = 1; p <= std::max(posicoes, 1); ++p) ComboBoxMPosAtual->addItem(QString::number(p));
    ComboBoxMPosAtual->setCurrentIndex(Projeto.MPosAtual - 1);
  }
  ComboBoxMPosAtual->setEnabled(posicoes > 1 && !imp.FolhaCheia && !Projeto.CopDrvPrn);
  LabelMPosAtual->setEnabled(ComboBoxMPosAtual->isEnabled());
  ProcCorOkAtencaoCombo(ComboBoxMPosAtual, Projeto.MPosAtual == 1);

  Texto(EditQuebraSpool, QString::number(Projeto.QuebraSpool));
  {
    const QSignalBlocker quieto(UpDownQuebraSpool);
    UpDownQuebraSpool->setValue(Projeto.QuebraSpool);
  }
  ProcCorOkAtencaoEdit(EditQuebraSpool, Projeto.QuebraSpool == 0);
}

void TFormImprimir::PreencherOpcoes() {
  const TImprimir& imp = Projeto.Imprimir;
  const int posicoes = FuncPosicoesFolha();
  Marcar(CheckBoxPagCheias, imp.FolhaCheia);
  Marcar(CheckBoxCopDrvPrn, Projeto.CopDrvPrn);
  Marcar(CheckBoxImpNumPos, Projeto.ImpNumPos);
  Marcar(CheckBoxImpMldPos, Projeto.ImpMldPos);
  Marcar(CheckBoxImpMldDrv, Projeto.ImpMldDrv);
  Marcar(CheckBoxExbLogCab, Projeto.ExbLogCab);
  Marcar(CheckBoxOffIncVar, Projeto.OffIncVar);
  Marcar(CheckBoxOffPerLad, Projeto.OffPerLad);
  Marcar(CheckBoxTecEntImp, Projeto.TecEntImp);
  // Hidden under the same conditions that make Atualizar clear FolhaCheia, so the option is never
  // on while its box is out of sight.
  CheckBoxPagCheias->setVisible(posicoes > 1 && !FuncCampoQuantidadeAtivo());
  CheckBoxImpMldPos->setEnabled(FuncLadoSemContorno(1) || FuncLadoSemContorno(2));
  CheckBoxExbLogCab->setEnabled(FuncImprimirCabecalhoPagina(1) || FuncImprimirCabecalhoPagina(2));
  CheckBoxOffIncVar->setEnabled(AlgumaVariavelIncrementa());
  CheckBoxOffPerLad->setEnabled(FuncLadoTemComponentes(2));
  CheckBoxImpNumPos->setEnabled(posicoes > 1);
  // The three flags follow the rows of the list: before starting, after the front, after the back.
  MarcarLista(CheckListBoxExibirCfgImp, {imp.ExibirCfgImpAposImp, imp.ExibirCfgImpAposFre, imp.ExibirCfgImpAposVer});
  MarcarLista(CheckListBoxExibirOpcImp, {imp.ExibirOpcImpAposImp, imp.ExibirOpcImpAposFre, imp.ExibirOpcImpAposVer});
  CheckListBoxExibirOpcImp->setEnabled(!Projeto.CopDrvPrn);
}

void TFormImprimir::PreencherVariaveis() {
  // Maps each box to its variable, with 0 for a free box. If two variables ask for the same box,
  // the one with the higher number takes it.
  std::array<int, 10> variavel{};
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) {
    const int caixa = Projeto.VarPrj[i].ExibirCaixa;
    if (caixa >= 1 && caixa <= 10) variavel[caixa - 1] = i;
  }
  bool alguma = false;
  for (int n = 0; n < 10; ++n) {
    QLabel* label = LabelVarPrjCaixa[n];
    QComboBox* combo = ComboBoxVarPrjCaixa[n];
    const int i = variavel[n];
    label->setVisible(i > 0);
    combo->setVisible(i > 0);
    if (i == 0) continue;
    alguma = true;
    TVarPrj& v = Projeto.VarPrj[i];
    label->setText(v.Nome);
    bool ok = false;
    QString valor;
    ProcNormalizarConteudoVarPrj(i, v.ConteudoAtual, ok, valor, false, false);
    // The normalized content goes back to the project, so the variable and the text looked up
    // below agree.
    v.ConteudoAtual = valor;
    const QSignalBlocker quieto(combo);
    combo->clear();
    // Style 0 types freely, 1 picks from the list, 2 picks or types.
    combo->setEditable(v.ConteudoEstilo != 1);
    // Items are separated by "^" and empty ones are dropped: "A^^B" gives two.
    if (v.ConteudoEstilo != 0)
      for (const QString& item : v.TabelaItens.split(QLatin1Char('^'), Qt::SkipEmptyParts))
        combo->addItem(FuncExpandirConteudo(item));
    if (combo->isEditable()) {
      // The limit is set even when TamMax is 0, because the same box may have kept a shorter one
      // from an earlier fill; 32767 is the line edit's own default.
      combo->lineEdit()->setMaxLength(v.TamMax > 0 ? v.TamMax : 32767);
      // The fill runs many times over the same line edit; the unique connection keeps one edit
      // from applying several times.
      connect(combo->lineEdit(), &QLineEdit::editingFinished, this, &TFormImprimir::BotaoAplicar,
              Qt::UniqueConnection);
      combo->setEditText(valor);
    }
    const int indice = combo->findText(valor);
    if (indice >= 0) combo->setCurrentIndex(indice);
    else if (combo->isEditable()) combo->setEditText(valor);
    combo->setEnabled(v.DigitarAntesImprimir);
  }
  PageControlImprimir->setTabVisible(1, alguma);
}

void TFormImprimir::PreencherCalibracao() {
  {
    const QSignalBlocker quieto(ComboBoxCbrNomImp);
    // A printer that is not installed shows as no choice, so applying never
    // swaps it for another.
    ComboBoxCbrNomImp->setCurrentIndex(ComboBoxCbrNomImp->findText(Projeto.Imprimir.NomeImpressora));
  }
  // The table below copies the four offsets by value, so the calibration has to be loaded before
  // it is built.
  ProcCarregarCalibracao();
  const std::pair<QLineEdit*, double> valores[] = {{EditCbrFreEsq, Projeto.CalibracaoFrenteX},
                                                   {EditCbrFreTop, Projeto.CalibracaoFrenteY},
                                                   {EditCbrVerEsq, Projeto.CalibracaoVersoX},
                                                   {EditCbrVerTop, Projeto.CalibracaoVersoY}};
  bool algum = false;
  for (const auto& [edit, valor] : valores) {
    Texto(edit, FuncMedidaTexto(valor));
    ProcCorValorEdit(edit, valor);
    algum = algum || valor != 0;
  }
  ButtonCbrLimpar->setEnabled(algum);
  GroupBoxCbrVer->setVisible(FuncQuantidadeLados() == 2);
  PanelCbrFre->setText(Orientacao(1));
  PanelCbrVer->setText(Orientacao(2));
}

void TFormImprimir::PreencherPrevisoes() {
  const int paginas = FuncPrevisaoPaginas();
  const int documentos = FuncPrevisaoDocumentos(true);
  const bool pares = FuncVersoPaginasPares();
  Texto(EditPrevisaoPaginas, QString::number(paginas));
  Texto(EditPrevisaoLados, QString::number(documentos));
  // Cuts and sheets are worked out each time but shown only for the even-pages styles, where front
  // and back are separate pages: 6 pages make 3 sheets.
  Texto(EditPrevisaoCortes, QString::number(documentos / 2));
  Texto(EditPrevisaoFolhas, QString::number(paginas / 2));
  LabelPrevisaoCortes->setVisible(pares);
  EditPrevisaoCortes->setVisible(pares);
  LabelPrevisaoFolhas->setVisible(pares && FuncPosicoesFolha() > 1);
  EditPrevisaoFolhas->setVisible(pares && FuncPosicoesFolha() > 1);
  // With nothing to print, the print button is disabled.
  ButtonImprimir->setEnabled(documentos > 0);
}
