/*
 * Takes a print call from preparation through the dialog and its checks to the passes and the
 * finishing steps. Preparation happens once; the dialog and checks form a loop that a refused
 * check or a finished run can enter again. Each round ends in a Desfecho, which tells Executar
 * whether to print, ask again or stop. Failures are kept in falhou_ or in the passes, and
 * ProcImprimir turns them into its result.
 */
#include "production/impressao/ExecucaoImpressao.h"

#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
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
#include "production/impressao/PrevisaoImprimir.h"
#include "production/impressao/SelecaoImprimir.h"
#include "production/impressao/VerificacoesImpressao.h"
#include "production/relatorios/RelatorioCabecalhos.h"

namespace {

// The first and third modes show the dialog unless only the current record is printed; the second
// and third select every available record.
const QString ModoImprimir = QStringLiteral("/C:IE1");
const QString ModoSemDialogo = QStringLiteral("/C:IE2");
const QString ModoTodos = QStringLiteral("/C:IE3");

// The printing window lives for the whole call, and the run and its
// forecast are the ones in progress for as long, whatever the way out.
class ExecucaoEmCurso {
 public:
  // The run in progress before this one is noted before it is replaced, so the destructor can put
  // it back.
  ExecucaoEmCurso(const TImpressaoEmCurso& execucao, TPrevisaoImprimir& previsao) : anterior_(FuncImpressaoEmCurso()) {
    DefinirImpressaoEmCurso(&execucao);
    DefinirPrevisaoEmCurso(&previsao);
    ProcCriarImprimindo();
  }
  // Runs on every return from Executar, so the registered pointers to the run and its forecast do
  // not outlive the objects they point to.
  ~ExecucaoEmCurso() {
    DefinirPrevisaoEmCurso(nullptr);
    DefinirImpressaoEmCurso(anterior_);
    ProcLiberarImprimindo();
  }
  ExecucaoEmCurso(const ExecucaoEmCurso&) = delete;
  ExecucaoEmCurso& operator=(const ExecucaoEmCurso&) = delete;

 private:
  const TImpressaoEmCurso* anterior_;
};

QString NomeEstiloDados() {
  switch (Projeto.EstiloProjetoDados) {
    case 1: return QStringLiteral("Arquivo de Dados Texto");
    case 2: return QStringLiteral("Banco de Dados");
    default: return QStringLiteral("Dados Fixos");
  }
}

// Empty when the selected index lies outside the list, for example with nothing to navigate.
QString EntradaAtual() {
  const int i = ListaNavegacao.Selecionada;
  return i >= 0 && i < ListaNavegacao.Entradas.size() ? ListaNavegacao.Entradas.at(i) : QString();
}

// For the current record alone, everything first goes back to the available list, because the
// record may already be among the selected ones and is looked up only there. Old marks are cleared
// so that no other entry moves with it. When the record is not found, nothing is marked. Otherwise
// MoverDispImp decides whether the run starts with all records selected or none.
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

}  // namespace

// The passes receive marcas_, so it must stay declared before passagens_ in the class: members are
// built in declaration order and destroyed in reverse.
TExecucaoImpressao::TExecucaoImpressao(const QString& modo, bool somenteAtual, bool controleCartao)
    : modo_(modo), somenteAtual_(somenteAtual), controleCartao_(controleCartao), passagens_(marcas_, controleCartao) {}

TExecucaoImpressao::~TExecucaoImpressao() = default;

bool TExecucaoImpressao::ExibirJanelaImprimir() const {
  return !somenteAtual_ && (modo_ == ModoImprimir || modo_ == ModoTodos);
}

// False ends the run, but only a refused control file makes it a failure; an empty record list or
// rejected paper does not.
bool TExecucaoImpressao::Preparar() {
  if (!FuncDadosFixos() && ListaNavegacao.Entradas.isEmpty()) {
    ProcAviso(FuncMaiusculas(QStringLiteral("NENHUM REGISTRO PARA IMPRIMIR ! (%1)").arg(NomeEstiloDados())));
    return false;
  }
  // The control file's box has said why; the run is a failure.
  if (FuncControleImpressaoRecusado()) {
    falhou_ = true;
    return false;
  }
  if (!somenteAtual_) ProcAvisarRegistrosEdicao();
  ProcProgressoExibir(QStringLiteral("Preparando Imprimir ..."), true);
  FuncSelecionarImpressora(Projeto.Imprimir.NomeImpressora);
  if (!controleCartao_ && Projeto.MacroAtual <= 0) ProcTerminarControleSmartCard();
  if (!FuncValidarPapel(true)) {
    // The normal path hides the progress box later, in DialogoEVerificacoes, so this exit must do
    // it itself.
    ProcProgressoOcultar();
    return false;
  }
  ProcReiniciarPosicaoVezes();
  PreencherSelecao(somenteAtual_);
  return true;
}

// Only "/C:IE1" looks for the records page and then the variables page; when neither is visible,
// or in another mode, the options page opens.
QString TExecucaoImpressao::PaginaDialogo() const {
  const QString registros = QStringLiteral("&Registros de Dados");
  const QString variaveis = QStringLiteral("&Variáveis do Projeto");
  if (modo_ == ModoImprimir) {
    if (FuncPaginaImprimirVisivel(registros)) return registros;
    if (FuncPaginaImprimirVisivel(variaveis)) return variaveis;
  }
  return QStringLiteral("&Opções de Impressão");
}

