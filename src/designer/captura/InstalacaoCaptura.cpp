/*
 * Creates the three capture windows, owns them, and hands the production code a table of routines
 * through which it opens dialogs and windows it does not know. Creation publishes the windows in
 * global pointers and then installs the table; release undoes both before the windows are
 * destroyed. The accessors return null outside that span, and the field display and treatment
 * routines check for it.
 */
#include "designer/captura/InstalacaoCaptura.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

#include <memory>

#include "designer/captura/FormAjustarImagens.h"
#include "designer/captura/FormCapturarDirectX.h"
#include "designer/captura/FormCapturarImagens.h"
#include "designer/captura/FormTratarImagem.h"
#include "engine/ambiente/AbrirArquivoComando.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "platform/Mensagens.h"
#include "platform_ui/TraducoesQt.h"
#include "production/captura/ArquivosCaptura.h"
#include "production/captura/JanelasCaptura.h"
#include "platform_ui/MensagensJanela.h"

namespace {

// Sole owner of the windows; the global pointers only borrow them.
struct Janelas {
  std::unique_ptr<TFormCapturarImagens> capturar;
  std::unique_ptr<TFormTratarImagem> tratar;
  std::unique_ptr<TFormAjustarImagens> ajustar;
};
Janelas& Criadas() {
  static Janelas janelas;
  return janelas;
}

const QString TituloImagem = QStringLiteral("Arquivo da Imagem");

// An empty string means cancelled. In automatic message mode no dialog opens: the request is
// recorded as cancelled.
QString EscolherImagem(const QString& inicio) {
  if (ModoMensagensAutomatico()) {
    RegistrarDialogoCancelado(qEnvironmentVariable("DRAVELT_MENSAGENS"), TituloImagem, inicio);
    return {};
  }
  // Starts in inicio if it is a folder, otherwise in the folder that holds it: "/fotos/a.jpg"
  // opens "/fotos", with the file selected if it exists.
  QFileDialog dialogo(FuncJanelaUsuario(), TituloImagem,
                      QFileInfo(inicio).isDir() ? inicio : QFileInfo(inicio).absolutePath(),
                      FuncFiltroQt(QStringLiteral("Imagem (*.bmp;*.jpg)|*.bmp;*.jpg|Todos Arquivos (*.*)|*.*")));
  dialogo.setDefaultSuffix(QStringLiteral("jpg"));
  dialogo.setFileMode(QFileDialog::ExistingFile);
  ProcColunasPortuguesDialogoArquivo(dialogo);
  if (QFileInfo(inicio).isFile()) dialogo.selectFile(inicio);
  return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}

// No value means cancelled; automatic mode keeps the current scanner. A name without a description
// is still listed, since value(i) gives an empty text past the end.
std::optional<QString> EscolherScanner(const QStringList& nomes, const QStringList& descricoes, const QString& atual) {
  if (ModoMensagensAutomatico()) return atual;
  QStringList itens;
  for (int i = 0; i < nomes.size(); ++i) itens << nomes[i] + QStringLiteral(" : ") + descricoes.value(i);
  bool ok = false;
  // An unknown current scanner gives index -1, raised to 0 so the first entry is selected.
  const QString item = QInputDialog::getItem(FuncJanelaUsuario(), QStringLiteral("Selecionar Scanner"), QString(),
                                             itens, std::max<int>(0, int(nomes.indexOf(atual))), false, &ok);
  if (!ok) return std::nullopt;
  return nomes.value(int(itens.indexOf(item)));
}

}  // namespace

void ProcCriarJanelasCaptura() {
  Janelas& j = Criadas();
  // A second call changes nothing, so pointers already handed out stay valid.
  if (j.capturar) return;
  j.capturar = std::make_unique<TFormCapturarImagens>();
  j.tratar = std::make_unique<TFormTratarImagem>();
  j.ajustar = std::make_unique<TFormAjustarImagens>();
  FormCapturarImagens = j.capturar.get();
  FormTratarImagem = j.tratar.get();
  FormAjustarImagens = j.ajustar.get();
  TJanelasCaptura rotinas;
  rotinas.EscolherImagem = EscolherImagem;
  rotinas.ExibirCampo = [](const QString& campo) {
    if (JanelaCapturarImagens()) JanelaCapturarImagens()->ProcExibirCapturaCampo(campo);
  };
  // Looks up the field and the window at each call, and answers as a cancel if either is absent.
  rotinas.Tratar = [](const QString& origem, const QString& destino, const QString& campo) {
    const TPropriedadesCampo* c = FuncCampoCaptura(campo);
    if (!c || !JanelaTratarImagem()) return TResultadoTratamento::Cancelar;
    return JanelaTratarImagem()->FuncTratarImagem(origem, destino, c->Nome, c->Imagem);
  };
  rotinas.EscolherScanner = EscolherScanner;
  rotinas.AbrirEditor = [](const QString& arquivo) { ProcAbrirImagemEditor(arquivo); };
  rotinas.CapturarVideo = [](TPropriedadesCampo& campo, const QString& quadro) {
    return FuncCapturarDirectX(campo, quadro);
  };
  DefinirJanelasCaptura(rotinas);
}

// The order matters: the routines go first, then the global pointers, and the windows last, so
// neither still leads to a window being destroyed.
void ProcLiberarJanelasCaptura() {
  DefinirJanelasCaptura({});
  FormCapturarImagens = FormTratarImagem = FormAjustarImagens = nullptr;
  Criadas() = {};
}

TFormCapturarImagens* JanelaCapturarImagens() { return Criadas().capturar.get(); }
TFormTratarImagem* JanelaTratarImagem() { return Criadas().tratar.get(); }
