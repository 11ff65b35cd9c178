#pragma once
// The card printers whose settings files, in the "Impressoras" folder of the
// installation, hold a given section: the stripe's tracks ("Trilha1"), the
// smart-card commands ("Comandos"). A printer is named after its file,
// without the extension.

#include <QString>
#include <QStringList>

class QComboBox;

// "<Não>" and the printers whose file has the section, by name.
QStringList FuncImpressorasCompativeis(const QString& secao);
// The combo cleared and given that list.
void ProcListarImpressorasCompativeis(QComboBox* combo, const QString& secao);
// The settings file of a printer ("<Impressoras>/<nome>.ini", the name
// looked up in any letter case).
QString FuncArquivoImpressora(const QString& nome);
