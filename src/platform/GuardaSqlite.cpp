#include "platform/GuardaSqlite.h"

#include <QObject>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <utility>

namespace {

// What the guarded database's commands may do. Another file is never
// reached: ATTACH and DETACH are refused always; the commands may not set a
// pragma (which could lift the read-only state) nor load an extension. What
// else they do meets the read-only database (PRAGMA query_only), which
// refuses every write. While the program loads the database (carregando),
// its own pragmas run.
class GuardaSqlite : public QObject {
 public:
  GuardaSqlite(QObject* driver, const QString& texto) : QObject(driver), textoRecusa(texto) {
    setObjectName(QStringLiteral("dravelt_guarda_sqlite"));
  }

  bool carregando = false;
  QString recusa;
  // The refusal's text, %1 the action refused.
  QString textoRecusa;

  static int Autorizar(void* dados, int acao, const char* a, const char* b, const char*, const char*) {
    auto* g = static_cast<GuardaSqlite*>(dados);
    const QString motivo = g->Motivo(acao, a, b);
    if (motivo.isEmpty()) return SQLITE_OK;
    if (g->recusa.isEmpty()) g->recusa = g->textoRecusa.arg(motivo);
    return SQLITE_DENY;
  }

 private:
  // Why the action is refused, or nothing when it may run.
  QString Motivo(int acao, const char* a, const char* b) const {
    if (acao == SQLITE_ATTACH) return QStringLiteral("ATTACH / VACUUM");
    if (acao == SQLITE_DETACH) return QStringLiteral("DETACH");
    if (carregando) return {};
    if (acao == SQLITE_FUNCTION) {
      // b is the function's name.
      return b && qstricmp(b, "load_extension") == 0 ? QStringLiteral("load_extension") : QString();
    }
    if (acao != SQLITE_PRAGMA) return {};
    // a is the pragma's name, b its value: the pragmas that only tell
    // something, asked without a value to set (those of a table's columns
    // and indexes name the table instead).
    static const char* const Consultas[] = {"table_info", "table_xinfo", "index_list",
                                            "index_info", "index_xinfo", "foreign_key_list"};
    static const char* const Leituras[] = {"page_count", "page_size", "query_only", "encoding", "data_version"};
    for (const char* nome : Consultas)
      if (a && qstricmp(a, nome) == 0) return {};
    if (!b)
      for (const char* nome : Leituras)
        if (a && qstricmp(a, nome) == 0) return {};
    return QStringLiteral("PRAGMA ") + QString::fromUtf8(a ? a : "");
  }
};

GuardaSqlite* Guarda(const QSqlDatabase& db) {
  QSqlDriver* driver = db.driver();
  // The guard is found by its name: it is the driver's only child of that name.
  return driver ? static_cast<GuardaSqlite*>(
                      driver->findChild<QObject*>(QStringLiteral("dravelt_guarda_sqlite"), Qt::FindDirectChildrenOnly))
                : nullptr;
}

// The refusal on a database the import reads, %1 the action refused.
QString TextoRecusaLeitura() {
  return QStringLiteral("Comando recusado: a importação só consulta o banco de dados (%1)");
}

sqlite3* HandleSqlite(const QSqlDatabase& db) {
  const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(h.constData());
}

}  // namespace

QString FuncTextoRecusaLeitura(const QString& motivo) { return TextoRecusaLeitura().arg(motivo); }

bool FuncGuardarSqlite(QSqlDatabase& db, const QString& textoRecusa, QString& erro) {
  sqlite3* handle = HandleSqlite(db);
  if (!handle) {
    erro = QStringLiteral("O banco de dados não é um banco SQLite");
    return false;
  }
  // No database can be attached, whatever the authorizer says.
  sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
  if (sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, -1) != 0) {
    erro = QStringLiteral("O banco de dados não pôde recusar outros bancos");
    return false;
  }
  if (!Guarda(db)) {
    auto* guarda = new GuardaSqlite(db.driver(), textoRecusa);
    guarda->carregando = true;
    if (sqlite3_set_authorizer(handle, GuardaSqlite::Autorizar, guarda) != SQLITE_OK) {
      delete guarda;
      erro = QStringLiteral("O banco de dados não pôde ficar somente para leitura");
      return false;
    }
  }
  return true;
}

bool FuncSomenteLeituraSqlite(QSqlDatabase& db, bool ligar, QString& erro) {
  GuardaSqlite* guarda = Guarda(db);
  if (guarda) guarda->carregando = true;
  QSqlQuery q(db);
  const bool ok = q.exec(ligar ? QStringLiteral("PRAGMA query_only = 1") : QStringLiteral("PRAGMA query_only = 0")) &&
                  q.exec(QStringLiteral("PRAGMA query_only")) && q.next() && q.value(0).toBool() == ligar;
  if (guarda && ligar) {
    guarda->carregando = false;
    guarda->recusa.clear();
  }
  if (ok) return true;
  erro = q.lastError().isValid() ? q.lastError().text()
                                 : QStringLiteral("A cópia das tabelas não pôde ficar somente para leitura");
  return false;
}

bool FuncGuardarLeituraSqlite(QSqlDatabase& db, QString& erro) {
  if (Guarda(db)) return true;
  return FuncGuardarSqlite(db, TextoRecusaLeitura(), erro) && FuncSomenteLeituraSqlite(db, true, erro);
}

QString FuncRecusaGuardaSqlite(const QSqlDatabase& db) {
  GuardaSqlite* guarda = Guarda(db);
  return guarda ? std::exchange(guarda->recusa, QString()) : QString();
}
