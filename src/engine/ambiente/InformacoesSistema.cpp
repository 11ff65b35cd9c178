/*
 * Holds the shared system information and derives the current project's folder and file name from
 * its stored path.
 */
#include "engine/ambiente/InformacoesSistema.h"

#include <QFileInfo>

TInformacoesSistema InformacoesSistema;

// A blank path gives an empty folder, which callers can test; a relative one is resolved against
// the working folder.
QString FuncPastaArquivoProjeto() {
  const QString arq = InformacoesSistema.EditArqProjeto.trimmed();
  return arq.isEmpty() ? QString() : QFileInfo(arq).absolutePath();
}

QString FuncNomeArquivoProjeto() { return QFileInfo(InformacoesSistema.EditArqProjeto.trimmed()).fileName(); }
