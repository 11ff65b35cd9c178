// Filling the paper dialog from the project and applying it back.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "designer/comum/CoresControles.h"
#include "designer/comum/Lados.h"
#include "designer/comum/DialogoFonte.h"
#include "designer/comum/VinculosControles.h"
#include "designer/preferencias/ModelosProjeto.h"
#include "designer/projeto/FiguraPapel.h"
#include "designer/projeto/FormPropriedadesPapel.h"
#include "designer/projeto/FormTamanhosPadroes.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Medidas.h"
#include "engine/linguagem/Expansao.h"
#include "engine/papel/ConferenciaPapel.h"
#include "engine/papel/Papel.h"
#include "engine/papel/TamanhosPadroes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {

// The first entry of the field lists, standing for an empty stored name; TextoCampo turns it back
// into an empty string.
const QString Nao = QStringLiteral("<Não>");

using Medida = std::function<double&(TPropriedadesPapel&)>;

// Pairs a text box with a function that returns a reference to its measure, so one table serves
// both for showing the value and for storing it.
struct EditMedida {
  QLineEdit* edit;
  Medida medida;
};

// A paper counts as custom when its model file is not on disk. The disk is asked on each call, so
// the answer can change after the paper name does.
bool FuncModeloPersonalizado() { return !QFileInfo(FuncArquivoModelo()).isFile(); }

// Fields are numbered from 1; clamping CampoFinal to 0..MaxCampos keeps a bad count from reading
// outside Campos, and a count of 0 leaves just the "<Não>" entry.
QStringList ListaCampos() {
  QStringList l{Nao};
  for (int i = 1; i <= std::clamp<int>(Projeto.CampoFinal, 0, MaxCampos); ++i) l << Projeto.Campos[i].Nome;
  return l;
}

// Qt's fixed-string match ignores case, so a stored "nome" selects "Nome". A text not in the list
// gives -1, which becomes entry 0; in the field lists that is "<Não>".
void PreencherCombo(QComboBox* c, const QStringList& itens, const QString& texto) {
  c->clear();
  c->addItems(itens);
  const int i = c->findText(texto.trimmed(), Qt::MatchFixedString);
  c->setCurrentIndex(std::max(i, 0));
}

QString TextoCampo(const QComboBox* c) {
  const QString t = c->currentText().trimmed();
  return t == Nao ? QString() : t;
}

// Text that is not a whole number gives 1, not the previous value: "" and "abc" both read as 1. A
// readable number passes without a range check, so "0" stays 0.
void LerInteiro(const QLineEdit* e, qint32& valor) {
  bool ok = false;
  const int n = e->text().trimmed().toInt(&ok);
  valor = ok ? n : 1;
}

void ExibirTamanhoPadrao(QLabel* painel, double largura, double altura) {
  painel->setText(FuncNomeTamanhoPadrao(largura, altura));
  ProcPintarControle(painel, FuncTamanhoPadraoEncontrado(largura, altura) ? CorEstado::Lima : CorEstado::Vermelho);
}

// The single list of measure boxes: PreencherGeral shows them from it, AplicarControles stores
// them from it and MedidaGuardada searches it, so a new box added here is covered in all three. In
// EditMrcCrt the first index is 0 for the Ver fields and 1 for the Hor fields.
std::vector<EditMedida> MedidasPapel(TFormPropriedadesPapel& f) {
  std::vector<EditMedida> m = {
      {f.EditTamanhoPapelX, [](TPropriedadesPapel& p) -> double& { return p.TamanhoPapel.X; }},
      {f.EditTamanhoPapelY, [](TPropriedadesPapel& p) -> double& { return p.TamanhoPapel.Y; }},
      {f.EditMargensPapelX, [](TPropriedadesPapel& p) -> double& { return p.MargensPapel.X; }},
      {f.EditMargensPapelY, [](TPropriedadesPapel& p) -> double& { return p.MargensPapel.Y; }},
      {f.EditTamanhoPerfilX, [](TPropriedadesPapel& p) -> double& { return p.TamanhoPerfil.X; }},
      {f.EditTamanhoPerfilY, [](TPropriedadesPapel& p) -> double& { return p.TamanhoPerfil.Y; }},
      {f.EditMargensPerfilX, [](TPropriedadesPapel& p) -> double& { return p.MargensPerfil.X; }},
      {f.EditMargensPerfilY, [](TPropriedadesPapel& p) -> double& { return p.MargensPerfil.Y; }},
      {f.EditMargemIncHor, [](TPropriedadesPapel& p) -> double& { return p.MargemIncHor; }},
      {f.EditMargemIncVer, [](TPropriedadesPapel& p) -> double& { return p.MargemIncVer; }},
      {f.EditMrcCrt[0][0], [](TPropriedadesPapel& p) -> double& { return p.MrcCrtVerGro; }},
      {f.EditMrcCrt[0][1], [](TPropriedadesPapel& p) -> double& { return p.MrcCrtVerSan; }},
      {f.EditMrcCrt[0][2], [](TPropriedadesPapel& p) -> double& { return p.MrcCrtVerInc; }},
      {f.EditMrcCrt[0][3], [](TPropriedadesPapel& p) -> double& { return p.MrcCrtVerMar; }},
      {f.EditMrcCrt[1][0], [](TPropriedadesPapel& p) -> double& { return p.MrcCrtHorGro; }},
      {f.EditMrcCrt[1][1], [](TPropriedadesPapel& p) -> double& { return p.MrcCrtHorSan; }},
      {f.EditMrcCrt[1][2], [](TPropriedadesPapel& p) -> double& { return p.MrcCrtHorInc; }},
      {f.EditMrcCrt[1][3], [](TPropriedadesPapel& p) -> double& { return p.MrcCrtHorMar; }},
  };
  return m;
}

