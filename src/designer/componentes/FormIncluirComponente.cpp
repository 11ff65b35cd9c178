/*
 * Runs the modal dialog that asks which component to add and turns its widgets into a
 * TPedidoInclusao. The radios, the two lists and the copy count lead to RadioGroupSelTpoIncClick,
 * which remembers the kind, selects the origin in the project and repaints the boxes. OK reaches
 * accept, which closes only when FuncAceitar passes what Pedido reads from the widgets. List
 * positions count from 0 while components and copies count from 1, so the conversions add or take
 * off one.
 */
#include "designer/componentes/FormIncluirComponente.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "designer/comum/BotoesOkCancelar.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/ListaComponentes.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/componentes/ReferenciasComponente.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "platform_ui/MensagensJanela.h"

namespace {
// One radio button: the kind it stands for and its UTF-8 caption, where "&" before the digit makes
// Alt plus that digit its shortcut.
struct TipoInclusao {
  quint8 tipo;
  const char* legenda;
};
// The row order is the radio order: FuncTipoDoIndice, IndiceTipo and IndiceLembrado share these
// positions, so moving a row moves it for all three.
const TipoInclusao TiposInclusao[] = {
    {TipoComponenteTexto, "&1  Texto"},         {TipoComponenteImagem, "&2  Imagem"},
    {TipoComponenteDesenho, "&3  Desenho"},     {TipoComponenteRegiao, "&4  Região"},
    {TipoComponenteGrupo, "&5  Grupo"},         {TipoComponenteCodigoBarras, "&6  Código de Barras"},
    {TipoComponenteTarjaMagnetica, "&7  Tarja Magnética"},
};
constexpr int QtdTipos = int(std::size(TiposInclusao));

// The kind chosen last in this run of the program.
int IndiceLembrado = 0;

// What a window manager's title bar takes beside the caption: the window's
// icon, its three buttons and the margins.
constexpr int LarguraBotoesTitulo = 140;

}  // namespace

// An index out of range is clamped, not refused: -1 gives the first kind and 7 the last, at
// position 6.
quint8 TFormIncluirComponente::FuncTipoDoIndice(int indice) {
  return TiposInclusao[std::clamp(indice, 0, QtdTipos - 1)].tipo;
}

