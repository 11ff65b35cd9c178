#pragma once
// The connection of a database source: its login, the lists of ODBC data
// sources, databases and tables that the windows offer, and closing it.

#include <QString>

#include <functional>
#include <optional>

#include "platform/ConexaoBanco.h"

struct TLoginBanco {
  QString Usuario;
  QString Senha;
};

// The login box: shown when the project does not log in by itself
// (Conexao.BancoLogin off), with the database and the stored user; nothing
// when the user cancels. Installs the box and gives back the one it
// replaced. Without a box the stored login is used.
using PedidoLoginBanco = std::function<std::optional<TLoginBanco>(const QString& banco, const QString& usuario)>;
PedidoLoginBanco DefinirPedidoLoginBanco(PedidoLoginBanco pedido);

// How the project's database is reached now: its stored login, or the one
// the login box gives when the project does not log in by itself and no
// connection is open yet. Nothing when the box was cancelled.
//
// The box is shown once per preparation of the source: the import asks anew
// (novoPedido); until then, once the box was shown without a connection
// coming of it (cancelled, or a login the database refused), the lists and
// refreshes get nothing instead of another box, so a cancel ends the
// connection rather than being asked again by the next refresh.
std::optional<TAcessoBanco> FuncAcessoBancoLogin(bool novoPedido = false);

// Fills ListasBanco: the ODBC memo with one line "[%S] %S = %S" per data
// source (the machine's marked "SISTEMA", the user's "USUÁRIO"), sorted, and
// the installed drivers; the database list with the aliases and ODBC data
// sources, unless the source is native dBase/Paradox tables; and, when the
// database is connected, its tables (logging in as above), else none.
// Errors leave a list empty.
void ProcListarConexoesDados();
// The same with the login already asked (FuncAcessoBancoLogin): the import
// asks once for both the list and its own connection, and a cancelled login
// (nothing) leaves the table list empty.
void ProcListarConexoesDados(const std::optional<TAcessoBanco>& acesso);

// The database connection of the data source (the data import's) is open.
bool FuncBaseDadosConectada();

// Closes the database connection, when one is open, with the state words
// "Fechando" and "Fechado".
void ProcFecharBancoDados();
