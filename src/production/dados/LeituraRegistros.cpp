/*
 * Walks the lines of the data file between the configured start and end and turns them into the
 * current record and the record lists. Reads go through IndiceAtual, so the index must describe
 * the file before a line is asked for. The header search and the list rebuild share
 * ProcLerLinhaDados, which overwrites Projeto.RegistroDados: after a walk the record holds the
 * last line read, not the selected one. An index, read or list file that fails ends the work with
 * ErroDados.
 */
#include "production/banco/StatusDados.h"
#include "production/dados/LeituraRegistros.h"

#include <QFile>

#include <algorithm>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Progresso.h"
#include "engine/edicao/FuncoesEdicaoArquivos.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/ErroDados.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/FiltrosRegistro.h"
#include "production/dados/ListasRegistros.h"
#include "production/dados/MapeamentoCampos.h"

namespace {

// Progress is told every this many lines: often enough to look alive.
constexpr qint64 PassoProgresso = 4096;

// The tests are independent, so one file can bring several messages. The line numbers count from
// 1, and 0 means that the problem was not found.
void RelatarProblemas(const TProblemasIndice& p, const QString& arquivo) {
  if (p.Unicode)
    ProcErro(QStringLiteral("ARQUIVO DE DADOS NO FORMATO UNICODE !\r\rSALVE EM FORMATO PADRÃO TEXTO ASCII !\r\r") + arquivo);
  if (p.RetornoSemAvanco)
    ProcErro(QStringLiteral("ARQUIVO DE DADOS NÃO FORMATADO COM <CR><LF> !\r\rSALVE EM FORMATO PADRÃO TEXTO ASCII !\r\r") +
             arquivo);
  if (p.LinhaNaoUtf8 > 0)
    ProcErro(
        QStringLiteral("ARQUIVO DE DADOS COM LINHAS EM OUTRA CODIFICAÇÃO !\r\rA LINHA %1 NÃO ESTÁ EM UTF-8 COMO AS "
                       "ANTERIORES: AS LINHAS QUE NÃO ESTÃO EM UTF-8 SERÃO LIDAS COMO WINDOWS-1252.\r\rSALVE O "
                       "ARQUIVO INTEIRO EM UTF-8 !\r\r")
            .arg(p.LinhaNaoUtf8) +
        arquivo);
  if (p.LinhaLonga > 0)
    ProcErro(QStringLiteral("TAMANHO LINHA %1 = %2 > %3").arg(p.LinhaLonga).arg(p.TamanhoLinhaLonga).arg(TamanhoMaximoLinha));
}

}  // namespace

bool FuncNomesDaFonte() { return FuncDadosBancoDados() || Projeto.Estilo == 1; }

qint64 FuncLinhaInicialDados() {
  TConexao& c = Projeto.Conexao;
  c.ArqTxtLinIniNum = std::max<qint32>(c.ArqTxtLinIniNum, 1);
  c.ArqTxtLinFimNum = std::max<qint32>(c.ArqTxtLinFimNum, 1);
  if (FuncDadosBancoDados()) return 1;
  switch (c.ArqTxtLinIniEst) {
    case 1: return c.ArqTxtLinIniNum;
    case 2: return qint64(c.ArqTxtLinIniNum) + 1;
    default: return 1;
  }
}

bool FuncLinhaAntesDoFim(qint64 linha) {
  const TConexao& c = Projeto.Conexao;
  if (FuncDadosBancoDados()) return true;
  switch (c.ArqTxtLinFimEst) {
    case 1: return linha <= c.ArqTxtLinFimNum;
    case 2: return linha <= IndiceAtual.QtdLinhas() - c.ArqTxtLinFimNum;
    default: return true;
  }
}

void ProcReindexarDados(const QString& arquivo) {
  ProcStatusDados(QStringLiteral("Reindexando"));
  ProcProgressoExibir(QStringLiteral("Reindexando Dados ..."), false);
  const QString arquivoIndice = FuncArquivoIndiceDados();
  TProblemasIndice problemas;
  QString erro;
  const bool construido =
      IndiceAtual.Construir(arquivo, problemas, erro, [](qint64 feito, qint64 total) { ProcProgressoPercentual(feito, total); });
  ProcProgressoOcultar();
  if (construido) RelatarProblemas(problemas, arquivo);
  // Gravar runs only after a successful build, so erro holds the reason of whichever step failed.
  // Either failure drops the index both in memory and on disk, so that no later step works from an
  // index that is only half there.
  if (!construido || !IndiceAtual.Gravar(arquivoIndice, erro)) {
    IndiceAtual.Limpar();
    QFile::remove(arquivoIndice);
    throw ErroDados(erro);
  }
}

