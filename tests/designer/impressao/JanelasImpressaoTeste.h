#pragma once
// The main window offscreen with the program's print windows and its
// printers, as after start-up; the built-in "PDF" printer writes into a
// folder of the test's.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "designer/aplicacao/InstalacaoImpressao.h"
#include "designer/comandos/ApoioComandos.h"
#include "designer/impressao/FormImprimindo.h"
#include "platform_ui/Impressoras.h"

class JanelasImpressaoTeste : public ComandosTeste {
 protected:
  void SetUp() override {
    ComandosTeste::SetUp();
    InstalarServicoImpressorasPrograma();
    ProcCriarJanelasImpressao();
  }
  void TearDown() override {
    ProcLiberarJanelasImpressao();
    ComandosTeste::TearDown();
  }
  QString Pdf() const { return saida_.filePath("saida.pdf"); }

  // The printing progress window while a run shows it.
  static TFormImprimindo* Imprimindo() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFormImprimindo*>(w); f && f->isVisible()) return f;
    return nullptr;
  }

 private:
  // The window fixtures name their temporary folder (TMPDIR) before it is
  // made: the output folder is made inside it once it exists.
  static QString ModeloSaida() {
    const QString pedida = qEnvironmentVariable("TMPDIR");
    if (!pedida.isEmpty()) QDir().mkpath(pedida);
    return QDir::tempPath() + QStringLiteral("/saida-XXXXXX");
  }
  QTemporaryDir saida_{ModeloSaida()};
  VariavelAmbiente pdf_{"DRAVELT_PDF", QFile::encodeName(saida_.filePath("saida.pdf"))};
};
