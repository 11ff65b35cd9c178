// "Mover Seleção" over the print dialog, as the operator reaches them: the
// main window offscreen with the program's print windows, "&Imprimir ..."
// from its menu, F10 in the print dialog and ">>" in "Mover Seleção". The
// print dialog shows the move while "Mover Seleção" is still open (its
// lists, its forecast and "&Imprimir"), every status line reads whole, and
// the run that follows to the built-in "PDF" printer shows its progress line
// whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "designer/impressao/FormImprimir.h"
#include "designer/impressao/JanelasImpressaoTeste.h"
#include "designer/navegacao/FormMoverSelecao.h"
#include "designer/support/RespostaDialogo.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/ListasRegistros.h"

namespace {

// The boxes recorded and answered by their default button, with nobody
// standing in for the windows: the dialogs run as a person meets them.
class CaixasGravadas : public ServicoMensagens {
 public:
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override {
    textos << caixa.texto;
    return caixa.botaoPadrao();
  }
  QStringList textos;
};

class MoverSelecaoImprimirTest : public JanelasImpressaoTeste {};

// The label's text, laid out as the label lays it out, lies within it.
bool TextoInteiro(const QLabel* rotulo) {
  const QRect dentro = rotulo->contentsRect();
  const int flags = int(rotulo->alignment()) | (rotulo->wordWrap() ? int(Qt::TextWordWrap) : 0);
  return dentro.contains(rotulo->fontMetrics().boundingRect(dentro, flags, rotulo->text()));
}

}  // namespace

TEST_F(MoverSelecaoImprimirTest, MoverSelecaoMostraOMovimentoNoDialogoQueImprimeOsMovidos) {
  AbrirCracha();
  QByteArray dados = "Nome;Setor\r\n";
  for (int i = 1; i <= 12; ++i) dados += "Funcionária Número " + QByteArray::number(i) + ";Faturamento\r\n";
  GravarArquivo(PastaTeste("Projetos/cracha.txt"), dados);
  Acao("ActionRenovarDados")->trigger();
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 12);
  Projeto.Imprimir.NomeImpressora = QStringLiteral("PDF");
  Projeto.MoverFaixaLinIni = 3;  // "Número Inicial" 3 to "Número Final" 12
  Projeto.MoverFaixaLinFim = 12;
  Atualizar();
  ASSERT_TRUE(Acao("ActionImprimir")->isEnabled());

  auto gravadas = std::make_unique<CaixasGravadas>();
  CaixasGravadas* caixas = gravadas.get();
  std::unique_ptr<ServicoMensagens> roteiroAntes = DefinirServicoMensagens(std::move(gravadas));

  bool moveu = false, imprimiu = false;
  int larguraTexto = 0, larguraPainel = 0;
  QTimer vigia;
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    TFormImprimindo* j = Imprimindo();
    if (!j || j->PanelImprimindo->text().isEmpty()) return;
    imprimiu = true;
    if (j->PanelImprimindo->sizeHint().width() <= larguraTexto) return;
    larguraTexto = j->PanelImprimindo->sizeHint().width();
    larguraPainel = j->PanelImprimindo->width();
    if (larguraTexto > larguraPainel) Foto(j, "imprimindo-cortado.png");
  });
  ResponderDialogo<TFormImprimir>([&](TFormImprimir* imprimir) {
    EXPECT_EQ(imprimir->ListBoxSel->count(), 0);
    EXPECT_FALSE(imprimir->ButtonImprimir->isEnabled());
    ResponderDialogo<TFormMoverSelecao>([&](TFormMoverSelecao* mover) {
      ASSERT_TRUE(mover->ButtonMoverSel->isEnabled());
      EXPECT_FALSE(mover->ButtonMoverDis->isEnabled());
      mover->ButtonMoverSel->click();
      QCoreApplication::processEvents();
      moveu = true;
      // The print dialog behind shows the ten records moved, before
      // "Mover Seleção" closes.
      EXPECT_EQ(imprimir->ListBoxSel->count(), 10);
      EXPECT_EQ(imprimir->ListBoxDis->count(), 2);
      EXPECT_TRUE(
          imprimir->LabelSel->text().startsWith(QStringLiteral("REGISTROS SELECIONADOS : Item 1 de 10 : "
                                                               "Faixa 3 a 12 (COMPLETA)")))
          << imprimir->LabelSel->text().toStdString();
      EXPECT_NE(imprimir->EditPrevisaoPaginas->text(), QStringLiteral("0"));
      EXPECT_NE(imprimir->EditPrevisaoLados->text(), QStringLiteral("0"));
      EXPECT_TRUE(imprimir->ButtonImprimir->isEnabled());
      // "<<" can take them back now.
      EXPECT_TRUE(mover->ButtonMoverDis->isEnabled());
      EXPECT_TRUE(caixas->textos.isEmpty()) << caixas->textos.join(" | ").toStdString();
      Foto(imprimir, "imprimir-apos-mover-selecao.png");
      Foto(mover, "mover-selecao-apos-mover.png");
      mover->reject();
    });
    QTest::keyClick(imprimir, Qt::Key_F10);
    // Both status lines read whole over their lists.
    for (const QLabel* rotulo : {imprimir->LabelDis, imprimir->LabelSel})
      EXPECT_TRUE(TextoInteiro(rotulo)) << rotulo->text().toStdString() << " in " << rotulo->width() << " x "
                                        << rotulo->height();
    vigia.start();
    imprimir->ButtonImprimir->click();
  });
  Acao("ActionImprimir")->trigger();
  vigia.stop();
  // The recording service is kept until the end: its boxes say why.
  const std::unique_ptr<ServicoMensagens> gravadasDepois = DefinirServicoMensagens(std::move(roteiroAntes));

  EXPECT_TRUE(moveu) << "F10 did not open \"Mover Seleção\"";
  ASSERT_TRUE(imprimiu) << "the printing window never showed: " << caixas->textos.join(" | ").toStdString();
  EXPECT_LE(larguraTexto, larguraPainel) << "the printing line is cut";
  EXPECT_TRUE(QFile::exists(Pdf()))
      << QDir(QFileInfo(Pdf()).path()).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString() << ": "
      << caixas->textos.join(" | ").toStdString();
}
