// Selecting the project's printer and reading its metrics, over a scripted
// printer list and over the real one (CUPS, when it runs here, plus "PDF").
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include <memory>

#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Impressora.h"
#include "engine/projeto/Projeto.h"
#include "platform/ServicoImpressoras.h"
#include "platform_ui/Impressoras.h"
#include "support/TestSupport.h"

namespace {

struct ListaRoteiro {
  QStringList nomes;
  QString padrao;
};

class ServicoRoteiro : public ServicoImpressoras {
 public:
  explicit ServicoRoteiro(std::shared_ptr<ListaRoteiro> lista) : lista_(std::move(lista)) {}
  QStringList Lista() const override { return lista_->nomes; }
  QString Padrao() const override { return lista_->padrao; }
  MetricasImpressora Metricas(const QString& nome, bool paisagem) const override {
    if (!lista_->nomes.contains(nome)) return {};
    MetricasImpressora m{8, 203, 203, 12, 24, 800, 1200};
    if (paisagem) std::swap(m.PhysicalWidth, m.PhysicalHeight);
    return m;
  }

 private:
  std::shared_ptr<ListaRoteiro> lista_;
};

// Installs a service for one test (the program's real one when none is
// given) and puts the previous one back.
class ComServico {
 public:
  explicit ComServico(std::unique_ptr<ServicoImpressoras> s = nullptr) {
    const bool real = !s;
    anterior_ = DefinirServicoImpressoras(std::move(s));
    if (real) InstalarServicoImpressorasPrograma();
    InstalarSelecaoImpressora();
  }
  ~ComServico() {
    DefinirServicoImpressoras(std::move(anterior_));
    DefinirSelecaoImpressora({});
    ProcOrientarImpressora(0);
    FlagMedidasProjetoImpressora = false;
  }

 private:
  std::unique_ptr<ServicoImpressoras> anterior_;
};

QString SelecionarDoProjeto(const QString& nome) {
  Projeto.Imprimir.NomeImpressora = nome;
  ProcSelecionarImpressora();
  return FuncImpressoraAtual();
}

}  // namespace

TEST(Impressora, NomeDoProjetoSenaoPadraoDoInicio) {
  ProcZerarProjeto();
  auto lista = std::make_shared<ListaRoteiro>(ListaRoteiro{{"Laser A", "Etiquetas B", "PDF"}, "Etiquetas B"});
  ComServico servico(std::make_unique<ServicoRoteiro>(lista));
  EXPECT_EQ(FuncImpressoraAtual(), "Etiquetas B");  // nothing selected yet

  // The default changes while the program runs; a missing printer still
  // falls back to the one that was the default at start-up.
  lista->padrao = "Laser A";
  struct Caso {
    QString projeto, esperada;
  } casos[] = {
      {"Laser A", "Laser A"},
      {"laser a", "Laser A"},  // printer names ignore letter case
      {"Impressora Removida", "Etiquetas B"},
      {"", "Etiquetas B"},
      {"PDF", "PDF"},
  };
  for (const Caso& c : casos) EXPECT_EQ(SelecionarDoProjeto(c.projeto), c.esperada) << qPrintable(c.projeto);
}

TEST(Impressora, MetricasDaImpressoraSelecionadaNaOrientacao) {
  ProcZerarProjeto();
  auto lista = std::make_shared<ListaRoteiro>(ListaRoteiro{{"Etiquetas B"}, "Etiquetas B"});
  ComServico servico(std::make_unique<ServicoRoteiro>(lista));
  FuncSelecionarImpressora("Etiquetas B");
  EXPECT_EQ(FuncImpressoraLogPixelsX(), 203);
  EXPECT_EQ(FuncMetricasImpressora().PhysicalOffsetY, 24);
  EXPECT_EQ(FuncImpressoraPhysicalWidth(), 800);
  EXPECT_DOUBLE_EQ(FuncImpressoraPixelsMmX(), 203 / 25.43);
  ProcOrientarImpressora(1);
  EXPECT_EQ(FuncImpressoraPhysicalWidth(), 1200);

  // "Medidas Projeto/Impressora": the paper is the printer's sheet, in the
  // side's orientation.
  Projeto.Lados[1].Papel.TamanhoPapel = {100, 150};
  Projeto.Lados[1].Orientacao = 0;
  EXPECT_DOUBLE_EQ(FuncPapelLargura(), 100);
  FlagMedidasProjetoImpressora = true;
  EXPECT_DOUBLE_EQ(FuncPapelLargura(), 800.0 / 203 * 25.43);
  EXPECT_DOUBLE_EQ(FuncPapelAltura(), 1200.0 / 203 * 25.43);
  Projeto.Lados[1].Orientacao = 1;
  EXPECT_DOUBLE_EQ(FuncPapelLargura(), 1200.0 / 203 * 25.43);
}

TEST(Impressora, ListaRealComPdf) {
  ProcZerarProjeto();
  QTemporaryDir pasta;
  VariavelAmbiente comPdf("DRAVELT_SEM_PDF", std::nullopt);
  VariavelAmbiente saida("DRAVELT_PDF", pasta.filePath("saida.pdf").toUtf8());
  ComServico servico;
  const QString padrao = ImpressoraPadrao();
  ASSERT_TRUE(ListaImpressoras().contains("PDF"));

  EXPECT_EQ(SelecionarDoProjeto("PDF"), "PDF");
  EXPECT_EQ(SelecionarDoProjeto("Impressora Que Não Existe"), padrao);
  for (const QString& nome : ListaImpressoras()) EXPECT_EQ(SelecionarDoProjeto(nome), nome);

  // The built-in printer: A4 at 300 dots per inch, no unprintable margin,
  // as the PDF device a job draws on reports it.
  SelecionarDoProjeto("PDF");
  const std::unique_ptr<QPrinter> pdf = CriarImpressora("PDF", "Metricas");
  ASSERT_NE(pdf, nullptr);
  const QRect folha = pdf->paperRect(QPrinter::DevicePixel).toRect();
  EXPECT_EQ(pdf->resolution(), 300);
  EXPECT_EQ(FuncMetricasImpressora(), (MetricasImpressora{24, 300, 300, 0, 0, folha.width(), folha.height()}));
  EXPECT_NEAR(folha.width(), 210 / 25.4 * 300, 2);
  ProcOrientarImpressora(1);
  EXPECT_EQ(FuncImpressoraPhysicalWidth(), folha.height());
  EXPECT_DOUBLE_EQ(FuncImpressoraPixelsMmY(), 300 / MilimetrosPorPolegada);
}