// The stored fields of one font (face, size, bold, italic, underline,
// strike-out, colour): the page header's (per side) or the break document's.
using CamposFonte = std::tuple<QString&, qint32&, bool&, bool&, bool&, bool&, qint32&>;

// The tuple holds references into the side, not copies, so the side must outlive it and an
// assignment through it changes the project.
CamposFonte FonteCabecalho(TLado& l) {
  return std::tie(l.CabPagFonNom, l.CabPagFonTam, l.CabPagFonNeg, l.CabPagFonIta, l.CabPagFonSub, l.CabPagFonRis,
                  l.CabPagFonCor);
}

CamposFonte FonteSalto() {
  TProjeto& p = Projeto;
  return std::tie(p.SalQbrFonNom, p.SalQbrFonTam, p.SalQbrFonNeg, p.SalQbrFonIta, p.SalQbrFonSub, p.SalQbrFonRis,
                  p.SalQbrFonCor);
}

// A font never set keeps the dialog's own face and size.
FonteTela LerFonte(const CamposFonte& c) {
  const auto& [nome, tamanho, negrito, italico, sublinhado, riscado, cor] = c;
  const FonteTela padrao;
  return {.Nome = nome.trimmed().isEmpty() ? padrao.Nome : nome,
          .Tamanho = tamanho > 0 ? int(tamanho) : padrao.Tamanho,
          .Negrito = negrito,
          .Italico = italico,
          .Sublinhado = sublinhado,
          .Riscado = riscado,
          .Cor = cor};
}

// Passing the tuple by value copies its references; the assignment then writes through them into
// the project's fields, in the order both tuples share. A reordering of CamposFonte must be
// repeated here and in LerFonte.
void GravarFonte(CamposFonte c, const FonteTela& f) {
  c = std::tie(f.Nome, f.Tamanho, f.Negrito, f.Italico, f.Sublinhado, f.Riscado, f.Cor);
}

