#pragma once
// The memo file beside a dBase table, which shapelib does not read: the
// field in the table holds a block number, the text lives in the memo file.
//
//   ".dbt" of dBase III: 512-byte blocks, the text ends at the byte 0x1A;
//   ".dbt" of dBase IV: blocks of the size in the header (bytes 20-21), a
//          block starts FF FF 08 00 and the text's length with those 8 bytes;
//   ".fpt" of FoxPro: blocks of the size in the header (bytes 6-7, big
//          endian), a block starts with its type and length (big endian).

#include <QByteArray>
#include <QFile>
#include <QString>

class MemoDbf {
 public:
  // Opens the memo file of the table (its name with ".dbt" or ".fpt",
  // any case); false with the reason when it is missing or too short.
  bool Abrir(const QString& tabela, QString& erro);
  // The bytes of the memo that starts at the block; false with the reason
  // when the block lies outside the file or its header is damaged.
  bool Ler(quint64 bloco, QByteArray& texto, QString& erro);

 private:
  enum class Formato { DBase, FoxPro };
  QFile arquivo_;
  Formato formato_ = Formato::DBase;
  quint32 tamanhoBloco_ = 512;
};
