/*
 * Lists the video drivers found and stores the slot of the chosen one in the preferences. The
 * constructor fills the list and slots_ in step, so that a row can be turned back into its slot
 * number. FuncSelecionarDirectX shows the dialog and writes the preference only after a valid
 * choice.
 */
#include "designer/captura/FormSelecionarDirectX.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/DialogoModal.h"
#include "designer/comum/ControlesDialogo.h"
#include "engine/ambiente/Preferencias.h"

TFormSelecionarDirectX::TFormSelecionarDirectX(QWidget* pai, std::shared_ptr<const CatalogoVideo> catalogo)
    : QDialog(pai) {
  setObjectName(QStringLiteral("FormSelecionarDirectX"));
  setWindowTitle(QStringLiteral("Selecionar DirectX"));
  auto* coluna = new QVBoxLayout(this);
  ListBoxDirectX = new QListWidget(this);
  ButtonSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
  ButtonSelecionar->setDefault(true);
  coluna->addWidget(ListBoxDirectX, 1);
  coluna->addWidget(ButtonSelecionar, 0, Qt::AlignRight);
  setFixedSize(420, 240);  // a small list, centred
  ProcRestaurarPosicaoJanela(this);

  const std::shared_ptr<const CatalogoVideo> drivers =
      catalogo ? std::move(catalogo) : std::shared_ptr<const CatalogoVideo>(CriarCatalogoVideo());
  for (int slot = 0; slot < CatalogoVideo::Slots; ++slot) {
    const std::optional<DriverVideo> d = drivers->Driver(slot);
    // Empty slots are skipped, so row and slot can differ: with slots 0 and 2 occupied, row 1
    // stands for slot 2.
    if (!d) continue;
    slots_ << slot;
    ListBoxDirectX->addItem(QStringLiteral("%1 : %2").arg(slot).arg(d->descricao));
  }
  // When the preferred slot is not in the list indexOf gives -1, and the first row is selected.
  ListBoxDirectX->setCurrentRow(std::max<int>(0, int(slots_.indexOf(Preferencias.DirectXIndex))));
  ListBoxDirectX->setEnabled(!slots_.isEmpty());
  ButtonSelecionar->setEnabled(!slots_.isEmpty());
  connect(ButtonSelecionar, &QPushButton::clicked, this, &QDialog::accept);
  connect(ListBoxDirectX, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

TFormSelecionarDirectX::~TFormSelecionarDirectX() {
  ProcDesligarControlesJanela(this);
  ProcGravarPosicaoJanela(this);
}

// No current row is -1, which lies outside slots_ and yields the default -1.
int TFormSelecionarDirectX::SlotEscolhido() const { return slots_.value(ListBoxDirectX->currentRow(), -1); }

bool FuncSelecionarDirectX(std::shared_ptr<const CatalogoVideo> catalogo, QString* escolhido) {
  TFormSelecionarDirectX janela(nullptr, std::move(catalogo));
  // An accepted dialog without a slot counts as no choice, so -1 never reaches the preferences.
  if (FuncExecutarDialogo(janela, true) != QDialog::Accepted || janela.SlotEscolhido() < 0) return false;
  Preferencias.DirectXIndex = janela.SlotEscolhido();
  if (escolhido && janela.ListBoxDirectX->currentItem()) *escolhido = janela.ListBoxDirectX->currentItem()->text();
  return true;
}
