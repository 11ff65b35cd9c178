// "Propriedades do SmartCard" offscreen: fields included, renamed (with
// every "&OLD&" in the project's contents) and deleted; keys typed masked,
// refused with a message that never shows them, and never shown on the
// trailer panel. A picture of it goes to the build folder's "screenshots".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <optional>

#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "designer/support/DialogoLista.h"
#include "engine/projeto/Projeto.h"

namespace {

class FormPropriedadesSmartCardTest : public DialogoLista<TFormPropriedadesSmartCard> {
 protected:
  // Reads the names from the list box rather than from Projeto, so a comparison also proves that
  // the window was refreshed after the change.
  QStringList Nomes() const {
    QStringList l;
    for (int i = 0; i < janela->ListBoxCampos->count(); ++i) l << janela->ListBoxCampos->item(i)->text();
    return l;
  }
};

TEST_F(FormPropriedadesSmartCardTest, IncluiRenomeiaEExclui) {
  EXPECT_EQ(janela->windowTitle(), QStringLiteral("Propriedades do SmartCard"));
  // A blank name asks again; a name in use warns and asks again.
  Incluir({QStringLiteral("   "), QStringLiteral(" Matrícula ")});
  // The name check ignores case, so "matrícula" clashes with "Matrícula" and the second answer,
  // "Nome", is the one that gets included.
  Incluir({QStringLiteral("matrícula"), QStringLiteral("Nome")});
  Incluir({QStringLiteral("Validade")});
  EXPECT_EQ(Nomes(), QStringList({QStringLiteral("Matrícula"), QStringLiteral("Nome"), QStringLiteral("Validade")}));
  EXPECT_EQ(perguntas.feitas.first(), QStringLiteral("Incluir Campo do SmartCard|Nome do Campo do SmartCard|"));
  // Two questions for the blank name and its retry, two for the name in use and its retry, one for
  // "Validade". The blank name adds a question but no message, so a single warning is expected
  // below.
  EXPECT_EQ(perguntas.feitas.size(), 5);
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("CAMPO DO SMARTCARD JÁ EXISTE ! (MATRÍCULA)")}));
  // The field just included becomes the current one, counted from 1.
  EXPECT_EQ(janela->CampoAtual(), 3);
  const TMfrCpo& novo = Projeto.MfrCpo[3];
  EXPECT_EQ(novo.MfrCpoBlc, 1);
  EXPECT_EQ(novo.MfrCpoPos, 1);
  EXPECT_EQ(novo.MfrCpoTam, 1);
  EXPECT_EQ(janela->ComboBoxBloco->currentText(), QStringLiteral("001"));
  EXPECT_EQ(janela->PanelTipoBloco->text(), QStringLiteral("Bloco de Dados do Setor 00"));

  // Contents that name the field follow its new name.
  Projeto.Lados[1].ComponenteFinal = 1;
  Projeto.Lados[1].Componentes[1].Texto = QStringLiteral("ID &Matrícula& de &Nome&");
  // Written in capitals on purpose: the reference must be found whatever its case and come out in
  // the new name's own spelling. "&Nome&" in the text above belongs to another field and has to
  // stay as it is.
  Projeto.MfrCpo[3].MfrCpoFix = QStringLiteral("<&MATRÍCULA&>");
  janela->Atualizar();  // the window refresh after a change elsewhere
  // Row 0 of the list is field 1 of the project, as the check below confirms.
  janela->ListBoxCampos->setCurrentRow(0);
  ASSERT_EQ(janela->CampoAtual(), 1);
  perguntas.feitas.clear();
  // "Nome" belongs to another field, so it is refused and the question comes again. The second
  // answer is stored as "Registro Geral": outer spaces trimmed, the inner run reduced to one.
  perguntas.respostas = {QStringLiteral("Nome"), QStringLiteral("  Registro    Geral ")};
  QTest::mouseClick(janela->ButtonRenomear, Qt::LeftButton);
  EXPECT_EQ(perguntas.feitas.first(), QStringLiteral("Renomear Campo do SmartCard|Nome do Campo do SmartCard|Matrícula"));
  EXPECT_EQ(Projeto.MfrCpo[1].MfrCpoNom, QStringLiteral("Registro Geral"));
  EXPECT_EQ(Projeto.Lados[1].Componentes[1].Texto, QStringLiteral("ID &Registro Geral& de &Nome&"));
  EXPECT_EQ(Projeto.MfrCpo[3].MfrCpoFix, QStringLiteral("<&Registro Geral&>"));
  EXPECT_EQ(mensagens.Textos().last(), QStringLiteral("CAMPO DO SMARTCARD JÁ EXISTE ! (NOME)"));
  // Only the case changes: renamed too.
  perguntas.respostas = {QStringLiteral("REGISTRO GERAL")};
  // The field's own name must not count as a name in use, or a change of case alone would be
  // refused as a duplicate.
  QTest::mouseClick(janela->ButtonRenomear, Qt::LeftButton);
  EXPECT_EQ(Projeto.MfrCpo[1].MfrCpoNom, QStringLiteral("REGISTRO GERAL"));
  EXPECT_EQ(Projeto.Lados[1].Componentes[1].Texto, QStringLiteral("ID &REGISTRO GERAL& de &Nome&"));

  // Deleting asks, No first; the next field becomes current, the previous
  // one when the last went.
  mensagens->Responder(BotaoMensagem::Nao);
  QTest::mouseClick(janela->ButtonExcluir, Qt::LeftButton);
  EXPECT_EQ(Projeto.MfrCpoFim, 3);
  EXPECT_EQ(mensagens.Textos().last(), QStringLiteral("REGISTRO GERAL\r\rDESEJA EXCLUIR ?"));
  mensagens->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(janela->ButtonExcluir, Qt::LeftButton);
  EXPECT_EQ(Nomes(), QStringList({QStringLiteral("Nome"), QStringLiteral("Validade")}));
  // "Nome" moved up from field 2 to field 1, so the current number stays 1 although the field
  // behind it is another.
  EXPECT_EQ(janela->CampoAtual(), 1);
  janela->ListBoxCampos->setCurrentRow(1);
  mensagens->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(janela->ButtonExcluir, Qt::LeftButton);
  EXPECT_EQ(Nomes(), QStringList({QStringLiteral("Nome")}));
  EXPECT_EQ(janela->CampoAtual(), 1);
  // Deleting shifts the later fields down and must also reset the slot left over, so no old data
  // remains beyond MfrCpoFim.
  EXPECT_EQ(Projeto.MfrCpo[2], TMfrCpo{});
}