// The lowest byte is red, the next green and the third blue: 255 gives pure red and 16711680 gives
// pure blue. Bits above the third byte are ignored.
QColor CorWindows(qint32 cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

// The control shows its text in the font, in the font's colour over the
// background given (none: the control's own).
void ProcExibirFonte(QWidget* controle, const FonteTela& f, std::optional<qint32> fundo = std::nullopt) {
  QFont fonte(f.Nome, f.Tamanho);
  fonte.setBold(f.Negrito);
  fonte.setItalic(f.Italico);
  fonte.setUnderline(f.Sublinhado);
  fonte.setStrikeOut(f.Riscado);
  controle->setFont(fonte);
  // Starts from the control's present palette, so colours not set here are kept, including the
  // background when none is given.
  QPalette cores = controle->palette();
  cores.setColor(QPalette::Text, CorWindows(f.Cor));
  if (fundo) cores.setColor(QPalette::Base, CorWindows(*fundo));
  controle->setPalette(cores);
}

using F = TFormPropriedadesPapel;

// The plain fields of the paper, of the print options, of the project and of
// the side shown.
const TabelaVinculos<F, TPropriedadesPapel>& VinculosPapel() {
  // Built once and shared by all instances, since it holds member pointers and not controls. The
  // same table fills and applies, which keeps the two directions in step; a pair such as {member,
  // 1} picks one element of a control array.
  static const TabelaVinculos<F, TPropriedadesPapel> t = {
      {&F::CheckBoxMargensPapelCalcular, &TPropriedadesPapel::MargensPapelCalcular},
      {&F::ComboBoxLadosMarcas, &TPropriedadesPapel::LadosMarcas},
      {&F::CheckBoxMrcCrtImpExt, &TPropriedadesPapel::MrcCrtImpExt},
      {{&F::ComboBoxMrcCrtEst, 0}, &TPropriedadesPapel::MrcCrtVerEst},
      {{&F::ComboBoxMrcCrtEst, 1}, &TPropriedadesPapel::MrcCrtHorEst},
  };
  return t;
}

const TabelaVinculos<F, TImprimir>& VinculosImprimir() {
  // The numbers are positions in CheckBoxImprimir, and PreencherOpcoes enables boxes 0, 1, 5 and 7
  // by the same positions, so renumbering here has to be followed there.
  static const TabelaVinculos<F, TImprimir> t = {
      {&F::ComboBoxImprimirMetodo, &TImprimir::ImprimirMetodo}, {&F::ComboBoxImprimirVirar, &TImprimir::ImprimirVirar},
      {&F::ComboBoxPrefPosMontar, &TImprimir::PrefPosMontar},   {{&F::CheckBoxImprimir, 0}, &TImprimir::MoverDispImp},
      {{&F::CheckBoxImprimir, 1}, &TImprimir::LimparSelecao},   {{&F::CheckBoxImprimir, 2}, &TImprimir::VoltarJanImp},
      {{&F::CheckBoxImprimir, 3}, &TImprimir::SalvarVezes},     {{&F::CheckBoxImprimir, 4}, &TImprimir::SalvarPosicao},
      {{&F::CheckBoxImprimir, 5}, &TImprimir::DigVarImp},       {{&F::CheckBoxImprimir, 6}, &TImprimir::ConfigUnico},
      {{&F::CheckBoxImprimir, 7}, &TImprimir::ImpVerUlt},
  };
  return t;
}

const TabelaVinculos<F, TProjeto>& VinculosProjetoPapel() {
  static const TabelaVinculos<F, TProjeto> t = {{&F::CheckBoxSalQbrImpPri, &TProjeto::SalQbrImpPri}};
  return t;
}

const TabelaVinculos<F, TLado>& VinculosLado() {
  static const TabelaVinculos<F, TLado> t = {
      {&F::ComboBoxOrientacao, &TLado::Orientacao},
      {&F::CheckBoxCabPagImp, &TLado::CabPagImp},
      {&F::EditCabPagTxt, &TLado::CabPagTxt, FormaTexto::Aparado},
      {&F::ComboBoxCabPagRot, &TLado::CabPagRot},
  };
  return t;
}

}  // namespace

void TFormPropriedadesPapel::ProcAtualizarPropriedadesPapel() {
  // With no project open or new, the dialog is left as it is.
  if (!FuncProjetoAbertoOuNovo()) return;
  // Held until the function returns, so it spans all the fill steps below.
  const TravaAplicar trava;
  // Corrections to the project come before the fill, so that the controls show the corrected
  // values.
  ProcNormalizarPapel();
  ProcConferirOpcoesVerso();
  PreencherGeral();
  PreencherOpcoes();
  PreencherMarcas();
  PreencherLado();
  PreencherFontes();
  ButtonVisualizarModelo->setEnabled(FuncProjetoAberto());
  ProcConferirCarreiras();
}

