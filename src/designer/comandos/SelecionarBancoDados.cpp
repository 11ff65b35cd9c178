// "Selecionar Banco de Dados": with native dBase/Paradox access the folder
// of the tables is asked, otherwise the database file named in the ODBC
// configuration (a folder for the text driver). The main window stores the
// choice at once and reconnects the data source; the data dialog puts it in
// its box and applies.
#include <QDir>
#include <QFileInfo>

#include "designer/comandos/ComandosPrincipal.h"
#include "designer/comandos/EscolhaBancoDados.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Ferramentas.h"
#include "engine/projeto/Projeto.h"

namespace {

// The folder chosen, or the chosen file's folder, goes to the picture
// folders as the folder options say.
std::optional<QString> Escolhido(const QString& escolha, const QString& pasta) {
  ProcAplicarPastasNovosDados(pasta);
  return escolha;
}

bool Guardar(QString& destino, const std::optional<QString>& escolha) {
  if (!escolha) return false;
  destino = *escolha;
  ProcReconectarBaseDados();
  return true;
}

}  // namespace

QString FuncPastaInicialBanco(const QString& caminho) {
  const QString c = caminho.trimmed();
  if (!c.isEmpty() && QFileInfo(c).isDir()) return c;
  if (!c.isEmpty() && QFileInfo(c).absoluteDir().exists() && QFileInfo(c).isAbsolute()) return QFileInfo(c).absolutePath();
  return FuncPastaProjeto();
}

std::optional<QString> FuncEscolherPastaDBF(const QString& atual, const QString& pergunta) {
  QString pasta = FuncPastaInicialBanco(atual);
  if (!FuncInformarPasta(pergunta, pasta)) return std::nullopt;
  return Escolhido(pasta, pasta);
}

std::optional<QString> FuncEscolherArquivoBancoDados(int tipo, const QString& atual) {
  const bool porPasta = tipo == 3;
  const QString titulo = (porPasta ? QStringLiteral("Pasta") : QStringLiteral("Arquivo")) +
                         QStringLiteral(" do Banco de Dados");
  if (porPasta) {
    QString pasta = FuncPastaInicialBanco(atual);
    if (!FuncInformarPasta(titulo, pasta)) return std::nullopt;
    return Escolhido(pasta, pasta);
  }
  PedidoArquivo pedido;
  pedido.titulo = titulo;
  pedido.pasta = FuncPastaInicialBanco(atual);
  pedido.nome = QFileInfo(atual.trimmed()).fileName();
  const bool excel = tipo == 2;
  pedido.extensaoPadrao = excel ? QStringLiteral("xls") : QStringLiteral("mdb");
  pedido.filtro = (excel ? QStringLiteral("Excel (*.xls)|*.xls") : QStringLiteral("Access (*.mdb)|*.mdb")) +
                  QStringLiteral("|Configurador (*.ini)|*.ini");
  const std::optional<QString> arquivo = FuncDialogoAbrirArquivo(pedido);
  if (!arquivo) return std::nullopt;
  return Escolhido(*arquivo, QFileInfo(*arquivo).absolutePath());
}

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
