#include "production/impressao/ExecucaoImpressao.h"

#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Progresso.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/desenho/Impressora.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/RegistrosEdicao.h"
#include "production/controle/ControleImpressao.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/ControleSmartCard.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/impressao/PassagensImpressao.h"
#include "production/impressao/PrevisaoImprimir.h"
#include "production/impressao/SelecaoImprimir.h"
#include "production/impressao/VerificacoesImpressao.h"
#include "production/relatorios/RelatorioCabecalhos.h"

namespace {

const QString ModoImprimir = QStringLiteral("/C:IE1");
const QString ModoSemDialogo = QStringLiteral("/C:IE2");
const QString ModoTodos = QStringLiteral("/C:IE3");

QString ModoAtual;
bool SomenteAtual = false;
bool Falhou = false;

// The printing window lives for the whole call and the run's flag never
// outlives it, whatever the way out.
class ExecucaoEmCurso {
 public:
  ExecucaoEmCurso() { ProcCriarImprimindo(); }
  ~ExecucaoEmCurso() {
    FlagImprimindo = false;
    ProcLiberarImprimindo();
  }
  ExecucaoEmCurso(const ExecucaoEmCurso&) = delete;
  ExecucaoEmCurso& operator=(const ExecucaoEmCurso&) = delete;
};

QString NomeEstiloDados() {
  switch (Projeto.EstiloProjetoDados) {
    case 1: return QStringLiteral("Arquivo de Dados Texto");
    case 2: return QStringLiteral("Banco de Dados");
    default: return QStringLiteral("Dados Fixos");
  }
}

QString EntradaAtual() {
  const int i = ListaNavegacao.Selecionada;
  return i >= 0 && i < ListaNavegacao.Entradas.size() ? ListaNavegacao.Entradas.at(i) : QString();
}

void PreencherSelecao(bool somenteAtual) {
  TSelecaoImprimir& s = SelecaoImprimir;
  if (somenteAtual) {
    ProcMoverTodos(s.Selecionados, s.Disponiveis, true);
    s.Disponiveis.DesmarcarTodos();
    const int i = int(s.Disponiveis.Entradas.indexOf(EntradaAtual()));
    if (i >= 0) s.Disponiveis.Marcados[i] = true;
    ProcMoverMarcados(s.Disponiveis, s.Selecionados);
  } else if (Projeto.Imprimir.MoverDispImp) {
    ProcMoverTodos(s.Disponiveis, s.Selecionados, false);
  } else {
    ProcMoverTodos(s.Selecionados, s.Disponiveis, false);
  }
}

// Preparation; false when the run ends before its dialog.
bool Preparar(bool somenteAtual, bool controleCartao) {
  if (!FuncDadosFixos() && ListaNavegacao.Entradas.isEmpty()) {
    ProcAviso(FuncMaiusculas(QStringLiteral("NENHUM REGISTRO PARA IMPRIMIR ! (%1)").arg(NomeEstiloDados())));
    return false;
  }
  // The control file's box has said why; the run is a failure.
  if (FuncControleImpressaoRecusado()) {
    Falhou = true;
    return false;
  }
  if (!somenteAtual) ProcAvisarRegistrosEdicao();
  ProcProgressoExibir(QStringLiteral("Preparando Imprimir ..."), true);
  FuncSelecionarImpressora(Projeto.Imprimir.NomeImpressora);
  if (!controleCartao && Projeto.MacroAtual <= 0) ProcTerminarControleSmartCard();
  if (!FuncValidarPapel(true)) {
    ProcProgressoOcultar();
    return false;
  }
  ProcReiniciarPosicaoVezes();
  PreencherSelecao(somenteAtual);
  return true;
}

QString PaginaDialogo() {
  const QString registros = QStringLiteral("&Registros de Dados");
  const QString variaveis = QStringLiteral("&Variáveis do Projeto");
  if (ModoAtual == ModoImprimir) {
    if (FuncPaginaImprimirVisivel(registros)) return registros;
    if (FuncPaginaImprimirVisivel(variaveis)) return variaveis;
  }
  return QStringLiteral("&Opções de Impressão");
}

enum class Desfecho { Imprimir, Voltar, Terminar };

// The dialog and its checks, once.
Desfecho DialogoEVerificacoes() {
  ProcLimparPrevisoes();
  ProcLimparMetodosImpressos();
  if (ModoAtual == ModoSemDialogo || ModoAtual == ModoTodos)
    ProcMoverTodos(SelecaoImprimir.Disponiveis, SelecaoImprimir.Selecionados, false);
  ProcAtualizarJanelas(true);
  ProcAtualizarImprimir();
  ProcProgressoOcultar();
  const bool dialogo = FuncExibirJanelaImprimir();
  if (dialogo && !FuncExibirDialogoImprimir(PaginaDialogo())) return Desfecho::Terminar;
  // Going back needs a dialog to go back to: without its window there is
  // none, and the run ends.
  const Desfecho voltar = dialogo && FuncJanelaImprimirInstalada() ? Desfecho::Voltar : Desfecho::Terminar;
  ProcAtualizarJanelas(false);
  if (!FuncAposAbrirProjetoImprimir(Projeto.Imprimir.DigVarImp)) return voltar;
  ProcAtualizarJanelas(false);
  if (!FuncAplicarImprimir(true)) return voltar;
  if (!FuncVerificarOpcoesImpressao()) return voltar;
  const bool configurado = SomenteAtual && Projeto.Imprimir.ConfigUnico && FuncImpressoraEscolhida();
  if (!configurado &&
      !FuncConfigurarImpressora(1, Projeto.Imprimir.ExibirCfgImpAposImp, Projeto.Imprimir.ExibirOpcImpAposImp))
    return voltar;
  return Desfecho::Imprimir;
}

void AvisarMetodoImagens() {
  const int metodo = MetodosImpressos.Ultimo;
  if (metodo < 0) return;
  if (metodo != 0) {
    Projeto.EfeitosMetodoAviso = false;
    return;
  }
  if (Projeto.EfeitosMetodoAviso) return;
  Projeto.EfeitosMetodoAviso = !FuncConfirmar(
      QStringLiteral("AVISO !\r\rPara tentar corrigir \"IMAGENS\" e \"CÓDIGOS DE BARRAS\" distorcidos ou "
                     "invisíveis:\r\r1 - Menu \"%1 / %2\"\r2 - Guia \"%3 / %4\"\r3 - Caixa \"%5\" configure a opção "
                     "mais eficiente para sua impressora\r\rEXIBIR ESTE AVISO NOVAMENTE ?")
          .arg(QStringLiteral("Componentes"), QStringLiteral("Propriedades dos Componentes"),
               QStringLiteral("Aparência"), QStringLiteral("Efeitos"), QStringLiteral("Método")),
      0);
}

// The finishing steps of a run that was not cancelled.
void Terminar(const TResultadoPassagens& r) {
  ProcRelatorioCabecalhos(CabecalhosTerminar, 0, QString());
  Projeto.MPosAtual = 1;
  if (Projeto.Imprimir.SalvarPosicao) {
    if (r.ProximaPosicaoVerso > 0) Projeto.MPosAtual = r.ProximaPosicaoVerso;
    else if (r.ProximaPosicaoFrente > 0) Projeto.MPosAtual = r.ProximaPosicaoFrente;
  }
  AvisarMetodoImagens();
  if (Projeto.Imprimir.LimparSelecao)
    ProcMoverTodos(SelecaoImprimir.Selecionados, SelecaoImprimir.Disponiveis, SomenteAtual);
}

}  // namespace

