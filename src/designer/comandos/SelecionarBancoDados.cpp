// "Selecionar Banco de Dados": with native dBase/Paradox access the folder
// of the tables is asked, otherwise the database file named in the ODBC
// configuration (a folder for the text driver). The choice is stored at
// once and the data source reconnected.
#include <QDir>
#include <QFileInfo>

#include "designer/comandos/ComandosPrincipal.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Ferramentas.h"
#include "engine/projeto/Projeto.h"

namespace {

// The folder chosen, or the chosen file's folder, goes to the picture
// folders as the folder options say; then the source is reconnected.
void Aplicar(QString& destino, const QString& escolha, const QString& pasta) {
  ProcAplicarPastasNovosDados(pasta);
  destino = escolha;
  ProcReconectarBaseDados();
}

QString PastaInicial(const QString& caminho) {
  const QString c = caminho.trimmed();
  if (!c.isEmpty() && QFileInfo(c).isDir()) return c;
  if (!c.isEmpty() && QFileInfo(c).absoluteDir().exists()) return QFileInfo(c).absolutePath();
  return FuncPastaProjeto();
}

}  // namespace

bool FuncSelecionarPastaDBF() {
  QString pasta = PastaInicial(Projeto.Conexao.BancoNome);
  if (!FuncInformarPasta(QStringLiteral("Selecionar Pasta dBase/Paradox ?"), pasta)) return false;
  Aplicar(Projeto.Conexao.BancoNome, pasta, pasta);
  return true;
}

bool FuncSelecionarArquivoBancoDados() {
  TConexao& c = Projeto.Conexao;
  const bool porPasta = c.CfgOdbcDrv == 3;
  const QString titulo = (porPasta ? QStringLiteral("Pasta") : QStringLiteral("Arquivo")) +
                         QStringLiteral(" do Banco de Dados");
  if (porPasta) {
    QString pasta = PastaInicial(c.CfgOdbcArq);
    if (!FuncInformarPasta(titulo, pasta)) return false;
    Aplicar(c.CfgOdbcArq, pasta, pasta);
    return true;
  }
  PedidoArquivo pedido;
  pedido.titulo = titulo;
  pedido.pasta = PastaInicial(c.CfgOdbcArq);
  pedido.nome = QFileInfo(c.CfgOdbcArq.trimmed()).fileName();
  const bool excel = c.CfgOdbcDrv == 2;
  pedido.extensaoPadrao = excel ? QStringLiteral("xls") : QStringLiteral("mdb");
  pedido.filtro = (excel ? QStringLiteral("Excel (*.xls)|*.xls") : QStringLiteral("Access (*.mdb)|*.mdb")) +
                  QStringLiteral("|Configurador (*.ini)|*.ini");
  const std::optional<QString> arquivo = FuncDialogoAbrirArquivo(pedido);
  if (!arquivo) return false;
  Aplicar(c.CfgOdbcArq, *arquivo, QFileInfo(*arquivo).absolutePath());
  return true;
}

void ActionSelecionarBancoDadosExecute() {
  if (Projeto.Conexao.SuporteDBF)
    FuncSelecionarPastaDBF();
  else
    FuncSelecionarArquivoBancoDados();
}
