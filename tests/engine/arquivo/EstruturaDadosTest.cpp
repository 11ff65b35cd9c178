// Data-structure files of older projects: finding the file of a name, its
// style and what reading it gives the project.
#include <gtest/gtest.h>

#include <QDir>

#include "engine/arquivo/EstiloProjeto.h"
#include "engine/arquivo/EstruturaDados.h"
#include "engine/papel/Papel.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

const QString PerguntaConversao = QStringLiteral(
    "ATENÇÃO !!!\r\rEste projeto foi salvo com uma versão antiga, para converter aponte a antiga pasta \"ESTRUTURA "
    "DE DADOS\" !\r\rDESEJA CONTINUAR CONVERSÃO ?");

// The fixture folder stands for the installation: "ESTRUTURAS DE DADOS" and
// "FORMATOS" lie inside it.
class EstruturaDadosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    DefinirPastaPrograma(CaminhoFixture("estruturas/Programas"));
  }
  void TearDown() override {
    DefinirPastaPrograma(QString());
    ProcZerarProjeto();
  }
  static QString Padrao(const QString& nome) { return CaminhoFixture("estruturas/ESTRUTURAS DE DADOS/" + nome); }
  static QString Formatos(const QString& nome) { return CaminhoFixture("estruturas/FORMATOS/" + nome); }
};

TEST_F(EstruturaDadosTest, ArquivoEncontradoSemPergunta) {
  struct Caso {
    const char* nome;
    QString pastaEstDados;
    QString esperado;
    QString pastaFinal;
  };
  const Caso casos[] = {
      {"CLIENTES", "", Padrao("CLIENTES.VQD"), Padrao("")},
      {"  clientes ", "/nao/existe", Padrao("CLIENTES.VQD"), Padrao("")},  // letter case as Windows
      {"CLIENTES", CaminhoFixture("estruturas/pasta antiga"), CaminhoFixture("estruturas/pasta antiga/CLIENTES.VQD"),
       CaminhoFixture("estruturas/pasta antiga")},
      {"ANTIGO", "", Formatos("ANTIGO.VQF"), Padrao("")},  // the oldest projects' folder
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    RoteiroMensagens roteiro;
    Projeto.PastaEstDados = caso.pastaEstDados;
    EXPECT_EQ(FuncArquivoEstruturaDados(caso.nome), caso.esperado);
    EXPECT_EQ(QDir::cleanPath(Projeto.PastaEstDados), QDir::cleanPath(caso.pastaFinal));
    EXPECT_TRUE(roteiro->caixas.isEmpty());
  }
}

TEST_F(EstruturaDadosTest, NomeEmBrancoNaoProcuraNada) {
  RoteiroMensagens roteiro;
  for (const QString& nome : {QString(), QStringLiteral("  "), QStringLiteral("<Não>")}) {
    EXPECT_TRUE(FuncArquivoEstruturaDados(nome).isEmpty());
  }
  EXPECT_TRUE(roteiro->caixas.isEmpty());
  EXPECT_TRUE(Projeto.PastaEstDados.isEmpty());
}

TEST_F(EstruturaDadosTest, ArquivoAusentePerguntaAteONao) {
  RoteiroMensagens roteiro;
  // Yes with the folder prompt cancelled asks again; No ends with the path
  // of the missing ".VQF".
  roteiro->Responder(BotaoMensagem::Sim);
  roteiro->Responder(BotaoMensagem::Nao);
  EXPECT_EQ(FuncArquivoEstruturaDados("SUMIDO"), Formatos("SUMIDO.VQF"));
  ASSERT_EQ(roteiro->caixas.size(), 2);
  for (const CaixaMensagem& c : roteiro->caixas) {
    EXPECT_EQ(c.titulo, "Confirme");
    EXPECT_EQ(c.texto, PerguntaConversao);
    EXPECT_EQ(c.botaoPadrao(), BotaoMensagem::Nao);
  }
  EXPECT_EQ(Projeto.PastaEstDados, FuncPastaEstruturasDados());

  // Unattended, the default No answers at once.
  roteiro->caixas.clear();
  EXPECT_EQ(FuncArquivoEstruturaDados("SUMIDO"), Formatos("SUMIDO.VQF"));
  EXPECT_EQ(roteiro->caixas.size(), 1);
}

TEST_F(EstruturaDadosTest, EstiloDoArquivo) {
  EXPECT_EQ(FuncEstiloEstruturaDados(Padrao("BANCO.VQD")), 3);
  EXPECT_EQ(FuncEstiloEstruturaDados(Padrao("CLIENTES.VQD")), 1);
  EXPECT_EQ(FuncEstiloEstruturaDados(Formatos("ANTIGO.VQF")), 2);
  EXPECT_EQ(FuncEstiloEstruturaDados(Formatos("SUMIDO.VQF")), 0);
  EXPECT_EQ(FuncEstiloEstruturaDados(QString()), 0);
}

// A project without "EstiloProjetoDados" takes its data style from the
// structure it names: a database for style 3, else a text file.
TEST_F(EstruturaDadosTest, EstiloDadosDoProjetoVemDaEstrutura) {
  struct Caso {
    const char* projeto;
    int estiloDados;
  };
  const Caso casos[] = {{"antigo-banco.vqp", 2}, {"antigo-texto.vqp", 1}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.projeto);
    RoteiroMensagens roteiro;
    ProcZerarProjeto();
    ProcLerEstiloPapel(Projeto, CaminhoFixture(QStringLiteral("estruturas/projetos/") + caso.projeto), true, false);
    EXPECT_EQ(Projeto.EstiloProjetoDados, caso.estiloDados);
    EXPECT_EQ(FuncDadosBancoDados(), caso.estiloDados == 2);
    EXPECT_TRUE(roteiro->caixas.isEmpty());
  }
}

TEST_F(EstruturaDadosTest, EstruturaAntigaDaOsCamposAoProjeto) {
  Projeto.Separador = ",";
  Projeto.CampoFinal = 5;
  ProcLerEstruturaDados(FuncArquivoEstruturaDados("CLIENTES"));
  EXPECT_EQ(Projeto.Separador, ";");
  EXPECT_EQ(Projeto.Delimitador, "\"");
  EXPECT_EQ(Projeto.Estilo, 1);
  ASSERT_EQ(Projeto.CampoFinal, 3);
  EXPECT_EQ(Projeto.Campos[1].Nome, "NOME");
  EXPECT_EQ(Projeto.Campos[2].Nome, "ENDEREÇO");  // Windows-1252 text
  EXPECT_EQ(Projeto.Campos[2].Ordem, 2);
  EXPECT_EQ(Projeto.Campos[3].Nome, "CIDADE");

  // Fixed columns, from the oldest folder; absent separators read as empty.
  ProcLerEstruturaDados(FuncArquivoEstruturaDados("ANTIGO"));
  EXPECT_EQ(Projeto.Estilo, 2);
  EXPECT_TRUE(Projeto.Separador.isEmpty());
  EXPECT_TRUE(Projeto.Delimitador.isEmpty());
  ASSERT_EQ(Projeto.CampoFinal, 2);
  EXPECT_EQ(Projeto.Campos[2].Nome, "NOME");
  EXPECT_EQ(Projeto.Campos[2].Posicao, 7);
  EXPECT_EQ(Projeto.Campos[2].Tamanho, 30);
}

}  // namespace
