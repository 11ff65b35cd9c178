/*
 * Lets SQL commands query the dBase and Paradox tables of a folder by copying them into a SQLite
 * database. FuncPrepararCopiaTabelas sets up the connection and leaves it read-only. For a
 * command, FuncCarregarTabelasPasta looks for a file behind each word, copies the tables not yet
 * there, each in its own transaction, and makes the connection read-only again. CopiaTabela takes
 * the columns and then the rows from the format readers. Dates and logical values are stored as
 * texts and numbers, so FuncTiposColunasPasta and FuncValorColunaPasta recover their types from
 * the declared column types.
 */
#include "platform/CaminhoMensagem.h"
#include "platform/tabelas/PastaTabelas.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlResult>
#include <QTime>

#include <sqlite3.h>

#include "platform/Caminhos.h"
#include "platform/GuardaSqlite.h"

#include <optional>

namespace {

bool TabelaParadox(const QString& arquivo) { return arquivo.endsWith(QLatin1String(".db"), Qt::CaseInsensitive); }
bool ArquivoTabela(const QString& nome) {
  return TabelaParadox(nome) || nome.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive);
}

// A quote inside the name is doubled, so the name stays a single SQL identifier whatever it holds.
QString Identificador(const QString& nome) { return u'"' + QString(nome).replace(u'"', QLatin1String("\"\"")) + u'"'; }

// The words of a command that may name a table: bare words and names
// between double quotes, brackets or backquotes; text between apostrophes is
// a value, not a name.
QStringList Nomes(const QString& comando) {
  QStringList nomes;
  QSet<QString> vistos;
  // Names that differ only in case are kept once, as first written.
  auto guardar = [&](const QString& nome) {
    if (!nome.isEmpty() && !vistos.contains(nome.toLower())) {
      vistos.insert(nome.toLower());
      nomes << nome;
    }
  };
  const qsizetype n = comando.size();
  // SELECT nome FROM [Notas 2020] WHERE x = 'abc' gives SELECT, nome, FROM, Notas 2020, WHERE and
  // x. Keywords and columns may stay in the list, because the loading passes over words that match
  // no table file.
  for (qsizetype i = 0; i < n;) {
    const QChar c = comando.at(i);
    if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
      const QChar fim = c == u'[' ? u']' : c;
      qsizetype j = comando.indexOf(fim, i + 1);
      // A quote left open runs to the end of the command. A doubled apostrophe needs no case of
      // its own: 'it''s' is read as two values side by side, both left out.
      if (j < 0) j = n;
      if (c != u'\'') guardar(comando.mid(i + 1, j - i - 1));
      i = j + 1;
    } else if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
      qsizetype j = i;
      while (j < n && (comando.at(j).isLetterOrNumber() || comando.at(j) == u'_' || comando.at(j) == u'$')) ++j;
      guardar(comando.mid(i, j - i));
      i = j;
    } else {
      ++i;
    }
  }
  return nomes;
}

const char* TipoDeclarado(TipoColunaNativa tipo) {
  switch (tipo) {
    case TipoColunaNativa::Texto: return "TEXT";
    case TipoColunaNativa::Inteiro: return "INTEGER";
    case TipoColunaNativa::Real: return "REAL";
    case TipoColunaNativa::Data: return "DATE";
    case TipoColunaNativa::Hora: return "TIME";
    case TipoColunaNativa::Momento: return "DATETIME";
    case TipoColunaNativa::Logico: return "BOOLEAN";
    case TipoColunaNativa::Binario: return "BLOB";
  }
  return "TEXT";
}

TipoColunaNativa TipoDe(const char* declarado) {
  if (!declarado) return TipoColunaNativa::Texto;
  // These are the types whose stored form differs from the value read. The others, and a column
  // with no declared type, answer Texto, which FuncValorColunaPasta returns unchanged.
  for (TipoColunaNativa t : {TipoColunaNativa::Data, TipoColunaNativa::Hora, TipoColunaNativa::Momento,
                             TipoColunaNativa::Logico})
    if (qstricmp(declarado, TipoDeclarado(t)) == 0) return t;
  return TipoColunaNativa::Texto;
}

qint64& LimiteTeste() {
  static qint64 limite = 0;
  return limite;
}
// A test limit of zero or less leaves the normal one in force.
qint64 Limite() { return LimiteTeste() > 0 ? LimiteTeste() : LimiteCopiasTabelas; }

// What a value takes in the copy, near enough to keep the copies' total:
// a text its UTF-16 length (its UTF-8 bytes, for the texts of these code
// pages), anything else eight bytes.
qint64 TamanhoValor(const QVariant& v) {
  if (v.isNull()) return 1;
  if (v.typeId() == QMetaType::QString) return qint64(v.toString().size()) + 1;
  if (v.typeId() == QMetaType::QByteArray) return qint64(v.toByteArray().size()) + 1;
  return 8;
}

