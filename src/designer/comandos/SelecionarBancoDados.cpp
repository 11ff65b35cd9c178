// "Selecionar Banco de Dados": with native dBase/Paradox access the folder
// of the tables is asked, otherwise the database file named in the ODBC
// configuration (a folder for the text driver). The main window stores the
// choice at once and reconnects the data source; the data dialog puts it in
// its box and applies.
#include <QDir>
#include <QFileInfo>

#include "designer/comandos/ComandosPrincipal.h"
#include "designer/dados/EscolhaBancoDados.h"
#include "engine/projeto/Projeto.h"

namespace {

bool Guardar(QString& destino, const std::optional<QString>& escolha) {
  if (!escolha) return false;
  destino = *escolha;
  ProcReconectarBaseDados();
  return true;
}

}  // namespace

bool FuncSelecionarPastaDBF() {
  return Guardar(Projeto.Conexao.BancoNome,
                 FuncEscolherPastaDBF(Projeto.Conexao.BancoNome, QStringLiteral("Selecionar Pasta dBase/Paradox ?")));
}

bool FuncSelecionarArquivoBancoDados() {
  TConexao& c = Projeto.Conexao;
  return Guardar(c.CfgOdbcArq, FuncEscolherArquivoBancoDados(c.CfgOdbcDrv, c.CfgOdbcArq));
}

void ActionSelecionarBancoDadosExecute() {
  if (Projeto.Conexao.SuporteDBF)
    FuncSelecionarPastaDBF();
  else
    FuncSelecionarArquivoBancoDados();
}
