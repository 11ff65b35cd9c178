// The dBase and Paradox readers on any bytes, with their memo and code-page
// files. The input is a list of files, each a tag byte, its length in three
// bytes (little endian) and its bytes:
//
//   'D' the ".DBF" table    'T' its ".DBT" memos    'F' its ".FPT" memos
//   'C' its ".CPG" code page                        'P' the ".db" table
//   'M' its ".MB" memos     'S' the login's password (UTF-8), for an
//                           encrypted ".db"
//
// (corpus/fuzz_tabelas/gerar.py writes the seeds this way.) Each table
// present is read whole, its rows as long as its columns, and then copied
// into SQLite through the folder database, as the import copies it, with
// the password (an encrypted table's header checked against it, its blocks
// and memos decrypted). The copy then meets a command that would reach
// another file, which its authorizer refuses.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <map>

#include "platform/GuardaSqlite.h"
#include "platform/tabelas/PastaTabelas.h"
#include "platform/tabelas/TabelaNativa.h"

namespace {

class Conferencia : public ReceptorTabela {
 public:
  bool Colunas(const QList<TColunaNativa>& colunas, QString&) override {
    colunas_ = colunas.size();
    if (colunas_ == 0) std::abort();  // a table without columns is refused before
    return true;
  }
  bool Linha(const QVariantList& valores, QString&) override {
    if (valores.size() != colunas_) std::abort();
    return true;
  }

 private:
  qsizetype colunas_ = -1;
};

const std::map<char, const char*> Nomes = {{'D', "T.DBF"}, {'T', "T.DBT"}, {'F', "T.FPT"},
                                           {'C', "T.CPG"}, {'P', "P.db"},  {'M', "P.MB"}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static QTemporaryDir pasta;
  if (!pasta.isValid()) std::abort();
  for (const auto& [tag, nome] : Nomes) QFile::remove(pasta.filePath(QString::fromLatin1(nome)));
  QString senha;
  size_t i = 0;
  while (i + 4 <= tamanho) {
    const char tag = char(dados[i]);
    size_t n = size_t(dados[i + 1]) | size_t(dados[i + 2]) << 8 | size_t(dados[i + 3]) << 16;
    i += 4;
    if (n > tamanho - i) n = tamanho - i;
    const auto nome = Nomes.find(tag);
    if (tag == 'S') {
      senha = QString::fromUtf8(reinterpret_cast<const char*>(dados + i), qsizetype(n));
    } else if (nome != Nomes.end()) {
      QFile f(pasta.filePath(QString::fromLatin1(nome->second)));
      if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(dados + i), qint64(n)) != qint64(n))
        std::abort();
    }
    i += n;
  }
  QString erro;
  Conferencia dbf, paradox;
  FuncLerTabelaDbf(pasta.filePath("T.DBF"), dbf, erro);
  FuncLerTabelaParadox(pasta.filePath("P.db"), senha, paradox, erro);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open() || !FuncPrepararCopiaTabelas(db, erro)) std::abort();
    FuncCarregarTabelasPasta(db, pasta.path(), QStringLiteral("SELECT * FROM T, P"), senha, erro);
    {
      QSqlQuery anexo(db);
      if (anexo.exec(QStringLiteral("ATTACH ':memory:' AS anexo")) || FuncRecusaGuardaSqlite(db).isEmpty())
        std::abort();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fuzz"));
  return 0;
}
