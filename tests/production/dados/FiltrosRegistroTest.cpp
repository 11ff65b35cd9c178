// The record filters on single records: stripe tracks, required, unique and
// quantity fields, and how the reasons are joined.
#include <gtest/gtest.h>

#include "engine/comum/RegistroGanchos.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/FiltrosRegistro.h"
#include "support/TestSupport.h"

namespace {

class FiltrosRegistroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjetoDadosTexto({"Nome", "Doc", "Qtd"});
  }
  void TearDown() override {
    ProcZerarProjeto();
    ProcDefinirFontesFiltros({});
  }
  void Registro(const QString& nome, const QString& doc, const QString& qtd) {
    const QString v[] = {nome, doc, qtd};
    for (int i = 0; i < 3; ++i) Projeto.Campos[i + 1].ValorOriginal = Projeto.Campos[i + 1].ValorEditado = v[i];
  }
};

}  // namespace

TEST(ValidarConteudoTrilha, Casos) {
  const struct {
    int trilha;
    QString conteudo, erro;
  } casos[] = {
      {2, "1234=5678", ""},
      {2, "12A4", "\"A\" INVÁLIDO NA POSIÇÃO 3"},
      {1, "AB CD^", ""},  // track 1 takes letters and blanks
      {1, "ab", "\"a\" INVÁLIDO NA POSIÇÃO 1"},
      {2, QString(40, u'1'), "TAMANHO INVÁLIDO, MÁXIMO 37 CARACTERES"},
      {3, QString(104, u'1'), ""},
      {2, "", "CONTEÚDO VAZIO"},
      {2, "12<NAO>", "FALTA CAMPO OU VARIÁVEL"},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncValidarConteudoTrilha(c.trilha, c.conteudo), c.erro) << c.conteudo.toStdString();
}

TEST_F(FiltrosRegistroTest, UnicoObrigatorioEQuantidade) {
  Projeto.CpoUniExe = true;
  Projeto.CpoUniNom1 = "Doc";
  Projeto.CpoUniNom2 = "<Não>";
  Projeto.PreenchidoExe = true;
  Projeto.Campos[1].Preenchido = true;
  Projeto.Conexao.FiltroCampoVezes = 1;
  Projeto.Conexao.CampoPerfil = "Qtd";
  TFiltrosRegistro filtros;
  QString motivos;
  const struct {
    const char *nome, *doc, *qtd;
    QString motivos;
  } casos[] = {
      {"Ana", "7", "1", ""},
      {"Bia", "7", "2", "CPOUNI(DOC=7)"},  // the first of equal keys is accepted, later ones are not
      {"", "7", "x", "CPOVAZ(NOME) + CPOUNI(DOC=7) + QTDNAO(QTD=0)"},
      {"Caio", "", "3", ""},
      {"Davi", "\"\"", "3", "CPOUNI(DOC=?)"},  // an empty value shows as "?"
  };
  for (const auto& c : casos) {
    Registro(c.nome, c.doc, c.qtd);
    EXPECT_EQ(filtros.Aceitar(motivos), c.motivos.isEmpty()) << c.nome;
    EXPECT_EQ(motivos, c.motivos) << c.nome;
  }
  Projeto.Conexao.FiltroCampoVezes = 2;
  Registro("Eva", "9", "4");
  filtros.Aceitar(motivos);
  EXPECT_EQ(motivos, "QTDSIM(QTD=4)");
}

// A condition over an empty field fails with the condition's reason beside
// the empty field's.
TEST_F(FiltrosRegistroTest, CondicaoSobreCampoVazioRejeitaComOsDoisMotivos) {
  Projeto.Conexao.FiltroCondicoesAtv = true;
  Projeto.Conexao.FiltroCondicoesTxt = "SE 1 = 1^E \"<Nome>\" >> \"ANA BIA\"";
  Projeto.PreenchidoExe = true;
  Projeto.Campos[1].Preenchido = true;
  TFiltrosRegistro filtros;
  QString motivos;
  Registro("Ana", "1", "1");
  EXPECT_TRUE(filtros.Aceitar(motivos)) << motivos.toStdString();
  Registro("", "2", "1");
  EXPECT_FALSE(filtros.Aceitar(motivos));
  EXPECT_EQ(motivos, "CNDLOG + CPOVAZ(NOME)");
}

TEST_F(FiltrosRegistroTest, TrilhasEImagensDasFontesInstaladas) {
  Projeto.Conexao.FiltroTrilhas = 1;
  Projeto.Conexao.FiltroImagem = 1;
  ProcDefinirFontesFiltros({[] { return true; },
                            [] { return std::vector<TTrilhaRegistro>{{1, "ABC"}, {2, "12X"}, {3, ""}}; },
                            [] { return std::vector<TImagemRegistro>{{"Foto", "a.jpg", false}, {"Logo", "", false}}; }});
  TFiltrosRegistro filtros;
  QString motivos;
  Registro("Ana", "1", "1");
  EXPECT_FALSE(filtros.Aceitar(motivos));
  EXPECT_EQ(motivos.toStdString(),
            "MAGNAO(TRILHA2=12X=\"X\" INVÁLIDO NA POSIÇÃO 3,TRILHA3==CONTEÚDO VAZIO) + IMGNAO(FOTO=A.JPG,LOGO=?)");
  Projeto.VldImgAll = true;  // pictures only for records no other filter rejected
  filtros.Aceitar(motivos);
  EXPECT_FALSE(motivos.contains("IMGNAO"));
  // Without installed sources the filters cannot judge the record: each one
  // rejects it with its own reason, whichever way it selects, and the
  // program is told each filter asked for its source.
  ProcDefinirFontesFiltros({});
  Projeto.VldImgAll = false;
  const struct {
    int trilhas, imagem;
    const char* motivos;
  } casos[] = {
      {1, 1, "MAGNAO(FONTE AUSENTE) + IMGNAO(FONTE AUSENTE)"},
      {2, 2, "MAGSIM(FONTE AUSENTE) + IMGSIM(FONTE AUSENTE)"},
      {0, 2, "IMGSIM(FONTE AUSENTE)"},
  };
  for (const auto& c : casos) {
    Projeto.Conexao.FiltroTrilhas = c.trilhas;
    Projeto.Conexao.FiltroImagem = c.imagem;
    QStringList avisados;
    auto anterior = DefinirAvisoGanchoAusente([&](const QString& nome) { avisados << nome; });
    EXPECT_FALSE(filtros.Aceitar(motivos)) << c.motivos;
    DefinirAvisoGanchoAusente(std::move(anterior));
    EXPECT_EQ(motivos.toStdString(), c.motivos);
    EXPECT_EQ(avisados.size(), (c.trilhas ? 1 : 0) + (c.imagem ? 1 : 0)) << c.motivos;
    EXPECT_TRUE(avisados.isEmpty() || avisados.front() == "FontesFiltros");
  }
}
