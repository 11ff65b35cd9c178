#pragma once
// The ODBC steps of a database source made from a database file: finding
// the installed driver for the file's type, registering a driver that the
// project names when none is installed, and creating the data source
// (Conexao.BancoNome) for the file. Drivers and data sources go into this
// user's own ODBC files (platform/Odbc.h); no library is ever copied, and
// only a library that the system installed may be registered.

#include <QString>

// The data dialog's captions of the database types 0..3: "NÃO",
// "ACCESS (*.MDB)", "EXCEL (*.XLS)", "TEXTO (*.CSV)"; "" for any other.
QString FuncTipoBancoOdbc(int tipo);

// The first installed driver whose name holds ".mdb" (type 1), ".xls" (2)
// or ".csv" (3), case ignored; "<Não>" when there is none or for type 0.
// With relatar, none found gives the error box naming where the drivers
// are registered and the expected type.
QString FuncDriverOdbc(int tipo, bool relatar);

bool FuncOdbcCriarAtivo();     // data-source creation on, native access off
bool FuncOdbcInstalarAtivo();  // driver installation on, native access off

// The steps run before connecting, when data-source creation is on and no
// connection is open: the driver, the data source and, unless BanDadUso,
// the test that the database file is not locked by another task. False
// when the file is locked (after the warning): the import is skipped.
bool FuncPrepararOdbc();