// Fills the paper page and also settles the paper name in the project, so it is not a pure display
// step. Whether the paper is custom then decides which boxes can be edited.
void TFormPropriedadesPapel::PreencherGeral() {
  const QString midia = FuncNomeMidia();
  const bool simples = Projeto.EstiloProjetoForma == 1;
  setWindowTitle(FuncTituloPropriedadesMidia());
  LabelPapelModelo->setText(QStringLiteral("Modelo do Programa (%1 / %2)").arg(midia, FuncNomeForma()));
  PageControlGeral->setTabText(1, midia);
  PageControlPapel->setTabText(7, QStringLiteral("Sal&to de ") + midia);
  // Tabs are addressed by position in both page controls, so inserting or moving a page means
  // revising these numbers.
  PageControlGeral->setTabVisible(0, !simples);
  PageControlGeral->setTabVisible(2, !simples);
  for (int pagina : {5, 4}) PageControlPapel->setTabVisible(pagina, !simples);
  PageControlPapel->setTabVisible(6, !FuncDadosFixos());
  PageControlPapel->setTabVisible(7, !FuncDadosFixos());

  PreencherCombo(ComboBoxPapelModelo, FuncModelosProjeto(Projeto.EstiloProjetoMidia, Projeto.EstiloProjetoForma),
                 Projeto.Papel.Papel);
  // A model the list offers is written back as the list spells it. A model
  // file of another style is not this project's paper and is forgotten. A
  // name with no model file names a custom paper, and the name is the
  // user's own: the list shows "<Não>" but the name stays, so saving never
  // drops it. Applying asks before it goes.
  if (ComboBoxPapelModelo->currentText() != Nao)
    Projeto.Papel.Papel = ComboBoxPapelModelo->currentText();
  else if (!FuncModeloPersonalizado() || FuncTextoVazio(Projeto.Papel.Papel))
    Projeto.Papel.Papel.clear();
  // Coloured by what the list shows, so a custom name kept in the project still counts as "<Não>"
  // here.
  ProcCorOkErroCombo(ComboBoxPapelModelo, ComboBoxPapelModelo->currentText() != Nao);
  // The paper name may have changed just above, so the paper is normalised again before its
  // measures are read and shown.
  ProcNormalizarPapel();

  const TPropriedadesPapel& p = Projeto.Papel;
  const bool personalizado = FuncModeloPersonalizado();
  ButtonModeloPersonalizado->setEnabled(!personalizado);
  // A measure box sits with its up-down in a widget of their own: both go
  // together.
  const auto conjunto = [](QLineEdit* caixa) { return caixa->parentWidget(); };
  for (QWidget* w : std::initializer_list<QWidget*>{ButtonTamPdrPapel, ButtonTamPdrPerfil, CheckBoxMargensPapelCalcular,
                                                    EditCarreirasX, EditCarreirasY, UpDownCarreirasX, UpDownCarreirasY,
                                                    conjunto(EditTamanhoPapelX), conjunto(EditTamanhoPapelY),
                                                    conjunto(EditTamanhoPerfilX), conjunto(EditTamanhoPerfilY)})
    w->setEnabled(personalizado);
  // A second condition over the general one: margins that are to be calculated cannot be typed
  // even on a custom paper.
  conjunto(EditMargensPapelX)->setEnabled(personalizado && !p.MargensPapelCalcular);
  conjunto(EditMargensPapelY)->setEnabled(personalizado && !p.MargensPapelCalcular);
  // The number of columns or rows opens these boxes in stages. On a custom paper with 1 column
  // both horizontal boxes are off, with 2 only EditMargensPerfilX is on, and with 3
  // EditMargemIncHor joins it.
  conjunto(EditMargensPerfilX)->setEnabled(personalizado && p.Carreiras.X > 1);
  conjunto(EditMargensPerfilY)->setEnabled(personalizado && p.Carreiras.Y > 1);
  conjunto(EditMargemIncHor)->setEnabled(personalizado && p.Carreiras.X > 2);
  conjunto(EditMargemIncVer)->setEnabled(personalizado && p.Carreiras.Y > 2);
  // Their captions go with them: a single card has no gaps to give.
  for (QLineEdit* e : {EditMargensPerfilX, EditMargensPerfilY, EditMargemIncHor, EditMargemIncVer}) {
    QWidget* linha = conjunto(e);
    linha->setVisible(!simples);
    // The caption can be found only if the box sits in a form layout; in another layout, or
    // without a parent, just the box itself is hidden or shown.
    if (auto* form = qobject_cast<QFormLayout*>(linha->parentWidget() ? linha->parentWidget()->layout() : nullptr))
      if (QWidget* rotulo = form->labelForField(linha)) rotulo->setVisible(!simples);
  }
  for (TFiguraPapel* figura : ImageGeral) {
    figura->setVisible(!simples);
    figura->update();
  }
  PanelCarreirasImpar->setVisible(FuncCarreirasImpar(p));

  // Comes after both normalisations, so the boxes receive the settled measures and not what the
  // project held on entry.
  for (const EditMedida& m : MedidasPapel(*this)) m.edit->setText(FuncMedidaTexto(m.medida(Projeto.Papel)));
  EditCarreirasX->setText(QString::number(p.Carreiras.X));
  EditCarreirasY->setText(QString::number(p.Carreiras.Y));
  for (const auto& [upDown, valor] : {std::pair{UpDownCarreirasX, p.Carreiras.X}, std::pair{UpDownCarreirasY, p.Carreiras.Y}}) {
    // Setting the value would otherwise raise the up-down's change signal, as if the user had
    // pressed it.
    const QSignalBlocker quieto(upDown);
    upDown->setValue(valor);
  }
  PanelPosicoes->setText(QStringLiteral("%1 %2").arg(FuncPosicoesPorFolha()).arg(FuncNomeMidiaPlural()));
  ExibirTamanhoPadrao(PanelTamPdrPapel, p.TamanhoPapel.X, p.TamanhoPapel.Y);
  ExibirTamanhoPadrao(PanelTamPdrPerfil, p.TamanhoPerfil.X, p.TamanhoPerfil.Y);
}

