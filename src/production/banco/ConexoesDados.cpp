/*
 * Decides which login reaches the project's database and fills the shared lists with it. The login
 * box is a replaceable hook, and a flag kept between calls remembers that it was shown. The import
 * asks for the login first and hands it to the list filling, while a plain refresh fetches its
 * own.
 */
#include "production/banco/ConexoesDados.h"

#include "engine/comum/Gancho.h"
#include "engine/projeto/AcessoBanco.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/AliasesBanco.h"
#include "platform/Odbc.h"
#include "production/banco/ListasBanco.h"
#include "production/banco/StatusDados.h"

namespace {
Gancho<std::optional<TLoginBanco>(const QString&, const QString&)> GanchoLogin{"PedidoLoginBanco"};
// The box was shown since the last preparation of the source and gave no
// connection (cancelled, or a login the database refused).
bool LoginPedido = false;
}

PedidoLoginBanco DefinirPedidoLoginBanco(PedidoLoginBanco pedido) { return GanchoLogin.Definir(std::move(pedido)); }

std::optional<TAcessoBanco> FuncAcessoBancoLogin(bool novoPedido) {
  TAcessoBanco acesso = FuncAcessoBancoProjeto();
  // Any one of these is enough for the stored access, and LoginPedido stays untouched.
  if (Projeto.Conexao.BancoLogin || !GanchoLogin || FuncConexaoBancoAberta()) return acesso;
  if (LoginPedido && !novoPedido) return std::nullopt;
  // Raised before the box opens and left up after a login: if the database refuses it, no
  // connection is open and the next refresh stops at the test above.
  LoginPedido = true;
  const std::optional<TLoginBanco> login = GanchoLogin(acesso.Nome, acesso.Usuario);
  if (!login) return std::nullopt;
  acesso.Usuario = login->Usuario;
  acesso.Senha = login->Senha;
  return acesso;
}

void ProcListarConexoesDados() {
  ProcListarConexoesDados(FuncBancoDadosConectado() ? FuncAcessoBancoLogin() : std::nullopt);
}

void ProcListarConexoesDados(const std::optional<TAcessoBanco>& acesso) {
  TravaAplicar trava;
  const QList<TFonteDadosOdbc> fontes = FuncFontesDadosOdbc();
  ListasBanco.MemoOdbc.clear();
  for (const TFonteDadosOdbc& f : fontes)
    ListasBanco.MemoOdbc << QStringLiteral("[%1] %2 = %3")
                                .arg(f.Sistema ? QStringLiteral("SISTEMA") : QStringLiteral("USUÁRIO"), f.Nome, f.Driver);
  ListasBanco.MemoOdbc.sort(Qt::CaseInsensitive);
  ListasBanco.DriversOdbc = FuncDriversOdbc();

  ListasBanco.BancosDados.clear();
  if (FuncDadosBancoDados() && !Projeto.Conexao.SuporteDBF) {
    // Here a data source of the driver manager opens like an alias.
    QStringList nomes = FuncListarAliasesBanco();
    for (const TFonteDadosOdbc& f : fontes) nomes << f.Nome;
    // Exact matches only: "Vendas" and "VENDAS" both stay, side by side after the sort.
    nomes.removeDuplicates();
    nomes.sort(Qt::CaseInsensitive);
    ListasBanco.BancosDados = nomes;
  }

  ListasBanco.TabelasBanco.clear();
  if (FuncBancoDadosConectado() && acesso) ListasBanco.TabelasBanco = FuncTabelasBanco(*acesso);
}

bool FuncBaseDadosConectada() { return FuncConexaoBancoAberta(); }

void ProcFecharBancoDados() {
  // Callers need not test first; with nothing open the state words stay as they were.
  if (!FuncConexaoBancoAberta()) return;
  ProcStatusDados(QStringLiteral("Fechando"));
  ProcFecharConexoesBanco();
  ProcStatusDados(QStringLiteral("Fechado"));
}