TFormIncluirComponente::TFormIncluirComponente(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormIncluirComponente"));
  const int lado = FuncLadoAtual();
  setWindowTitle(QStringLiteral("Incluir Componente - ") + FuncNomeLado(lado));
  auto* coluna = new QVBoxLayout(this);
  auto* campos = new QFormLayout;
  ComboBoxCpoDadLnk = new QComboBox(this);
  ComboBoxCpoDadLnk->setObjectName(QStringLiteral("ComboBoxCpoDadLnk"));
  QStringList nomes;
  // Fields count from 1. With fixed data no name is added, so the box ends with one entry and
  // stays disabled.
  if (!FuncDadosFixos())
    for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i) nomes << Projeto.Campos[i].Nome;
  // Sorting breaks the link between position and field number, so Pedido answers with the field's
  // name.
  nomes.sort(Qt::CaseInsensitive);
  // Added ahead of the sorted names to hold index 0, which Pedido and the colours read as no
  // field.
  ComboBoxCpoDadLnk->addItem(FuncTextoNao());
  ComboBoxCpoDadLnk->addItems(nomes);
  ComboBoxCpoDadLnk->setEnabled(!FuncDadosFixos() && ComboBoxCpoDadLnk->count() > 1);
  campos->addRow(QStringLiteral("Campo de &Dados"), ComboBoxCpoDadLnk);
  ComboBoxComPaiLnk = new QComboBox(this);
  ComboBoxComPaiLnk->setObjectName(QStringLiteral("ComboBoxComPaiLnk"));
  // Component n lands at index n - 1, so the origin is read back as index + 1.
  for (int n = 1; n <= FuncComponenteFinal(lado); ++n) ComboBoxComPaiLnk->addItem(Projeto.Lados[lado].Componentes[n].Nome);
  ComboBoxComPaiLnk->setCurrentIndex(std::max(0, FuncComponenteAtual() - 1));
  ComboBoxComPaiLnk->setEnabled(ComboBoxComPaiLnk->count() > 1);
  campos->addRow(QStringLiteral("Origem do &X e Y"), ComboBoxComPaiLnk);
  coluna->addLayout(campos);

  auto* grupo = new QGroupBox(this);
  grupo->setObjectName(QStringLiteral("RadioGroupSelTpoInc"));
  auto* radios = new QVBoxLayout(grupo);
  for (const TipoInclusao& t : TiposInclusao) {
    auto* radio = new QRadioButton(QString::fromUtf8(t.legenda), grupo);
    radios->addWidget(radio);
    RadioGroupSelTpoInc << radio;
    // A change of kind toggles two radios, one off and one on; acting only on the one turned on
    // runs the update once.
    connect(radio, &QRadioButton::toggled, this, [this](bool ligado) {
      if (ligado) RadioGroupSelTpoIncClick();
    });
  }
  coluna->addWidget(grupo);

  auto* vezes = new QFormLayout;
  ComboBoxQtdVezInc = new QComboBox(this);
  ComboBoxQtdVezInc->setObjectName(QStringLiteral("ComboBoxQtdVezInc"));
  for (int i = 1; i <= 99; ++i) ComboBoxQtdVezInc->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
  UpDownQtdVezInc = new QSpinBox(this);
  UpDownQtdVezInc->setObjectName(QStringLiteral("UpDownQtdVezInc"));
  UpDownQtdVezInc->setRange(1, 99);
  vezes->addRow(QStringLiteral("&Vezes"), ComboBoxQtdVezInc);
  vezes->addRow(QString(), UpDownQtdVezInc);
  coluna->addLayout(vezes);
  // Connected after the lists are filled and the controls exist, because the handler uses both
  // lists, the count and the spin box.
  connect(ComboBoxQtdVezInc, &QComboBox::currentIndexChanged, this, [this] { RadioGroupSelTpoIncClick(); });
  // Spin box 5 sets index 4, shown as "05"; the list, not the spin box, is what Pedido reads.
  connect(UpDownQtdVezInc, &QSpinBox::valueChanged, this, [this](int v) { ComboBoxQtdVezInc->setCurrentIndex(v - 1); });
  connect(ComboBoxCpoDadLnk, &QComboBox::currentIndexChanged, this, [this] { RadioGroupSelTpoIncClick(); });
  connect(ComboBoxComPaiLnk, &QComboBox::currentIndexChanged, this, [this] { RadioGroupSelTpoIncClick(); });

  ProcIncluirBotoesOkCancelar(this, coluna);
  // Its controls are narrower than its caption: the window is made wide
  // enough for the window manager's title bar to show the caption whole
  // beside its icon and buttons, instead of cutting it in the middle.
  QFont titulo = font();
  titulo.setBold(true);
  setMinimumWidth(QFontMetrics(titulo).horizontalAdvance(windowTitle()) + LarguraBotoesTitulo);
  RadioGroupSelTpoInc[std::clamp(IndiceLembrado, 0, QtdTipos - 1)]->setChecked(true);
  RadioGroupSelTpoIncClick();
}

int TFormIncluirComponente::IndiceTipo() const {
  for (int i = 0; i < RadioGroupSelTpoInc.size(); ++i)
    if (RadioGroupSelTpoInc[i]->isChecked()) return i;
  return 0;
}

void TFormIncluirComponente::RadioGroupSelTpoIncClick() {
  // Stored at each change, not at OK, so a cancelled dialog also leaves its kind for the next one.
  IndiceLembrado = IndiceTipo();
  ProcPintarControle(ComboBoxComPaiLnk, ComboBoxComPaiLnk->currentIndex() == 0 ? CorEstado::Lima : CorEstado::Vermelho);
  const int origem = ComboBoxComPaiLnk->currentIndex() + 1;
  // The origin is selected in the project as soon as it is chosen; Cancel does not select the
  // former one again.
  if (origem != FuncComponenteAtual()) ProcSelecionarComponente(origem, true);
  const bool dados = Projeto.EstiloProjetoDados != 0 && FuncComponenteVinculaDados(FuncTipoDoIndice(IndiceTipo()));
  ComboBoxCpoDadLnk->setEnabled(dados && ComboBoxCpoDadLnk->count() > 1);
  ProcPintarControle(ComboBoxCpoDadLnk, FuncDadosFixos()                      ? CorEstado::FaceBotao
                                        : ComboBoxCpoDadLnk->currentIndex() > 0 ? CorEstado::Lima
                                                                                : CorEstado::Vermelho);
  // Keeps valueChanged quiet while the spin box follows the list, so the update does not come back
  // through the list.
  const QSignalBlocker quieto(UpDownQtdVezInc);
  UpDownQtdVezInc->setValue(ComboBoxQtdVezInc->currentIndex() + 1);
  ProcPintarControle(ComboBoxQtdVezInc, ComboBoxQtdVezInc->currentIndex() == 0 ? CorEstado::Lima : CorEstado::Vermelho);
}

