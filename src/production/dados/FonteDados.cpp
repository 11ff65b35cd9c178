#include "production/banco/StatusDados.h"
#include "production/dados/FonteDados.h"

#include "production/banco/ArquivoBancoDados.h"
#include "production/banco/ImportacaoBanco.h"
#include "production/banco/ListasBanco.h"

#include <QProcess>
#include <QStringList>

#include <optional>

#include "engine/comum/Arquivos.h"
#include "platform/Caminhos.h"
#include "engine/ambiente/ExecutarPrograma.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/NaturezaArquivo.h"
#include "engine/comum/Textos.h"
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

// Asked before every record a print run reads: a name there as written
// takes one status; only another is looked up ignoring case.
bool Existe(const QString& caminho, bool pasta) {
  if (FuncTextoVazio(caminho)) return false;
  TipoCaminho tipo = TipoCaminho::Nenhum;
  FuncCaminhoReal(caminho, &tipo);
  return tipo == (pasta ? TipoCaminho::Pasta : TipoCaminho::Arquivo);
}

std::optional<Faltando> ProcurarFaltando() {
  const TConexao& c = Projeto.Conexao;
  if (FuncArquivoDadosConectado() && !Existe(FuncArquivoDados(), false))
    return Faltando{QStringLiteral("ARQUIVO DE DADOS"), QStringLiteral("ARQUIVO"), FuncArquivoDados()};
  if (!FuncBancoDadosConectado()) return std::nullopt;
  const QString banco = QStringLiteral("BANCO DE DADOS");
  if (c.SuporteDBF && !Existe(c.BancoNome, true)) return Faltando{banco, QStringLiteral("PASTA"), c.BancoNome};
  if (c.CfgOdbcAtv) {
    // An ".ini" file names the database file; when the ".ini" itself is
    // gone, that is what is missing.
    QString arquivo = FuncTextoVazio(c.CfgOdbcArq) ? QString() : FuncArquivoBancoDados();
    if (arquivo.isEmpty() && FuncCfgOdbcArquivoIni() && !Existe(FuncAparar(c.CfgOdbcArq), false))
      arquivo = FuncAparar(c.CfgOdbcArq);
    if (c.CfgOdbcDrv == 3 && !Existe(arquivo, true)) return Faltando{banco, QStringLiteral("PASTA"), arquivo};
    if (c.CfgOdbcDrv != 3 && !Existe(arquivo, false)) return Faltando{banco, QStringLiteral("ARQUIVO"), arquivo};
  }
  return std::nullopt;
}

QStringList Argumentos(const QString& arquivo) {
  QStringList argumentos;
  if (FuncTextoVazio(Projeto.Conexao.CmdTxtPar)) return argumentos;
  // Each argument is expanded on its own, so nothing a value holds can add
  // an argument or another command; the file goes in after the expansion,
  // so a name holding "<...>", "%...%" or "[PP]" stays the file's own name.
  for (const QString& a : QProcess::splitCommand(Projeto.Conexao.CmdTxtPar)) {
    QStringList pecas = a.split(QLatin1String("%1"));
    for (QString& p : pecas) p = FuncExpandirConteudo(FuncExpandirMacrosPasta(p, FuncProjetoAberto()));
    argumentos.append(pecas.join(arquivo));
  }
  return argumentos;
}

}  // namespace

bool FuncNadaNoCaminho(const QString& caminho) {
  TipoCaminho tipo = TipoCaminho::Nenhum;
  FuncCaminhoReal(caminho, &tipo);
  return tipo == TipoCaminho::Nenhum;
}

void FuncValidarDadosConectados() {
  const std::optional<Faltando> f = ProcurarFaltando();
  if (!f) return;
  ProcRegistrarFalhaExecucao();
  QString texto =
      QStringLiteral("DADOS DESCONECTADOS !\r\rCONFIGURE MENU -> DADOS / SELECIONAR %1\r\r%2: \"%3\"")
          .arg(f->fonte, f->tipo, f->caminho.isEmpty() ? QStringLiteral("Não") : FuncCaminhoMensagem(f->caminho));
  // Something stands there, only not a file (a named pipe, a folder).
  const QString natureza = FuncNaoEArquivoComum(f->fonte, f->caminho);
  if (!natureza.isEmpty()) texto += QStringLiteral("\r\r") + natureza;
  ProcAvisarUmaVez(FuncMaiusculas(texto));
}

bool ProcExecutarComandoImportacao(const QString& arquivo) {
  const TConexao& c = Projeto.Conexao;
  if (!c.CmdTxtAtv || FuncTextoVazio(c.CmdTxtExe)) return true;
  ProcStatusDados(QStringLiteral("Comando"));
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
  ProcRegistrarFalhaExecucao();
  return false;
}

bool FuncPrepararDados() {
  if (!FuncArquivoDadosConectado() && !FuncBancoDadosConectado()) return false;
  TConexao& c = Projeto.Conexao;
  auto apontarImportados = [&] {
    if (FuncBancoDadosConectado() && !FuncTextoVazio(c.BancoNome) && !FuncTextoVazio(c.BancoTabela))
      c.Arquivo = FuncArquivoDadosImportados();
  };
  apontarImportados();
  if (!EstadoDados.FlagDadosPreparados) {
    const bool texto = FuncArquivoDadosConectado();
    // A failed command has been told and the preparation goes on: the data
    // are read as the command left them (indexed again, since it may have
    // written the file), and it runs again at the next reset.
    ProcExecutarComandoImportacao(texto ? c.Arquivo : c.BancoNome);
    if (c.CmdTxtAtv && !FuncTextoVazio(c.CmdTxtExe)) EstadoDados.FlagReindexar = true;
    if (!texto) ProcImportarBancoDados();
  }
  // A database of one table needs no table name: that table is taken and
  // imported.
  if (FuncBancoDadosConectado() && FuncTextoVazio(c.BancoTabela) && ListasBanco.TabelasBanco.size() == 1) {
    c.BancoTabela = ListasBanco.TabelasBanco.front();
    apontarImportados();
    ProcImportarBancoDados();
  }
  EstadoDados.FlagDadosPreparados = true;
  return true;
}
