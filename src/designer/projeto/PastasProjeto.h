#pragma once
// The automatic rule of the picture folders: a blank folder becomes the
// project folder, and a folder that is the project folder moves to the
// first customary subfolder found inside it or beside it. A folder the user
// set elsewhere is never changed.

#include <QString>
#include <QStringList>

// One folder through the names in order.
QString FuncAssumirPasta(const QString& pasta, const QString& projeto, const QStringList& nomes);
// The project folder as the rule sees it: the last project folder, or the
// examples folder when that one does not exist.
QString FuncPastaProjetoAssumida();
// Both folders of the project, unless it asks not to (NaoAssDir).
void ProcAssumirPastasProjeto();
