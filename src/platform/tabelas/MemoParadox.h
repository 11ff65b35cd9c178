#pragma once
// The memo file (".mb", any case) beside a Paradox table. pxlib's own
// reader of these files overruns its stack while it opens one (the version
// packaged here), so the memo text is read from the file as the format lays
// it out:
//
// the last 10 bytes of a memo field are its pointer (a 4-byte offset whose
// low byte is an index, a 4-byte length and a 2-byte modification number);
// a text no longer than the field's leading bytes stands in the record
// itself; otherwise the offset names a block of the memo file, either a
// block of one memo (type 2: a 9-byte header, then the text) or a block
// shared by up to 64 small memos (type 3: a table of 5-byte entries at
// byte 12, each the text's start and length in 16-byte units and the
// length of its last unit).
//
// The memo file of an encrypted table is encrypted as a whole, each
// 256-byte unit on its own with the key of the table's header.

#include <QByteArray>
#include <QFile>
#include <QString>

class MemoParadox {
 public:
  // The memo file is that of the table (its name with ".mb", any case),
  // opened when a memo first needs it.
  // cifra: the table's encryption key (0: not encrypted).
  explicit MemoParadox(const QString& tabela, quint32 cifra = 0) : tabela_(tabela), cifra_(cifra) {}
  // The memo of a field's bytes (campo, tamanho: the whole field); false
  // with the reason when the memo file is needed and missing or damaged.
  bool Ler(const char* campo, int tamanho, QByteArray& texto, QString& erro);

 private:
  bool Abrir(QString& erro);
  bool Bloco(quint32 deslocamento, quint32 indice, quint32 comprimento, QByteArray& texto);
  // tamanho bytes from posicao, decrypted; fewer at the end of the file.
  QByteArray Trecho(qint64 posicao, qint64 tamanho);

  QString tabela_;
  quint32 cifra_;
  QFile arquivo_;
  bool tentado_ = false;
};
