#pragma once
// The main window offscreen in edit mode, with the long-lived windows, the
// preferences and the refresh installed, over a program folder of its own;
// message boxes answered by a script. AbrirCracha opens the fixture project
// (a card, front and back, with a text data file).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "designer/preferencias/FormPreferenciasAplicativo.h"
#include "designer/principal/FormPrincipal.h"
#include "engine/comum/EstadoExecucao.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

class QAction;

// A print run in progress as the windows see it, while it lives: what it
// answers is set by the test.
class ImpressaoSimulada final : public TImpressaoEmCurso {
 public:
  ImpressaoSimulada() { DefinirImpressaoEmCurso(this); }
  ~ImpressaoSimulada() { DefinirImpressaoEmCurso(nullptr); }
  ImpressaoSimulada(const ImpressaoSimulada&) = delete;
  ImpressaoSimulada& operator=(const ImpressaoSimulada&) = delete;
  bool Imprimindo() const override { return imprimindo; }
  bool ImprimindoPagina() const override { return pagina; }

  bool imprimindo = false;
  bool pagina = false;
};

class JanelaPrincipalTeste : public ::testing::Test {
  // Left out of this main window: the printer selection, the project check's
  // items and print control; a test installs the ones it works with.
  GanchosDispensados dispensados_{"SelecaoImpressora", "ItensVerificacao", "CargaControleImpressao"};

 protected:
  void SetUp() override;
  void TearDown() override;

  // The fixture project, copied into the test's folder, opened.
  void AbrirCracha();
  QString PastaTeste(const QString& relativo = QString()) const;
  QAction* Acao(const char* nome) const;
  void Atualizar();

  std::unique_ptr<RoteiroMensagens> roteiro;
  std::unique_ptr<TFormPrincipal> janela;
  std::unique_ptr<TFormPreferenciasAplicativo> preferencias;
  QString projeto;

 private:
  QTemporaryDir dir_;
  // The temporary folder's macro comes before the installation's "..": keep
  // it off this test's folders, wherever the build folder lies.
  VariavelAmbiente temporaria_{"TMPDIR", QFile::encodeName(dir_.filePath("tmp"))};
};
