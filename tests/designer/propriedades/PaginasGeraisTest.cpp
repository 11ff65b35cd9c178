// The window's own pages built alone from their factories over a small
// label (base, a text, a picture): each fills its controls from the
// component, writes back exactly its fields, and leaves the others alone;
// a picture of each page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <memory>

#include "designer/comum/CoresControles.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/projeto/ProjetoSalvoTeste.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "designer/propriedades/paginas/PaginasGerais.h"
#include "engine/projeto/Projeto.h"
#include "support/GanchosDispensados.h"

namespace {
// Every case gets a fresh project in the global Projeto, and TearDown clears it so that no
// component outlives its case. Rodar carries the shared procedure; a case supplies the page, the
// component number, the edit and the expected fields.
class PaginasGeraisTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar"};

 protected:
  // The base takes number 1, so the text created first is component 2 and the picture is component
  // 3. The cases rely on these numbers, and creating in another order would change which one they
  // edit.
  void SetUp() override {
    ProcAbrirProjetoTeste(false);
    ProcCriarComponente(1, TipoComponenteTexto);
    ProcCriarComponente(1, TipoComponenteImagem);
    Projeto.Lados[1].Componentes[2].Nome = QStringLiteral("Titulo");
    Projeto.Lados[1].Componentes[3].Nome = QStringLiteral("Foto");
    Projeto.Lados[1].ComponenteAtual = 3;
    ProcAtualizarListaComponentes();
    ProcMarcarComponenteLista(3, true);
  }
  void TearDown() override { ProcZerarProjeto(); }
  TPropriedadesComponente& Comp(int n) { return Projeto.Lados[1].Componentes[n]; }
  // Fills the page from component n, lets the case change it, writes it
  // back into n, and checks that nothing but the expected fields changed.
  void Rodar(TPaginaComponentes* pagina, int n, const std::function<void()>& mudar,
             const std::function<void(TPropriedadesComponente&)>& esperado, const char* retrato) {
    // Takes ownership of the page, so the raw pointer a case captures in its lambdas is good only
    // until Rodar returns.
    std::unique_ptr<TPaginaComponentes> dono(pagina);
    // The context gives the side, the component to write, the first one marked and how many are
    // marked. Here a single component plays both parts.
    const TContextoPagina ctx{1, n, n, 1};
    pagina->Preencher(ctx);
    // A copy, not a reference: the first Aplicar must leave the component equal to it, which shows
    // that filling and writing back loses nothing, such as spaces or an unset name.
    TPropriedadesComponente antes = Comp(n);
    pagina->Aplicar(ctx);
    EXPECT_EQ(Comp(n), antes) << "filled and written back unchanged";
    mudar();
    pagina->Aplicar(ctx);
    // Turns the copy from before the edit into the expected result. Comparing the whole component
    // then catches a missing write and also a write to a field the case did not name.
    esperado(antes);
    EXPECT_EQ(Comp(n), antes);
    // Saving a picture does not create folders, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    pagina->resize(520, 380);
    EXPECT_TRUE(pagina->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/pagina-componentes-%1.png")
                                        .arg(QLatin1String(retrato))));
  }
};
}  // namespace

TEST_F(PaginasGeraisTest, Geral) {
  // The limiting component is given by name, and "Titulo" is component 2, which comes before the
  // picture in the assembly order.
  Comp(3).ComponenteLimitador = QStringLiteral("Titulo");
  Comp(3).OcultarImpressao = 1;
  auto* p = static_cast<TPaginaGeral*>(CriarPaginaGeral());
  Rodar(
      p, 3,
      [p] {
        EXPECT_EQ(p->ComboBoxRegiaoCorte->currentText(), QStringLiteral("Titulo"));
        // The page is never shown, so isVisible() would be false whatever the fill decided;
        // isVisibleTo(p) asks whether the box would appear along with the page.
        EXPECT_TRUE(p->ComboBoxRegiaoCorte->isVisibleTo(p));
        EXPECT_TRUE(p->CheckBoxOcultarCndAtv->isEnabled());
        EXPECT_FALSE(p->EditOcultarCndLst->isEnabled());
        EXPECT_EQ(FuncCorControle(p->EditOcultarCndLst), CorEstado::Vermelho);  // no condition yet
        EXPECT_TRUE(p->MemoDetalhesComponente->toPlainText().contains(QStringLiteral("Tipo  do Componente: Imagem")));
        EXPECT_TRUE(p->MemoDetalhesComponente->toPlainText().contains(QStringLiteral("Ordem de Montagem:   3 de 3")));
        // The index is the stored value: 2 here becomes OcultarImpressao = 2.
        p->ComboBoxOcultarComponente->setCurrentIndex(2);
        p->CheckBoxOcultarCndAtv->setChecked(true);
        // The outer spaces are dropped when the page is applied, and the ones inside the condition
        // stay.
        p->EditOcultarCndLst->setText(QStringLiteral("  1 = 1  "));
        // "<Não>" stands for no limiting component and is stored as an empty name, not as this
        // text.
        p->ComboBoxRegiaoCorte->setCurrentIndex(p->ComboBoxRegiaoCorte->findText(QStringLiteral("<Não>")));
      },
      [](TPropriedadesComponente& c) {
        c.OcultarImpressao = 2;
        c.OcultarCndAtv = true;
        c.OcultarCndLst = QStringLiteral("1 = 1");
        c.ComponenteLimitador.clear();
      },
      "geral");
}