TEST_F(FormPropriedadesSmartCardTest, ChavesMascaradasEValidadas) {
  Incluir({QStringLiteral("Nome")});
  // Index 5 is block 005, and with four blocks to a sector 5 / 4 gives sector 01. It is the one
  // field's block, so the sector list below has a single entry.
  janela->ComboBoxBloco->setCurrentIndex(5);  // sector 01
  janela->CheckBoxGravar->setChecked(true);
  ASSERT_TRUE(janela->ProcAplicarPropriedadesSmartCard());
  ASSERT_EQ(janela->ListBoxSetores->count(), 1);
  EXPECT_EQ(janela->ListBoxSetores->item(0)->text(), QStringLiteral("Setor 01 (Blocos 004->007)"));
  EXPECT_EQ(janela->ListBoxBlocos->item(0)->text(), QStringLiteral("Bloco 005 (Setor 01)"));
  for (QLineEdit* e : {janela->EditChaveLeituraA, janela->EditChaveLeituraB, janela->EditChaveGravacaoA,
                       janela->EditChaveGravacaoB}) {
    EXPECT_EQ(e->echoMode(), QLineEdit::Password);
    // Twelve hexadecimal digits make a key of 6 bytes.
    EXPECT_EQ(e->maxLength(), 12);
  }

  // Short, or not hexadecimal: refused, nothing applied, the key not shown.
  for (const char* ruim : {"A0A1A2", "A0A1A2A3A4AZ"}) {
    // The first key has 6 digits; the second has the full 12 characters but ends in Z, so the
    // length check alone would let it through.
    janela->EditChaveLeituraA->setText(QString::fromLatin1(ruim));
    // Key B is valid, yet it must not be stored while key A is refused: the keys are applied
    // together or not at all. The text stays in the box and is accepted later, once key A is
    // right.
    janela->EditChaveLeituraB->setText(QStringLiteral("B0B1B2B3B4B5"));
    EXPECT_FALSE(janela->ProcAplicarPropriedadesSmartCard());
    EXPECT_TRUE(Projeto.MfrSet[1].MfrSetCAA.isEmpty());
    EXPECT_TRUE(Projeto.MfrSet[1].MfrSetCBA.isEmpty());
    const QString texto = mensagens.Textos().last();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("CHAVE INVÁLIDA ! (SETOR 01 : LEITURA : CHAVE A)"))) << texto.toStdString();
    // Both bad keys begin with A0A1, so this one search covers the two rounds. The message may
    // name the sector and the key, not its digits.
    EXPECT_FALSE(texto.contains(QStringLiteral("A0A1")));
  }

  // Typed in lower case and stored in capitals. MfrSet is indexed by the sector number, so sector
  // 01 is entry 1.
  janela->EditChaveLeituraA->setText(QStringLiteral("a0a1a2a3a4a5"));
  janela->CheckBoxCondicoes->setChecked(true);
  // Entry 1 is the sector's second block, 4 + 1 = 005, and it sets MfrSetBL1.
  janela->CheckBoxTipoDados[1]->setChecked(true);
  ASSERT_TRUE(janela->ProcAplicarPropriedadesSmartCard());
  EXPECT_EQ(Projeto.MfrSet[1].MfrSetCAA, QStringLiteral("A0A1A2A3A4A5"));
  EXPECT_EQ(Projeto.MfrSet[1].MfrSetCBA, QStringLiteral("B0B1B2B3B4B5"));
  EXPECT_TRUE(Projeto.MfrSet[1].MfrSetCnd);
  EXPECT_TRUE(Projeto.MfrSet[1].MfrSetBL1);
  EXPECT_EQ(janela->CheckBoxTipoDados[1]->text(), QStringLiteral("005"));
  EXPECT_TRUE(janela->EditChaveGravacaoA->isEnabled());
  const QString painel = janela->PanelTrailer->text();
  // The trailer is the last block of sector 01, 4 + 3 = 007; key A appears as 12 asterisks, and
  // neither key's digits may show up in the rest of the line.
  EXPECT_TRUE(painel.startsWith(QStringLiteral("BLOCO 007 = ************ + "))) << painel.toStdString();
  EXPECT_FALSE(painel.contains(QStringLiteral("A0A1")));
  EXPECT_FALSE(painel.contains(QStringLiteral("B0B1")));

  // Grabbed before the page changes but saved after the second picture, so the two files show
  // different pages.
  const QImage imagem = janela->grab().toImage();
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  janela->PageControlSmartCard->setCurrentIndex(2);
  EXPECT_TRUE(janela->grab().toImage().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-smartcard-setores.png")));
  janela->PageControlSmartCard->setCurrentIndex(0);
  EXPECT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-smartcard.png")));
}

