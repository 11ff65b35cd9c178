#pragma once
// The print-control file on disk: text lines ended by CR LF, the control
// field's name upper-cased on line 1, then one record key per line, sorted
// without regard to case, no two equal. Windows-1252 unless a key needs a
// character it lacks (then UTF-8 with a byte-order mark); read as UTF-8 when
// valid, else Windows-1252.
//
// Several instances may print the same project at once, each saving its own
// marks. A save therefore never writes its list over the file: under an
// exclusive lock (flock) it reads the file as it is now, adds the keys this
// instance marked and takes out those it unmarked since its last load or
// save, and replaces the file with the result (a temporary file renamed over
// it, so a reader sees the old file or the new one, whole). A folder that
// takes no new file (read-only, while the control file itself is writable)
// has the file rewritten in place instead, still under the lock, which the
// readers take as well. A file that cannot be read whole is never written;
// every failure gives the system's own reason.

#include <QString>
#include <QStringList>

// What this instance changed in the list since it last loaded or saved it.
struct TAlteracoesControle {
  QStringList Marcados;     // keys added
  QStringList Desmarcados;  // entries removed, as they were written
  bool Vazio() const { return Marcados.isEmpty() && Desmarcados.isEmpty(); }
};

// The file's lines without their line ends, blank lines left out; false
// with the system's message when it cannot be read whole.
bool FuncLerArquivoControle(const QString& caminho, QStringList& linhas, QString& erro);

// The saving rule for a list: entries equal to the control field's name
// (case ignored) removed, sorted, equal entries dropped, and the name
// upper-cased put first.
void ProcNormalizarListaControle(QStringList& entradas, const QString& campo);

// Saves the changes into the file as described above; resultado gets the
// list as written (the header first). False with the reason, and the file
// untouched, when it could not be read or written.
bool FuncGravarArquivoControle(const QString& caminho, const QString& campo, const TAlteracoesControle& alteracoes,
                               QStringList& resultado, QString& erro);

// True while another instance holds the file's lock (a save in progress).
bool FuncControleTravadoPorOutraTarefa(const QString& caminho);
