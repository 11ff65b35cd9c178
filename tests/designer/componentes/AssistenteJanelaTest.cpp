// The component wizard's window offscreen: the font and colour buttons come
// alive with the choices that use them, open their dialogs preset with the
// project's settings, and keep what is confirmed (nothing after Cancel); the
// components made afterwards carry those fonts and that colour.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>


#include "designer/support/JanelaTeste.h"
#include "designer/support/RespostaDialogo.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/DialogoFonte.h"
#include "designer/componentes/FormAssistenteComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"

namespace {
class AssistenteJanelaTest : public JanelaPrincipalTeste {
 protected:
  void SetUp() override {
    JanelaPrincipalTeste::SetUp();
    AbrirCracha();
    assistente = std::make_unique<TFormAssistenteComponentes>(janela.get());
    assistente->ListBoxAssComCampos->setCurrentRow(0);
    campo = assistente->ListBoxAssComCampos->currentItem()->text();
  }
  void TearDown() override {
    assistente.reset();
    JanelaPrincipalTeste::TearDown();
  }
  std::unique_ptr<TFormAssistenteComponentes> assistente;
  QString campo;
};
}  // namespace

TEST_F(AssistenteJanelaTest, BotoesDeFonteECorSeguemAsEscolhas) {
  QPushButton* textos = assistente->ButtonAssFonteTextos;
  QPushButton* rotulos = assistente->ButtonAssFonteRotulos;
  QPushButton* boxes = assistente->ButtonAssCorBoxes;
  EXPECT_EQ(textos->text(), QStringLiteral("Fonte Textos ->"));
  EXPECT_EQ(rotulos->text(), QStringLiteral("Fonte Rótulos ->"));
  EXPECT_EQ(boxes->text(), QStringLiteral("Cor Boxes ->"));
  EXPECT_FALSE(textos->isEnabled());
  assistente->Caixas[QStringLiteral("Texto")]->setChecked(true);
  EXPECT_TRUE(textos->isEnabled());
  EXPECT_FALSE(rotulos->isEnabled());
  EXPECT_FALSE(boxes->isEnabled());
  assistente->Caixas[QStringLiteral("Rotulo")]->setChecked(true);
  assistente->Caixas[QStringLiteral("Box")]->setChecked(true);
  EXPECT_TRUE(rotulos->isEnabled());
  EXPECT_TRUE(boxes->isEnabled());
  // With the text off, the label and the box go with it.
  assistente->Caixas[QStringLiteral("Texto")]->setChecked(false);
  EXPECT_FALSE(textos->isEnabled());
  EXPECT_FALSE(rotulos->isEnabled());
  EXPECT_FALSE(boxes->isEnabled());
}

TEST_F(AssistenteJanelaTest, FontesECorConfirmadasVaoAoProjetoECanceladasNao) {
  Projeto.AssTxtFonNom = QStringLiteral("Arial");
  Projeto.AssTxtFonTam = 10;
  Projeto.AssRotFonNom = QStringLiteral("Arial");
  Projeto.AssRotFonTam = 8;
  Projeto.AssRotFonNeg = true;
  // The text font: preset with the project's, changed and confirmed.
  ResponderDialogo<TDialogoFonte>([](TDialogoFonte* d) {
    EXPECT_EQ(d->ComboBoxNome->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(d->SpinEditTamanho->value(), 10);
    EXPECT_FALSE(d->CheckBoxNegrito->isChecked());
    d->ComboBoxNome->setEditText(QStringLiteral("Times New Roman"));
    d->SpinEditTamanho->setValue(14);
    d->CheckBoxItalico->setChecked(true);
    d->CheckBoxSublinhado->setChecked(true);
    ProcCorPainel(d->PanelCor, 0x0000FF);
    d->accept();
  });
  assistente->ButtonFonteTextosClick();
  EXPECT_EQ(Projeto.AssTxtFonNom, QStringLiteral("Times New Roman"));
  EXPECT_EQ(Projeto.AssTxtFonTam, 14);
  EXPECT_TRUE(Projeto.AssTxtFonIta);
  EXPECT_TRUE(Projeto.AssTxtFonSub);
  EXPECT_FALSE(Projeto.AssTxtFonNeg);
  EXPECT_FALSE(Projeto.AssTxtFonRis);
  EXPECT_EQ(Projeto.AssTxtFonCor, 0x0000FF);
  EXPECT_TRUE(assistente->PanelAssAmostraTexto->text().startsWith(QStringLiteral("Times New Roman")));
  // The label font: preset with its own settings; Cancel keeps them.
  ResponderDialogo<TDialogoFonte>([](TDialogoFonte* d) {
    EXPECT_EQ(d->SpinEditTamanho->value(), 8);
    EXPECT_TRUE(d->CheckBoxNegrito->isChecked());
    d->SpinEditTamanho->setValue(30);
    d->reject();
  });
  assistente->ButtonFonteRotulosClick();
  EXPECT_EQ(Projeto.AssRotFonTam, 8);
  // The box colour through the colour dialog, preset with the project's.
  Projeto.AssBoxFunCor = 0x00FFFF;
  ResponderDialogo<QColorDialog>([](QColorDialog* d) {
    EXPECT_EQ(d->currentColor(), QColor(0xFF, 0xFF, 0x00));
    d->setCurrentColor(QColor(0x12, 0x34, 0x56));
    d->accept();
  });
  assistente->ButtonCorBoxesClick();
  EXPECT_EQ(Projeto.AssBoxFunCor, 0x563412);
  EXPECT_EQ(FuncCorPainel(assistente->PanelAssAmostraBox), 0x563412);

  // The components made with them: the bound text in the text font, the box
  // in that colour.
  const QListWidget* lista = assistente->ListBoxAssComCampos;
  ASSERT_GT(lista->count(), 0);
  for (const char* k : {"Texto", "Box"}) assistente->Caixas[QLatin1String(k)]->setChecked(true);
  (*roteiro)->Responder(BotaoMensagem::Sim);
  assistente->ButtonExecutarClick();
  const int texto = FuncIndiceComponente(1, campo + QStringLiteral(" - Campo"));
  const int box = FuncIndiceComponente(1, campo + QStringLiteral(" - Box"));
  ASSERT_GT(texto, 0);
  ASSERT_GT(box, 0);
  const TPropriedadesComponente& t = Projeto.Lados[1].Componentes[texto];
  EXPECT_EQ(t.Fonte.Nome, QStringLiteral("Times New Roman"));
  EXPECT_EQ(t.Fonte.TamanhoInformado, 14);
  EXPECT_TRUE(t.Fonte.Italico);
  EXPECT_EQ(t.Fonte.Cor, 0x0000FF);
  EXPECT_EQ(Projeto.Lados[1].Componentes[box].Cor.Cor, 0x563412);
}
