// The data-source commands of the "&Dados" menu: renewing and reconnecting
// the data, clearing the typed variables, choosing the data file and the
// table, and opening the data file or the database file in their programs.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QThread>

#include "designer/comum/AuxiliaresComandos.h"
#include "designer/dados/EscolhaBancoDados.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/projeto/FormCaminhosPastas.h"
#include "designer/comum/ComandosPorNome.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/dados/Dados.h"
#include "engine/ambiente/AbrirArquivoComando.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/ambiente/Shell.h"
#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SelecaoArquivos.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "production/banco/ArquivoBancoDados.h"
#include "production/banco/ConexoesDados.h"
#include "production/banco/StatusDados.h"
#include "production/dados/EdicaoCampo.h"

namespace {

// While the database file is open in another program (the renewal waits).
bool FlagBancoDadosAberto = false;

bool JanelaVisivel() { return FuncJanelaPrincipalVisivel(); }

void EsquecerAvisos() { Projeto.AvisosExibidos.clear(); }

// The locate field's value in the current record, as read, to the
// clipboard; nothing when the project names none.
void CopiarCampoLocalizacao() {
  if (FuncTextoVazio(Projeto.CampoCopy)) return;
  const int i = FuncIndiceCampo(Projeto.CampoCopy);
  if (i <= 0 || !QGuiApplication::clipboard()) return;
  QGuiApplication::clipboard()->setText(Projeto.Campos[i].ValorOriginal);
}

// Composes the path from the kind of connection, then tries it with each extension in the order
// listed, so a .dbf wins over a .csv of the same name. When none of those files exists the path
// comes back unextended, and the caller must still check that it is a file.
QString ArquivoBancoDados() {
  QString base;
  if (Projeto.Conexao.SuporteDBF)
    base = FuncJuntarCaminho(Projeto.Conexao.BancoNome.trimmed(), Projeto.Conexao.BancoTabela.trimmed());
  else if (Projeto.Conexao.CfgOdbcDrv == 3)
    base = FuncJuntarCaminho(FuncArquivoBancoDados(), Projeto.Conexao.BancoTabela.trimmed());
  else
    base = FuncArquivoBancoDados();
  for (const char* e : {".db", ".dbf", ".csv", ".txt"})
    if (QFileInfo(base + QLatin1String(e)).isFile()) return base + QLatin1String(e);
  return base;
}

// Both navigation panels (and the record list) blink "CTRL + SHIFT": the
// button face in the first half of each second, red in the second.
void Piscar(bool vermelho) {
  if (!JanelaPrincipal) return;
  const QString estilo = vermelho ? QStringLiteral("background-color: red;") : QString();
  for (QWidget* w : std::initializer_list<QWidget*>{JanelaPrincipal->PanelNavegaDadosOrd,
                                                    JanelaPrincipal->PanelNavegaDadosLin,
                                                    JanelaPrincipal->ComboBoxNavegaDados}) {
    if (!w) continue;
    w->setStyleSheet(estilo);
    // Only the labels receive the text; the record combo just changes colour.
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(QStringLiteral("CTRL + SHIFT"));
  }
}

// Blocks the command, without a time limit, until the keys are held and the file is no longer
// locked. With BanDadUso on, the keys alone are enough. Messages are processed on every turn so
// that the windows keep responding, which also means that other commands can be called during the
// wait.
void EsperarCtrlShift(const QString& arquivo) {
  for (;;) {
    // At 300 ms into a second the panels are plain, at 700 ms they are red.
    Piscar(QDateTime::currentMSecsSinceEpoch() % 1000 >= 500);
    ProcProcessarMensagens();
    if (FuncTeclasCtrlShift() && (Projeto.BanDadUso || !FuncArquivoBloqueado(arquivo, false))) break;
    QThread::msleep(100);
  }
  Piscar(false);
}

}  // namespace

// Closes the database before deleting the temporary data files, and checks the project only after
// the data has been restarted. Forgetting the notices first leaves the list of those already shown
// empty for that check.
void ProcReconectarBaseDados() {
  EsquecerAvisos();
  ProcFecharBancoDados();
  ProcApagarTemporariosDados();
  ProcReiniciarDadosAtualizar();
  FuncVerificarErrosProjeto(false, false);
}

void MenuItemReconectarBaseDadosClick() { ProcReconectarBaseDados(); }

