#include "platform/ConexaoBanco.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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

ResultadoConsulta Consultar(const QString& banco, const QString& comando, const QVariantList* valores) {
  const QString nome = banco.trimmed();
  if (nome.isEmpty()) return {};
  if (QSqlDatabase::contains(nome)) {
    QSqlDatabase db = QSqlDatabase::database(nome, true);
    if (!db.isOpen()) {
      ResultadoConsulta r;
      r.erro = db.lastError().text();
      return r;
    }
    return Executar(db, comando, valores);
  }
  // SQLite would create a missing file on open: a name that is no file is
  // an unreachable database, not a new empty one.
  if (!QFileInfo(nome).isFile()) return {};
  static QAtomicInt contador;
  const QString conexao = QStringLiteral("dravelt_consulta_%1").arg(contador.fetchAndAddRelaxed(1));
  ResultadoConsulta r;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
    db.setDatabaseName(nome);
    if (db.open()) {
      r = Executar(db, comando, valores);
      db.close();
    } else {
      r.erro = db.lastError().text();
    }
  }
  QSqlDatabase::removeDatabase(conexao);
  return r;
}

}  // namespace

ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando) {
  return Consultar(banco, comando, nullptr);
}

ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando, const QVariantList& valores) {
  return Consultar(banco, comando, &valores);
}
