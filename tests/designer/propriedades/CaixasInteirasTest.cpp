// The whole-number boxes of the component window ("Tamanho" of the font,
// "Vezes" of a repetition) keep their up-down against the box, on the pages
// opened by the main window's page buttons.
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "designer/support/JanelaTeste.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "engine/sessao/SituacaoProjeto.h"

using CaixasInteirasTest = JanelaPrincipalTeste;

// Opens the font and repetition pages through the main window's buttons and measures the distance
// between each number box and its arrows. The widgets are found by object name in the component
// window, so a text component must be selected and the page opened before anything is measured.
TEST_F(CaixasInteirasTest, SetasJuntoDaCaixa) {
  AbrirCracha();
  ProcSelecionarLado(1);
  ProcSelecionarComponente(2, true);  // the name, a text
  Atualizar();
  const struct {
    const char* botao;
    const char* caixa;
    const char* setas;
  } casos[] = {
      {"ToolButtonFonte", "EditFonteTamInfo", "UpDownFonteTamInfo"},
      {"ToolButtonRepeteX", "EditRepeticaoXVezes", "UpDownRepeticaoXVezes"},
  };
  for (const auto& c : casos) {
    janela->BotoesPagina.value(QLatin1String(c.botao))->click();
    // Lets the page be shown and laid out; positions read earlier could be stale.
    QCoreApplication::processEvents();
    QWidget* form = FormPropriedadesComponentes;
    auto* caixa = form->findChild<QLineEdit*>(QLatin1String(c.caixa));
    auto* setas = form->findChild<QSpinBox*>(QLatin1String(c.setas));
    ASSERT_NE(caixa, nullptr) << c.caixa;
    ASSERT_NE(setas, nullptr) << c.setas;
    ASSERT_TRUE(caixa->isVisible()) << c.caixa;
    // Both edges are converted to the window's coordinates, so they compare even if the parents
    // differ. With the box ending at 100, the arrows must start between 100 and 103.
    const int fimCaixa = caixa->mapTo(form, QPoint(caixa->width(), 0)).x();
    const int inicioSetas = setas->mapTo(form, QPoint(0, 0)).x();
    EXPECT_GE(inicioSetas, fimCaixa) << c.caixa;
    EXPECT_LE(inicioSetas - fimCaixa, 3) << c.caixa;
  }
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  // The loop ends on the repetition page, so the font page is reopened for the picture.
  janela->BotoesPagina.value("ToolButtonFonte")->click();
  QCoreApplication::processEvents();
  FormPropriedadesComponentes->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/pagina-fonte-tamanho.png"));
}
