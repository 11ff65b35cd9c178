// The project record: its reset, the side accessors, the style words and the
// rename of a reference everywhere.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "engine/sessao/RenomearReferencia.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {
// The tests work on the global Projeto. Resetting it on both sides of each test keeps one test's
// components and settings out of the next, and out of the other suites in the same program.
class ProjetoTest : public ::testing::Test {
 protected:
  void SetUp() override { ProcZerarProjeto(); }
  void TearDown() override { ProcZerarProjeto(); }

  // Appends to the side: the counter goes up first and then gives the slot, so the first component
  // lands in 1. Tests hold on to the returned reference while adding more, and read it again after
  // a rename, so it must refer to the record itself and not to a copy.
  static TPropriedadesComponente& NovoComponente(int lado, const QString& nome) {
    TLado& l = Projeto.Lados[lado];
    ++l.ComponenteFinal;
    TPropriedadesComponente& c = l.Componentes[l.ComponenteFinal];
    c.Nome = nome;
    return c;
  }
};
}  // namespace

TEST_F(ProjetoTest, ResetDeixaOsPadroesETudoMaisZerado) {
  // Dirties places far apart: a counter, a component slot well past ComponenteFinal, a text, and a
  // global kept outside Projeto. A reset that skipped unused slots would fail the comparison
  // below.
  Projeto.CampoFinal = 7;
  Projeto.Lados[2].Componentes[200].Texto = "x";
  Projeto.AvisosExibidos = "AVISO";
  ModeloPapelLido = "/modelos/a.vqp";
  ProcZerarProjeto();

  // A new TProjeto plus these six values is all a reset may leave. Because the whole record is
  // compared, a default added to ProcZerarProjeto has to be added here too.
  TProjeto esperado;
  esperado.LadoAtual = 1;
  esperado.EstiloProjetoMidia = 1;
  esperado.Estilo = 1;
  esperado.Separador = ";";
  esperado.Delimitador = "\"";
  esperado.PaginaAtual = 1;
  EXPECT_TRUE(Projeto == esperado);
  EXPECT_TRUE(ModeloPapelLido.isEmpty());
  EXPECT_FALSE(FuncProjetoAberto());
  EXPECT_EQ(FuncTituloNovaMidia(), "Novo Cartão");
}

TEST_F(ProjetoTest, LadosEComponenteAtual) {
  EXPECT_EQ(FuncNomeLado(1), "Frente");
  EXPECT_EQ(FuncNomeLado(2), "Verso");
  // The name of an unknown side is a question mark, while the accessors that index the sides throw
  // for 0 and 3.
  EXPECT_EQ(FuncNomeLado(3), "?");
  EXPECT_THROW(FuncLadoTemComponentes(3), std::out_of_range);
  EXPECT_THROW(FuncComponenteFinal(0), std::out_of_range);

  ProcDefinirComponenteAtual(1, 4);
  EXPECT_EQ(Projeto.Lados[1].ComponenteAtual, 0);  // no components
  for (int i = 0; i < 5; ++i) NovoComponente(1, QString("C%1").arg(i));
  // The index is brought into the range in use: with five components 0 becomes 1 and 9 becomes 5.
  // On the empty side above, 4 became 0.
  ProcDefinirComponenteAtual(1, 0);
  EXPECT_EQ(Projeto.Lados[1].ComponenteAtual, 1);
  ProcDefinirComponenteAtual(1, 9);
  EXPECT_EQ(Projeto.Lados[1].ComponenteAtual, 5);
  EXPECT_TRUE(FuncProjetoAberto());
  EXPECT_FALSE(FuncVersoTemComponentes());
}

TEST_F(ProjetoTest, PalavrasDoEstilo) {
  struct {
    int midia;
    const char *nova, *nome, *plural, *artigo;
  } casos[] = {{0, "Nova Etiqueta", "Etiqueta", "Etiquetas", " da Etiqueta"},
               {1, "Novo Cartão", "Cartão", "Cartões", " do Cartão"},
               {2, "Novo Documento", "Documento", "Documentos", " do Documento"}};
  for (const auto& c : casos) {
    Projeto.EstiloProjetoMidia = quint8(c.midia);
    EXPECT_EQ(FuncTituloNovaMidia(), QString(c.nova));
    EXPECT_EQ(FuncNomeMidia(), QString(c.nome));
    EXPECT_EQ(FuncNomeMidiaPlural(), QString(c.plural));
    EXPECT_EQ(FuncTituloPropriedadesMidia(), QString("Propriedades") + c.artigo);
  }
  // The reset leaves EstiloProjetoForma at 0, which is the multiple form.
  EXPECT_EQ(FuncNomeForma(), "Múltiplo");
  Projeto.EstiloProjetoForma = 1;
  EXPECT_EQ(FuncNomeForma(), "Simples");
}

