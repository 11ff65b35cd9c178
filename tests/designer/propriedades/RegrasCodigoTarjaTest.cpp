// The barcode and stripe pages: the 19 standards and what each shows, the
// bar height's up-down and enabling, the stripe's track tabs and names, and
// the printers whose settings files can write a stripe (shared with the
// smart-card printers).
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>

#include "designer/cartao/ItensSmartCard.h"
#include "designer/comum/ImpressorasCompativeis.h"
#include "designer/propriedades/PaginasAparenciaTeste.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/barras/PadroesCodigoBarras.h"
#include "support/InstalacaoTeste.h"

namespace {

using RegrasCodigoTarja = PaginasAparenciaTeste;

// One page is filled again for each standard after the component is rewritten, so a control left
// as the previous standard had it fails the next check.
TEST_F(RegrasCodigoTarja, PadraoMostraProporcaoEAlturaConformeOPadrao) {
  const int n = N(TipoComponenteCodigoBarras);
  Criar(CriarPaginaCodigoBarrasPadrao());
  QStringList padroes;
  ProcListarPadroesCodigoBarras(padroes);
  ASSERT_EQ(padroes.size(), 19);
  EXPECT_EQ(FuncItensCombo(W<QComboBox>("ComboBoxCodigoBarrasPadrao")), padroes);
  for (int p = 0; p < QtdPadroesCodigoBarras; ++p) {
    C(n).CodigoBarras.Padrao = quint8(p);
    pagina->Preencher(Marcar(n));
    // isHidden tells what was hidden on the control itself; isVisible would also be false whenever
    // the page around it is not on screen.
    EXPECT_EQ(!W<QComboBox>("ComboBoxCodigoBarrasProporBarras")->isHidden(), FuncCodigoBarrasAceitaProporcao(p)) << p;
  }
  QLineEdit* altura = W<QLineEdit>("EditCodigoBarrasAlturaBarras");
  // The first row is the disabled baseline and each later one changes a single value of it:
  // standard 7, human reading 2 or width style 1 is enough to enable the height, while width style
  // 2 leaves it disabled.
  const struct {
    quint8 padrao, leitura, larguraEstilo;
    bool habilitada;
  } casos[] = {{0, 0, 0, false}, {7, 0, 0, true}, {0, 2, 0, true}, {0, 0, 1, true}, {0, 0, 2, false}};
  for (const auto& c : casos) {
    C(n).CodigoBarras.Padrao = c.padrao;
    C(n).CodigoBarras.LeituraHumana = c.leitura;
    C(n).Largura.Estilo = c.larguraEstilo;
    pagina->Preencher(Marcar(n));
    // A quint8 would be streamed as a character, hence the conversions to int.
    EXPECT_EQ(altura->isEnabled(), c.habilitada) << int(c.padrao) << " " << int(c.leitura) << " " << int(c.larguraEstilo);
  }
  // The up-down steps the height by 10 within 1..999 and applies.
  C(n).CodigoBarras.AlturaBarras = 40;
  const TContextoPagina ctx = Marcar(n);
  // ctx is captured by reference, so it has to outlive every step that applies the page.
  pagina->AplicarAgora = [&] { pagina->Aplicar(ctx); };
  pagina->Preencher(ctx);
  auto* upDown = W<QSpinBox>("UpDownCodigoBarrasAlturaBarras");
  upDown->stepBy(1);
  EXPECT_EQ(altura->text(), QStringLiteral("50"));
  EXPECT_EQ(C(n).CodigoBarras.AlturaBarras, 50);
  // The step starts from the text now in the edit, not from the 50 applied before: 995 + 10 = 1005
  // is held at 999, where a step from 50 would give 60.
  altura->setText(QStringLiteral("995"));
  upDown->stepBy(1);
  EXPECT_EQ(C(n).CodigoBarras.AlturaBarras, 999);
}

TEST_F(RegrasCodigoTarja, TrilhaSegueAAbaEOTipoDeDados) {
  const int n = N(TipoComponenteTarjaMagnetica);
  // A reference to the component's own data, so the checks after Aplicar read what the page wrote.
  // The tracks are indexed from 1 and the tabs from 0: tab 2 shows Trilhas[3].
  TTarMag& t = C(n).TarMag;
  t.Trilhas[3].Tpo = 3;  // program variables
  t.Trilhas[3].Cpo = QStringLiteral("NADA ASSIM");
  t.Trilhas[1].Cnt = QStringLiteral("primeira");
  const TContextoPagina ctx = Marcar(n);
  Criar(CriarPaginaTarjaMagnetica());
  int abas = 0;
  // The hook fills the page again, as a tab change needs. The count of 1 below shows that neither
  // the first filling nor this one reports a tab change, which would call the hook from within
  // itself.
  pagina->MudouAba = [&] {
    ++abas;
    pagina->Preencher(ctx);
  };
  pagina->Preencher(ctx);
  auto* tab = W<QTabBar>("TabControlTarMag");
  EXPECT_EQ(tab->count(), 3);
  EXPECT_EQ(tab->tabText(2), QStringLiteral("Trilha &3"));
  EXPECT_EQ(W<QLineEdit>("EditTarMagCnt")->text(), QStringLiteral("primeira"));
  auto* campo = W<QComboBox>("ComboBoxTarMagCpo");
  EXPECT_FALSE(campo->isEnabled());  // a fixed text names no field
  tab->setCurrentIndex(2);
  EXPECT_EQ(abas, 1);
  EXPECT_EQ(W<QComboBox>("ComboBoxTarMagTpo")->currentIndex(), 3);
  EXPECT_TRUE(campo->isEnabled());
  EXPECT_EQ(campo->currentText(), QStringLiteral("NADA ASSIM"));  // kept though not listed
  EXPECT_EQ(FuncCorControle(campo), CorEstado::Vermelho);
  QStringList nomes = FuncNomesPorTipo(3);
  // At least two names, or the sorted order compared below would mean nothing.
  ASSERT_GT(nomes.size(), 1);
  nomes.sort(Qt::CaseInsensitive);
  EXPECT_EQ(FuncItensCombo(campo), QStringList{QStringLiteral("<Não>")} + nomes);
  Foto(QStringLiteral("tarja_trilha3"));
  // Applied with the third tab showing: the unlisted field name has to survive, and the first
  // track must not take over the values on screen.
  pagina->Aplicar(ctx);
  EXPECT_EQ(t.Trilhas[3].Cpo, QStringLiteral("NADA ASSIM"));
  EXPECT_EQ(t.Trilhas[1].Cnt, QStringLiteral("primeira"));
}

TEST_F(RegrasCodigoTarja, ImpressorasCompativeisPelaSecao) {
  InstalacaoTeste instalacao;
  GravarArquivo(instalacao.filePath("Impressoras/Evolis Mag.INI"), "[Trilha1]\nMagFun=1\n");
  GravarArquivo(instalacao.filePath("Impressoras/zebra.ini"), "[Comandos]\nIni=1B\n[Trilha1]\nMagFun=2\n");
  GravarArquivo(instalacao.filePath("Impressoras/Datacard.ini"), "[Comandos]\nIni=1B\n");
  // The right section under the wrong extension, and next a section that stands only in a comment:
  // neither file may be listed.
  GravarArquivo(instalacao.filePath("Impressoras/notas.txt"), "[Trilha1]\n");
  GravarArquivo(instalacao.filePath("Impressoras/Vazia.ini"), "; [Trilha1]\n");
  // The extension matches in either case, and the names come without it. Evolis Mag has no
  // [Comandos] and Datacard no [Trilha1], so each is missing from one list, while zebra has both
  // sections and is in both.
  EXPECT_EQ(FuncImpressorasCompativeis(QStringLiteral("Trilha1")), QStringList({"<Não>", "Evolis Mag", "zebra"}));
  EXPECT_EQ(FuncItensImpressoraCompativel(), QStringList({"<Não>", "Datacard", "zebra"}));
  // The name is looked up without regard to case, and the path returned keeps the file's own
  // spelling.
  EXPECT_EQ(QFileInfo(FuncArquivoImpressora(QStringLiteral("evolis mag"))).fileName(),
            QStringLiteral("Evolis Mag.INI"));

  // The stripe's page lists them when made; the combo is lime with one chosen.
  const int n = N(TipoComponenteTarjaMagnetica);
  C(n).TarMag.TarMagImp = QStringLiteral("zebra");
  Criar(CriarPaginaPreferenciasTarja());
  pagina->Preencher(Marcar(n));
  auto* impressora = W<QComboBox>("ComboBoxTarMagImp");
  EXPECT_EQ(FuncItensCombo(impressora), QStringList({"<Não>", "Evolis Mag", "zebra"}));
  EXPECT_EQ(impressora->currentText(), QStringLiteral("zebra"));
  EXPECT_EQ(FuncCorControle(impressora), CorEstado::Lima);
  EXPECT_TRUE(W<QComboBox>("ComboBoxTarMagMac")->isEnabled());  // the back has its base
  Foto(QStringLiteral("tarja_preferencias_impressora"));
  C(n).TarMag.TarMagImp.clear();
  pagina->Preencher(Marcar(n));
  EXPECT_EQ(FuncCorControle(impressora), CorEstado::Janela);

  // A single-sided project has no back to encode the stripe on.
  Abrir(false);
  Criar(CriarPaginaPreferenciasTarja());
  pagina->Preencher(Marcar(n));
  EXPECT_FALSE(W<QComboBox>("ComboBoxTarMagMac")->isEnabled());
}

}  // namespace
