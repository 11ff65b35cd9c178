#pragma once
// Rewriting a file in place, where its folder takes no new file beside it
// (read-only, the file itself writable), so that a kill at any instant
// leaves either the old text or the new one whole to the reader, and the
// old one whole to any other INI reader until the new one is over it.
//
// The new text is first written after the old one, as a block made only of
// comment lines, which the reader honours only once it is complete:
//
//   <old text>[CRLF when it lacked a line end]
//   ;<<gravacao-no-lugar>>CRLF
//   <comment lines of blanks, so the block's text starts past where the
//    new text and a line end would end>
//   <the new text, each of its lines after "; ">[CRLF when it lacked one]
//   ;<<gravacao-no-lugar N E SHA1>>CRLF
//
// where N is the new text's length in bytes, E the length of its commented
// lines and SHA1 the new text's digest in hex. A line ends at CRLF, LF or
// a lone CR (as the INI reader splits them), so whichever of these another
// reader takes, every line of the block starts with ';'. Then the head is
// written over the start of the file: the new text followed by blank or
// comment lines up to the block's text (another reader then sees the new
// text alone), and the file is cut to the new text's length. Reading
// (FuncTextoGravadoNoLugar), in one pass over the file:
// - a file that ends with a complete block whose text checks (every line
//   commented, N and E agree, the digest matches, the text is not empty and
//   starts no earlier than the writer puts it) reads as that text;
// - otherwise the last block that was being written is cut off with
//   everything after it, and the text before it is read the same way (a
//   block of an earlier rewrite that was killed may end it);
// - a file with no block reads as it is.
// An empty new text is written by cutting the file alone, so a block of an
// empty text is none the writer makes and is never honoured.

#include <QByteArray>
#include <QString>

// The two writes of a rewrite over an old text of tamanhoAntigo bytes (whose
// last byte is a line end when terminaEmQuebra): the block after the old
// text, then the head over the start of the file. novo is not empty.
struct TEtapasNoLugar {
  QByteArray bloco;
  QByteArray cabeca;
};
TEtapasNoLugar FuncEtapasNoLugar(qint64 tamanhoAntigo, bool terminaEmQuebra, const QByteArray& novo);

// What a reader takes from a file's bytes (see above).
QByteArray FuncTextoGravadoNoLugar(const QByteArray& dados);

// Rewrites the regular file in place as above: room for the block is taken
// first (a full disk fails before anything is written), each step is flushed
// to the disk before the next. The kill points "no-lugar-anotado" (the block
// whole after the old text) and "no-lugar-gravado" (the head written, before
// the cut) stop the program there for the tests. The file's lock (flock) is
// taken meanwhile when nobody holds it. False with the system's reason.
bool FuncGravarNoLugar(const QString& caminho, const QByteArray& novo, QString& motivo);

// A file a rewrite in place left mid-way (its bytes dados, as just read, are
// not texto, the text they read as, FuncTextoGravadoNoLugar of dados) is
// rewritten as its text, in place, under the file's lock (flock, asked
// without waiting): a lock held elsewhere is a save in progress, which
// writes the file whole itself, and a file that changed since dados were
// read is left to whoever changed it. True when the file was rewritten.
bool FuncRefazerGravacaoInterrompida(const QString& caminho, const QByteArray& dados, const QByteArray& texto);