// The bytes the database holds already.
qint64 TamanhoBanco(const QSqlDatabase& db) {
  // 25 pages of 4096 bytes give 102400. A query that fails leaves its factor at 0, and so the
  // result.
  QSqlQuery q(db);
  qint64 paginas = 0, pagina = 0;
  if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next()) paginas = q.value(0).toLongLong();
  if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next()) pagina = q.value(0).toLongLong();
  return paginas * pagina;
}

// Writes the table into the SQLite copy as it is read.
class CopiaTabela : public ReceptorTabela {
 public:
  // The total starts from what the database already holds, so the limit covers the tables copied
  // earlier too, not this one alone. The connection is kept by reference and must outlive the
  // object.
  CopiaTabela(QSqlDatabase& db, const QString& nome, const QString& arquivo)
      : db_(db), nome_(nome), arquivo_(arquivo), total_(TamanhoBanco(db)) {}

  bool Colunas(const QList<TColunaNativa>& colunas, QString& erro) override {
    QStringList definicoes, marcas;
    QSet<QString> usados;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
      QString nome = colunas[i].Nome.isEmpty() ? QStringLiteral("CAMPO%1").arg(i + 1) : colunas[i].Nome;
      // SQLite ignores case in column names and refuses repeats, so they are numbered: NOME, nome,
      // NOME become NOME, nome_2, NOME_3. A column without a name takes its position, CAMPO1 for
      // the first.
      for (int k = 2; usados.contains(nome.toLower()); ++k) nome = colunas[i].Nome + QStringLiteral("_%1").arg(k);
      usados.insert(nome.toLower());
      definicoes << Identificador(nome) + u' ' + QLatin1String(TipoDeclarado(colunas[i].Tipo));
      marcas << QStringLiteral("?");
    }
    QSqlQuery criar(db_);
    if (!criar.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(Identificador(nome_), definicoes.join(u',')))) {
      erro = criar.lastError().text();
      return false;
    }
    // Prepared once for all the rows, and only after the CREATE TABLE, since SQLite compiles the
    // INSERT against an existing table. Linha therefore needs a Colunas that succeeded.
    inserir_.emplace(db_);
    if (!inserir_->prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(Identificador(nome_), marcas.join(u',')))) {
      erro = inserir_->lastError().text();
      return false;
    }
    return true;
  }

  bool Linha(const QVariantList& valores, QString& erro) override {
    // The whole copy keeps to the limit before it grows past it.
    for (const QVariant& v : valores) total_ += TamanhoValor(v);
    if (total_ > Limite()) {
      erro = QStringLiteral("Tabelas grandes demais: a cópia de %1 passaria de %2 bytes, o limite do arquivo de dados")
                 .arg(FuncCaminhoMensagem(arquivo_))
                 .arg(Limite());
      return false;
    }
    // Values are bound by position: a row must bring them in the order in which Colunas received
    // the columns.
    for (qsizetype i = 0; i < valores.size(); ++i) inserir_->bindValue(int(i), Armazenado(valores[i]));
    if (inserir_->exec()) return true;
    erro = inserir_->lastError().text();
    return false;
  }

 private:
  // Dates and times as ISO texts, which sort and compare as they should;
  // logical values as 0 and 1.
  static QVariant Armazenado(const QVariant& v) {
    if (v.isNull()) return QVariant();
    switch (v.typeId()) {
      case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
      case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
      // FuncValorColunaPasta parses this same pattern, so the two must change together. Fractions
      // of a second are not kept.
      case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      case QMetaType::Bool: return v.toBool() ? 1 : 0;
      default: return v;
    }
  }

  QSqlDatabase& db_;
  QString nome_;
  QString arquivo_;
  qint64 total_;
  std::optional<QSqlQuery> inserir_;
};

bool Carregada(const QSqlDatabase& db, const QString& nome) {
  QSqlQuery q(db);
  // Case is ignored as SQLite does when it resolves a table name, so a second spelling of a name
  // finds the first copy.
  q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE"));
  q.addBindValue(nome);
  return q.exec() && q.next();
}

bool Carregar(QSqlDatabase& db, const QString& arquivo, const QString& nome, const QString& senha, QString& erro) {
  // Opens the connection for writing; FuncCarregarTabelasPasta closes it again after its loop,
  // also when this load fails.
  if (!FuncSomenteLeituraSqlite(db, false, erro)) return false;
  bool ok = db.transaction();
  if (ok) {
    // The copy lives in this inner block so that its INSERT query is gone before the transaction
    // is committed or rolled back.
    CopiaTabela copia(db, nome, arquivo);
    ok = TabelaParadox(arquivo) ? FuncLerTabelaParadox(arquivo, senha, copia, erro)
                                : FuncLerTabelaDbf(arquivo, copia, erro);
  } else {
    erro = db.lastError().text();
  }
  if (ok) {
    ok = db.commit();
    if (!ok) erro = db.lastError().text();
  }
  // Reached by a failed commit too. The table goes away with its rows, so Carregada does not later
  // take a partial copy for a loaded one.
  if (!ok) db.rollback();
  return ok;
}

}  // namespace

