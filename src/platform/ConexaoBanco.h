#pragma once
// Runs SQL commands on a database and hands back their rows. The database is
// named as the project names it, and the name is looked up in this order:
//
//   1. a connection that the program already holds under that name
//      (QSqlDatabase);
//   2. an alias of the user's settings (AliasesBanco.h);
//   3. an ODBC data source that the driver manager knows (Odbc.h), opened
//      through Qt's ODBC driver;
//   4. the path of an existing folder: its dBase (".dbf") and Paradox (".db")
//      tables, read without ODBC and copied into an SQLite database of their
//      own as commands name them (tabelas/PastaTabelas.h), read only: a file
//      in the folder of DefinirPastaCopiasTabelas, so a large copy lives on
//      disk, not in memory, removed when the connection closes;
//   5. the path of an existing SQLite file.
//
// A name that is none of these is an unreachable database (and no file is
// created for it). The login given with the name is used when the connection
// opens; without one an alias's own login stands.
//
// A connection opened for a name (2 to 4) is kept open for the next commands,
// so what one command leaves on its connection (a temporary table) is seen by
// the next, until another name is given, the path comes to name another
// SQLite file, or ProcFecharConexoesBanco closes it. While it is kept, a
// command for the same name uses it whatever the login. Each call runs its
// command once. A password never appears in an error text.
//
// Databases: : QtSql (platform/ConexaoBanco.h); every value that comes from a
// record, a variable or the user goes into SQL as data
// (engine/comum/ComandoSql.h): bound where it stands bare (edit functions 17
// and 53) or a quoted literal ($CS{...}), its quotes doubled inside a literal
// or a quoted name, left out inside a comment. Tables and columns of function
// 17 are plain identifiers written by the project, never by a record. A
// database name is looked up as a connection the program holds, an alias of
// the user's settings (platform/AliasesBanco.h: Aliases.ini beside the secret
// key, driver, database, host, port, user and a sealed password), an ODBC data
// source of unixODBC (platform/Odbc.h, through QODBC), an existing folder, or
// an existing SQLite file; the connection stays open for the next commands. A
// folder is a database of its dBase (".dbf", with ".dbt"/".fpt" memos) and
// Paradox (".db", with ".mb" memos) tables, as the BDE's native drivers took a
// folder (platform/tabelas/): shapelib and pxlib read them, each in its own
// code page (the dBase language driver byte or ".cpg" file, the Paradox code
// page) decoded through iconv; the memo files are read by our own code
// (shapelib does not read them, and pxlib's reader of ".mb" files overruns its
// stack in the version Debian ships). Each table a command names is copied
// into an in-memory SQLite database the first time one does, with its columns'
// kinds (dates, times and logical fields come back as such), so the command
// runs as written; the copy is read only, and a command that would write fails
// rather than change nothing (a write-back command is not even run there:
// FuncExecutarComando). ODBC drivers and data sources are registered
// only in the user's own files (~/.odbcinst.ini, $ODBCINI or ~/.odbc.ini)
// through unixODBC's odbcinst, never by copying libraries, and only for a
// library the system installed (root-owned, in folders only root can change).
// A database source is imported once per preparation into "Dados
// Importados.txt" (production/banco/): one run of one statement (a text of
// several, split as its database splits them, is refused before anything
// runs: platform/InstrucoesSql.h), its values bound, on a connection of the
// import's own that reads only (PostgreSQL: every transaction of the
// session read-only; an SQLite file: the folder copy's authorizer and
// query_only; ODBC: SQL_ATTR_ACCESS_MODE read-only, and PostgreSQL's
// setting when the data source is one, or query_only and the authorizer's
// refusals by word when it is an SQLite file), in a transaction that the server
// holds read-only (PostgreSQL: SET TRANSACTION READ ONLY) and that is
// rolled back.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

struct TAcessoBanco {
  QString Nome;
  QString Usuario;
  QString Senha;
};

struct ResultadoConsulta {
  bool aberto = false;  // the database could be reached at all
  bool ok = false;      // the command ran and gave a result set
  QString erro;         // the database's message when not ok
  QList<QStringList> linhas;  // each row's column values as text (NULL as empty)
  int afetadas = -1;    // rows a command without a result set changed (-1: it gave rows, or did not run)
  bool somenteLeitura = false;  // the database takes no writes (a folder of tables): the command never ran
};

