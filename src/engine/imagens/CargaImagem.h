#pragma once
// Loading the picture of an image component: the file the picture search
// found, or the placeholder picture that says why there is none (an empty
// name, a name still holding a data reference, a name no file may have, a
// missing or an unreadable file). Drawing always goes on; at most one
// notice of each text is shown until the project's notices are cleared.
//
// Pictures: (engine/imagens/, its own library dravelt_engine_imagens). JPEG
// files are read and written with libjpeg-turbo through its libjpeg 6 API;
// libjpeg's fatal errors jump back out of the library and become a message,
// and a file that ends before its picture does counts as damaged, so a bad
// photo shows the placeholder "VQ_DANIF.BMP" and the run goes on. A photo
// painted much smaller than its file is decoded reduced by 2, 4 or 8 (the
// largest reduction that still covers the frame), from the first drawing on:
// before the picture is known, the frame is what the component's size rules
// give without it, else the card's size; the bitmap keeps the file's own size
// as its natural size. Limits (engine/imagens/LimitesImagem.h): a header that
// claims more than 2^28 pixels is refused before anything is allocated, a JPEG
// is never decoded to more than 2^26 pixels (reduced further when needed), a
// BMP or PNG beyond that is refused, libjpeg's whole-picture buffers are held
// to 1 GB, and JPEG data that end before the picture's rows do count as
// damaged; each refusal shows the damaged-picture placeholder with its reason.
// BMP and PNG go through Qt's readers, a BMP shorter than its header says
// being damaged. The five-slot cache matches the exact path, modification time
// and size (the shown key is the upper-cased path and time), and hands out the
// same QImage, so a PDF holds a repeated photo once; turned, mirrored and
// transparent versions are kept for the few pictures in use for the same
// reason. The five placeholder pictures are drawn by scripts/imagens-padrao/
// (target dravelt_imagens_padrao) and kept in data/Programas/. While a print
// run draws, the photos of the next few records (twice the workers, at most 16
// records) are decoded ahead on worker threads
// (engine/imagens/DecodificacaoAdiante.h, a QThreadPool of the machine's cores
// but one; production/impressao/ImagensAdiante.h): the run makes each record
// ahead current, expands the picture contents and runs the picture search on
// the GUI thread, by the routines the drawing uses, and only reading and
// decoding the file (libjpeg, Qt's readers, QImage, never QPixmap) goes to a
// worker. On a miss the cache takes the decoded picture, or the error the file
// gave, instead of reading the file, only when it is what reading the file
// there and then would give: the same path, time and size (checked again after
// the worker read it) and the reduction the drawing needs; anything else is
// read on the spot, so the pages never depend on the workers, and errors are
// raised where the drawing reads, in its order. The drawing also takes the
// search's answer found ahead (engine/imagens/RastreiosAdiante.h), once, so
// looking ahead costs no second search. What is decoded ahead holds at most 64
// MB of files and pixels, reserved from the picture's header before anything
// is allocated. Looking ahead is skipped where it could change anything:
// copies of one record, picture contents with a text call, project variables
// set up from a text call at every record; boxes are held back while looking
// ahead, and one that would have been shown puts back the notices and answers
// it touched and stops the look-ahead for the run.
// DRAVELT_SEM_DECODIFICACAO_ADIANTE=1 switches it off (the tests compare the
// pages both ways). The picture search itself lives in
// engine/imagens/RastreioImagem.h, below the edit functions, because edit
// function 46 uses it; the pictures stand on no edit function (the search for
// names with leading zeros drops the zeros itself). Raster operations that
// need the background are drawn by QPainter's raster operations. A device
// without them (PDF, CUPS printers) would draw them as a plain copy, so there
// the side painter keeps the copies it has painted in the drawing and, for a
// bitmap with such an operation, draws them again into a picture of the
// bitmap's rectangle at the device's resolution, applies the bitmap onto it
// with its operation and puts that picture on the page, losslessly, in the
// component's clip (engine/pintura/FundoComponente.h); components with other
// operations are drawn as they are.

#include <QSize>
#include <QString>

#include "engine/imagens/Bitmap.h"

// What the notice about a missing picture depends on beyond the project:
// the windows above the engine keep it up to date. Whether the print run
// draws a document is the run's to answer (FuncImprimindoPagina,
// engine/comum/EstadoExecucao.h).
struct TSituacaoImagens {
  bool CaminhosPastasAposAbrir = false;   // the folder-paths step after an opening is running
  bool DialogoComponenteVisivel = false;  // the component properties dialog is shown
  bool ListaRegistrosComEntradas = false; // the record list holds records
};
extern TSituacaoImagens SituacaoImagens;

// Loads the picture, or its placeholder, into the bitmap through the cache
// (alvo as in ProcCarregarImagemCache) and returns the path loaded. A file
// that cannot be read is told once ("FALHA IMAGEM !") and replaced by
// "VQ_DANIF.BMP"; when that placeholder cannot be read either, its
// ErroImagem reaches the caller. adiarPixels as in TCacheImagens::Carregar.
QString FuncForcarImagem(TBitmap& bitmap, const QString& caminho, QSize alvo = {}, bool adiarPixels = false);

// The placeholder path for a name that cannot be a picture file, else the
// path itself (trimmed): the checks of FuncForcarImagem before it reads.
QString FuncImagemParaCarregar(const QString& caminho);
