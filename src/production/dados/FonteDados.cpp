#include "production/dados/FonteDados.h"

#include "production/banco/ImportacaoBanco.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <optional>

#include "engine/comum/Arquivos.h"
#include "engine/ambiente/ExecutarPrograma.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Ferramentas.h"
#include "engine/comum/Processamento.h"
#include "engine/comum/Progresso.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EstadoDados.h"

namespace {

// The Windows show command of a minimised program.
constexpr int JanelaMinimizada = 6;

struct Faltando {
  QString fonte, tipo, caminho;
};

bool Existe(const QString& caminho, bool pasta) {
  const QFileInfo info(caminho);
  return !FuncTextoVazio(caminho) && (pasta ? info.isDir() : info.isFile());
}

std::optional<Faltando> ProcurarFaltando() {
  const TConexao& c = Projeto.Conexao;
  if (FuncArquivoDadosConectado() && !Existe(FuncArquivoDados(), false))
    return Faltando{QStringLiteral("ARQUIVO DE DADOS"), QStringLiteral("ARQUIVO"), FuncArquivoDados()};
  if (!FuncBancoDadosConectado()) return std::nullopt;
  const QString banco = QStringLiteral("BANCO DE DADOS");
  if (c.SuporteDBF && !Existe(c.BancoNome, true)) return Faltando{banco, QStringLiteral("PASTA"), c.BancoNome};
  if (c.CfgOdbcAtv) {
    const QString arquivo = FuncTextoVazio(c.CfgOdbcArq) ? QString() : c.CfgOdbcArq.trimmed();
    if (c.CfgOdbcDrv == 3 && !Existe(arquivo, true)) return Faltando{banco, QStringLiteral("PASTA"), arquivo};
    if (c.CfgOdbcDrv != 3 && !Existe(arquivo, false)) return Faltando{banco, QStringLiteral("ARQUIVO"), arquivo};
  }
  return std::nullopt;
}

QStringList Argumentos(const QString& arquivo) {
  QStringList argumentos;
  if (FuncTextoVazio(Projeto.Conexao.CmdTxtPar)) return argumentos;
  // Each argument is expanded on its own, so nothing a value holds can add
  // an argument or another command.
  for (QString a : QProcess::splitCommand(Projeto.Conexao.CmdTxtPar)) {
    a.replace(QLatin1String("%1"), arquivo);
    argumentos.append(FuncExpandirConteudo(FuncExpandirMacrosPasta(a, FuncProjetoAberto())));
  }
  return argumentos;
}

}  // namespace

void FuncValidarDadosConectados() {
  const std::optional<Faltando> f = ProcurarFaltando();
  if (!f) return;
  ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("DADOS DESCONECTADOS !\r\rCONFIGURE MENU -> DADOS / SELECIONAR "
                                                 "%1\r\r%2: \"%3\"")
                                      .arg(f->fonte, f->tipo, f->caminho.isEmpty() ? QStringLiteral("Não") : FuncCaminhoMensagem(f->caminho))));
}

bool ProcExecutarComandoImportacao(const QString& arquivo) {
  const TConexao& c = Projeto.Conexao;
  if (!c.CmdTxtAtv || FuncTextoVazio(c.CmdTxtExe)) return true;
  EstadoDados.PalavraEstado = QStringLiteral("Comando");
  ProcProgressoExibir(QStringLiteral("Comando Externo ..."), false);
  const QString programa = FuncExpandirMacrosPasta(c.CmdTxtExe, FuncProjetoAberto());
  const QStringList argumentos = Argumentos(arquivo);
  int codigo = -1;
  const bool rodou = FuncExecutarPrograma(programa, argumentos, QString(), JanelaMinimizada, QString(), &codigo);
  ProcProgressoOcultar();
  if (rodou && codigo == 0) return true;
  QString texto = QStringLiteral("COMANDO IMPORTAÇÃO !\r\r") + FuncCaminhoMensagem(programa + u' ' + argumentos.join(u' '));
  if (rodou) texto += QStringLiteral("\r\rCÓDIGO DE SAÍDA: %1").arg(codigo);
  ProcErro(FuncMaiusculas(texto));
  return false;
}

bool FuncPrepararDados() {
  if (!FuncArquivoDadosConectado() && !FuncBancoDadosConectado()) return false;
  TConexao& c = Projeto.Conexao;
  if (FuncBancoDadosConectado() && !FuncTextoVazio(c.BancoNome) && !FuncTextoVazio(c.BancoTabela))
    c.Arquivo = FuncArquivoDadosImportados();
  if (!EstadoDados.FlagDadosPreparados) {
    const bool texto = FuncArquivoDadosConectado();
    const bool importou = ProcExecutarComandoImportacao(texto ? c.Arquivo : c.BancoNome);
    if (!importou) {
      EstadoDados.FlagImportacaoFalhou = true;
    } else {
      // The command may have rewritten the file within the same instant and
      // at the same size: never trust the old index after it.
      if (c.CmdTxtAtv && !FuncTextoVazio(c.CmdTxtExe)) EstadoDados.FlagReindexar = true;
      if (!texto) ProcImportarBancoDados();
    }
  }
  EstadoDados.FlagDadosPreparados = true;
  return true;
}
