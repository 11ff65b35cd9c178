// What follows every opening of a project, and Save As project.
#include <QFileInfo>

#include "designer/comandos/ComandosPrincipal.h"
#include "designer/projeto/FormCaminhosPastas.h"
#include "designer/comandos/JanelasComandos.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/comum/ComandosPorNome.h"
#include "designer/comandos/Comandos.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/pintura/SalvarComoImagem.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SalvarProjeto.h"

// Returns what the typing of the variables returned, or true when none was asked for or needed.
// The opening actions do not depend on that result: they run even after a false.
bool FuncAposAbrirProjeto(bool digitarVariaveis, bool acoesAbertura) {
  if (JanelaPrincipal) JanelaPrincipal->ProcAtualizarEstado();
  bool digitadas = true;
  if (digitarVariaveis && FuncVarPrjDigitarIndividual()) digitadas = ProcDigitarVariaveisProjeto();
  if (acoesAbertura) {
    // The project's option is not enough: the matching main window command must also be enabled,
    // so opening a project cannot bring up a window that its menu would refuse.
    if (Projeto.DepoisAbrirCamPas && FuncAcaoPrincipalHabilitada(QStringLiteral("ActionCaminhosPastas"))) {
      if (TJanelaLonga* j = FuncJanelaFeita(FormCaminhosPastas)) j->Exibir();
    }
    if (Projeto.DepoisAbrirCtlSmc && FuncAcaoPrincipalHabilitada(QStringLiteral("ActionControleSmartCard")))
      JanelasComandos().ControleSmartCard();
  }
  return digitadas;
}

namespace {
bool SalvarComoProjeto() {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Salvar Como Projeto");
  // The dialog starts in the project's folder only while that folder exists; otherwise it starts
  // in the one given by FuncPastaProjeto.
  pedido.pasta = QFileInfo(InformacoesSistema.EditDirProjeto).isDir() ? InformacoesSistema.EditDirProjeto : FuncPastaProjeto();
  // Only the last extension is dropped, so "cartao.v2.vqp" suggests "cartao.v2".
  pedido.nome = QFileInfo(InformacoesSistema.EditArqProjeto).completeBaseName();
  pedido.extensaoPadrao = QStringLiteral("vqp");
  pedido.filtro = QStringLiteral("Projeto (*.vqp)|*.vqp");
  const std::optional<QString> arquivo = FuncEscolherArquivoSalvar(pedido);
  if (!arquivo) return false;
  // The new file name is set and the printed page count zeroed before the save, so the new project
  // file starts its own count. Cancelling has already returned above with both untouched.
  ProcDefinirArquivoProjeto(*arquivo);
  Projeto.Imprimir.PaginasImps = 0;
  return FuncSalvarProjeto(*arquivo);
}
}  // namespace

bool FuncSalvarComo(bool projeto) { return projeto ? SalvarComoProjeto() : FuncSalvarComoImagem(); }

// The warning comes after a successful save and does not undo it, so the result is still true.
bool FuncSalvarComoProjeto() {
  if (!FuncSalvarComo(true)) return false;
  const QString instalacao = FuncPastaInstalacao();
  const QString arquivo = InformacoesSistema.EditArqProjeto;
  // The empty test matters: an empty installation folder would be a prefix of every path and would
  // bring the warning on each save.
  if (!instalacao.isEmpty() && arquivo.left(instalacao.size()).compare(instalacao, Qt::CaseInsensitive) == 0)
    ProcAviso(FuncMaiusculas(
        QStringLiteral("AVISO !\r\rESTE PROJETO FOI SALVO NA PASTA DE INSTALAÇÃO DO PROGRAMA !\r\r%1\r\rÉ "
                       "EXTREMAMENTE RECOMENDÁVEL SALVAR FORA DESTA PASTA, PORQUE SE REMOVER/DESINSTALAR O "
                       "PROGRAMA OU CORROMPER O AMBIENTE DA INSTALAÇÃO, TODOS OS SEUS PROJETOS SERÃO PERDIDOS !")
            .arg(FuncCaminhoMensagem(instalacao))));
  return true;
}

// Moves the image folders along with the project: with the project going from D:\A to E:\B, an
// image folder D:\A\Fotos becomes E:\B\Fotos.
void ActionSalvarComoProjetoExecute() {
  // Taken before the save, which can replace this folder with the new one. When it is empty there
  // is no text to search for, and the image folders stay as they are.
  const QString antes = InformacoesSistema.EditDirProjeto;
  if (FuncSalvarComoProjeto() && !antes.isEmpty()) {
    const QString depois = InformacoesSistema.EditDirProjeto;
    Projeto.Conexao.ImagensDadosPasta = FuncSubstituirSemCaixa(Projeto.Conexao.ImagensDadosPasta, antes, depois);
    Projeto.PastaImagensUsuario = FuncSubstituirSemCaixa(Projeto.PastaImagensUsuario, antes, depois);
  }
  ProcAtualizarJanelas(true);
}