TPedidoInclusao TFormIncluirComponente::Pedido() const {
  TPedidoInclusao p;
  p.Tipo = FuncTipoDoIndice(IndiceTipo());
  p.Origem = ComboBoxComPaiLnk->currentIndex() + 1;
  // Disabling the box leaves its index in place, so the enabled test drops a field picked before
  // changing to a kind that takes no data.
  p.Campo = ComboBoxCpoDadLnk->isEnabled() && ComboBoxCpoDadLnk->currentIndex() > 0 ? ComboBoxCpoDadLnk->currentText()
                                                                                      : QString();
  p.Copias = ComboBoxQtdVezInc->currentIndex() + 1;
  return p;
}

bool TFormIncluirComponente::FuncAceitar() {
  const TPedidoInclusao p = Pedido();
  const int vagas = FuncVagasComponentes();
  // With room for 3, a request for 5 copies warns with both numbers and is refused before the
  // stripe rules are looked at.
  if (p.Copias > vagas) {
    ProcAviso(QStringLiteral("INFORME VEZES ATÉ \"%1\" ! (%2)").arg(vagas).arg(p.Copias));
    return false;
  }
  if (p.Tipo == TipoComponenteTarjaMagnetica) {
    if (FuncProjetoTemTarja()) {
      ProcAviso(QStringLiteral("TARJA MAGNÉTICA JÁ INCLUÍDA !"));
      return false;
    }
    if (p.Copias > 1) {
      ProcAviso(QStringLiteral("TARJA MAGNÉTICA INFORME VEZES \"1\" !"));
      return false;
    }
  }
  if (p.Copias == 1) return true;
  // Upper-cased after the kind's name is filled in, so the name is raised too.
  return FuncConfirmar(
      FuncMaiusculas(QStringLiteral("INCLUIR \"%1\" %2 VEZES ?").arg(FuncNomeTipoComponente(p.Tipo)).arg(p.Copias)), 1);
}

// OK is connected to QDialog::accept, which is virtual, so the click arrives here; a refusal
// returns without closing.
void TFormIncluirComponente::accept() {
  if (FuncAceitar()) QDialog::accept();
}

void TFormIncluirComponente::keyPressEvent(QKeyEvent* evento) {
  // The modifiers must be exactly Alt; with Shift or Ctrl added the key goes to QDialog.
  if (evento->modifiers() != Qt::AltModifier) return QDialog::keyPressEvent(evento);
  const int tipo = IndiceTipo(), vezes = ComboBoxQtdVezInc->currentIndex();
  switch (evento->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // No wrap-around: Up on the first kind gives -1 and beeps. The focus goes to the checked
      // radio either way.
      const int novo = tipo + (evento->key() == Qt::Key_Down ? 1 : -1);
      if (novo < 0 || novo >= QtdTipos) QApplication::beep();
      else RadioGroupSelTpoInc[novo]->setChecked(true);
      RadioGroupSelTpoInc[IndiceTipo()]->setFocus();
      return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int novo = vezes + (evento->key() == Qt::Key_Right ? 1 : -1);
      // Indexes 0 to 98 stand for 1 to 99 copies.
      if (novo < 0 || novo >= 99) QApplication::beep();
      else ComboBoxQtdVezInc->setCurrentIndex(novo);
      UpDownQtdVezInc->setFocus();
      return;
    }
    default: QDialog::keyPressEvent(evento);
  }
}

TPedidoInclusao FuncPedirInclusao() {
  TFormIncluirComponente dialogo(FuncJanelaUsuario());
  if (dialogo.exec() != QDialog::Accepted) return {};
  return dialogo.Pedido();
}