ResultadoConsulta FuncExecutarConsulta(const TAcessoBanco& acesso, const QString& comando);
// The same with the command's "?" placeholders bound, in order, to valores:
// record values travel as values and never become part of the SQL text.
ResultadoConsulta FuncExecutarConsulta(const TAcessoBanco& acesso, const QString& comando, const QVariantList& valores);
// The database named without a login.
ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando);
ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando, const QVariantList& valores);

// A command that changes data (UPDATE, INSERT, DELETE) run once with its "?"
// placeholders bound: ok when it ran, with the rows it changed in afetadas.
// On a folder of tables, which are read only, it never runs: not ok, with
// somenteLeitura and the reason (the same for FuncExecutarComandos).
ResultadoConsulta FuncExecutarComando(const QString& banco, const QString& comando, const QVariantList& valores);

struct ComandoBanco {
  QString comando;
  QVariantList valores;
};
// Several such commands as one unit, where the database has transactions:
// all in one transaction, each behind a savepoint of its own, so a command
// that fails is undone alone and the others stand, and the changes are
// committed together at the end (so none of them is there before all are,
// and a thousand commands cost one commit). A database without transactions
// or savepoints runs each on its own. One result per command, in order; when
// the commit itself fails, every command's result tells it.
QList<ResultadoConsulta> FuncExecutarComandos(const QString& banco, const QList<ComandoBanco>& comandos);

// Opens (or keeps) the connection of the name: true when it could be reached;
// otherwise the database's message in erro (empty when the name names nothing).
bool FuncAbrirConexaoBanco(const TAcessoBanco& acesso, QString* erro = nullptr);
// The names of the database's tables and views, sorted (case ignored); empty
// when it cannot be reached.
QStringList FuncTabelasBanco(const TAcessoBanco& acesso, QString* erro = nullptr);
// Where the copies of folders of tables are written (the task's work
// folder); the system's temporary folder until a folder is set, and when the
// folder set is gone.
void DefinirPastaCopiasTabelas(const QString& pasta);

// A connection is kept open.
bool FuncConexaoBancoAberta();
// Closes the kept connection (the project closed, the data source reset).
void ProcFecharConexoesBanco();

// The text with every occurrence of the password (of 4 characters or more)
// replaced by "****": what a message may show of a driver's text.
QString FuncSemSenha(const QString& texto, const QString& senha);

// One command's result read row by row, for results too large to hold as
// text. With somenteLeitura a text of more than one statement fails before
// it runs ("Comando com mais de uma instrução"), and the command runs inside
// a transaction that is rolled back when the reading ends, so nothing it
// might change stays changed (on drivers without transactions the command
// runs as it is); on PostgreSQL the server holds that transaction read-only.
// On a connection of the reading's own (propria) the connection itself
// reads only as well (see above), so a write meets the server's refusal.
//
// A reading may be stopped from another thread (Interromper) while its
// command runs or its rows are read: SQLite's sqlite3_interrupt, libpq's
// PQcancel; through ODBC, SQLCancel stops the reading of the rows (the
// command itself runs as Qt's driver runs it, unprepared, and ends before
// the stop is seen); every later step of it fails with
// "Consulta interrompida".
class LeituraConsulta {
 public:
  // propria: a connection of the reading's own, opened for it and removed
  // when it ends, never the kept one (a reading run on a thread of its own).
  explicit LeituraConsulta(const TAcessoBanco& acesso, bool propria = false);
  ~LeituraConsulta();
  LeituraConsulta(const LeituraConsulta&) = delete;
  LeituraConsulta& operator=(const LeituraConsulta&) = delete;

  bool Aberto() const;  // the database could be reached
  // Runs the command once; false, with Erro(), when it fails or gives no
  // result set.
  bool Executar(const QString& comando, const QVariantList& valores, bool somenteLeitura);
  const QString& Erro() const;
  QStringList Colunas() const;
  int Tamanho() const;  // rows of the result when the driver knows them, else -1
  // The next row; false at the end, or on an error (Erro() then says which).
  bool Proxima();
  QVariant Valor(int coluna) const;
  // From any thread, while the reading exists.
  void Interromper();
  bool Interrompida() const;

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
};
