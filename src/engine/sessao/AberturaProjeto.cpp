/*
 * Opens a project file from a given path or a dialog, and clears the project state before a new
 * opening or after a failed one. FuncAbrirProjeto picks the path, empties the global Projeto, has
 * LerArquivos fill it again, applies the command-line and disconnected choices, then runs the
 * name, password and error checks. A failure in reading or in those checks ends in Falhar, which
 * clears whatever was loaded. Clearing also wipes the current path, so the path is set again after
 * it.
 */
#include "engine/ambiente/Shell.h"
#include "engine/sessao/AberturaProjeto.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/comum/Dialogos.h"
#include "engine/arquivo/EstruturaDados.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/NaturezaArquivo.h"
#include "engine/comum/Textos.h"
#include "engine/comum/LeiturasArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/papel/Papel.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Progresso.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/RegistrosEdicao.h"
#include "engine/sessao/SenhaProjeto.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "engine/sessao/VarPrjEventos.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "platform/ConexaoBanco.h"
#include "platform/IniFile.h"

// True from just before the old project is cleared until the new one is loaded and its windows
// selected. The failed-read path lowers it too, so it does not stay set after an error.
bool FlagAbrindoProjeto = false;

int FuncQtdComponentesArquivo(const QString& arquivo) {
  const IniFile ini(arquivo);
  // Without the Lado1 key the count is taken as 400, even if Lado2 has one. With the key, both
  // sides are added: 3 and 2 give 5. A result of 0 is what EscolherArquivo refuses as an empty
  // project, and LerArquivos uses the same number as the progress total.
  if (!ini.ValueExists(QStringLiteral("Lado1"), QStringLiteral("ComponenteFinal"))) return 400;
  return ini.ReadInteger(QStringLiteral("Lado1"), QStringLiteral("ComponenteFinal"), 0) +
         ini.ReadInteger(QStringLiteral("Lado2"), QStringLiteral("ComponenteFinal"), 0);
}

void ProcLimparProjeto() {
  ProcZerarProjeto();
  // What the closed project's lookups kept for its run: the database it
  // named and the tables it read.
  ProcFecharConexoesBanco();
  ProcEsquecerLeiturasArquivo();
  TravaAplicar trava;
  ProcEsvaziarCacheImagens();
  ProcFecharDados();
  ProcSelecionarImpressora();
  // Callers that go on to open a project must set its path after this call, as FuncAbrirProjeto
  // does.
  InformacoesSistema.EditArqProjeto.clear();
  ProcLimparProjetoAlterado();
  ProcSelecionarLadoJanelas(1);
  FuncVerificarErrosProjeto(false, false);
}

void ProcReabrirProjetoAtual() {
  const QString atual = InformacoesSistema.EditArqProjeto.trimmed();
  // Reopens without offering to save, so the project in memory is replaced by what the file holds.
  // A blank path, or one that is no longer a file, does nothing.
  if (!atual.isEmpty() && QFileInfo(atual).isFile()) FuncAbrirProjeto(atual, false, false);
}

// A project path that is no file: what stands there, or that nothing does.
static void AvisarProjetoAusente(const QString& caminho) {
  QString texto = FuncNaoEArquivoComum(QStringLiteral("PROJETO"), caminho);
  // An empty text means nothing specific was found at the path, so the general notice is used.
  if (texto.isEmpty()) texto = QStringLiteral("PROJETO NÃO EXISTE !");
  ProcAviso(FuncMaiusculas(texto + QStringLiteral("\r\r") + FuncCaminhoMensagem(caminho)));
}

// Asks for a project file until an existing, non-empty ".vqp" is chosen;
// nothing when cancelled. Ctrl held as the dialog closes opens disconnected.
static std::optional<QString> EscolherArquivo(bool& desconectado) {
  PedidoArquivo pedido;
  pedido.titulo = desconectado ? QStringLiteral("Abrir Projeto Dados Desconectados") : QStringLiteral("Abrir Projeto");
  // Shift held as the dialog is prepared starts it in the examples folder. A blank folder falls
  // back to that of the last project opened, then to FuncPastaProjeto.
  pedido.pasta = FuncTeclaShift() ? FuncPastaExemplos() : FuncPastaArquivoProjeto();
  pedido.nome = FuncNomeArquivoProjeto();
  // Without a current project the last one opened gives the folder and name.
  if (pedido.pasta.trimmed().isEmpty() && !FuncCaminhoReabrir(1).isEmpty()) {
    const QFileInfo ultimo(FuncCaminhoReabrir(1));
    pedido.pasta = ultimo.absolutePath();
    pedido.nome = ultimo.fileName();
  }
  if (pedido.pasta.trimmed().isEmpty()) pedido.pasta = FuncPastaProjeto();
  pedido.extensaoPadrao = QStringLiteral("vqp");
  pedido.filtro = QStringLiteral("Projeto (*.vqp)|*.vqp");
  // Each refused choice shows its notice and asks again with the same request. The loop ends only
  // on a cancel or an accepted file.
  for (;;) {
    std::optional<QString> escolhido = FuncDialogoAbrirArquivo(pedido);
    if (!escolhido) return std::nullopt;
    if (!QFileInfo(*escolhido).isFile()) {
      AvisarProjetoAusente(*escolhido);
    } else if (QFileInfo(*escolhido).suffix().toLower() != QLatin1String("vqp")) {
      ProcAviso(FuncMaiusculas(QStringLiteral("INFORME COM EXTENSÃO \"*%1\" !").arg(QStringLiteral(".vqp"))));
    } else if (FuncQtdComponentesArquivo(*escolhido) == 0) {
      ProcAviso(QStringLiteral("PROJETO VAZIO OU DANIFICADO !"));
    } else {
      // Ctrl can only turn the disconnected mode on; a caller that already asked for it keeps it.
      if (FuncTeclaCtrl()) desconectado = true;
      return escolhido;
    }
  }
}

