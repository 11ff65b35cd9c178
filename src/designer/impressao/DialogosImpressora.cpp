#include "designer/impressao/DialogosImpressora.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

#include "engine/desenho/Impressora.h"
#include "platform/Mensagens.h"
#include "platform_ui/Impressoras.h"
#include "production/impressao/JanelasImpressao.h"
#include "platform_ui/MensagensJanela.h"

namespace {
const char* const TituloConfigurar = "Configurar Impressão";
const char* const TituloImprimir = "Imprimir";

// Unattended, a printer dialog is answered as a box is: by the script's next
// line ("OK:" and a printer name, or "Cancelar"), else by its default button,
// OK, which keeps the project's printer.
bool Automatico(const QString& titulo, QString& impressora) {
  const RespostaDialogoTexto resposta = FuncRespostaRoteiroTexto(BotaoMensagem::Ok);
  RegistrarDialogo(qEnvironmentVariable("DRAVELT_MENSAGENS"), titulo, QStringLiteral("Impressora: ") + impressora,
                   resposta.botao);
  if (resposta.botao != BotaoMensagem::Ok) return false;
  const QString escolhida = resposta.texto.trimmed();
  if (!escolhida.isEmpty() && ListaImpressoras().contains(escolhida)) impressora = escolhida;
  return true;
}

// The name the program knows the dialog's printer by: the built-in file
// printer is "PDF".
QString NomeEscolhido(const QPrinter& printer, const QString& anterior) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return ImpressoraEhPdf(anterior) ? anterior : QStringLiteral("PDF");
  return printer.printerName().isEmpty() ? anterior : printer.printerName();
}

template <typename Dialogo>
bool Mostrar(const char* titulo, QString& impressora) {
  const QString legenda = QString::fromUtf8(titulo);
  if (ModoMensagensAutomatico()) return Automatico(legenda, impressora);
  // The dialog shows the printer as the run will use it: the side's
  // orientation and, for "PDF", the paper and the file of the next job.
  std::unique_ptr<QPrinter> printer = CriarImpressora(impressora, legenda, FuncOrientacaoImpressora() == 1);
  if (!printer) printer = std::make_unique<QPrinter>();
  Dialogo dialogo(printer.get(), FuncJanelaUsuario());
  dialogo.setWindowTitle(legenda);
  if (dialogo.exec() != QDialog::Accepted) return false;
  impressora = NomeEscolhido(*printer, impressora);
  return true;
}
}  // namespace

bool FuncQtConfigurarImpressora(QString& impressora) {
  return Mostrar<QPageSetupDialog>(TituloConfigurar, impressora);
}

bool FuncQtImprimirImpressora(QString& impressora) { return Mostrar<QPrintDialog>(TituloImprimir, impressora); }

void ProcInstalarDialogosImpressora() {
  DefinirDialogosImpressora({FuncQtConfigurarImpressora, FuncQtImprimirImpressora});
}
