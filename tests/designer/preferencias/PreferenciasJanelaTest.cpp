// The preferences window: a change is applied at once and stored in its
// normal form, Cancel drops what was not applied, the model combos list the
// models by style, and the shortcut line keeps the paths as they are.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include "designer/support/JanelaTeste.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/IniFile.h"

namespace {
class PreferenciasJanelaTest : public JanelaPrincipalTeste {
 protected:
  QString Gravado(const char* chave) const {
    return IniFile(FuncArquivoIniTarefa(TarefaSolicitada)).ReadString(SecaoPreferencias, chave, "?");
  }
  void Digitar(QLineEdit* edit, const QString& texto) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    QTest::keyClick(edit, Qt::Key_Return);  // ends the edit
  }
};
}  // namespace

TEST_F(PreferenciasJanelaTest, MudancaAplicadaArmazenadaENormalizada) {
  preferencias->Exibir();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(preferencias.get()));
  TFormPreferenciasAplicativo& f = *preferencias;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Preferências do Aplicativo"));
  EXPECT_EQ(Gravado("CheckBoxExibirReguaInf"), "0");  // shown: stored at once

  f.CheckBoxExibirReguaInf->click();  // on a page not shown
  EXPECT_TRUE(Preferencias.CheckBoxExibirReguaInf);
  EXPECT_EQ(Gravado("CheckBoxExibirReguaInf"), "1");

  Digitar(f.EditNovaImgOld, "foto , fotos,  imagens");
  EXPECT_EQ(Gravado("EditNovaImgOld"), "foto,fotos,imagens");
  EXPECT_EQ(f.EditNovaImgOld->text(), "foto,fotos,imagens");

  Digitar(f.EditCmdAbrImgParametros, "/F");
  EXPECT_EQ(Gravado("EditCmdAbrImgParametros"), "%1");
  Digitar(f.EditCmdEdtDadComando, "  ");
  EXPECT_EQ(Gravado("EditCmdEdtDadComando"), "WORDPAD");
  EXPECT_EQ(f.EditCmdEdtDadComando->text(), "WORDPAD");

  f.ComboBoxCmdAbrImgMetodo->setCurrentIndex(1);
  emit f.ComboBoxCmdAbrImgMetodo->activated(1);
  EXPECT_EQ(Gravado("ComboBoxCmdAbrImgMetodo"), "1");
  EXPECT_EQ(Preferencias.ComboBoxCmdAbrImgMetodo, MetodoComandoEspecifico);

  // Restoring the default command asks, then empties it and the defaults come back.
  Digitar(f.EditCmdAbrImgComando, "/usr/bin/gimp");
  EXPECT_EQ(Gravado("EditCmdAbrImgComando"), "/usr/bin/gimp");
  (*roteiro)->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(f.ButtonCmdAbrImgPadrao, Qt::LeftButton);
  EXPECT_EQ((*roteiro)->caixas.last().texto, QStringLiteral("Restaurar Comando Padrão ?"));
  EXPECT_EQ(Gravado("EditCmdAbrImgComando"), "MSPAINT");

  // The preferences belong to the workstation: the project stays unmodified.
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
}

TEST_F(PreferenciasJanelaTest, CancelarDescartaOQueNaoFoiAplicado) {
  preferencias->Exibir();
  TFormPreferenciasAplicativo& f = *preferencias;
  {
    const QSignalBlocker quieto(f.CheckBoxExibirReferenciasOrigemXY);  // changed, not applied
    f.CheckBoxExibirReferenciasOrigemXY->setChecked(false);
  }
  QTest::mouseClick(f.ButtonCancelar, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.CheckBoxExibirReferenciasOrigemXY->isChecked());
  EXPECT_TRUE(Preferencias.CheckBoxExibirReferenciasOrigemXY);

  // While the lock is held (a window being filled) nothing is applied.
  f.Exibir();
  f.EditCabecalhoPadraoDefine->setText("Lote [PG]");
  {
    TravaAplicar trava;
    f.ButtonAplicarClick();
  }
  EXPECT_EQ(Gravado("EditCabecalhoPadraoDefine"), QString::fromUtf8(CabecalhoPadrao));
  QTest::mouseClick(f.ButtonOk, Qt::LeftButton);
  EXPECT_EQ(Gravado("EditCabecalhoPadraoDefine"), "Lote [PG]");
  EXPECT_FALSE(f.isVisible());
}