// Shows the print options and the field choices, then enables each control according to the number
// of sides, the print method and the kind of data.
void TFormPropriedadesPapel::PreencherOpcoes() {
  TImprimir& imp = Projeto.Imprimir;
  const bool doisLados = FuncQuantidadeLados() == 2;
  ProcPreencherControles(this, VinculosImprimir(), imp);
  ProcPreencherControles(this, VinculosProjetoPapel(), Projeto);
  ComboBoxImprimirMetodo->setEnabled(doisLados);
  // Turning needs two sides and a method other than side by side, so a single-sided project has it
  // disabled whatever the method.
  ComboBoxImprimirVirar->setEnabled(doisLados && imp.ImprimirMetodo != MetodoVersoLadoALado);
  ComboBoxPrefPosMontar->setEnabled(FuncFolhaPosicoesMultiplas());
  PreencherCombo(ComboBoxCampoPerfil, ListaCampos(), Projeto.Conexao.CampoPerfil);
  ComboBoxCampoPerfil->setEnabled(!FuncDadosFixos());
  // The project keeps these as separate numbered fields; the pointer arrays let one loop pair
  // field i+1 with combo i. AplicarControles writes them back in the same order.
  QString* saltos[3] = {&Projeto.SaltoPagCpo1, &Projeto.SaltoPagCpo2, &Projeto.SaltoPagCpo3};
  QString* quebras[3] = {&imp.PrefPosQuebra1, &imp.PrefPosQuebra2, &imp.PrefPosQuebra3};
  for (int i = 0; i < 3; ++i) {
    PreencherCombo(ComboBoxSaltoPagCpo[i], ListaCampos(), *saltos[i]);
    PreencherCombo(ComboBoxPrefPosQuebra[i], ListaCampos(), *quebras[i]);
  }
  // Only the first combo of each group is coloured, so an empty second or third choice is not
  // marked as an error.
  ProcCorOkErroCombo(ComboBoxSaltoPagCpo[0], ComboBoxSaltoPagCpo[0]->currentIndex() > 0);
  ProcCorOkErroCombo(ComboBoxPrefPosQuebra[0], ComboBoxPrefPosQuebra[0]->currentIndex() > 0);
  MemoTextoSalto->setPlainText(imp.TextoSalto);
  const bool dados = !FuncDadosFixos();
  CheckBoxImprimir[0]->setEnabled(dados);
  CheckBoxImprimir[1]->setEnabled(dados);
  CheckBoxImprimir[5]->setEnabled(FuncVarPrjDigitarIndividual());
  // All three conditions must hold: method 0, two sides and form 1. The box keeps its value when
  // disabled, since only its enabled state changes here.
  CheckBoxImprimir[7]->setEnabled(imp.ImprimirMetodo == 0 && doisLados && Projeto.EstiloProjetoForma == 1);
}