// Closing the dialog ends the run, while a check refused after it gives voltar: back to the dialog
// if there is one, otherwise the end.
TExecucaoImpressao::Desfecho TExecucaoImpressao::DialogoEVerificacoes() {
  // Cleared in each round, so a repeated run does not inherit the forecast or the image methods of
  // the one before.
  previsao_.Limpar();
  ProcLimparMetodosImpressos();
  if (modo_ == ModoSemDialogo || modo_ == ModoTodos)
    ProcMoverTodos(SelecaoImprimir.Disponiveis, SelecaoImprimir.Selecionados, false);
  ProcAtualizarJanelas(true);
  ProcAtualizarImprimir();
  ProcProgressoOcultar();
  const bool dialogo = ExibirJanelaImprimir();
  if (dialogo && !FuncExibirDialogoImprimir(PaginaDialogo())) return Desfecho::Terminar;
  // Going back needs a dialog to go back to: without its window there is
  // none, and the run ends.
  const Desfecho voltar = dialogo && FuncJanelaImprimirInstalada() ? Desfecho::Voltar : Desfecho::Terminar;
  ProcAtualizarJanelas(false);
  if (!FuncAposAbrirProjetoImprimir(Projeto.Imprimir.DigVarImp)) return voltar;
  ProcAtualizarJanelas(false);
  if (!FuncAplicarImprimir(true)) return voltar;
  const TVerificacaoImpressao verificacao = FuncVerificarOpcoesImpressao();
  // Settings that cannot be printed, with no dialog to go back to: nothing
  // was printed of what was asked.
  if (verificacao == TVerificacaoImpressao::Invalidas && voltar == Desfecho::Terminar) {
    falhou_ = true;
    ProcRegistrarFalhaExecucao();
  }
  if (verificacao != TVerificacaoImpressao::Aceitas) return voltar;
  // A single record skips the printer dialogs under ConfigUnico once a printer has been chosen
  // since the program started.
  const bool configurado = somenteAtual_ && Projeto.Imprimir.ConfigUnico && FuncImpressoraEscolhida();
  if (!configurado &&
      !FuncConfigurarImpressora(1, Projeto.Imprimir.ExibirCfgImpAposImp, Projeto.Imprimir.ExibirOpcImpAposImp))
    return voltar;
  return Desfecho::Imprimir;
}

namespace {

// A negative method means none was recorded, so nothing changes. Method 0 brings the notice until
// the operator answers No, which sets EfeitosMetodoAviso; any other method clears that flag, so
// the notice can return if method 0 is used again.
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

}  // namespace

void TExecucaoImpressao::Terminar() {
  ProcRelatorioCabecalhos(CabecalhosTerminar, 0, QString());
  Projeto.MPosAtual = 1;
  if (Projeto.Imprimir.SalvarPosicao) {
    // Side 2 is asked first: with 0 for side 2 and 5 for side 1, the saved position is 5; with
    // neither above 0 it stays 1.
    if (passagens_.ProximaPosicao(2) > 0)
      Projeto.MPosAtual = passagens_.ProximaPosicao(2);
    else if (passagens_.ProximaPosicao(1) > 0)
      Projeto.MPosAtual = passagens_.ProximaPosicao(1);
  }
  AvisarMetodoImagens();
  if (Projeto.Imprimir.LimparSelecao)
    ProcMoverTodos(SelecaoImprimir.Selecionados, SelecaoImprimir.Disponiveis, somenteAtual_);
}

// Preparar stays outside the loop, so going back to the dialog does not refill the selection or
// repeat the record checks.
void TExecucaoImpressao::Executar() {
  const ExecucaoEmCurso emCurso(*this, previsao_);
  if (!Preparar()) return;
  for (;;) {
    const Desfecho d = DialogoEVerificacoes();
    if (d == Desfecho::Terminar) return;
    if (d == Desfecho::Voltar) continue;
    // Another instance steps the same counters in a way this run cannot
    // share: nothing is printed (the box said so).
    if (!marcas_.IniciarContadores()) {
      falhou_ = true;
      ProcRegistrarFalhaExecucao();
      return;
    }
    // True only around the passes and the saving of their marks, so Imprimindo() answers false
    // while the dialog is open.
    imprimindo_ = true;
    passagens_.Executar(previsao_);
    // The jobs journaled their marks; the file takes them all at once.
    ProcConsolidarControleImpressao();
    marcas_.TerminarContadores();
    Projeto.MPosAtual = 1;
    imprimindo_ = false;
    ProcAtualizarJanelas(true);
    // Tested only after the marks are consolidated and the counters ended, so a cancelled run does
    // both too; it skips just the finishing steps and leaves the position at 1.
    if (passagens_.Cancelado()) return;
    Terminar();
    if (somenteAtual_ || !Projeto.Imprimir.VoltarJanImp || modo_ == ModoSemDialogo) return;
    // Without the dialog's window nobody could stop the run going round.
    if (!FuncJanelaImprimirInstalada()) return;
  }
}

// True means that nothing failed, not that something was printed: an empty record list or a closed
// dialog also gives true.
bool ProcImprimir(const QString& modo, bool somenteAtual, bool controleCartao) {
  TExecucaoImpressao execucao(modo, somenteAtual, controleCartao);
  execucao.Executar();
  return !execucao.Falhou();
}