TEST_F(PreferenciasJanelaTest, ModelosPorEstilo) {
  TFormPreferenciasAplicativo& f = *preferencias;
  f.ProcListarModelosProjeto();  // an empty models folder
  for (QComboBox* c : {f.ComboBoxAplEstiloProjetoEtiMul, f.ComboBoxAplEstiloProjetoCarSim, f.ComboBoxAplEstiloProjetoDocSim}) {
    ASSERT_EQ(c->count(), 1);
    EXPECT_EQ(c->itemText(0), QStringLiteral("<Não>"));
  }
  // A card of one per page (the fixture's style) lists under Cartão -> Simples only.
  QDir().mkpath(FuncPastaModelos());
  ASSERT_TRUE(QFile::copy(CaminhoFixture("janela/cracha.vqp"), FuncPastaModelos() + "/CR80 Crachá.vqp"));
  f.ProcListarModelosProjeto();
  EXPECT_EQ(f.ComboBoxAplEstiloProjetoCarSim->count(), 2);
  EXPECT_EQ(f.ComboBoxAplEstiloProjetoCarSim->itemText(1), QStringLiteral("CR80 Crachá"));
  EXPECT_EQ(f.ComboBoxAplEstiloProjetoCarMul->count(), 1);
  f.ComboBoxAplEstiloProjetoCarSim->setCurrentIndex(1);
  emit f.ComboBoxAplEstiloProjetoCarSim->activated(1);
  EXPECT_EQ(Gravado("ComboBoxAplEstiloProjetoCarSim"), QStringLiteral("CR80 Crachá"));
  f.ProcListarModelosProjeto();  // the choice survives a refill
  EXPECT_EQ(f.ComboBoxAplEstiloProjetoCarSim->currentText(), QStringLiteral("CR80 Crachá"));
}

TEST_F(PreferenciasJanelaTest, LinhaDoAtalhoMantemOsCaminhos) {
  AbrirCracha();
  TFormPreferenciasAplicativo& f = *preferencias;
  f.ComboBoxAssAtalhoMod->setCurrentIndex(1);  // IMPRIMIR
  f.ComboBoxAssAtalhoTrf->setCurrentIndex(3);
  const QStringList linhas = f.MemoAssAtalhoLinha->toPlainText().split('\n');
  ASSERT_EQ(linhas.size(), 4);
  EXPECT_EQ(linhas[0], '"' + QCoreApplication::applicationFilePath() + '"');  // its case kept
  EXPECT_EQ(linhas[1], "/C:IE1");
  EXPECT_EQ(linhas[2], "/T:3");
  EXPECT_EQ(linhas[3], "/P:\"" + projeto + '"');
  EXPECT_NE(linhas[3], linhas[3].toUpper());  // the path has lower-case letters that must stay

  f.ComboBoxAssAtalhoMod->setCurrentIndex(0);
  f.ComboBoxAssAtalhoTrf->setCurrentIndex(0);
  EXPECT_EQ(f.MemoAssAtalhoLinha->toPlainText().split('\n').value(1), "/C:PRC");
  EXPECT_EQ(f.MemoAssAtalhoLinha->toPlainText().split('\n').size(), 3);

  QTest::mouseClick(f.ButtonAssAtalhoCopyClip, Qt::LeftButton);
  const QString esperado = '"' + QCoreApplication::applicationFilePath() + "\" /C:PRC /P:\"" + projeto + '"';
  EXPECT_EQ(QApplication::clipboard()->text(), esperado);
  EXPECT_EQ((*roteiro)->caixas.last().texto,
            "Crie um NOVO ATALHO e na caixa LINHA DE COMANDO acione COLAR !\r\r" + esperado);
}