void ProcLerLinhaDados(TLeitorLinhas& leitor, qint64 k, bool mapear) {
  TRegistroDados& r = Projeto.RegistroDados;
  // Clears just the columns the previous line filled, which is why QtdColunas may be zeroed only
  // after this loop. Without the clearing, a shorter line would keep texts of the line before it.
  for (int i = 1; i <= std::min<int>(r.QtdColunas, MaxColunasRegistro); ++i) r.Colunas[i].clear();
  r.QtdColunas = 0;
  r.MaiorColuna = 0;
  QString erro;
  if (!leitor.Ler(IndiceAtual, k, r.Linha, erro)) throw ErroDados(erro);
  if (FuncDadosDelimitados()) ProcDividirColunas();
  if (mapear) ProcMapearCampos();
}

void ProcLerCabecalhoDados(TLeitorLinhas& leitor) {
  // Blank lines before the header are skipped. The line is read without mapping, because the
  // fields get their columns only from the names found here. When no line has text, the fields
  // keep the columns they had.
  for (qint64 k = FuncLinhaInicialDados(); k <= IndiceAtual.QtdLinhas() && FuncLinhaAntesDoFim(k); ++k) {
    ProcLerLinhaDados(leitor, k, false);
    if (FuncTextoVazio(Projeto.RegistroDados.Linha)) continue;
    ProcMapearNomesColunas();
    return;
  }
}

QString FuncReconstruirListas(TLeitorLinhas& leitor, const QString& chave) {
  QString selecionada = chave;
  // Starting values for the min and max below; they stay at 999999 and 0 when no record is
  // counted.
  EstadoDados.PrimeiraLinhaContada = 999999;
  EstadoDados.UltimaLinhaContada = 0;
  EstadoDados.QtdRegistrosRejeitados = 0;
  TGravadorListas gravador;
  QString erro;
  if (!gravador.Abrir(erro)) throw ErroDados(erro);
  TFiltrosRegistro filtros;
  const bool nomesDaFonte = FuncNomesDaFonte();
  const qint64 total = IndiceAtual.QtdLinhas();
  qint64 contados = 0;
  for (qint64 k = FuncLinhaInicialDados(); k <= total; ++k) {
    if (k % PassoProgresso == 0) ProcProgressoPercentual(k, total);
    if (!FuncLinhaAntesDoFim(k)) break;
    ProcLerLinhaDados(leitor, k, true);
    if (!FuncRegistroPreenchido()) continue;
    // The header is counted too, so after a header and ten records FuncLimiteEdicao is given 11.
    ++contados;
    if (contados > 1 || !nomesDaFonte) {  // the first counted line of a header layout is the header
      EstadoDados.PrimeiraLinhaContada = std::min<qint32>(EstadoDados.PrimeiraLinhaContada, qint32(k));
      EstadoDados.UltimaLinhaContada = std::max<qint32>(EstadoDados.UltimaLinhaContada, qint32(k));
      const QString entrada = FuncEntradaNavegacao(qint32(k));
      if (k == EstadoDados.LinhaDadosAtual) selecionada = entrada;
      QString motivos;
      // The result is not needed: an empty motivos is what tells Registro that the record was
      // accepted.
      filtros.Aceitar(motivos);
      gravador.Registro(qint32(k), entrada, motivos);
    }
    if (FuncLimiteEdicao(contados)) break;
  }
  // The files are closed before the lists are replaced, so a failed write throws while
  // ListaNavegacao still has its earlier entries. The print-control list is loaded only once both
  // new lists are in place.
  if (!gravador.Fechar(erro)) throw ErroDados(erro);
  ListaNavegacao.Entradas = gravador.LevarNavegacao();
  ListaControleGrupo = gravador.ControleGrupo();
  ProcCarregarListaControleImpressao();
  EstadoDados.QtdRegistrosRejeitados = gravador.Rejeitados();
  Projeto.QtdFiltrados = gravador.Rejeitados();
  return selecionada;
}