static void AvisoCompatibilidade() {
  const TLado& verso = Projeto.Lados[2];
  // The version is compared as text: "1.9.50" sorts before "2.0.00" and can get the notice, while
  // "2.0.00" itself does not. The other tests require a back side with exactly two components, the
  // first not hidden from printing.
  if (Projeto.Produto.Versao < QLatin1String("2.0.00") && verso.ComponenteFinal == 2 &&
      verso.Componentes[1].OcultarImpressao == 0 && verso.Componentes[2].Tipo == 6 &&
      Projeto.Imprimir.ImprimirMetodo == 0)
    ProcAviso(FuncTextoCaption(QStringLiteral(
        "AJUSTES PARA COMPATIBILIDADE COM PROJETO ANTIGO !\r\rFoi detectado que neste projeto existe o lado do verso "
        "somente com a tarja magnética !\r\rPara não imprimir uma página falsa em branco relativa ao verso, clique duas "
        "vezes no fundo branco do verso (CARTÃO), guia GERAL, caixa OCULTAR COMPONENTE e selecione IMPRESSÃO !\r\rPara "
        "não exibir este aviso novamente, SALVE ESTE PROJETO com a VERSÃO ATUAL !")));
}

// Reads the project, its companion file and its data fields into Projeto;
// the data-structure file that gave the fields, when one did.
static QString LerArquivos(const IniFile& ini) {
  // The companion path is asked for only after ProcLerProjeto has run. A missing companion is
  // reported but does not stop the reading.
  ProgressoLeitura progresso;
  progresso.total = FuncQtdComponentesArquivo(ini.FileName());
  ProcLerProjeto(ini, &progresso);
  AvisoCompatibilidade();

  const QString companheiro = FuncArquivoIniProjeto();
  ProcNovaLeituraIniProjeto();
  if (!QFileInfo::exists(companheiro))
    ProcErro(FuncMaiusculas(QStringLiteral("VÍNCULOS EXTERNOS DO PROJETO FORAM PERDIDOS !\r\r%1\r\rREAPONTE "
                                           "\"CAMINHOS DAS PASTAS\", \"ARQUIVO DE DADOS\", \"BANCO DE DADOS\", ETC !")
                                .arg(FuncCaminhoMensagem(companheiro))));
  ProcLerIniProjeto();

  const QString estrutura = FuncArquivoEstruturaDados(ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Conexao.Formato"), QString()));
  const bool temEstrutura = !estrutura.isEmpty() && QFileInfo(estrutura).isFile();
  // An existing data-structure file takes the place of the fields in the project file. Its path is
  // returned so that FuncAbrirProjeto can announce the import; an empty result means the project's
  // own fields were used.
  if (temEstrutura) ProcLerEstruturaDados(estrutura);
  else ProcLerCamposDados(ini);
  ProcLerIniProjeto();  // its per-field keys need the fields
  return temEstrutura ? estrutura : QString();
}

// Closes the project after a failed opening. Nothing is written: a project
// that did not open must not rewrite its companion file with what was read.
static bool Falhar() {
  ProcLimparProjeto();
  return false;
}

bool FuncAbrirProjeto(const QString& arquivo, bool perguntarSalvar, bool desconectado) {
  if (perguntarSalvar && FuncProjetoAberto() && !FuncFecharProjeto()) return false;
  ProcAtualizarJanelas(true);

  QString escolhido = arquivo.trimmed();
  if (!QFileInfo(escolhido).isFile()) {
    // A blank path goes straight to the dialog; a path that is given but is no file is reported
    // first.
    if (!FuncTextoVazio(escolhido)) {
      AvisarProjetoAusente(escolhido);
      InformacoesSistema.EditArqProjeto.clear();
    }
    std::optional<QString> dialogo = EscolherArquivo(desconectado);
    // Cancelling leaves here before the clearing below.
    if (!dialogo) return false;
    escolhido = *dialogo;
  }
  escolhido = QFileInfo(escolhido).absoluteFilePath();

  FlagAbrindoProjeto = true;
  TravaAplicar trava;
  // The old project goes before anything is read, so no record of it mixes with the new one. The
  // path is defined afterwards because the clearing empties it.
  ProcLimparProjeto();
  ProcDefinirArquivoProjeto(escolhido);
  ProcProgressoExibir(QStringLiteral("Abrindo Projeto ..."), false);

  QString estrutura;
  try {
    QString erro;
    IniFile ini;
    // Load reports failure by its result, so it is turned into an exception to share one exit with
    // whatever LerArquivos throws. The text passes through UTF-8 both ways and keeps its accents.
    if (!ini.Load(escolhido, &erro)) throw std::runtime_error(erro.toStdString());
    estrutura = LerArquivos(ini);
  } catch (const std::exception& e) {
    // The progress display, the flag and the lock are all released before the error box, and
    // Falhar then clears the partly read project.
    ProcProgressoOcultar();
    FlagAbrindoProjeto = false;
    trava.Liberar();
    ProcErro(FuncMaiusculas(QString::fromStdString(e.what())));
    return Falhar();
  }
  ProcProgressoOcultar();

  // Applied after the companion file has been read, so the command-line data replaces the saved
  // source. One path fills both the file and the database name.
  if (FuncParametroDadosInformado()) {
    const QString dados = FuncCaminhoParametro(ParametroDados);
    Projeto.Conexao.Conectar = true;
    Projeto.Conexao.BancoConectar = true;
    Projeto.Conexao.Arquivo = dados;
    Projeto.Conexao.BancoNome = dados;
  }
  // Comes after the command-line data, so a confirmed disconnected opening wins over it. Declining
  // keeps the connection flags as they stand.
  if (desconectado && FuncConfirmar(QStringLiteral("ABRIR PROJETO DADOS DESCONECTADOS ?"), 0)) {
    Projeto.Conexao.Conectar = false;
    Projeto.Conexao.BancoConectar = false;
  }

  ProcDefinirArquivoProjeto(escolhido);
  ProcPastaProjetoAtual();
  ProcAjustarPapelLados();
  // Runs once the connection choices above are final, so it works on the settings that will be
  // used.
  ProcNormalizarPropriedadesDados();
  ProcApagarTemporariosDados();
  ProcDefinirComponenteAtual(FuncLadoAtual(), 1);
  ProcInicializarVarPrjEvento(EventoDepoisAbrirProjeto);
  // The windows take the opened side: its tabs, its component list and its
  // first component, ready for the canvas and the keys.
  ProcSelecionarLadoJanelas(FuncLadoAtual());
  FlagAbrindoProjeto = false;

  bool resultado = true;
  // Upper-casing first makes the test catch any letter case: "cartao .vqp" is refused,
  // "cartao.vqp" passes.
  if (FuncMaiusculas(escolhido).contains(QLatin1String(" .VQP"))) {
    ProcErro(FuncMaiusculas(QStringLiteral("NOME DO PROJETO COM ESPAÇO ANTES DA EXTENSÃO \".VQP\" !\r\r%1").arg(FuncCaminhoMensagem(escolhido))));
    resultado = false;
  } else if (!FuncProjetoAberto()) {
    ProcErro(FuncMaiusculas(QStringLiteral("PROJETO DANIFICADO !\r\r%1").arg(FuncCaminhoMensagem(escolhido))));
    resultado = false;
  } else {
    if (!estrutura.isEmpty())
      ProcAviso(QStringLiteral("ESTRUTURA DE DADOS IMPORTADA COM SUCESSO !\r\rPara ajustar os CAMPOS DE DADOS, clique "
                               "no menu \"%1 / %2\" !\r\rPara não exibir este aviso novamente, SALVE ESTE PROJETO com a "
                               "VERSÃO ATUAL !")
                    .arg(QStringLiteral("Campos"), QStringLiteral("Propriedades dos Campos de Dados")));
    // The opening password counts in any mode, the editing one only while FlagModoEditar is set.
    // The error check runs only once the password is accepted.
    if (Projeto.SenPrjAbr || (Projeto.SenPrjEdt && FlagModoEditar)) resultado = FuncSenhaProjetoLiberada();
    if (resultado) resultado = FuncVerificarErrosProjeto(false, true);
  }
  if (resultado) ProcAvisarRegistrosEdicao();
  trava.Liberar();
  // The lock is released first, since Falhar clears the project and takes its own.
  if (!resultado) return Falhar();

  Projeto.AvisosExibidos.clear();
  FuncPastaImagensDados();
  FuncPastaImagensFixas();
  ProcAtualizarJanelas(true);

  // This only informs: a project from a newer program version still opens and the result stays
  // true.
  if (FuncVersaoCurta(FuncVersaoPrograma()) < FuncVersaoCurta(Projeto.Produto.Versao))
    ProcAviso(QStringLiteral("ATENÇÃO !\r\rVersão do Projeto: %1\r\rVersão do Programa: %2\r\rEste projeto foi criado "
                             "ou modificado com versão superior do programa.\rVerifique se o funcionamento deste projeto "
                             "está correto e se desconfigurou algo.\rPara não exibir este aviso, salve este projeto com "
                             "a versão atual do programa.")
                  .arg(Projeto.Produto.Versao, FuncVersaoPrograma()));
  return true;
}
