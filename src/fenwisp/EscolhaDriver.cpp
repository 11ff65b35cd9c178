/*
 * Asks for one item of a list in a modal dialog and returns its index, or nothing when there is no
 * choice. The unattended check comes before the empty-list check, so an empty question is logged
 * too.
 */
#include "fenwisp/EscolhaDriver.h"

#include <QInputDialog>

#include "platform/Mensagens.h"

namespace fenwisp {

std::optional<int> EscolherItemDriver(QWidget* pai, const QString& titulo, const QStringList& itens, int atual) {
  if (ModoMensagensAutomatico()) {
    RegistrarDialogoCancelado(qEnvironmentVariable("DRAVELT_MENSAGENS"), titulo, itens.join(QStringLiteral(", ")));
    return std::nullopt;
  }
  if (itens.isEmpty()) return std::nullopt;
  QInputDialog dialogo(pai);
  dialogo.setWindowTitle(titulo);
  dialogo.setLabelText(titulo + QLatin1Char(':'));
  dialogo.setOptions(QInputDialog::UseListViewForComboBoxItems);
  dialogo.setComboBoxItems(itens);
  // An index outside the list gives an empty text here instead of failing.
  dialogo.setTextValue(itens.value(atual));
  dialogo.setOkButtonText(QStringLiteral("OK"));
  dialogo.setCancelButtonText(QStringLiteral("Cancelar"));
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog returns text, so equal items give the first one's index.
  const int escolha = int(itens.indexOf(dialogo.textValue()));
  return escolha >= 0 ? std::optional<int>(escolha) : std::nullopt;
}

}  // namespace fenwisp
