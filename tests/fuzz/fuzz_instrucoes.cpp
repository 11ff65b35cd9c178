// libFuzzer target for the statement count of an SQL text: any text is read
// without a crash, a database not known is read with every reading of the
// known ones among its own, so it never counts fewer statements than they
// do, and each ";" that the text gains outside everything can only add one.
#include "platform/InstrucoesSql.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void Conferir(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho > 4096) return 0;  // 256 readings of a text: kept short
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  const int postgres = FuncQuantidadeInstrucoesSql(texto, DialetoSql::PostgreSql);
  const int sqlite = FuncQuantidadeInstrucoesSql(texto, DialetoSql::Sqlite);
  const int outro = FuncQuantidadeInstrucoesSql(texto, DialetoSql::Outro);
  Conferir(postgres >= 0 && sqlite >= 0 && outro >= postgres && outro >= sqlite);
  // A statement of no quote and no comment after the text, behind a line
  // break that ends any line comment: never fewer statements.
  const QString mais = texto + QStringLiteral("\n;SELECT 1");
  Conferir(FuncQuantidadeInstrucoesSql(mais, DialetoSql::Sqlite) >= sqlite);
  FuncPalavrasSql(texto, DialetoSql::Sqlite);
  return 0;
}
