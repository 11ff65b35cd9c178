#include "designer/aplicacao/ServicosJanela.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

#include "designer/comandos/FormSalvarComoImagem.h"
#include "designer/dados/FormLoginBanco.h"
#include "designer/projeto/JanelasProjeto.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "platform/Mensagens.h"
#include "platform_ui/MensagensJanela.h"
#include "platform_ui/TraducoesQt.h"

namespace {

// What each dialog shows: its caption and its text (the initial choice for
// the file and folder browsers), the same for the real dialog and for the
// record of an unattended run.
struct Apresentacao {
  QString titulo;
  QString texto;
};

Apresentacao DoArquivo(const PedidoArquivo& p) {
  return {p.titulo, p.nome.isEmpty() ? p.pasta : QDir(p.pasta).filePath(p.nome)};
}

Apresentacao DaPasta(const PedidoPasta& p) {
  if (p.comoTexto) return {QStringLiteral("Informe Pasta"), p.legenda};
  return {p.legenda, p.inicial};
}

// No person is there: the dialog is cancelled and written to the log.
template <typename Pedido>
auto Cancelado(const QString& log, Apresentacao (*apresentar)(const Pedido&)) {
  return [log, apresentar](const Pedido& pedido) -> std::optional<QString> {
    const Apresentacao a = apresentar(pedido);
    RegistrarDialogoCancelado(log, a.titulo, a.texto);
    return std::nullopt;
  };
}

// The chooser run with the program's columns, the suffix a name typed
// without one takes and the file it opens on, when given: the first path
// chosen, none when cancelled.
std::optional<QString> CaminhoEscolhido(QFileDialog& dialogo, const QString& sufixo = QString(),
                                        const QString& nome = QString()) {
  ProcColunasPortuguesDialogoArquivo(dialogo);
  if (!sufixo.isEmpty()) dialogo.setDefaultSuffix(sufixo);
  if (!nome.isEmpty()) dialogo.selectFile(nome);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().first();
}

}  // namespace

void ProcInstalarServicosJanela() {
  ProcInstalarJanelasProjeto();
  ProcInstalarJanelaSalvarComoImagem();
  ProcInstalarLoginBanco();
  if (ModoMensagensAutomatico()) {
    const QString log = qEnvironmentVariable("DRAVELT_MENSAGENS");
    DefinirDialogoAbrirArquivo(Cancelado(log, DoArquivo));
    DefinirDialogoPasta(Cancelado(log, DaPasta));
    DefinirDialogoSalvarArquivo(Cancelado(log, DoArquivo));
    return;
  }

  DefinirDialogoAbrirArquivo([](const PedidoArquivo& p) -> std::optional<QString> {
    QFileDialog dialogo(FuncJanelaUsuario(), DoArquivo(p).titulo, p.pasta, FuncFiltroQt(p.filtro));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return CaminhoEscolhido(dialogo, p.extensaoPadrao, p.nome);
  });

  DefinirDialogoSalvarArquivo([](const PedidoArquivo& p) -> std::optional<QString> {
    QFileDialog dialogo(FuncJanelaUsuario(), p.titulo, p.pasta, FuncFiltroQt(p.filtro));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // The Save As commands ask before replacing a file themselves.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    return CaminhoEscolhido(dialogo, p.extensaoPadrao, p.nome);
  });

  DefinirDialogoPasta([](const PedidoPasta& p) -> std::optional<QString> {
    const Apresentacao a = DaPasta(p);
    if (p.comoTexto) {
      bool ok = false;
      const QString t =
          QInputDialog::getText(FuncJanelaUsuario(), a.titulo, a.texto, QLineEdit::Normal, p.inicial, &ok);
      return ok ? std::optional<QString>(t) : std::nullopt;
    }
    QFileDialog dialogo(FuncJanelaUsuario(), a.titulo, p.inicial);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    return CaminhoEscolhido(dialogo);
  });
}
