#include "designer/aplicacao/Inicializacao.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "designer/aplicacao/AplicacaoDravelt.h"
#include "designer/aplicacao/AtualizarJanelas.h"
#include "designer/aplicacao/CriacaoJanelasLongas.h"
#include "designer/aplicacao/InstalacaoImpressao.h"
#include "designer/preferencias/FormPreferenciasAplicativo.h"
#include "designer/principal/AmbienteMacroPrincipal.h"
#include "designer/principal/FormPrincipal.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/comum/FormProgresso.h"
#include "designer/aplicacao/ServicosJanela.h"
#include "designer/aplicacao/SinaisTermino.h"
#include "engine/papel/TamanhosPadroes.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/ambiente/Shell.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/desenho/Impressora.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/PedidoTermino.h"
#include "engine/comum/Progresso.h"
#include "engine/comum/RegistroGanchos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SelecaoArquivos.h"
#include "engine/ambiente/Tarefa.h"
#include "production/controle/InstalacaoControle.h"
#include "production/dados/InstalacaoDados.h"
#include "production/tarja/FontesFiltros.h"
#include "production/impressao/ExecucaoImpressao.h"
#include "production/relatorios/InstalacaoRelatorios.h"
#include "production/verificacao/InstalacaoVerificacao.h"
#include "platform/Mensagens.h"
#include "platform_ui/Impressoras.h"

void ProcTituloAplicacao(const QString& fase) {
  // The title is the main window's alone: as the application's display
  // name, the desktop would append it to every other window's title too.
  const QString titulo = FuncTituloAplicacao();
  if (FormPrincipal) FormPrincipal->setWindowTitle(titulo);
  ProcProgressoExibir(QStringLiteral("%1 - %2 ...").arg(titulo, fase), true);
}

// Restoring the defaults deletes the settings files of every task, asked for
// or not (numbers 0 to 9); the program then ends whatever the answer.
static void ProcRestaurarPadroes() {
  QString pergunta = QStringLiteral("RESTAURAR PADRÕES -> TODAS TAREFAS ?");
  if (FuncTeclaCtrl()) pergunta.prepend(QStringLiteral("TECLA CTRL ESTÁ PRESSIONADA !\r\r"));
  if (FuncConfirmar(pergunta, 1))
    for (int n = 0; n <= 9; ++n) QFile::remove(FuncArquivoIniTarefa(n));
  ProcAviso(QStringLiteral("PROGRAMA SERÁ FINALIZADO !"));
}

// True while the message loop runs the main window.
static bool FlagLacoPrincipal = false;

// Ends the program at once: the task slot is released and its work folder
// removed, nothing else is saved.
[[noreturn]] static void TerminarJa() {
  // The watch thread and the program may get here at once: one ends it.
  static std::atomic_flag terminando = ATOMIC_FLAG_INIT;
  if (terminando.test_and_set())
    for (;;) ::pause();
  ProcFinalizarTarefa();
  std::fflush(nullptr);
  std::_Exit(1);
}

// Set when a stop from outside closed the windows over something left
// undone (a dialog or a box that was open, a project that could not be
// saved): the run then ends with 1.
static bool EncerramentoIncompleto = false;

// From the stop on nobody answers the boxes: each is written to the log of
// the unattended mode, or else to standard error, and answered with its
// default, as in the unattended mode (a modified project is saved).
static void ResponderSemPessoa() {
  if (ModoMensagensAutomatico()) return;
  // The box that may be open now still runs on the service it came from.
  static std::unique_ptr<ServicoMensagens> anterior;
  anterior = DefinirServicoMensagens(std::make_unique<ServicoMensagensAutomatico>(QString()));
}

