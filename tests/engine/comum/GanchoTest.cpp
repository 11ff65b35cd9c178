// The register of hooks: a hook enters it under its name for its life, a
// hook of the program called uninstalled is announced each time (the test
// suites' announcement) or, in the program, once on the standard error and in
// the DRAVELT_GANCHOS file, a seam never; the file lists every hook with its
// kind and whether it is installed.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

#include "engine/comum/Gancho.h"
#include "engine/comum/RegistroGanchos.h"
#include "support/TestSupport.h"

namespace {

std::optional<TEstadoGancho> Registrado(const QString& nome) {
  for (const TEstadoGancho& g : FuncGanchosRegistrados())
    if (g.nome == nome) return g;
  return std::nullopt;
}

}  // namespace

TEST(Gancho, RegistroAvisoDeAusenciaEDiagnostico) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("ganchos.txt");
  const VariavelAmbiente diagnostico("DRAVELT_GANCHOS", QFile::encodeName(arquivo));
  {
    Gancho<int()> programa{"TesteGanchoPrograma"};
    Gancho<int()> costura{"TesteGanchoCostura", TipoGancho::Costura};
    ASSERT_TRUE(Registrado("TesteGanchoPrograma"));
    EXPECT_EQ(Registrado("TesteGanchoPrograma")->tipo, TipoGancho::Programa);
    EXPECT_EQ(Registrado("TesteGanchoCostura")->tipo, TipoGancho::Costura);
    EXPECT_FALSE(FuncGanchoInstalado("TesteGanchoPrograma"));

    // Announced at every call, a seam never; the empty value comes back.
    QStringList avisados;
    auto anterior = DefinirAvisoGanchoAusente([&](const QString& nome) { avisados << nome; });
    EXPECT_EQ(programa(), 0);
    EXPECT_EQ(programa(), 0);
    EXPECT_EQ(costura(), 0);
    EXPECT_EQ(avisados, QStringList({"TesteGanchoPrograma", "TesteGanchoPrograma"}));

    EXPECT_FALSE(programa.Definir([] { return 7; }));
    EXPECT_TRUE(FuncGanchoInstalado("TesteGanchoPrograma"));
    EXPECT_EQ(programa(), 7);

    ProcGravarDiagnosticoGanchos();
    const QList<QByteArray> linhas = LerArquivo(arquivo).split('\n');
    EXPECT_TRUE(linhas.contains("TesteGanchoPrograma;programa;1"));
    EXPECT_TRUE(linhas.contains("TesteGanchoCostura;costura;0"));

    // The program's way: once per hook, added to the file.
    DefinirAvisoGanchoAusente(nullptr);
    programa.Definir(nullptr);
    programa();
    programa();
    DefinirAvisoGanchoAusente(std::move(anterior));
    const QList<QByteArray> depois = LerArquivo(arquivo).split('\n');
    EXPECT_EQ(std::count(depois.cbegin(), depois.cend(), QByteArray("ausente;TesteGanchoPrograma")), 1);
  }
  // Gone with the hook.
  EXPECT_FALSE(Registrado("TesteGanchoPrograma"));
  EXPECT_FALSE(FuncGanchoInstalado("TesteGanchoPrograma"));
}

// A table of hooks: an empty member of the program is reported under the
// table's name and gives the empty value; a seam member stays quiet; an
// installed member is called, also through a copy of the table.
TEST(Gancho, TabelaDeRotinas) {
  struct Tabela {
    RotinaGancho<"TesteTabela", bool(int)> Janela;
    RotinaGancho<"TesteTabela", int(), TipoGancho::Costura> Relogio;
  };
  QStringList avisados;
  auto anterior = DefinirAvisoGanchoAusente([&](const QString& nome) { avisados << nome; });
  Tabela t;
  EXPECT_FALSE(t.Janela);
  EXPECT_FALSE(t.Janela(1));
  EXPECT_EQ(t.Relogio(), 0);
  EXPECT_EQ(avisados, QStringList{"TesteTabela"});
  t = {[](int n) { return n > 0; }, nullptr};
  const Tabela copia = t;
  EXPECT_TRUE(copia.Janela(1));
  EXPECT_FALSE(copia.Janela(-1));
  EXPECT_EQ(avisados.size(), 1);
  DefinirAvisoGanchoAusente(std::move(anterior));
}