TEST_F(ProjetoTest, RenomearCampoDeDados) {
  Projeto.CampoFinal = 1;
  Projeto.Campos[1].Nome = "Nome";
  // Differs from the field's name in case only, and must still be taken as the same field.
  Projeto.Conexao.Selecao = "NOME";
  Projeto.DetPrjTxt = "Olá <nome>!";
  NovoComponente(1, "Base");
  TPropriedadesComponente& texto = NovoComponente(1, "Texto");
  texto.TipoDados = ReferenciaCampoDados;
  texto.Campo = "Nome";
  texto.Texto = "Sr. <NOME> e <Nome>";
  TPropriedadesComponente& variavel = NovoComponente(1, "Var");
  variavel.TipoDados = ReferenciaVarPrj;
  variavel.Campo = "Nome";
  texto.TarMag.Trilhas[2].Tpo = ReferenciaCampoDados;
  texto.TarMag.Trilhas[2].Cpo = "Nome";
  texto.TarMag.Trilhas[2].Cnt = ";<Nome>?";
  Projeto.AtuDadSql[1] = "UPDATE t SET x=1 WHERE n='<nome>'";

  // The bare name serves the bindings, such as Campo and Cpo, and the bracketed one the tags
  // inside texts. Tags match in any case and take the new spelling, so both <NOME> and <Nome>
  // become <Pessoa>.
  ProcRenomearReferencia(ReferenciaCampoDados, "Nome", "Pessoa", "<Nome>", "<Pessoa>");

  EXPECT_EQ(Projeto.Campos[1].Nome, "Pessoa");
  EXPECT_EQ(Projeto.Conexao.Selecao, "Pessoa");
  EXPECT_EQ(Projeto.DetPrjTxt, "Olá <Pessoa>!");
  EXPECT_EQ(texto.Campo, "Pessoa");
  EXPECT_EQ(texto.Texto, "Sr. <Pessoa> e <Pessoa>");
  EXPECT_EQ(variavel.Campo, "Nome");  // a project variable of the same name is left alone
  EXPECT_EQ(texto.TarMag.Trilhas[2].Cpo, "Pessoa");
  EXPECT_EQ(texto.TarMag.Trilhas[2].Cnt, ";<Pessoa>?");
  EXPECT_EQ(Projeto.AtuDadSql[1], "UPDATE t SET x=1 WHERE n='<Pessoa>'");
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
}

TEST_F(ProjetoTest, RenomearNaoTocaOVersoDeProjetoDeUmLado) {
  NovoComponente(1, "Base");
  TPropriedadesComponente& verso = NovoComponente(2, "Verso");
  verso.Texto = "=Cont=";
  ProcRenomearReferencia(ReferenciaVarPrj, "Cont", "Num", "=Cont=", "=Num=");
  EXPECT_EQ(verso.Texto, "=Cont=");
  // Until here the project has one side, so the text on the back kept its old tag although the
  // component exists. With the second side in use the same call reaches it.
  Projeto.EstiloProjetoLados = 1;
  ProcRenomearReferencia(ReferenciaVarPrj, "Cont", "Num", "=Cont=", "=Num=");
  EXPECT_EQ(verso.Texto, "=Num=");
}

TEST_F(ProjetoTest, SubstituirParametroENomesDeArquivo) {
  // Each %1 is replaced, and the quotes close around the value alone, so .txt stays outside them.
  EXPECT_EQ(FuncSubstituirParametro("conv %1 -o %1.txt", "meu arquivo"), "conv \"meu arquivo\" -o \"meu arquivo\".txt");
  EXPECT_FALSE(FuncNomeArquivoValido("a|b"));
  EXPECT_FALSE(FuncNomeArquivoValido("   "));
  EXPECT_TRUE(FuncNomeArquivoValido("/home/ana/Crachás/lote 1.vqp"));
  EXPECT_TRUE(FuncNomeArquivoValido("C:\\Prog\\Exemplos\\a.vqp"));
  QTemporaryDir dir;
  const QString f = dir.filePath("x.txt");
  EXPECT_FALSE(FuncArquivoValidoExiste(f));
  EXPECT_TRUE(FuncDataHoraArquivo(f).isEmpty());
  GravarArquivo(f, "1");
  EXPECT_TRUE(FuncArquivoValidoExiste(f));
  // Only the shape is checked, as the value depends on when the file was written.
  EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}-\\d\\d:\\d\\d:\\d\\d$").match(FuncDataHoraArquivo(f)).hasMatch());
}

TEST_F(ProjetoTest, PredicadosDeDadosEVerso) {
  EXPECT_TRUE(FuncDadosFixos());
  Projeto.EstiloProjetoDados = 1;
  Projeto.Conexao.Conectar = true;
  EXPECT_TRUE(FuncArquivoDadosConectado());
  EXPECT_TRUE(FuncDadosTextoNomesPrimeiraLinha());
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.BancoConectar = true;
  Projeto.Conexao.BancoNome = "alias";
  // The word <Não> stands for no table chosen, so it must not count as a name.
  Projeto.Conexao.BancoTabela = "<Não>";
  EXPECT_FALSE(FuncBancoDadosDefinido());
  Projeto.Conexao.BancoTabela = "pessoas";
  EXPECT_TRUE(FuncBancoDadosDefinido());
  Projeto.Conexao.CfgOdbcArq = "/x/CONF.INI";
  EXPECT_TRUE(FuncCfgOdbcArquivoIni());

  NovoComponente(2, "Verso");
  for (int metodo = 0; metodo < 4; ++metodo) {
    Projeto.Imprimir.ImprimirMetodo = quint8(metodo);
    // The four methods combine two independent answers: 2 and 3 use even pages, 0 and 2 invert the
    // positions. Method 2 does both and method 1 neither.
    EXPECT_EQ(FuncVersoPaginasPares(), metodo >= 2) << metodo;
    EXPECT_EQ(FuncVersoPosicoesInvertidas(), metodo == 0 || metodo == 2) << metodo;
  }
  // Placed in the last slot while FuncaoFinal is still 0, so the search must look through all ten
  // slots and not stop at that counter.
  Projeto.Campos[3].Edicao.Funcoes[10].TipoFuncao = 71;
  EXPECT_FALSE(FuncExisteFuncaoReprocessar());  // field 3 is not in use
  Projeto.CampoFinal = 3;
  EXPECT_TRUE(FuncExisteFuncaoReprocessar());
}