QStringList FuncTabelasPasta(const QString& pasta) {
  QStringList tabelas;
  QSet<QString> vistas;
  for (const QString& arquivo : QDir(pasta).entryList(QDir::Files | QDir::Readable)) {
    if (!ArquivoTabela(arquivo)) continue;
    const QString nome = QFileInfo(arquivo).completeBaseName();
    // clientes.db and clientes.dbf give one entry, since the list holds names without extension.
    if (vistas.contains(nome.toLower())) continue;
    vistas.insert(nome.toLower());
    tabelas << nome;
  }
  tabelas.sort(Qt::CaseInsensitive);
  return tabelas;
}

QString FuncArquivoTabelaPasta(const QString& pasta, const QString& nome) {
  // A separator would turn the name into a path; only entries of the folder itself are looked up.
  if (nome.isEmpty() || nome.contains(u'/') || nome.contains(u'\\')) return QString();
  // A name without extension tries ".db" first, so the Paradox table wins when both formats share
  // a name.
  const QStringList pedidos = ArquivoTabela(nome) ? QStringList{nome} : QStringList{nome + ".db", nome + ".dbf"};
  for (const QString& pedido : pedidos) {
    const QFileInfo arquivo(FuncEntradaNaPasta(pasta, pedido));
    if (arquivo.isFile() && arquivo.isReadable()) return arquivo.filePath();
  }
  return QString();
}

bool FuncCarregarTabelasPasta(QSqlDatabase& db, const QString& pasta, const QString& comando, const QString& senha,
                              QString& erro) {
  bool ok = true;
  for (const QString& nome : Nomes(comando)) {
    const QString arquivo = FuncArquivoTabelaPasta(pasta, nome);
    // The copy is named as the command wrote it, so that the command finds it: [clientes.dbf] and
    // clientes become two tables, even when they come from the same file.
    if (arquivo.isEmpty() || Carregada(db, nome)) continue;
    if (!Carregar(db, arquivo, nome, senha, erro)) {
      ok = false;
      break;
    }
  }
  // Whatever was loaded, and on a connection that loaded nothing yet, the
  // command meets a copy that cannot be written.
  QString erroLeitura;
  if (!FuncSomenteLeituraSqlite(db, true, erroLeitura)) {
    // An error from the loading came first and stays as the reason.
    if (ok) erro = erroLeitura;
    return false;
  }
  return ok;
}

void DefinirLimiteCopiasTabelasTeste(qint64 limite) { LimiteTeste() = limite; }

bool FuncPrepararCopiaTabelas(QSqlDatabase& db, QString& erro) {
  // A refusal names the action refused (%1).
  if (!FuncGuardarSqlite(db, QStringLiteral("Comando recusado: as tabelas de uma pasta só podem ser consultadas (%1)"),
                         erro))
    return false;
  QSqlQuery q(db);
  // SQLite then does not wait for the disk to confirm its writes, which speeds up the copying; a
  // power loss could damage the database, but its rows come from the table files.
  if (!q.exec(QStringLiteral("PRAGMA synchronous = OFF"))) {
    erro = q.lastError().text();
    return false;
  }
  return FuncSomenteLeituraSqlite(db, true, erro);
}

QList<TipoColunaNativa> FuncTiposColunasPasta(const QSqlQuery& consulta) {
  QList<TipoColunaNativa> tipos;
  const QSqlResult* resultado = consulta.result();
  const QVariant handle = resultado ? resultado->handle() : QVariant();
  // The type name is checked before the cast below, which is right only for SQLite's driver. Any
  // other handle gives an empty list, not an error.
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0) return tipos;
  sqlite3_stmt* comando = *static_cast<sqlite3_stmt* const*>(handle.constData());
  if (!comando) return tipos;
  // An expression such as count(*) has no declared type; SQLite answers null for it and TipoDe
  // turns that into Texto.
  for (int c = 0; c < sqlite3_column_count(comando); ++c) tipos << TipoDe(sqlite3_column_decltype(comando, c));
  return tipos;
}

QVariant FuncValorColunaPasta(const QVariant& valor, TipoColunaNativa tipo) {
  if (valor.isNull()) return valor;
  switch (tipo) {
    case TipoColunaNativa::Data: {
      const QDate d = QDate::fromString(valor.toString(), Qt::ISODate);
      // A text that does not parse is returned as it is, so the value still shows: "2024-02-30" in
      // a DATE column stays a text.
      return d.isValid() ? QVariant(d) : valor;
    }
    case TipoColunaNativa::Hora: {
      const QTime t = QTime::fromString(valor.toString(), Qt::ISODate);
      return t.isValid() ? QVariant(t) : valor;
    }
    case TipoColunaNativa::Momento: {
      const QDateTime m = QDateTime::fromString(valor.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      return m.isValid() ? QVariant(m) : valor;
    }
    case TipoColunaNativa::Logico: return valor.toLongLong() != 0;
    default: return valor;
  }
}
