#pragma once
// The SQL write-back: up to two commands of the project run on its database,
// tab 1 "Após Imprimir Registro" after each printed front document and tab 2
// "Após Gravar SmartCard" after each card block written and seen echoed.
// Only commands that begin with "UPDATE ", "INSERT INTO " or "DELETE FROM "
// run. Every value that the command's references and calls put in (data
// fields, project and program variables, the environment, card fields, call
// results) is data: bound as a parameter where it stands bare, its
// apostrophes doubled inside a quoted literal (engine/comum/ComandoSql.h),
// so no record or variable can change what the command does.

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

// The command of one tab made for the current record, ready to run later
// (the print run keeps it until its page is printed).
struct TAtualizacaoSql {
  int Aba = 0;
  QString Comando;      // with "?" for the bound values
  QVariantList Valores;
  QString Texto;        // the command with the values written in, for messages
};

// "Após Imprimir Registro" (1) or "Após Gravar SmartCard" (2).
QString FuncLegendaAtualizacaoSql(int aba);

// The command, upper-cased and trimmed, begins with "UPDATE ", "INSERT INTO "
// or "DELETE FROM ".
bool FuncComandoSqlPermitido(const QString& comando);

// The tab's command for the current record: nothing when the database is not
// connected or the tab is switched off; nothing, after the error "FALHA
// ATUALIZAR DADOS ! (tab) ... COMANDO SQL ESCRITO INCORRETAMENTE !", when
// the command has another start.
std::optional<TAtualizacaoSql> FuncPrepararAtualizacaoSql(int aba);
// Runs a prepared command; a database error is shown with the tab, the
// database's message and the command, and the caller goes on. A database
// that takes no writes (a folder of tables) is told once in a print run.
void ProcExecutarAtualizacaoSql(const TAtualizacaoSql& atualizacao);
// Runs the commands of one printer job as one unit (ConexaoBanco.h's
// FuncExecutarComandos): each failing command is shown as above and undone
// alone; the others are committed together.
void ProcExecutarAtualizacoesSql(const std::vector<TAtualizacaoSql>& atualizacoes);

// A print run begins: its first refusal by a database that takes no writes
// is told again.
void ProcIniciarAtualizacoesSql();

// Both at once, for the current record.
void ProcAtualizarDadosSql(int aba);
