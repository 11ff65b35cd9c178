#pragma once
// Rewrites a data spool into the work file that goes to the printer: every
// page start becomes the page start followed by the call of a macro (macro 1
// on every page, or 1, 2, 1, 2 ... in duplex). The spool is read in blocks
// of 64 KiB whose last 32 bytes are read again with the next block, so a page
// start that crosses a block's end is seen whole, once.

#include <QString>

#include <functional>

class QIODevice;

constexpr qint64 TamanhoBlocoSpool = 65536;
constexpr qint64 SobraBlocoSpool = 32;

struct TConversaoSpool {
  qint64 Paginas = 0;
  bool Cancelada = false;
  QString Erro;  // a failed read or write, with the system's text; empty on success
};

// Reads dados from its start and writes trabalho. After each block,
// continuar gets the read position and the pages so far and answers whether
// to go on; a no stops the conversion as cancelled.
TConversaoSpool FuncConverterSpoolPcl(QIODevice& dados, QIODevice& trabalho, bool duplex,
                                      const std::function<bool(qint64 posicao, qint64 paginas)>& continuar);
