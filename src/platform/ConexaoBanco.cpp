#include "platform/ConexaoBanco.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTemporaryFile>
#include <QThread>

#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/AliasesBanco.h"
#include "platform/CaminhoMensagem.h"
#include "platform/Caminhos.h"
#include "platform/GuardaSqlite.h"
#include "platform/InstrucoesSql.h"
#include "platform/Odbc.h"
#include "platform/tabelas/PastaTabelas.h"

namespace {

const QString SemResultado = QStringLiteral("Comando sem resultado");

// The file behind a path: the same path naming another file (replaced,
// recreated) is another database.
struct IdentidadeArquivo {
  dev_t dispositivo = 0;
  ino_t inode = 0;
  bool operator==(const IdentidadeArquivo&) const = default;
};

std::optional<IdentidadeArquivo> Identidade(const QString& caminho) {
  struct stat s {};
  if (::stat(QFile::encodeName(caminho).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return std::nullopt;
  return IdentidadeArquivo{s.st_dev, s.st_ino};
}

// Where a name leads: a Qt driver and what it needs to connect.
struct Destino {
  QString driver;
  QString banco, servidor, usuario, senha, opcoes;
  int porta = 0;
  QString arquivo;  // an SQLite file, whose identity the kept connection checks
  IdentidadeArquivo identidade;
  QString pasta;  // a folder of dBase and Paradox tables, copied into a file of its own
};

// A data-source name that Qt's ODBC driver would read as a connection string
// (and so as a driver library to load) is not taken as a name.
bool NomeOdbcSimples(const QString& nome) {
  for (QChar c : {u';', u'=', u'{', u'}'})
    if (nome.contains(c)) return false;
  return true;
}

std::optional<Destino> Resolver(const TAcessoBanco& acesso) {
  const QString nome = acesso.Nome.trimmed();
  Destino d;
  d.usuario = acesso.Usuario;
  d.senha = acesso.Senha;
  if (const std::optional<TAliasBanco> alias = FuncLerAliasBanco(nome)) {
    d.driver = alias->Driver.trimmed().toUpper();
    d.banco = alias->Banco;
    d.servidor = alias->Servidor;
    d.porta = alias->Porta;
    d.opcoes = alias->Opcoes;
    if (acesso.Usuario.trimmed().isEmpty()) {
      d.usuario = alias->Usuario;
      d.senha = alias->Senha;
    }
  } else if (NomeOdbcSimples(nome) && FuncFonteDadosOdbcExiste(nome)) {
    d.driver = QStringLiteral("QODBC");
    d.banco = nome;
  } else if (const QString caminho = FuncCaminhoReal(nome); QFileInfo(caminho).isDir()) {
    // A folder is a database of its dBase and Paradox tables, as the BDE
    // took a folder for its native drivers. Its path, like an SQLite file's,
    // may be written with "\" and in another letter case.
    d.driver = QStringLiteral("QSQLITE");
    d.pasta = QFileInfo(caminho).absoluteFilePath();
    return d;
  } else {
    d.driver = QStringLiteral("QSQLITE");
    d.banco = caminho;
  }
  if (d.driver == QLatin1String("QSQLITE")) {
    // SQLite would create a missing file on open: a name that is no file is
    // an unreachable database, not a new empty one.
    const std::optional<IdentidadeArquivo> id = Identidade(d.banco);
    if (!id) return std::nullopt;
    d.arquivo = d.banco;
    d.identidade = *id;
  }
  return d;
}

QString NovoNomeConexao() {
  static QAtomicInt contador;
  return QStringLiteral("dravelt_consulta_%1").arg(contador.fetchAndAddRelaxed(1));
}

// The copies of folders of tables: where they go, and the file of each
// connection that has one.
struct Copias {
  QMutex mutex;
  QString pasta;
  QHash<QString, QString> arquivos;  // connection -> its copy's file
};
Copias& CopiasTabelas() {
  static Copias copias;
  return copias;
}

// A new empty file for the copy of a connection's folder of tables.
QString NovaCopia(const QString& conexao, QString& erro) {
  Copias& c = CopiasTabelas();
  const QMutexLocker trava(&c.mutex);
  // The task's folder goes with its task: after that, the system's.
  const QString pasta = c.pasta.isEmpty() || !QFileInfo(c.pasta).isDir() ? QDir::tempPath() : c.pasta;
  QTemporaryFile arquivo(pasta + QStringLiteral("/Tabelas copiadas-XXXXXX.sqlite"));
  arquivo.setAutoRemove(false);
  if (!arquivo.open()) {
    erro = QStringLiteral("%1: %2").arg(FuncCaminhoMensagem(arquivo.fileTemplate()), arquivo.errorString());
    return {};
  }
  c.arquivos.insert(conexao, arquivo.fileName());
  return arquivo.fileName();
}

// Closes and removes a connection of our own, and its copy of a folder of
// tables. No QSqlDatabase handle and no QSqlQuery of it may be alive by then.
void Remover(const QString& conexao) {
  {
    QSqlDatabase db = QSqlDatabase::database(conexao, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(conexao);
  Copias& c = CopiasTabelas();
  const QMutexLocker trava(&c.mutex);
  const QString copia = c.arquivos.take(conexao);
  if (!copia.isEmpty()) {
    QFile::remove(copia);
    QFile::remove(copia + QStringLiteral("-journal"));
  }
}

// Opens a new connection to the destination; false, with the message, when
// it cannot be opened (and then nothing of it is left).
bool Conectar(const Destino& d, const QString& conexao, QString& erro) {
  if (!QSqlDatabase::isDriverAvailable(d.driver)) {
    erro = QStringLiteral("Driver de banco de dados não disponível: %1").arg(d.driver);
    return false;
  }
  QString banco = d.banco;
  if (!d.pasta.isEmpty()) {
    banco = NovaCopia(conexao, erro);
    if (banco.isEmpty()) return false;
  }
  bool aberto = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(d.driver, conexao);
    db.setDatabaseName(banco);
    if (!d.servidor.isEmpty()) db.setHostName(d.servidor);
    if (d.porta > 0) db.setPort(d.porta);
    if (!d.usuario.isEmpty()) db.setUserName(d.usuario);
    if (!d.senha.isEmpty()) db.setPassword(d.senha);
    if (!d.opcoes.isEmpty()) db.setConnectOptions(d.opcoes);
    aberto = db.open();
    // A socket or a database file that the driver names in its message
    // keeps its letters in the box.
    if (!aberto) erro = FuncMarcarCaminhosNoTexto(FuncSemSenha(db.lastError().text(), d.senha));
    if (aberto && !d.pasta.isEmpty()) aberto = FuncPrepararCopiaTabelas(db, erro);
  }
  if (!aberto) Remover(conexao);
  return aberto;
}

// The connection that the commands keep open, one at a time.
struct ConexaoGuardada {
  QString nome;
  Destino destino;
  QString conexao;
  QThread* dona = nullptr;  // connections serve only the thread that opened them
};

std::optional<ConexaoGuardada>& Guardada() {
  static std::optional<ConexaoGuardada> guardada;
  return guardada;
}

void Soltar() {
  if (!Guardada()) return;
  const QString conexao = Guardada()->conexao;
  Guardada().reset();
  Remover(conexao);
}

bool AindaValida(const ConexaoGuardada& g, const QString& nome) {
  if (g.nome != nome) return false;
  if (g.destino.arquivo.isEmpty()) return true;
  const std::optional<IdentidadeArquivo> id = Identidade(g.destino.arquivo);
  return id && *id == g.destino.identidade;
}

// The database of one use: a connection that the program holds, the kept
// connection, or, for a command from another thread than the kept
// connection's, one opened for this use only and removed when the use ends.
class UsoBanco {
 public:
  explicit UsoBanco(const TAcessoBanco& acesso, bool propria = false) : senha_(acesso.Senha) {
    const QString nome = acesso.Nome.trimmed();
    if (nome.isEmpty()) return;
    if (propria) {
      Propria(acesso);
      return;
    }
    if (QSqlDatabase::contains(nome)) {
      conexao_ = nome;
      QSqlDatabase db = QSqlDatabase::database(nome, true);
      aberto_ = db.isOpen();
      if (!aberto_) erro_ = FuncSemSenha(db.lastError().text(), senha_);
      return;
    }
    auto& g = Guardada();
    if (g && g->dona != QThread::currentThread()) {
      Propria(acesso);
      return;
    }
    if (g && !AindaValida(*g, nome)) Soltar();
    if (!g) Guardar(acesso, nome);
    if (g) {
      conexao_ = g->conexao;
      senha_ = g->destino.senha;
      pasta_ = g->destino.pasta;
      aberto_ = true;
    }
  }
  ~UsoBanco() {
    if (propria_) Remover(conexao_);
  }
  UsoBanco(const UsoBanco&) = delete;
  UsoBanco& operator=(const UsoBanco&) = delete;

  bool Aberto() const { return aberto_; }
  const QString& Erro() const { return erro_; }
  QSqlDatabase Db() const { return QSqlDatabase::database(conexao_, false); }
  QString Limpo(const QString& texto) const { return FuncSemSenha(texto, senha_); }
  // The folder of dBase and Paradox tables behind the connection, if it is one.
  const QString& Pasta() const { return pasta_; }
  // A connection of this use's own, removed when it ends.
  bool Propria() const { return propria_; }
  // Copies in the folder's tables that the command names: false, with the
  // reason in erro, when one cannot be read.
  bool Preparar(const QString& comando, QString& erro) const {
    if (pasta_.isEmpty()) return true;
    QSqlDatabase db = Db();
    return FuncCarregarTabelasPasta(db, pasta_, comando, senha_, erro);
  }
  // The message of a command that failed: on a guarded SQLite database (a
  // folder's copy, a file the import reads), the authorizer's reason when it
  // refused the command.
  QString ErroComando(const QSqlQuery& q) const {
    if (QString recusa = FuncRecusaGuardaSqlite(Db()); !recusa.isEmpty()) return recusa;
    return Limpo(q.lastError().text());
  }

 private:
  void Propria(const TAcessoBanco& acesso) {
    const std::optional<Destino> d = Resolver(acesso);
    if (!d) return;
    senha_ = d->senha;
    pasta_ = d->pasta;
    conexao_ = NovoNomeConexao();
    aberto_ = propria_ = Conectar(*d, conexao_, erro_);
  }
  void Guardar(const TAcessoBanco& acesso, const QString& nome) {
    const std::optional<Destino> d = Resolver(acesso);
    if (!d) return;
    senha_ = d->senha;
    pasta_ = d->pasta;
    const QString conexao = NovoNomeConexao();
    if (!Conectar(*d, conexao, erro_)) return;
    Guardada() = ConexaoGuardada{nome, *d, conexao, QThread::currentThread()};
    // Closed while Qt's database layer still exists, if nothing closed it first.
    static bool fechamentoMarcado = false;
    if (!fechamentoMarcado && QCoreApplication::instance()) {
      qAddPostRoutine(ProcFecharConexoesBanco);
      fechamentoMarcado = true;
    }
  }

  QString conexao_;
  QString senha_;
  QString pasta_;
  QString erro_;
  bool aberto_ = false;
  bool propria_ = false;
};

// What a command gets from a database that did not open.
ResultadoConsulta NaoAberto(const UsoBanco& uso) {
  ResultadoConsulta r;
  r.erro = uso.Erro();
  return r;
}

ResultadoConsulta Executar(const UsoBanco& uso, const QString& comando, const QVariantList* valores) {
  ResultadoConsulta r;
  r.aberto = true;
  if (!uso.Preparar(comando, r.erro)) return r;
  QSqlQuery q(uso.Db());
  q.setForwardOnly(true);
  // One execution only: the command is run once and its result set, if it
  // has one, is read from that same run.
  bool executou = false;
  if (valores) {
    executou = q.prepare(comando);
    if (executou) {
      for (const QVariant& valor : *valores) q.addBindValue(valor);
      executou = q.exec();
    }
  } else {
    executou = q.exec(comando);
  }
  if (!executou) {
    r.erro = uso.ErroComando(q);
    return r;
  }
  if (!q.isSelect()) {
    r.erro = SemResultado;
    r.afetadas = q.numRowsAffected();
    return r;
  }
  while (q.next()) {
    QStringList linha;
    const int colunas = q.record().count();
    for (int c = 0; c < colunas; ++c) linha << q.value(c).toString();
    r.linhas << linha;
  }
  if (q.lastError().isValid()) {
    r.erro = uso.Limpo(q.lastError().text());
    r.linhas.clear();
    return r;
  }
  r.ok = true;
  return r;
}

ResultadoConsulta Consultar(const TAcessoBanco& acesso, const QString& comando, const QVariantList* valores) {
  const UsoBanco uso(acesso);
  if (!uso.Aberto()) return NaoAberto(uso);
  return Executar(uso, comando, valores);
}

}  // namespace

QString FuncSemSenha(const QString& texto, const QString& senha) {
  // Shorter passwords would blank out ordinary words of the message.
  if (senha.size() < 4) return texto;
  return QString(texto).replace(senha, QStringLiteral("****"));
}

void ProcFecharConexoesBanco() { Soltar(); }

void DefinirPastaCopiasTabelas(const QString& pasta) {
  Copias& c = CopiasTabelas();
  const QMutexLocker trava(&c.mutex);
  c.pasta = pasta;
}

bool FuncConexaoBancoAberta() { return Guardada().has_value(); }

ResultadoConsulta FuncExecutarConsulta(const TAcessoBanco& acesso, const QString& comando) {
  return Consultar(acesso, comando, nullptr);
}

ResultadoConsulta FuncExecutarConsulta(const TAcessoBanco& acesso, const QString& comando, const QVariantList& valores) {
  return Consultar(acesso, comando, &valores);
}

ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando) {
  return Consultar(TAcessoBanco{banco, {}, {}}, comando, nullptr);
}

ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando, const QVariantList& valores) {
  return Consultar(TAcessoBanco{banco, {}, {}}, comando, &valores);
}

bool FuncAbrirConexaoBanco(const TAcessoBanco& acesso, QString* erro) {
  const UsoBanco uso(acesso);
  if (erro) *erro = uso.Erro();
  return uso.Aberto();
}

QStringList FuncTabelasBanco(const TAcessoBanco& acesso, QString* erro) {
  const UsoBanco uso(acesso);
  if (erro) *erro = uso.Erro();
  if (!uso.Aberto()) return {};
  if (!uso.Pasta().isEmpty()) return FuncTabelasPasta(uso.Pasta());
  const QSqlDatabase db = uso.Db();
  QStringList tabelas = db.tables(QSql::Tables) + db.tables(QSql::Views);
  tabelas.removeDuplicates();
  tabelas.sort(Qt::CaseInsensitive);
  return tabelas;
}

// ---------------------------------------------------------------------------

namespace {

const QString TextoInterrompida = QStringLiteral("Consulta interrompida");

// How another thread stops what runs on a connection: SQLite and libpq stop
// a connection's command, ODBC a statement's (set once it is prepared).
// Called under the reading's lock, which the reading takes before its
// handles go.
std::function<void()> ParadaConexao(const QSqlDatabase& db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  if (!h.isValid()) return {};
  if (qstrcmp(h.typeName(), "sqlite3*") == 0) {
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    if (handle) return [handle] { sqlite3_interrupt(handle); };
  } else if (qstrcmp(h.typeName(), "PGconn*") == 0) {
    PGconn* conexao = *static_cast<PGconn* const*>(h.constData());
    if (PGcancel* pedido = conexao ? PQgetCancel(conexao) : nullptr) {
      const std::shared_ptr<PGcancel> dono(pedido, PQfreeCancel);
      return [dono] {
        char erro[256];
        PQcancel(dono.get(), erro, int(sizeof erro));
      };
    }
  }
  return {};
}

// A handle of Qt's ODBC driver (a connection's or a statement's, a void*),
// or null when h holds none.
SQLHANDLE HandleOdbc(const QVariant& h) {
  if (!h.isValid() || (qstrcmp(h.typeName(), "SQLHANDLE") != 0 && qstrcmp(h.typeName(), "void*") != 0)) return nullptr;
  return *static_cast<const SQLHANDLE*>(h.constData());
}

// The ODBC connection's handle, or null.
SQLHANDLE ConexaoOdbc(const QSqlDatabase& db) { return HandleOdbc(db.driver() ? db.driver()->handle() : QVariant()); }

// Qt's ODBC driver hands out the statement's handle.
std::function<void()> ParadaComando(const QSqlQuery& q) {
  SQLHANDLE comando = HandleOdbc(q.result() ? q.result()->handle() : QVariant());
  if (!comando) return {};
  return [comando] { SQLCancel(comando); };
}

const QString TextoVariasInstrucoes =
    QStringLiteral("Comando com mais de uma instrução: a importação executa um só comando, sem \";\" entre outros");

// The DBMS behind an ODBC connection, as its driver names it (empty for
// another driver's connection).
QString SistemaOdbc(const QSqlDatabase& db) {
  if (db.driverName() != QLatin1String("QODBC")) return {};
  SQLHANDLE conexao = ConexaoOdbc(db);
  if (!conexao) return {};
  SQLCHAR nome[128] = {};
  SQLSMALLINT tamanho = 0;
  if (!SQL_SUCCEEDED(SQLGetInfo(conexao, SQL_DBMS_NAME, nome, SQLSMALLINT(sizeof nome), &tamanho))) return {};
  return QString::fromLatin1(reinterpret_cast<const char*>(nome));
}

// An SQLite file reached through ODBC (sistema its SistemaOdbc): its handle
// is the driver's, so no authorizer can be set on it.
bool SqliteOdbc(const QString& sistema) { return sistema.startsWith(QLatin1String("SQLite")); }

// What the authorizer of an SQLite connection refuses, for an SQLite file
// reached through ODBC: the command's words that would reach another file
// or lift its read-only state (empty when none).
QString RecusaSqliteOdbc(const QString& comando) {
  static const char* const Recusadas[] = {"ATTACH", "DETACH", "VACUUM", "PRAGMA", "load_extension"};
  for (const QString& palavra : FuncPalavrasSql(comando, DialetoSql::Sqlite))
    for (const char* recusada : Recusadas)
      if (palavra.compare(QLatin1String(recusada), Qt::CaseInsensitive) == 0)
        return FuncTextoRecusaLeitura(palavra.toUpper());
  return {};
}

// sistema is the connection's SistemaOdbc.
bool PostgreSql(const QSqlDatabase& db, const QString& sistema) {
  return db.driverName() == QLatin1String("QPSQL") || sistema.startsWith(QLatin1String("PostgreSQL"));
}

bool ExecutarLeitura(const QSqlDatabase& db, const QString& comando, QString& erro) {
  QSqlQuery q(db);
  if (q.exec(comando)) return true;
  erro = q.lastError().text();
  return false;
}

// The import's own connection reads only, whatever its commands ask: on
// PostgreSQL every transaction of the session is read-only by default; an
// SQLite file gets the guard of a folder's copy (no other file attached or
// created, no pragma that sets something, query_only); through ODBC the
// driver is told the connection reads only (SQL_ATTR_ACCESS_MODE, which a
// driver may take as a hint only), and an SQLite file behind it is set
// query_only (its commands kept from other files by RecusaSqliteOdbc). A
// folder's copy is guarded already. sistema is the connection's SistemaOdbc.
bool SessaoSomenteLeitura(QSqlDatabase& db, const QString& sistema, const QString& pasta, QString& erro) {
  if (!pasta.isEmpty()) return true;
  if (db.driverName() == QLatin1String("QSQLITE")) return FuncGuardarLeituraSqlite(db, erro);
  if (db.driverName() == QLatin1String("QODBC"))
    if (SQLHANDLE conexao = ConexaoOdbc(db))
      SQLSetConnectAttr(conexao, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  if (PostgreSql(db, sistema))
    return ExecutarLeitura(db, QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"), erro);
  if (SqliteOdbc(sistema)) return ExecutarLeitura(db, QStringLiteral("PRAGMA query_only = 1"), erro);
  return true;
}

// Right after the transaction began: on PostgreSQL the server refuses any
// write of it ("cannot execute DELETE in a read-only transaction").
bool TransacaoSomenteLeitura(const QSqlDatabase& db, const QString& sistema, QString& erro) {
  if (!PostgreSql(db, sistema)) return true;
  return ExecutarLeitura(db, QStringLiteral("SET TRANSACTION READ ONLY"), erro);
}

}  // namespace

struct LeituraConsulta::Estado {
  Estado(const TAcessoBanco& acesso, bool propria) : uso(acesso, propria) {}
  UsoBanco uso;  // outlives the query below
  std::optional<QSqlQuery> consulta;
  QList<TipoColunaNativa> tipos;  // the columns' kinds, on a folder of tables
  bool transacao = false;
  bool sessaoLeitura = false;  // the own connection's reads are held read-only
  QString erro;
  // The stop of another thread: the flag, and what stops the running
  // command, both under the lock.
  std::atomic<bool> interrompida = false;
  std::mutex trava;
  std::function<void()> parar;

  void DefinirParada(std::function<void()> p) {
    const std::lock_guard<std::mutex> l(trava);
    parar = std::move(p);
  }
  // Stopped: the step's own failure becomes the stop.
  bool Parou() {
    if (!interrompida) return false;
    erro = TextoInterrompida;
    return true;
  }
};

LeituraConsulta::LeituraConsulta(const TAcessoBanco& acesso, bool propria)
    : e_(std::make_unique<Estado>(acesso, propria)) {
  e_->erro = e_->uso.Erro();
  if (e_->uso.Aberto()) e_->DefinirParada(ParadaConexao(e_->uso.Db()));
}

LeituraConsulta::~LeituraConsulta() {
  e_->DefinirParada({});
  if (e_->consulta) e_->consulta->finish();
  e_->consulta.reset();
  if (e_->transacao) e_->uso.Db().rollback();
}

void LeituraConsulta::Interromper() {
  e_->interrompida = true;
  const std::lock_guard<std::mutex> l(e_->trava);
  if (e_->parar) e_->parar();
}

bool LeituraConsulta::Interrompida() const { return e_->interrompida; }

bool LeituraConsulta::Aberto() const { return e_->uso.Aberto(); }
const QString& LeituraConsulta::Erro() const { return e_->erro; }

bool LeituraConsulta::Executar(const QString& comando, const QVariantList& valores, bool somenteLeitura) {
  if (!Aberto() || e_->Parou()) return false;
  QSqlDatabase db = e_->uso.Db();
  // The DBMS behind an ODBC connection, asked once for the checks below.
  QString sistema;
  // A text of several statements is never run: libpq and ODBC would run
  // them one by one, and a COMMIT among them would end the transaction that
  // holds the others to reading.
  if (somenteLeitura) {
    const DialetoSql dialeto = e_->uso.Pasta().isEmpty() ? FuncDialetoSqlDriver(db.driverName()) : DialetoSql::Sqlite;
    if (FuncQuantidadeInstrucoesSql(comando, dialeto) > 1) {
      e_->erro = TextoVariasInstrucoes;
      return false;
    }
    sistema = SistemaOdbc(db);
    if (SqliteOdbc(sistema))
      if (const QString recusa = RecusaSqliteOdbc(comando); !recusa.isEmpty()) {
        e_->erro = recusa;
        return false;
      }
    if (e_->uso.Propria() && !e_->sessaoLeitura) {
      if (!SessaoSomenteLeitura(db, sistema, e_->uso.Pasta(), e_->erro)) {
        e_->erro = e_->uso.Limpo(e_->erro);
        return false;
      }
      e_->sessaoLeitura = true;
    }
  }
  // A folder's tables are copied in before the transaction, which would
  // otherwise take the copies back with it.
  if (!e_->uso.Preparar(comando, e_->erro)) {
    e_->Parou();
    return false;
  }
  if (somenteLeitura && !e_->transacao && db.driver()->hasFeature(QSqlDriver::Transactions)) {
    e_->transacao = db.transaction();
    // The server itself holds the transaction to reading.
    if (e_->transacao && !TransacaoSomenteLeitura(db, sistema, e_->erro)) {
      e_->erro = e_->uso.Limpo(e_->erro);
      return false;
    }
  }
  if (e_->consulta) {
    e_->DefinirParada(ParadaConexao(db));
    e_->consulta->finish();
  }
  QSqlQuery& q = e_->consulta.emplace(db);
  q.setForwardOnly(true);
  // Prepared only to bind values: a command without them runs as written.
  bool executou = valores.isEmpty() ? q.exec(comando) : q.prepare(comando);
  if (executou && !valores.isEmpty()) {
    for (const QVariant& valor : valores) q.addBindValue(valor);
    executou = !e_->interrompida && q.exec();
  }
  // Through ODBC a statement is stopped, not its connection: its rows are
  // read from here on.
  if (executou && db.driverName() == QLatin1String("QODBC")) e_->DefinirParada(ParadaComando(q));
  if (e_->Parou()) return false;
  if (!executou) {
    e_->erro = e_->uso.ErroComando(q);
    return false;
  }
  if (!q.isSelect()) {
    e_->erro = SemResultado;
    return false;
  }
  if (!e_->uso.Pasta().isEmpty()) e_->tipos = FuncTiposColunasPasta(q);
  return true;
}

QStringList LeituraConsulta::Colunas() const {
  QStringList nomes;
  if (!e_->consulta) return nomes;
  const QSqlRecord r = e_->consulta->record();
  for (int c = 0; c < r.count(); ++c) nomes << r.fieldName(c);
  return nomes;
}

int LeituraConsulta::Tamanho() const { return e_->consulta ? e_->consulta->size() : -1; }

bool LeituraConsulta::Proxima() {
  if (!e_->consulta || e_->Parou()) return false;
  if (e_->consulta->next() && !e_->interrompida) return true;
  if (e_->Parou()) return false;
  if (e_->consulta->lastError().isValid()) e_->erro = e_->uso.Limpo(e_->consulta->lastError().text());
  return false;
}

QVariant LeituraConsulta::Valor(int coluna) const {
  if (!e_->consulta) return QVariant();
  const QVariant valor = e_->consulta->value(coluna);
  return coluna < e_->tipos.size() ? FuncValorColunaPasta(valor, e_->tipos.at(coluna)) : valor;
}

// A data-changing command has no result set: it ran when it tells the rows
// it changed.
static ResultadoConsulta ResultadoComando(ResultadoConsulta r) {
  if (r.afetadas >= 0) {
    r.ok = true;
    r.erro.clear();
  }
  return r;
}

// A folder's tables are copies that nothing writes back to their files.
static ResultadoConsulta PastaSomenteLeitura(const UsoBanco& uso) {
  ResultadoConsulta r;
  r.aberto = true;
  r.somenteLeitura = true;
  r.erro = QStringLiteral("As tabelas da pasta %1 são somente para leitura: nenhum comando as altera")
               .arg(FuncCaminhoMensagem(uso.Pasta()));
  return r;
}

ResultadoConsulta FuncExecutarComando(const QString& banco, const QString& comando, const QVariantList& valores) {
  const UsoBanco uso(TAcessoBanco{banco, {}, {}});
  if (!uso.Aberto()) return NaoAberto(uso);
  if (!uso.Pasta().isEmpty()) return PastaSomenteLeitura(uso);
  return ResultadoComando(Executar(uso, comando, &valores));
}

static bool ExecutarSimples(const QSqlDatabase& db, const QString& comando) {
  QSqlQuery q(db);
  return q.exec(comando);
}

QList<ResultadoConsulta> FuncExecutarComandos(const QString& banco, const QList<ComandoBanco>& comandos) {
  QList<ResultadoConsulta> resultados;
  if (comandos.isEmpty()) return resultados;
  const UsoBanco uso(TAcessoBanco{banco, {}, {}});
  if (!uso.Aberto()) {
    for (qsizetype i = 0; i < comandos.size(); ++i) resultados << NaoAberto(uso);
    return resultados;
  }
  if (!uso.Pasta().isEmpty()) {
    for (qsizetype i = 0; i < comandos.size(); ++i) resultados << PastaSomenteLeitura(uso);
    return resultados;
  }
  QSqlDatabase db = uso.Db();
  const QString ponto = QStringLiteral("dravelt_comando");
  bool transacao = db.driver()->hasFeature(QSqlDriver::Transactions) && db.transaction();
  // Savepoints are tried once: a database that has none runs the commands
  // on their own.
  if (transacao && !ExecutarSimples(db, QStringLiteral("SAVEPOINT ") + ponto)) {
    db.rollback();
    transacao = false;
  }
  for (qsizetype i = 0; i < comandos.size(); ++i) {
    if (transacao && i > 0) ExecutarSimples(db, QStringLiteral("SAVEPOINT ") + ponto);
    const ResultadoConsulta r = ResultadoComando(Executar(uso, comandos[i].comando, &comandos[i].valores));
    if (transacao && !r.ok) ExecutarSimples(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + ponto);
    if (transacao) ExecutarSimples(db, QStringLiteral("RELEASE SAVEPOINT ") + ponto);
    resultados << r;
  }
  if (transacao && !db.commit()) {
    const QString erro = uso.Limpo(db.lastError().text());
    db.rollback();
    for (ResultadoConsulta& r : resultados) {
      r.ok = false;
      r.erro = erro;
    }
  }
  return resultados;
}
