#pragma once
// State that the system-information window shows and every part of the
// program reads: the open project's file and the last project folder. The
// window's edit boxes display these values; the engine owns them, so it runs
// without windows.

#include <QString>

struct TInformacoesSistema {
  QString EditArqProjeto;  // the open project's file; empty when none is open
  QString EditDirProjeto;  // the folder of the last project
};

extern TInformacoesSistema InformacoesSistema;

// Folder, and file name without folder, of the open project's path.
QString FuncPastaArquivoProjeto();
QString FuncNomeArquivoProjeto();