bool FuncExibirJanelaImprimir() { return !SomenteAtual && (ModoAtual == ModoImprimir || ModoAtual == ModoTodos); }

bool FuncImpressaoFalhou() { return Falhou; }

void ProcImprimir(const QString& modo, bool somenteAtual, bool controleCartao) {
  ModoAtual = modo;
  SomenteAtual = somenteAtual;
  Falhou = false;
  const ExecucaoEmCurso emCurso;
  if (!Preparar(somenteAtual, controleCartao)) return;
  for (;;) {
    const Desfecho d = DialogoEVerificacoes();
    if (d == Desfecho::Terminar) return;
    if (d == Desfecho::Voltar) continue;
    const TResultadoPassagens r = FuncExecutarPassagens(controleCartao);
    // The jobs journaled their marks; the file takes them all at once.
    ProcConsolidarControleImpressao();
    Falhou = Falhou || r.Falhou;
    Projeto.MPosAtual = 1;
    FlagImprimindo = false;
    ProcAtualizarJanelas(true);
    if (r.Cancelado) return;
    Terminar(r);
    if (somenteAtual || !Projeto.Imprimir.VoltarJanImp || modo == ModoSemDialogo) return;
    // Without the dialog's window nobody could stop the run going round.
    if (!FuncJanelaImprimirInstalada()) return;
  }
}