// Besides filling the mark controls, this decides two separate things: enabling depends on whether
// a side is marked, visibility on the style of each direction.
void TFormPropriedadesPapel::PreencherMarcas() {
  const TPropriedadesPapel& p = Projeto.Papel;
  ProcPreencherControles(this, VinculosPapel(), p);
  // "Verso" and "Frente e Verso" mark a back, which only a front-and-back
  // project has.
  if (auto* itens = qobject_cast<QStandardItemModel*>(ComboBoxLadosMarcas->model())) {
    const bool doisLados = FuncQuantidadeLados() == 2;
    for (int i : {2, 3})
      if (QStandardItem* item = itens->item(i)) item->setEnabled(doisLados);
  }
  // Index 0 is the Ver group and 1 the Hor group, matching the control arrays, so one loop serves
  // both directions.
  const quint8 estilos[2] = {p.MrcCrtVerEst, p.MrcCrtHorEst};
  const qint32 cores[2] = {p.MrcCrtVerCor, p.MrcCrtHorCor};
  constexpr int Clear = 5, Solid = 0;
  // Every mark setting waits for a side to mark ("Não" marks none).
  const bool marcas = p.LadosMarcas != 0;
  CheckBoxMrcCrtImpExt->setEnabled(marcas);
  for (int d = 0; d < 2; ++d) {
    ComboBoxMrcCrtEst[d]->setEnabled(marcas);
    PanelMrcCrtCor[d]->setEnabled(marcas);
    for (QLineEdit* e : EditMrcCrt[d]) e->setEnabled(marcas);
    ProcCorPainel(PanelMrcCrtCor[d], cores[d]);
    // Style 5 hides the colour and all four boxes. Style 0 shows the colour and boxes 0, 1 and 2;
    // a style such as 2 drops box 0. Box 3 also needs MrcCrtImpExt.
    const bool visivel = estilos[d] != Clear;
    PanelMrcCrtCor[d]->setVisible(visivel);
    EditMrcCrt[d][1]->setVisible(visivel);
    EditMrcCrt[d][2]->setVisible(visivel);
    EditMrcCrt[d][0]->setVisible(estilos[d] == Solid);
    EditMrcCrt[d][3]->setVisible(visivel && p.MrcCrtImpExt);
  }
}

// Fills from the current side and corrects that side's header on the way. Sides are numbered from
// 1 and tabs from 0, hence the subtraction.
void TFormPropriedadesPapel::PreencherLado() {
  const int lado = FuncLadoAtual();
  TLado& l = Projeto.Lados[lado];
  for (QTabBar* abas : {TabControlOrientacaoPagina, TabControlCabecalhoPagina}) abas->setCurrentIndex(lado - 1);
  PanelOrientacao->setText(l.Orientacao == 0 ? QStringLiteral("R") : QStringLiteral("P"));
  // Clearing the list loses the selected row, so it is remembered and restored if it still exists:
  // row 5 is not selected again when only 4 positions remain.
  const int anterior = ListBoxPosicoes->currentRow();
  ListBoxPosicoes->clear();
  // The count is limited to MaxPosicoes so that a bad stored value cannot run past the positions,
  // which start at 1.
  for (int i = 1; i <= std::clamp<int>(l.QtdEtiquetas, 0, MaxPosicoes); ++i) {
    // Pads with zeros to 8 characters so the columns line up: a 5-character measure gets three
    // zeros in front, and a longer one than 8 is left whole. The position number is padded to 3
    // digits, 7 becoming 007.
    auto zeros = [](double mm) { return FuncMedidaTexto(mm).rightJustified(8, u'0'); };
    ListBoxPosicoes->addItem(QStringLiteral("%1 - %2 x %3")
                                 .arg(i, 3, 10, QLatin1Char('0'))
                                 .arg(zeros(l.Posicoes[i].X), zeros(l.Posicoes[i].Y)));
  }
  if (anterior >= 0 && anterior < ListBoxPosicoes->count()) ListBoxPosicoes->setCurrentRow(anterior);

  // An empty header text is replaced in the project itself, so the default is stored from here on
  // and not just displayed.
  if (l.CabPagTxt.isEmpty()) l.CabPagTxt = Preferencias.EditCabecalhoPadraoDefine;
  // The header is kept on the sheet: with a width of 210, a stored 250 becomes 210 and -3 becomes
  // 0. The inner maximum keeps the upper limit from falling below 0, which std::clamp does not
  // allow.
  l.CabPagX = std::clamp(l.CabPagX, 0.0, std::max(0.0, Projeto.Papel.TamanhoPapel.X));
  l.CabPagY = std::clamp(l.CabPagY, 0.0, std::max(0.0, Projeto.Papel.TamanhoPapel.Y));
  ProcPreencherControles(this, VinculosLado(), l);
  EditCabPagExemplo->setText(FuncExpandirConteudo(l.CabPagTxt));
  EditCabPagX->setText(FuncMedidaTexto(l.CabPagX));
  EditCabPagY->setText(FuncMedidaTexto(l.CabPagY));
  for (QWidget* w : std::initializer_list<QWidget*>{EditCabPagTxt, EditCabPagExemplo, EditCabPagX, EditCabPagY,
                                                    ComboBoxCabPagRot, ButtonCabPagPdr, ButtonCabPagFon})
    w->setEnabled(l.CabPagImp);
}