// A stop asked for from outside. While the main window runs its loop (idle,
// or under a dialog or box of the user's), it is closed as the user would
// close it, with no question waiting for a person: the dialogs open are
// closed as their cancel would close them, a modified project is saved, and
// when the save fails (its box said why) the window closes all the same.
// Before that (a box or dialog of the start-up is open with its own loop, or
// the start-up is about to reach the loop), in the middle of a long step or
// a print run that let the event loop run, or at a second stop while the
// windows close, the program ends at once, from whatever step it was in.
static void AoSinalTermino() {
  if (FlagLacoPrincipal && FormPrincipal && !FuncImprimindo() && !FuncPassoLongoEmCurso() &&
      !FuncEncerramentoPedido()) {
    ProcIniciarEncerramentoPedido();
    ProcEsquecerTerminoPedido();
    ResponderSemPessoa();
    // The dialogs and boxes open over it first, the latest first, so what
    // they apply as they close is in the companion file the main window
    // writes as it closes.
    while (QWidget* modal = QApplication::activeModalWidget()) {
      EncerramentoIncompleto = true;
      modal->close();  // a dialog may refuse the event and hide itself all the same
      if (modal == QApplication::activeModalWidget()) break;
    }
    if (!FormPrincipal->close()) {
      EncerramentoIncompleto = true;
      ProcLimparProjetoAlterado();
      FormPrincipal->close();
    }
    return;
  }
  TerminarJa();
}

