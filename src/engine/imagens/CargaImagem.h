#pragma once
// Loading the picture of an image component: the file the picture search
// found, or the placeholder picture that says why there is none (an empty
// name, a name still holding a data reference, a name no file may have, a
// missing or an unreadable file). Drawing always goes on; at most one
// notice of each text is shown until the project's notices are cleared.

#include <QSize>
#include <QString>

#include "engine/imagens/Bitmap.h"

// What the notice about a missing picture depends on beyond the project:
// the windows and the print run above the engine keep it up to date.
struct TSituacaoImagens {
  bool CaminhosPastasAposAbrir = false;   // the folder-paths step after an opening is running
  bool DialogoComponenteVisivel = false;  // the component properties dialog is shown
  bool ImprimindoPagina = false;          // the print run is drawing a document
  bool ListaRegistrosComEntradas = false; // the record list holds records
};
extern TSituacaoImagens SituacaoImagens;

// Loads the picture, or its placeholder, into the bitmap through the cache
// (alvo as in ProcCarregarImagemCache) and returns the path loaded. A file
// that cannot be read is told once ("FALHA IMAGEM !") and replaced by
// "VQ_DANIF.BMP"; when that placeholder cannot be read either, its
// ErroImagem reaches the caller.
QString FuncForcarImagem(TBitmap& bitmap, const QString& caminho, QSize alvo = {});

// The placeholder path for a name that cannot be a picture file, else the
// path itself (trimmed): the checks of FuncForcarImagem before it reads.
QString FuncImagemParaCarregar(const QString& caminho);
