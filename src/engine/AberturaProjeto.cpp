/*
 * Gets a project path, from the caller or from the open dialog, and clears the project in memory.
 * FuncAbrirProjeto goes to EscolherArquivo only when the given path is not an existing file.
 * ProcLimparProjeto resets the project together with its stored path, from which the dialog's
 * starting folder and name are taken.
 */
#include "engine/AberturaProjeto.h"

#include <QFileInfo>

#include "engine/DialogoArquivo.h"
#include "engine/Dialogos.h"
#include "engine/Ferramentas.h"
#include "engine/InformacoesSistema.h"
#include "engine/Pastas.h"
#include "engine/Processamento.h"
#include "engine/Projeto.h"

void ProcLimparProjeto() {
  ProcZerarProjeto();
  InformacoesSistema.EditArqProjeto.clear();
  // Cleared last, so whatever the reset does to the flag, the emptied project counts as unchanged.
  Projeto.FlagProjetoAlterado = false;
}

// Asks for a project file until one that exists with the right extension is
// chosen; nothing when the dialog is cancelled.
static std::optional<QString> EscolherArquivo(bool desconectado) {
  PedidoArquivo pedido;
  pedido.titulo = desconectado ? QStringLiteral("Abrir Projeto Dados Desconectados")
                               : QStringLiteral("Abrir Projeto");
  pedido.pasta = FuncTeclaShift() ? FuncPastaExemplos() : FuncPastaArquivoProjeto();
  pedido.nome = FuncNomeArquivoProjeto();
  // With no stored project path the folder is blank, and the dialog starts in the general project
  // folder instead.
  if (pedido.pasta.trimmed().isEmpty()) pedido.pasta = FuncPastaProjeto();
  pedido.extensaoPadrao = QStringLiteral("vqp");
  pedido.filtro = QStringLiteral("Projeto (*.vqp)|*.vqp");
  for (;;) {
    std::optional<QString> escolhido = FuncDialogoAbrirArquivo(pedido);
    if (!escolhido) return std::nullopt;
    // Either rejection warns and shows the dialog again with the same request. Only the last
    // extension counts, in any case, so "a.b.VQP" passes.
    if (!QFileInfo::exists(*escolhido)) {
      ProcAviso(FuncMaiusculas(QStringLiteral("PROJETO NÃO EXISTE !\r\r%1").arg(*escolhido)));
    } else if (QFileInfo(*escolhido).suffix().toLower() != QLatin1String("vqp")) {
      ProcAviso(FuncMaiusculas(QStringLiteral("INFORME COM EXTENSÃO \"*%1\" !").arg(QStringLiteral(".vqp"))));
    } else {
      return escolhido;
    }
  }
}

bool FuncAbrirProjeto(const QString& arquivo, bool perguntarSalvar, bool desconectado) {
  Q_UNUSED(perguntarSalvar);
  QString escolhido = arquivo;
  // A folder fails this test too. A blank path goes to the dialog without a warning; any other
  // clears the stored path first, so the dialog does not start from it.
  if (!QFileInfo(arquivo).isFile()) {
    if (!FuncTextoVazio(arquivo)) {
      ProcAviso(FuncMaiusculas(QStringLiteral("PROJETO NÃO EXISTE !\r\r%1").arg(arquivo)));
      InformacoesSistema.EditArqProjeto.clear();
    }
    std::optional<QString> dialogo = EscolherArquivo(desconectado);
    if (!dialogo) return false;
    escolhido = *dialogo;
  }
  // Reading the project file comes with the project reader.
  ProcErro(FuncMaiusculas(QStringLiteral("PROJETO DANIFICADO !\r\r%1").arg(escolhido)));
  ProcLimparProjeto();
  return false;
}