// With ativacao the renewal is light: the data is reconnected only when RenovarAuto is on or the
// filter option changed, otherwise the windows are just refreshed. Without it the data is always
// restarted and the project checked.
void ActionRenovarDadosExecute(bool ativacao) {
  // FlagBancoDadosAberto matters here because EsperarCtrlShift processes messages: a renewal
  // arriving then would reconnect to the database while another program has its file open.
  if (!JanelaVisivel() || FuncImpressaoAtiva() || FlagBancoDadosAberto || FlagAtualizandoJanela) return;
  // Kept from before the lists are rebuilt, so that a change of the option during the rebuilding
  // can be noticed below.
  const QString opcao = Projeto.Conexao.FiltrosDadosOpcao;
  ProcStatusDados(QStringLiteral("Carregando"));
  ProcProgressoExibir(QStringLiteral("Carregando Listas ..."), false);
  if (!ativacao) EsquecerAvisos();
  ProcListarConexoesDados();
  if (JanelaPrincipal) JanelaPrincipal->ProcListarFiltrosSql();
  if (ativacao) {
    ProcProcessarMensagens();
    if (!Projeto.RenovarAuto && opcao == Projeto.Conexao.FiltrosDadosOpcao)
      ProcAtualizarJanelas(false);
    else
      ProcReconectarBaseDados();
  } else {
    ProcReiniciarDadosAtualizar();
  }
  ProcProgressoOcultar();
  // On activation the check is not repeated here, as ProcReconectarBaseDados already makes it.
  if (!ativacao) FuncVerificarErrosProjeto(false, false);
}

// Variables whose ExibirCaixa is zero or less keep their content. The data is reconnected at the
// end even if no variable was touched.
void ProcLimparVariaveisProjeto(bool perguntar) {
  if (perguntar && !FuncConfirmarDica(FuncTextoCaption(QStringLiteral("&Limpar Variáveis do Projeto ...")))) return;
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) {
    TVarPrj& v = Projeto.VarPrj[i];
    if (v.ExibirCaixa <= 0) continue;
    bool ok = false;
    QString valor;
    // The stored value is what the normalising makes of an empty text for this variable, not
    // necessarily an empty text.
    ProcNormalizarConteudoVarPrj(i, QString(), ok, valor, false, false);
    ProcDefinirConteudoVarPrj(v, valor);
  }
  ProcReconectarBaseDados();
}

void ActionSelecionarArquivoDadosExecute() {
  // The dialog works on a copy, so giving up leaves the project's file name unchanged.
  QString arquivo = Projeto.Conexao.Arquivo;
  if (!FuncSelecionarArquivoDados(arquivo)) return;
  Projeto.Conexao.Arquivo = arquivo;
  Projeto.Conexao.TextoAntes = arquivo;
  ProcAplicarPastasNovosDados(QFileInfo(arquivo).absolutePath());
  ProcReiniciarDadosAtualizar();
  FuncVerificarErrosProjeto(false, false);
}

void ActionSelecionarNomeTabelaExecute() {
  ProcAtualizarJanelas(true);
  const std::optional<QString> tabela = FuncPerguntarComando(FuncDicaAcao(QStringLiteral("ActionSelecionarNomeTabela")),
                                                             QStringLiteral("Tabela"), Projeto.Conexao.BancoTabela);
  if (!tabela) return;
  // Cancel has already returned, but an empty answer is accepted and clears the table name.
  Projeto.Conexao.BancoTabela = tabela->trimmed();
  ProcReconectarBaseDados();
}

void ActionAbrirArquivoDadosExecute() {
  // Copied before the program opens, so the value is ready to be pasted into its search.
  CopiarCampoLocalizacao();
  ProcAbrirArquivoEditor(Projeto.Conexao.Arquivo);
}

void ActionAbrirBancoDadosExecute() {
  // The connection state and the locate value are both taken before the database is closed, since
  // they depend on the open data.
  const bool conectado = FuncBaseDadosConectada();
  CopiarCampoLocalizacao();
  ProcFecharBancoDados();
  const QString arquivo = ArquivoBancoDados();
  if (!QFileInfo(arquivo).isFile()) {
    ProcErro(FuncMaiusculas(QStringLiteral("ARQUIVO NÃO EXISTE !\r\r%1").arg(FuncCaminhoMensagem(arquivo))));
  } else {
    FlagBancoDadosAberto = true;
    ProcAbrirShell(arquivo);
    // Waits only if there is a connection to restore and BanDadEsp is off; otherwise the command
    // goes on as soon as the program has been called.
    if (conectado && !Projeto.BanDadEsp) EsperarCtrlShift(arquivo);
    FlagBancoDadosAberto = false;
  }
  // Runs after the missing file message too, because the database was closed before the file was
  // looked for.
  if (conectado) ProcReconectarBaseDados();
}
