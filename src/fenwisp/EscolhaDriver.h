#pragma once
// The driver dialogs' question (frame size, input) as a list to choose from.
// In an unattended run nobody can answer: the dialog is cancelled and written
// to the DRAVELT_MENSAGENS log.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace fenwisp {

std::optional<int> EscolherItemDriver(QWidget* pai, const QString& titulo, const QStringList& itens, int atual);

}  // namespace fenwisp
