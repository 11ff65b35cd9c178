#pragma once
// The database administrators of "&Ferramentas" and of the data dialog's
// database page. The Windows tools have their counterparts here:
//
//   ODBC: unixODBC's own administrator window when it is installed
//         (ODBCManageDataSourcesQ5, else ODBCManageDataSourcesQ4, looked up
//         on the PATH); otherwise the user's two unixODBC files, the data
//         sources and the drivers, opened in the data-file editor of the
//         preferences;
//   BDE:  the database aliases (Aliases.ini of the user's settings), which
//         stand for the BDE's aliases, opened in the same editor.
//
// A file that does not exist yet is created empty first, so the editor has
// something to open; only the user's own files are ever opened. Programs get
// their arguments as a list, never through a shell.

#include <QString>
#include <QStringList>

enum class AdministradorBanco { Odbc, Bde };

// The administrator program found (empty when none) and the files opened
// instead of it.
struct TAdministradorBanco {
  QString Programa;
  QStringList Arquivos;
};
TAdministradorBanco FuncAdministradorBanco(AdministradorBanco qual);

// Starts the administrator. While the database connection is open, the
// confirmation of the risk is asked first (No as default), naming the tool
// by the caption of its action (dica, hotkey mark and dots left out).
void ProcIniciarAdministradorBanco(AdministradorBanco qual, const QString& dica);
