#pragma once
// What the readers of dBase and Paradox tables give: the table's columns,
// with the kind of value each holds, and then its rows one at a time.

#include <QList>
#include <QString>
#include <QVariantList>

enum class TipoColunaNativa {
  Texto,     // character and memo fields, decoded from the table's code page
  Inteiro,   // qlonglong
  Real,      // double
  Data,      // QDate
  Hora,      // QTime
  Momento,   // QDateTime
  Logico,    // bool
  Binario,   // pictures, OLE and other binary fields: read as NULL
};

struct TColunaNativa {
  QString Nome;
  TipoColunaNativa Tipo = TipoColunaNativa::Texto;
};

// Receives a table as it is read. Either call returning false stops the
// reading (the receiver's own failure, with its message in erro).
class ReceptorTabela {
 public:
  virtual ~ReceptorTabela() = default;
  virtual bool Colunas(const QList<TColunaNativa>& colunas, QString& erro) = 0;
  // One row that is not deleted: a value per column, a null QVariant for an
  // empty field.
  virtual bool Linha(const QVariantList& valores, QString& erro) = 0;
};

// Each reader gives true when the whole table was read; otherwise false with
// the reason in erro (a file that cannot be opened, a damaged header or
// record, a memo file that is missing or damaged, or the receiver's failure).
bool FuncLerTabelaDbf(const QString& arquivo, ReceptorTabela& receptor, QString& erro);
bool FuncLerTabelaParadox(const QString& arquivo, ReceptorTabela& receptor, QString& erro);
// A Paradox table that may be encrypted: one whose header holds a password's
// checksum is read only when senha is that password (checked before any
// record is read); otherwise false with a message that tells a missing
// password from a wrong one and never holds the password.
bool FuncLerTabelaParadox(const QString& arquivo, const QString& senha, ReceptorTabela& receptor, QString& erro);
