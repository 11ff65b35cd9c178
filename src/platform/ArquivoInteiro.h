#pragma once
// A file written whole or not at all, for output that takes a while to make
// (a PDF job of thousands of pages): the bytes go to a file of no name in
// the target's folder (O_TMPFILE; a hidden temporary name where the file
// system has no such files), and the target's name appears only when
// Entregar has written and synced everything. Every write is checked: the
// first failure is kept with the system's own reason (errno's text) and
// every later write fails, so a full disk is never taken for a finished
// file. Dropped before Entregar, or after a failure, nothing is left under
// the target's name (and, with O_TMPFILE, nothing at all, even when the
// program is killed; a hidden name a killed job left goes when the next
// file for that target is opened, or when the load that looks for the job's
// file finds it there, FuncArquivoEntregue).
//
// The finished file never replaces another one: it is put in place by
// linkat (or renameat2 with RENAME_NOREPLACE), which fail when the name is
// taken, and then the next name is asked of Seguinte and tried, so two
// instances writing into one folder at once keep each other's files. The
// one exception is a named output file (Substituir): it replaces the file
// that held its name when it was opened, one left by an earlier run, but
// not one that another instance put there meanwhile, nor the named output
// of an instance still running, which keeps it locked (flock) while it
// lives. The replacement trades places with the old file (RENAME_EXCHANGE)
// and trades back when what it displaced was not that file. The folder is
// synced last, so a delivered file is still there after a power cut; a
// folder that cannot be opened for that (a drop box: written, not read)
// has its file system synced instead, and when that fails too the file is
// delivered all the same, with Aviso() saying so.
//
// A named output follows a symbolic link to the file it names: that file
// is the one replaced (or made, when the link leads nowhere yet), in the
// folder the link points into, and the link stays. Only a regular file is
// ever replaced: a device or a FIFO under the name (the links followed) is
// opened and written as it is, the bytes going out as they are written, so
// nothing is taken back when the job fails halfway, nor synced where the
// device keeps nothing to sync; a folder is refused (EISDIR). A pipe whose
// reader has gone fails the write (EPIPE) instead of ending the program.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <sys/types.h>

#include <functional>

// What identifies the finished file on the disk, to tell later whether it
// was delivered: its folder, the name it was asked for, its device, inode,
// size and modification time.
struct TIdentidadeArquivo {
  QString Pasta;
  QString Nome;
  dev_t Dispositivo = 0;
  ino_t Inode = 0;
  off_t Tamanho = 0;
  qint64 ModificadoNs = 0;
};

// The identity as one line of text (no line break in it), and back.
QString FuncTextoIdentidadeArquivo(const TIdentidadeArquivo& id);
bool FuncLerIdentidadeArquivo(const QString& texto, TIdentidadeArquivo& id);
// The path names (its links followed) something that is no regular file
// and no folder: a device or a FIFO, which a named output writes as it is.
bool FuncSaidaEscritaComoE(const QString& caminho);
// True when that very file is in its folder under the name it was asked
// for, or under another one it took there when that one was taken. Only a
// file delivered whole ever has such a name. Under the hidden name it had
// while it was written (where the file system has no unnamed files) it was
// not delivered: that name, once its job is gone (no one holds the file
// locked), is removed.
bool FuncArquivoEntregue(const TIdentidadeArquivo& id);

class ArquivoInteiro : public QIODevice {
 public:
  // The name to try when the one tried was taken; empty gives up (the
  // delivery then fails with EEXIST's reason).
  using Seguinte = std::function<QString(const QString& tomado)>;

  explicit ArquivoInteiro(QString destino, Seguinte seguinte = {}, bool substituir = false);
  ~ArquivoInteiro() override;
  ArquivoInteiro(const ArquivoInteiro&) = delete;
  ArquivoInteiro& operator=(const ArquivoInteiro&) = delete;

  // Opens for writing (what an earlier opening held is dropped); false with
  // Erro() when no file can be made there.
  bool Abrir();
  // The file under its name, or false with Erro() (and nothing left).
  // antesDoNome, when given, runs once the bytes are synced and before the
  // name appears, with the file's identity; false from it stops the
  // delivery (its reason is the caller's to give).
  bool Entregar(const std::function<bool(const TIdentidadeArquivo&)>& antesDoNome = {});
  // Drops what was written.
  void Descartar();
  // A write has failed (or the file could not be made).
  bool Falhou() const { return !erro_.isEmpty(); }
  QString Erro() const { return erro_; }
  // After Entregar: why the file's name may not be on the disk yet (the
  // system's reason), or empty.
  QString Aviso() const { return aviso_; }
  // The name the file has (after Entregar) or is to take: for a named
  // output, the file its links lead to.
  QString Destino() const { return destino_; }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* dados, qint64 tamanho) override;

 private:
  void FalhaSistema();
  // True when the named output's name holds nothing a file may replace:
  // the device or FIFO there is then open, or Erro() says why not (a
  // folder). False when a file is to be made there (or, with Erro(), the
  // name cannot be looked at).
  bool AbrirComoE();
  bool EscreverBuffer();
  void Fechar();
  // Puts the file under destino_ without replacing anything; false with
  // errno (EEXIST: the name is taken).
  bool Colocar();
  // Replaces the file that holds destino_ (a named output file's case).
  bool ColocarSubstituindo();
  // The file under that name is the one that held the target's name when
  // the file was opened.
  bool EAnterior(const QByteArray& nome) const;
  void FecharHavia();
  // Syncs the name the file took, as far as the folder allows.
  void SincronizarNome();

  QString destino_;
  Seguinte seguinte_;
  bool substituir_ = false;
  // The file under the name when it was opened, the one it may replace.
  int havia_ = -1;
  dev_t haviaDispositivo_ = 0;
  ino_t haviaInode_ = 0;
  QByteArray temporario_;  // the hidden name, when O_TMPFILE was not available
  int fd_ = -1;
  bool comoE_ = false;  // fd_ is the device or FIFO itself
  QByteArray buffer_;
  QString erro_;
  QString aviso_;
};
