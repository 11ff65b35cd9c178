#pragma once
// Reading one line of a data file through its index: one positioned read
// of the line's bytes. Carriage returns are not part of a line's text (the
// index does not count them), wherever they stand, so a lone one inside a
// line costs none of the line's own characters. The text is decoded as the
// index decided for the whole file: UTF-8 (a leading byte-order mark
// dropped) or Windows-1252.

#include <QByteArray>
#include <QString>

#include "engine/comum/Descritor.h"
#include "production/dados/IndiceDados.h"

// The bytes of a line without carriage returns, from the start of its
// record: at most tamanho bytes, ending early at a line feed or at the end
// of what is given. *completa tells whether tamanho bytes were found or the
// line ended at a line feed.
QByteArray FuncBytesLinha(const char* dados, qint64 disponivel, qint32 tamanho, bool* completa = nullptr);

// The text of a line's bytes in the file's encoding; inicio is the line's
// offset (a byte-order mark only counts at offset 0).
QString FuncTextoLinha(const QByteArray& bytes, bool utf8, qint64 inicio);

class TLeitorLinhas {
 public:
  // False, with the reason, when the file cannot be opened for reading.
  bool Abrir(const QString& arquivo, QString& erro);
  void Fechar() {
    Esquecer();
    fd_.Fechar();
  }
  bool Aberto() const { return fd_.Valido(); }
  // The stamp of the file that is open (not of whatever has its name now).
  TCarimboDados Carimbo() const { return fd_.Valido() ? FuncCarimboDescritor(fd_.fd()) : TCarimboDados{}; }
  // Line k (1-based) of the index. False, with the reason, when the file
  // no longer has the bytes the index says it has.
  bool Ler(const TIndiceDados& indice, qint64 k, QString& linha, QString& erro);

 private:
  // The bytes read ahead belong to the file that was open.
  void Esquecer() {
    inicioBloco_ = validosBloco_ = 0;
    fimUltimo_ = -1;
  }
  // Up to pedido bytes of the file from posicao, in dados; -1 on a failed
  // read (errno says why), fewer at the end of the file.
  qint64 Bytes(qint64 posicao, qint64 pedido, const char*& dados);

  Descritor fd_;
  QByteArray bloco_;
  qint64 inicioBloco_ = 0;   // where in the file the block's bytes start
  qint64 validosBloco_ = 0;  // how many of them were read
  qint64 fimUltimo_ = -1;    // where the last line read ends
};