TEST_F(PaginasGeraisTest, GeralDoCartaoSemRegiaoDeCorte) {
  std::unique_ptr<TPaginaGeral> p(static_cast<TPaginaGeral*>(CriarPaginaGeral()));
  // Component 1 is the base. This case only reads what the fill shows, so it does without Rodar.
  p->Preencher({1, 1, 1, 1});
  EXPECT_FALSE(p->ComboBoxRegiaoCorte->isVisibleTo(p.get()));
  EXPECT_FALSE(p->CheckBoxOcultarCndAtv->isEnabled());  // never hidden
  EXPECT_TRUE(p->MemoDetalhesComponente->toPlainText().contains(QStringLiteral("Tipo  do Componente: Etiqueta")));
}

TEST_F(PaginasGeraisTest, Dados) {
  Comp(2).ConteudoExibido = QStringLiteral("Ana^Souza");
  auto* p = static_cast<TPaginaDados*>(CriarPaginaDados());
  Rodar(
      p, 2,
      [p] {
        EXPECT_EQ(p->ComboBoxTipoDados->count(), 7);
        EXPECT_FALSE(p->ComboBoxCampoDados->isEnabled());
        // "^" separates lines in the displayed content, so "Ana^Souza" gives two quoted lines of 3
        // and 5 characters.
        EXPECT_EQ(p->MemoDadosDetalhes->toPlainText(),
                  QStringLiteral("\"Ana\" (3 caracteres)\n\"Souza\" (5 caracteres)"));
        p->ComboBoxTipoDados->setCurrentIndex(3);
        // The field combo is disabled at this point, but code can still set its text, and Aplicar
        // stores it trimmed.
        p->ComboBoxCampoDados->setEditText(QStringLiteral("  DATA  "));
      },
      [](TPropriedadesComponente& c) {
        c.TipoDados = 3;
        c.Campo = QStringLiteral("DATA");
      },
      "dados");
}

TEST_F(PaginasGeraisTest, Imagem) {
  Comp(3).Imagem.Arquivo = QStringLiteral("logo.jpg");
  Projeto.PastaImagensUsuario = QStringLiteral("/fixas");
  auto* p = static_cast<TPaginaImagem*>(CriarPaginaImagem());
  Rodar(
      p, 3,
      [p] {
        EXPECT_EQ(p->EditImagemArquivo->text(), QStringLiteral("logo.jpg"));
        // A path inside the user's picture folder is stored relative to it: after trimming,
        // "/fixas/logos/marca.bmp" loses "/fixas/" and leaves "logos/marca.bmp".
        p->EditImagemArquivo->setText(QStringLiteral(" /fixas/logos/marca.bmp "));
      },
      [](TPropriedadesComponente& c) { c.Imagem.Arquivo = QStringLiteral("logos/marca.bmp"); }, "imagem");
}

TEST_F(PaginasGeraisTest, PreferenciasDaImagem) {
  Comp(3).Imagem.Ausente = true;
  auto* p = static_cast<TPaginaPreferenciasImagem*>(CriarPaginaPreferenciasImagem());
  Rodar(
      p, 3,
      [p] {
        EXPECT_TRUE(p->CheckBoxImagemAusente->isChecked());
        EXPECT_FALSE(p->CheckBoxImagemSomenteDados->isEnabled());  // no data source
        p->CheckBoxImagemAjustar->setChecked(true);
        p->CheckBoxImagemAusente->setChecked(false);
        // The box is disabled, yet its state is still written: Aplicar goes by whether it is
        // checked, not by whether it is enabled.
        p->CheckBoxImagemSomenteDados->setChecked(true);
      },
      [](TPropriedadesComponente& c) {
        c.Imagem.Ajustar = true;
        c.Imagem.Ausente = false;
        c.Imagem.SomenteDados = true;
      },
      "preferencias-imagem");
}
