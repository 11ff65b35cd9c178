#pragma once
// The data settings of the open project in their canonical form: after a
// project is opened and whenever the data dialog writes them.

// ODBC creation turns native dBase/Paradox access off; a unique field or a
// detail field after an empty one becomes "<Não>"; an empty data file,
// import command, parameters, database name or table becomes "<Não>"; with
// ODBC creation the database name is the program's name with the type's
// suffix.
void ProcNormalizarDados();
