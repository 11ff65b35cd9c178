#include "designer/impressao/DialogosImpressora.h"

#include <QDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <type_traits>

#include "designer/comum/BotoesOkCancelar.h"
#include "engine/comum/Medidas.h"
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

// The built-in "PDF" printer has no settings of its own: its sheet is the
// paper of the side being printed, turned to the side's orientation, without
// margins, written to the file of the next job. Qt's page set-up offers only
// the standard sizes for a file printer (a card of its own size would show
// as Letter), so this dialog shows what the run will use.
bool ConfigurarPdf(const QString& legenda, const QPrinter& printer) {
  QDialog dialogo(FuncJanelaUsuario());
  dialogo.setObjectName(QStringLiteral("FormConfigurarPdf"));
  dialogo.setWindowTitle(legenda);
  auto* layout = new QVBoxLayout(&dialogo);
  auto* campos = new QFormLayout;
  const QPageLayout pagina = printer.pageLayout();
  const QSizeF folha = pagina.fullRect(QPageLayout::Millimeter).size();
  const auto linha = [&](const char* rotulo, const QString& valor) {
    auto* texto = new QLabel(valor, &dialogo);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    campos->addRow(QString::fromUtf8(rotulo), texto);
  };
  linha("Impressora:", QStringLiteral("PDF"));
  const QString nome =
      pagina.pageSize().id() == QPageSize::Custom ? QStringLiteral("Personalizado") : pagina.pageSize().name();
  linha("Tamanho da página:",
        QStringLiteral("%1 (%2 x %3)").arg(nome, FuncMedidaTexto(folha.width()), FuncMedidaTexto(folha.height())));
  linha("Orientação:",
        pagina.orientation() == QPageLayout::Landscape ? QStringLiteral("Paisagem") : QStringLiteral("Retrato"));
  linha("Margens:", FuncMedidaTexto(0));
  linha("Arquivo:", QFileInfo(printer.outputFileName()).absoluteFilePath());
  layout->addLayout(campos);
  QPushButton *ok = nullptr, *cancelar = nullptr;
  layout->addLayout(FuncLinhaOkCancelar(&dialogo, ok, cancelar));
  return dialogo.exec() == QDialog::Accepted;
}

template <typename Dialogo>
bool Mostrar(const char* titulo, QString& impressora) {
  const QString legenda = QString::fromUtf8(titulo);
  if (ModoMensagensAutomatico()) return Automatico(legenda, impressora);
  // The dialog shows the printer as the run will use it: the side's
  // orientation and, for "PDF", the paper and the file of the next job.
  std::unique_ptr<QPrinter> printer = CriarImpressora(impressora, legenda, FuncOrientacaoImpressora() == 1);
  if constexpr (std::is_same_v<Dialogo, QPageSetupDialog>)
    if (printer && printer->outputFormat() == QPrinter::PdfFormat) return ConfigurarPdf(legenda, *printer);
  if (!printer) {
    // No printer of that name: the dialog starts from A4, not from Qt's
    // Letter.
    printer = std::make_unique<QPrinter>();
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(FuncOrientacaoImpressora() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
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
