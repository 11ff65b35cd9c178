#pragma once
// What the windows show of a database source. The production layer owns
// these lists, so it runs without windows; the windows display them (the
// system-information window's ODBC memo, the data dialog's database and
// table lists and command memo, the main window's stored-query list).

#include <QString>
#include <QStringList>

struct TListasBanco {
  QStringList MemoOdbc;           // "[SISTEMA] name = driver" / "[USUÁRIO] ...", sorted
  QStringList DriversOdbc;        // installed ODBC drivers, as the manager lists them
  QStringList BancosDados;        // aliases and ODBC data sources (the database list)
  QStringList TabelasBanco;       // tables of the connected database (ComboBoxConexaoBancoTabela)
  QStringList ConsultasGravadas;  // "<Não>" and the stored queries of the project folder
  QStringList MemoComandoSql;     // the command as the data dialog's memo shows it
  QString ComandoSqlEmUso;        // the last command built, "^" for line breaks, unexpanded
};

extern TListasBanco ListasBanco;
