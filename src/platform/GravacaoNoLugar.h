#pragma once
// Rewriting a file in place, where its folder takes no new file beside it
// (read-only, the file itself writable), so that a kill at any instant
// leaves either the old text or the new one whole to the reader.
//
// The new text is first written after the old one, as a block that the
// reader honours only once it is complete:
//
//   <old text>[CRLF when it lacked a line end]
//   ;<<gravacao-no-lugar>>CRLF
//   <blanks, so the block's text starts no earlier than the new text ends>
//   <new text>
//   CRLF;<<gravacao-no-lugar N SHA1>>CRLF
//
// where N is the new text's length in bytes and SHA1 its digest in hex.
// Then the new text is written over the start of the file and the file is
// cut to its length. Reading (FuncTextoGravadoNoLugar):
// - a file that ends with a complete block whose digest matches reads as the
//   block's text (the start of the file may be half rewritten by then);
// - otherwise a block that was being written is cut off with everything
//   after it: the file reads as the text before it (a block of an earlier
//   rewrite that was killed may end that text, and is read the same way);
// - a file with no block reads as it is.
// The block's lines are comments to a reader that knows nothing of them.

#include <QByteArray>
#include <QString>

// The block written after an old text of tamanhoAntigo bytes (whose last byte
// is a line end when terminaEmQuebra) for the new text.
QByteArray FuncBlocoNoLugar(qint64 tamanhoAntigo, bool terminaEmQuebra, const QByteArray& novo);

// What a reader takes from a file's bytes (see above).
QByteArray FuncTextoGravadoNoLugar(const QByteArray& dados);

// Rewrites the regular file in place as above: room for the block is taken
// first (a full disk fails before anything is written), each step is flushed
// to the disk before the next. The kill points "no-lugar-anotado" (the block
// whole after the old text) and "no-lugar-gravado" (the new text over the
// start, before the cut) stop the program there for the tests. False with
// the system's reason.
bool FuncGravarNoLugar(const QString& caminho, const QByteArray& novo, QString& motivo);
