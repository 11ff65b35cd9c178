#pragma once
// The SQL command of a database source, by the project's command style:
// 0 the standard command, 1 the typed one (Conexao.BancoSqlComandoInf, "^"
// for line breaks), 2 a stored query, the file of the chosen name with
// ".sql" in the project folder (Conexao.FiltrosDadosOpcao). Without a
// command (or with "<Não>"): "SELECT * FROM" the table.
//
// Expanded, the command's references and calls are replaced like any text's,
// but what they put in stays data: each value becomes a bound parameter (or,
// in the text form, a quoted literal), so no record, variable or environment
// value can change what the command does.

#include <QString>
#include <QVariantList>

#include "engine/comum/TextoPecas.h"

// The command as text: unexpanded, or expanded with each value written as an
// SQL literal. Line breaks are real ones. Stores the command in use
// (ListasBanco.ComandoSqlEmUso).
QString FuncComandoSql(bool expandir);
// A text given by mistake would turn into the flag above.
QString FuncComandoSql(const char*) = delete;

// The expanded command in pieces, for a caller that binds the values.
TTextoPecas FuncComandoSqlPecas(bool* cortado = nullptr);

// "SELECT * FROM " and the table; the name in double quotes unless it is a
// plain name (letters, digits, "_", "$", "."), so a name with a blank or a
// sign stays one name.
QString FuncComandoSqlPadrao(const QString& tabela);

// Refills ListasBanco.ConsultasGravadas ("<Não>" and the names, without
// extension, of the ".sql" files of the project folder) and keeps the
// project's choice when it is listed, else "<Não>".
void ProcListarConsultasGravadas();