// An empty message means there is nothing to report, so the text and the red style are both
// removed; otherwise an old warning would keep its look.
void TFormPropriedadesPapel::ProcConferirCarreiras() {
  const QString msg = FuncConferirCarreiras(Projeto.Papel, FuncNomeMidia());
  StatusBarPapel->setText(msg);
  StatusBarPapel->setStyleSheet(msg.isEmpty() ? QString() : QStringLiteral("color: red; font-weight: bold"));
}

// Returns true only after the controls were stored. The order is gate, confirmation, grid check,
// store, refresh; each refusal returns before the project takes the typed values.
bool TFormPropriedadesPapel::FuncAplicarPropriedadesPapel() {
  if (FuncAplicarNao(true)) return false;
  // The question is raised when the list shows no model while the project still names a paper;
  // with no name stored there is nothing to lose and the apply goes on.
  const QString modelo = ComboBoxPapelModelo->currentText();
  if ((modelo.isEmpty() || modelo == Nao) && !Projeto.Papel.Papel.trimmed().isEmpty() &&
      !FuncConfirmar(FuncMaiusculas(FuncTextoCaption(ButtonModeloPersonalizado->text())) + QStringLiteral(" ?"), 1)) {
    // Declining refills the dialog from the project, so what was typed in the other controls is
    // dropped as well.
    ProcAtualizarJanelas(true);
    ProcAtualizarPropriedadesPapel();
    return false;
  }
  // The grid being applied decides, not the one the project had before.
  qint32 colunas = 1, linhas = 1;
  // Read into locals so that the project keeps its grid if the combination is refused. Both go
  // through LerInteiro, as in AplicarControles, so the check sees the same numbers that would be
  // stored.
  LerInteiro(EditCarreirasX, colunas);
  LerInteiro(EditCarreirasY, linhas);
  const QString recusa =
      FuncRecusaLadoALado(ComboBoxImprimirMetodo->currentIndex(), colunas, linhas, FuncNomeMidiaPlural());
  if (!recusa.isEmpty()) {
    ProcAviso(recusa);
    ProcAtualizarJanelas(true);
    ProcAtualizarPropriedadesPapel();
    return false;
  }
  {
    // Covers the copying and the options check, and ends with this block; the refill further down
    // takes a lock of its own.
    const TravaAplicar trava;
    AplicarControles();
    ProcConferirOpcoesVerso();
  }
  // The grid, the measures and the paper name may all be new, so the paper is normalised before
  // the windows are refreshed from it.
  ProcNormalizarPapel();
  ProcSelecionarLado(FuncLadoAtual());
  ProcAtualizarJanelas(true);
  ProcAtualizarPropriedadesPapel();
  return true;
}

