#include "platform/ConexaoBanco.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <sys/stat.h>

#include <optional>

namespace {

ResultadoConsulta Executar(QSqlDatabase& db, const QString& comando, const QVariantList* valores) {
  ResultadoConsulta r;
  r.aberto = true;
  QSqlQuery q(db);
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
    r.erro = q.lastError().text();
    return r;
  }
  if (!q.isSelect()) {
    r.erro = QStringLiteral("Comando sem resultado");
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
    r.erro = q.lastError().text();
    r.linhas.clear();
    return r;
  }
  r.ok = true;
  return r;
}

ResultadoConsulta FalhaAbertura(const QSqlDatabase& db) {
  ResultadoConsulta r;
  r.erro = db.lastError().text();
  return r;
}

QString NovoNomeConexao() {
  static QAtomicInt contador;
  return QStringLiteral("dravelt_consulta_%1").arg(contador.fetchAndAddRelaxed(1));
}

// Closes and removes a connection of our own. No QSqlDatabase handle and no
// QSqlQuery of it may be alive by then: Executar's query and every handle
// here end with their scopes.
void Remover(const QString& conexao) {
  {
    QSqlDatabase db = QSqlDatabase::database(conexao, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(conexao);
}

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

// The SQLite file that the commands keep open: opened on its first command
// and used by the next ones (a print run sends one or more per record), so a
// temporary table or setting made by one command is seen by the next. It is
// dropped when another file is named, when the file at the path is another
// one, and when the project closes.
struct ConexaoGuardada {
  QString banco;
  IdentidadeArquivo identidade;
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

// A command from another thread than the kept connection's: a connection of
// its own for this command only.
ResultadoConsulta ConsultarUmaVez(const QString& nome, const QString& comando, const QVariantList* valores) {
  const QString conexao = NovoNomeConexao();
  ResultadoConsulta r;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
    db.setDatabaseName(nome);
    r = db.open() ? Executar(db, comando, valores) : FalhaAbertura(db);
  }
  Remover(conexao);
  return r;
}

// Opens the file as the kept connection; false, with the message in falha,
// when it cannot be opened.
bool Guardar(const QString& nome, const IdentidadeArquivo& identidade, ResultadoConsulta& falha) {
  const QString conexao = NovoNomeConexao();
  bool aberto = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
    db.setDatabaseName(nome);
    aberto = db.open();
    if (!aberto) falha = FalhaAbertura(db);
  }
  if (!aberto) {
    Remover(conexao);
    return false;
  }
  Guardada() = ConexaoGuardada{nome, identidade, conexao, QThread::currentThread()};
  // Closed while Qt's database layer still exists, if nothing closed it first.
  static bool fechamentoMarcado = false;
  if (!fechamentoMarcado && QCoreApplication::instance()) {
    qAddPostRoutine(ProcFecharConexoesBanco);
    fechamentoMarcado = true;
  }
  return true;
}

ResultadoConsulta ConsultarArquivo(const QString& nome, const QString& comando, const QVariantList* valores) {
  auto& guardada = Guardada();
  if (guardada && guardada->dona != QThread::currentThread()) {
    if (!Identidade(nome)) return {};
    return ConsultarUmaVez(nome, comando, valores);
  }
  // SQLite would create a missing file on open: a name that is no file is
  // an unreachable database, not a new empty one.
  const std::optional<IdentidadeArquivo> identidade = Identidade(nome);
  if (guardada && (guardada->banco != nome || !identidade || guardada->identidade != *identidade)) Soltar();
  if (!identidade) return {};
  ResultadoConsulta falha;
  if (!guardada && !Guardar(nome, *identidade, falha)) return falha;
  QSqlDatabase db = QSqlDatabase::database(guardada->conexao, false);
  return Executar(db, comando, valores);
}

ResultadoConsulta Consultar(const QString& banco, const QString& comando, const QVariantList* valores) {
  const QString nome = banco.trimmed();
  if (nome.isEmpty()) return {};
  if (QSqlDatabase::contains(nome)) {
    QSqlDatabase db = QSqlDatabase::database(nome, true);
    if (!db.isOpen()) return FalhaAbertura(db);
    return Executar(db, comando, valores);
  }
  return ConsultarArquivo(nome, comando, valores);
}

}  // namespace

void ProcFecharConexoesBanco() { Soltar(); }

ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando) {
  return Consultar(banco, comando, nullptr);
}

ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando, const QVariantList& valores) {
  return Consultar(banco, comando, &valores);
}

ResultadoConsulta FuncExecutarComando(const QString& banco, const QString& comando, const QVariantList& valores) {
  ResultadoConsulta r = Consultar(banco, comando, &valores);
  if (r.afetadas >= 0) {
    r.ok = true;
    r.erro.clear();
  }
  return r;
}