static int Executar() {
  std::srand(unsigned(std::time(nullptr)));
  ProcInstalarServicosJanela();
  // Installed first, so a stop asked for during start-up is not lost.
  ProcInstalarSinaisTermino(AoSinalTermino);
  ProcDefinirTerminoImediato(TerminarJa);

  if (ListaImpressoras().isEmpty() || ImpressoraPadrao().isEmpty()) {
    ProcErro(QStringLiteral("NENHUMA IMPRESSORA INSTALADA OU FALTA DEFINIR IMPRESSORA PADRÃO !"));
    return 1;
  }
  // The default printer now is the one a project falls back to.
  InstalarServicoImpressorasPrograma();
  InstalarSelecaoImpressora();

  if (FuncPastaTarefa().isEmpty()) return 1;  // the task-slot code has said why

  // A "/D:" anywhere in an argument is announced, except inside the path of
  // /P:, /A: or /R:, where "/" separates folders here and a folder may be
  // named "d:2".
  for (const QString& argumento : ArgumentosLinhaComando()) {
    const QString maiusculo = FuncMaiusculas(argumento);
    const bool caminho = maiusculo.startsWith(QLatin1String("/P:")) || maiusculo.startsWith(QLatin1String("/A:")) ||
                         maiusculo.startsWith(QLatin1String("/R:"));
    if (!caminho && maiusculo.contains(QLatin1String("/D:")))
      ProcDiagnostico(QStringLiteral("DIAGNÓSTICO ATIVADO ! (%1)").arg(maiusculo));
  }

  if (!FuncLerLinhaComando()) return 1;

  if (FuncTeclaCtrl() || ModoLinhaComando == QLatin1String("/C:INI")) {
    ProcRestaurarPadroes();
    return 0;
  }

  ProcZerarProjeto();

  // The edit-function catalogue is read once per run; a damaged installation
  // has been reported and the program ends.
  if (!FuncCarregarCatalogoFuncoes()) return 1;
  ProcRegistrarFuncoesEdicao();
  ProcLerTamanhosPadroes();
  ProcInstalarDados();
  ProcInstalarFontesFiltros();
  // Until the smart-card control's window is made (at once when editing, on
  // demand in a print mode), the control runs without a window.
  DefinirJanelaSmartCard(FuncJanelaSmartCardSemJanela());
  InstalarPintorLado();
  ProcInstalarControleImpressao();
  ProcInstalarRelatorios();
  ProcInstalarVerificacaoProjeto();

  // The long-lived windows live for the whole run and are shown and hidden.
  ProcInstalarAtualizarJanelas();
  TFormPrincipal principal;
  FormPrincipal = &principal;
  JanelaPrincipal = &principal;
  // A print mode ends after its run and shows a property window only when
  // something asks for one: they are made then, not before.
  ProcCriarJanelasLongas(!FuncModoInterativo());
  ProcCriarJanelasImpressao();
  ProcInstalarAmbienteMacro();
  struct Liberar {
    ~Liberar() {
      ProcLiberarJanelasImpressao();
      ProcLiberarJanelasLongas();
    }
  } liberar;
  TFormPreferenciasAplicativo preferencias;
  FormPreferenciasAplicativo = &preferencias;
  TFormProgresso progresso;
  FormProgresso = &progresso;
  principal.setWindowTitle(FuncTituloAplicacao());
  // Everything is installed now: the hooks' diagnostic, when asked for.
  ProcGravarDiagnosticoGanchos();

  ProcTituloAplicacao(QStringLiteral("Iniciando"));
  ProcRecarregarPreferencias();
  preferencias.ProcListarModelosProjeto();
  ProcLimparProjeto();
  ProcProgressoOcultar();

  bool finalizar = false;
  const QString projeto = FuncCaminhoParametro(ParametroProjeto);
  if (!projeto.isEmpty() && !FuncAbrirProjeto(projeto, false, false)) finalizar = true;

  // A data file given with /A: that does not exist is asked for again;
  // Cancel ends the program.
  const QString dados = FuncCaminhoParametro(ParametroDados);
  if (!finalizar && !dados.isEmpty() && FuncArquivoDadosConectado() && !QFileInfo::exists(dados)) {
    QString escolhido = dados;
    if (FuncSelecionarArquivoDados(escolhido)) {
      ParametroDados = QStringLiteral("/A:") + escolhido;
      ProcReabrirProjetoAtual();
    } else {
      finalizar = true;
    }
  }

  if (!finalizar) {
    if (!FuncProjetoAberto()) InformacoesSistema.EditArqProjeto.clear();
    if (FuncModoInterativo()) {
      FlagFinalizarPrograma = false;
    } else if (FuncProjetoAberto() || FuncAbrirProjeto(QString(), false, false)) {
      // A print mode: the after-open steps, the print run in this mode,
      // then the project's companion file (the main window never closes in
      // this mode, so nothing else writes it).
      FuncAposAbrirProjeto(Projeto.DigVarAbrir, true);
      ProcImprimir(ModoLinhaComando, false, false);
      FuncSalvarIniProjeto(false);
    }
  }

  int codigo = 0;
  if (FlagFinalizarPrograma) {
    principal.showMinimized();
    // Whoever started a print mode learns from the exit code that not
    // everything came out as it should (the boxes said what).
    // A data file asked for again and not chosen ends the program too.
    // Done, but some documents came out with a box of their own: 2.
    if (!FuncProjetoAberto() || finalizar || FuncExecucaoFalhou())
      codigo = 1;
    else if (FuncExecucaoComAvisos())
      codigo = 2;
  } else {
    principal.show();
    QApplication::setQuitOnLastWindowClosed(true);
    // Coming back to the program renews the data (the command decides
    // whether there is anything to do).
    const QMetaObject::Connection ativacao =
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &principal, [](Qt::ApplicationState estado) {
          if (estado == Qt::ApplicationActive) ActionRenovarDadosExecute(true);
        });
    FlagLacoPrincipal = true;
    codigo = QApplication::exec();
    if (EncerramentoIncompleto) codigo = 1;
    FlagLacoPrincipal = false;
    QObject::disconnect(ativacao);
  }

  ProcTituloAplicacao(QStringLiteral("Terminando"));
  ProcGravarPreferenciasAplicativo();
  return codigo;
}

int ExecutarDravelt() {
  int codigo = 1;
  // The windows' handlers are guarded by the application object; this
  // guards the start-up steps that run before the message loop, which then
  // end the program after the internal-error box.
  try {
    codigo = Executar();
  } catch (...) {
    ProcMostrarExcecaoAtual();
  }
  ProcFinalizarTarefa();
  return codigo;
}