// Copies the dialog into the project without asking or checking; FuncAplicarPropriedadesPapel has
// done that by now. A control missing here would lose its edit, because the refill that follows
// overwrites it with the stored value.
void TFormPropriedadesPapel::AplicarControles() {
  TPropriedadesPapel& p = Projeto.Papel;
  TImprimir& imp = Projeto.Imprimir;
  // Only the side shown has its header and orientation written; another side must be selected
  // before it can be edited.
  TLado& l = Projeto.Lados[FuncLadoAtual()];
  ModeloPapelLido.clear();
  p.Papel = ComboBoxPapelModelo->currentText() == Nao ? QString() : ComboBoxPapelModelo->currentText().trimmed();
  LerInteiro(EditCarreirasX, p.Carreiras.X);
  LerInteiro(EditCarreirasY, p.Carreiras.Y);
  for (const EditMedida& m : MedidasPapel(*this)) {
    // A reference into the paper, so the assignment below stores the measure directly.
    double& valor = m.medida(p);
    valor = FuncLerMedida(m.edit->text(), valor);
  }
  ProcAplicarControles(this, VinculosPapel(), p);
  ProcAplicarControles(this, VinculosImprimir(), imp);
  ProcAplicarControles(this, VinculosProjetoPapel(), Projeto);
  ProcAplicarControles(this, VinculosLado(), l);
  // Kept out of the binding tables because the "<Não>" entry has to become an empty name first.
  Projeto.SaltoPagCpo1 = TextoCampo(ComboBoxSaltoPagCpo[0]);
  Projeto.SaltoPagCpo2 = TextoCampo(ComboBoxSaltoPagCpo[1]);
  Projeto.SaltoPagCpo3 = TextoCampo(ComboBoxSaltoPagCpo[2]);
  imp.PrefPosQuebra1 = TextoCampo(ComboBoxPrefPosQuebra[0]);
  imp.PrefPosQuebra2 = TextoCampo(ComboBoxPrefPosQuebra[1]);
  imp.PrefPosQuebra3 = TextoCampo(ComboBoxPrefPosQuebra[2]);
  imp.TextoSalto = MemoTextoSalto->toPlainText();
  Projeto.Conexao.CampoPerfil = TextoCampo(ComboBoxCampoPerfil);
  l.CabPagX = FuncLerMedida(EditCabPagX->text(), l.CabPagX);
  l.CabPagY = FuncLerMedida(EditCabPagY->text(), l.CabPagY);
  // The panels are the source of the colours here. Code that changes one of these colours in the
  // project must paint its panel before applying, or the old panel colour is written back.
  p.MrcCrtVerCor = FuncCorPainel(PanelMrcCrtCor[0]);
  p.MrcCrtHorCor = FuncCorPainel(PanelMrcCrtCor[1]);
  Projeto.SalQbrCorFun = FuncCorPainel(PanelSalQbrCorFun);
  Projeto.SalQbrFonCor = FuncCorPainel(PanelSalQbrFonCor);
}

// Gives the measure stored in the project for a box, not the text typed in it. The box is
// recognised by its pointer, and one outside the table gives 0.
double TFormPropriedadesPapel::MedidaGuardada(const QLineEdit* caixa) {
  for (const EditMedida& m : MedidasPapel(*this))
    if (m.edit == caixa) return m.medida(Projeto.Papel);
  return 0;
}

// The break colours on their panels and on the break text; the header's
// example in the header's font.
void TFormPropriedadesPapel::PreencherFontes() {
  ProcCorPainel(PanelSalQbrCorFun, Projeto.SalQbrCorFun);
  ProcCorPainel(PanelSalQbrFonCor, Projeto.SalQbrFonCor);
  // The break text takes the project's background colour, while the header example below passes
  // none and keeps its own.
  ProcExibirFonte(MemoTextoSalto, LerFonte(FonteSalto()), Projeto.SalQbrCorFun);
  ProcExibirFonte(EditCabPagExemplo, LerFonte(FonteCabecalho(Projeto.Lados[FuncLadoAtual()])));
}

void TFormPropriedadesPapel::ButtonCabPagFonClick() {
  // The references are bound to the side current at the click, so the chosen font goes to that
  // side. Cancelling returns before anything is written.
  const CamposFonte campos = FonteCabecalho(Projeto.Lados[FuncLadoAtual()]);
  const std::optional<FonteTela> fonte = FuncEscolherFonte(LerFonte(campos), this);
  if (!fonte) return;
  GravarFonte(campos, *fonte);
  ButtonAplicarClick();
}

void TFormPropriedadesPapel::ButtonSalQbrFonNomClick() {
  const std::optional<FonteTela> fonte = FuncEscolherFonte(LerFonte(FonteSalto()), this);
  if (!fonte) return;
  // Written before the apply, which does not collect the face, size or style of the font from any
  // control; the apply then refills the dialog and shows them.
  GravarFonte(FonteSalto(), *fonte);
  // The apply takes the font colour from its panel.
  ProcCorPainel(PanelSalQbrFonCor, fonte->Cor);
  ButtonAplicarClick();
}

void TFormPropriedadesPapel::ButtonTamPdrPapelClick() {
  // The panel and the pair of measures tell the shared chooser which size is meant: here the
  // sheet's, in the next handler the TamanhoPerfil pair.
  ProcEscolherTamanhoPadrao(PanelTamPdrPapel, Projeto.Papel.TamanhoPapel.X, Projeto.Papel.TamanhoPapel.Y);
}

void TFormPropriedadesPapel::ButtonTamPdrPerfilClick() {
  ProcEscolherTamanhoPadrao(PanelTamPdrPerfil, Projeto.Papel.TamanhoPerfil.X, Projeto.Papel.TamanhoPerfil.Y);
}