// A field whose size runs past its block's end is shown and kept with the
// largest size that fits.
TEST_F(FormPropriedadesSmartCardTest, TamanhoAlemDoBlocoFicaOMaiorQueCabe) {
  Projeto.MfrCpoFim = 1;
  Projeto.MfrCpo[1].MfrCpoNom = QStringLiteral("Fim");
  Projeto.MfrCpo[1].MfrCpoBlc = 4;
  // A block has 16 positions, so from 15 a size of 4 would reach 18. What fits is 16 - 15 + 1 = 2:
  // the size list offers two entries and the field ends at 15 + 2 - 1 = 16.
  Projeto.MfrCpo[1].MfrCpoPos = 15;
  Projeto.MfrCpo[1].MfrCpoTam = 4;
  // The name is passed in lower case although the field is "Fim". The refresh itself corrects the
  // stored size, with no apply in between.
  janela->ProcAtualizarPropriedadesSmartCard(QStringLiteral("fim"));
  EXPECT_EQ(Projeto.MfrCpo[1].MfrCpoTam, 2);
  EXPECT_EQ(janela->ComboBoxTamanho->count(), 2);
  EXPECT_EQ(janela->ComboBoxTamanho->currentText(), QStringLiteral("02"));
  EXPECT_EQ(janela->LabelFinal->text(), QStringLiteral("16"));
}

}  // namespace
