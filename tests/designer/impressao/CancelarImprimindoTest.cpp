// "&Cancelar" of the printing progress window while a side of many
// components is being drawn on the printer page: the main window offscreen
// with the program's print windows, "Imprimir Atual" to the built-in "PDF"
// printer, and the operator's click and confirmation coming in the middle of
// the side. The drawing stops within the component it was in.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "designer/impressao/FormImprimindo.h"
#include "designer/impressao/JanelasImpressaoTeste.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/projeto/Projeto.h"
#include "production/impressao/ExecucaoImpressao.h"

namespace {

class CancelarImprimindoTest : public JanelasImpressaoTeste {};

// The components of the drawing in progress whose place it has recorded.
int ComponentesRegistrados() {
  int n = 0;
  for (int k = 1; k <= MaxComponentesLado; ++k)
    if (LayoutComponentes[k].Width > 0 || LayoutComponentes[k].Height > 0) ++n;
  return n;
}

}  // namespace

TEST_F(CancelarImprimindoTest, CancelarDuranteUmLadoParaNoComponenteEmCurso) {
  AbrirCracha();
  // The front gets 150 long texts, so drawing it takes several of the
  // drawing's pauses for events, however fast the machine.
  TLado& frente = Projeto.Lados[1];
  constexpr int Final = 150;
  for (int k = frente.ComponenteFinal + 1; k <= Final; ++k) {
    frente.Componentes[k] = frente.Componentes[2];
    frente.Componentes[k].Nome = QStringLiteral("Nome%1").arg(k);
    frente.Componentes[k].Texto = QStringLiteral("%1 CRACHÁ DE IDENTIFICAÇÃO ").arg(k).repeated(40);
  }
  frente.ComponenteFinal = Final;
  Projeto.Imprimir.NomeImpressora = QStringLiteral("PDF");
  Atualizar();
  ASSERT_TRUE(Acao("ActionImprimirAtual")->isEnabled());

  // Once the front is being drawn on the page, the operator clicks Cancel
  // and confirms; from then on, what the drawing still records is watched.
  bool cancelado = false;
  int depois = 0;
  QTimer vigia;
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (!FlagExibirAreaTrabalho || !FuncImprimindoPagina()) return;
    if (!cancelado) {
      TFormImprimindo* j = Imprimindo();
      if (!j || ComponentesRegistrados() < 5) return;
      (*roteiro)->Responder(BotaoMensagem::Sim);  // DESEJA CANCELAR IMPRESSÃO ?
      j->ButtonCancelar->click();
      ASSERT_TRUE(j->Cancelado());
      cancelado = true;
      ProcLimparLayoutComponentes();
      return;
    }
    depois = std::max(depois, ComponentesRegistrados());
  });
  vigia.start();
  Acao("ActionImprimirAtual")->trigger();
  vigia.stop();

  ASSERT_TRUE(cancelado) << "the side was never seen being drawn";
  // The component in progress at most, never the ones after it.
  EXPECT_LE(depois, 1);
  EXPECT_FALSE(FuncImprimindo());
  EXPECT_EQ(Imprimindo(), nullptr);
}
