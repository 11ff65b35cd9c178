// Content expansion: every reference kind on a small project with a fixed
// clock and random digits, unknown names, defaults, a data source that is
// not connected, and values that look like references or calls but are data.
#include <gtest/gtest.h>

#include <QDateTime>

#include <functional>

#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

class ExpansaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    EstadoExpansao = {};
    Projeto.Lados[1].ComponenteFinal = 1;  // a project is loaded
    Projeto.EstiloProjetoDados = 1;
    Projeto.Conexao.Conectar = true;
    Campo(1, "Nome", "Ana");
    Campo(2, "Cidade", "Recife");
    Campo(3, "Vazio", "");
    Campo(4, "Codigo", "[DD]<Nome>#Saudacao#%PATH%$FP{123456789012345}");
    Projeto.CampoFinal = 4;
    Projeto.VarPrj[1].Nome = "Contador";
    Projeto.VarPrj[1].ConteudoAtual = "-42";
    Projeto.VarPrj[1].CmpCar = 1;
    Projeto.VarPrj[1].CmpTam = 6;
    Projeto.VarPrj[2].Nome = "Texto";
    Projeto.VarPrj[2].ConteudoAtual = "<Nome>=Contador=";
    Projeto.VarPrjFinal = 2;
    Projeto.VarTxtLin[0] = "Saudacao=Olá <Nome>";
    Projeto.VarTxtLin[1] = "=sem nome";
    Projeto.VarTxtQtd = 2;
    Projeto.MfrCpo[1].MfrCpoNom = "Matricula";
    Projeto.MfrCpo[1].ValorLido = "00123";
    Projeto.MfrCpoFim = 1;
    Projeto.LadoDesenho = 2;
    EstadoExpansao.IdentificadorCartao = "01020304";
    DefinirRelogioExpansao([] { return QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)); });
    sorteado_ = 3;
    DefinirSorteioExpansao([this] { return sorteado_++; });
  }
  void TearDown() override {
    DefinirRelogioExpansao({});
    DefinirSorteioExpansao({});
    EstadoExpansao = {};
    ProcZerarProjeto();
  }
  static void Campo(int i, const QString& nome, const QString& valor) {
    Projeto.Campos[i].Nome = nome;
    Projeto.Campos[i].ValorEditado = valor;
  }
  int sorteado_ = 0;
};

struct Caso {
  const char* texto;
  const char* esperado;
};

TEST_F(ExpansaoTest, CadaTipoDeReferenciaIgnorandoCaixa) {
  const Caso casos[] = {
      {"<nome> de <CIDADE>", "Ana de Recife"},
      {"[dd]/[mm]/[yyyy]", "05/03/2026"},
      {"[D]-[M]-[YY] [H]:[N]:[S] [HH]:[NN]:[SS]", "5-3-26 7:8:9 07:08:09"},
      {"[DDDDD] [T] [TT]", "05/03/2026 07:08 07:08:09"},
      {"[C]", "05/03/2026 07:08:09"},
      {"[DDD] [DDDD] [MMM] [MMMM]", "qui. quinta-feira mar. março"},
      {"[DDDDDD]", "quinta-feira, 5 de março de 2026"},
      {"=contador=", "-000042"},
      {"#SAUDACAO#!", "Olá Ana!"},
      {"&matricula&", "00123"},
      {"[LD] [NT] [NP] [AD] x[US]x", "Verso Indefinido Indefinido Indefinido xx"},
      {"[SC:IDH] [SC:IDN] [SC:IDD] [sc:idf]", "01020304 04030201 67305985 0102700513"},
      // A random digit per code, the same for each occurrence of that code.
      {"[NR0][NR1][nr0]", "343"},
      {"a=b=contador=", "a=b-000042"},
      {"<<Nome>>", "<Ana>"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncExpandirConteudo(c.texto), QString::fromUtf8(c.esperado)) << c.texto;
}

// "$FE{...}" belongs to the edit functions, which install it; until they
// do, the call gives its marker.
TEST_F(ExpansaoTest, EdicaoSemFuncoesInstaladasDaMarcador) {
  DefinirChamadaEdicao({});
  EXPECT_EQ(FuncExpandirConteudo("a $FE{x;7} b"), "a $FE? b");
  DefinirChamadaEdicao([](const TTextoPecas& argumento) { return FuncJuntarPecas(argumento).toUpper(); });
  EXPECT_EQ(FuncExpandirConteudo("a $FE{x;7} b"), "a X;7 b");
  DefinirChamadaEdicao({});
}

TEST_F(ExpansaoTest, NomesDesconhecidosFicam) {
  for (const char* t : {"<Nada> =Nada= [XX] #Nada# %DRAVELT_NADA% &Nada& <> == [] %%", "50% e 20%", "a > b < c"})
    EXPECT_EQ(FuncExpandirConteudo(t), t);
}

TEST_F(ExpansaoTest, AmbienteDoInicioEmQualquerCaixa) {
  EXPECT_EQ(FuncExpandirConteudo("%path%"), QString::fromLocal8Bit(qgetenv("PATH")));
  qputenv("DRAVELT_EXPANSAO_DEPOIS", "x");
  EXPECT_EQ(FuncExpandirConteudo("%DRAVELT_EXPANSAO_DEPOIS%"), "%DRAVELT_EXPANSAO_DEPOIS%");
  qunsetenv("DRAVELT_EXPANSAO_DEPOIS");
}

TEST_F(ExpansaoTest, ValoresVaziosDaoOPadrao) {
  EXPECT_EQ(FuncExpandirConteudoPadrao("[<Vazio>][US]", "0"), "[0]0");
  EXPECT_EQ(FuncExpandirConteudo("[<Vazio>][US]"), "[]");
}

TEST_F(ExpansaoTest, FonteDeDadosNaoConectadaDeixaOTexto) {
  const QString texto = "<Nome> [DD] =Contador= $FP{123456789012345}";
  Projeto.Conexao.Conectar = false;
  EXPECT_EQ(FuncExpandirConteudo(texto), texto);
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.BancoConectar = false;
  EXPECT_EQ(FuncExpandirConteudo(texto), texto);
  Projeto.Conexao.BancoConectar = true;
  EXPECT_EQ(FuncExpandirConteudo(texto), "Ana 05 -000042 1234567890123452");
}

TEST_F(ExpansaoTest, ConsultaDaFonteDeDadosDeixaOsCampos) {
  FlagConsultaDados = true;
  EXPECT_EQ(FuncExpandirConteudo("<Nome> [DD]"), "<Nome> 05");
  FlagConsultaDados = false;
}

// Values from records, variables and the card are data: whatever they hold is
// printed and never expanded or run. Text variables are design text.
TEST_F(ExpansaoTest, ValoresInseridosNaoSaoRelidos) {
  EXPECT_EQ(FuncExpandirConteudo("<Codigo>"), "[DD]<Nome>#Saudacao#%PATH%$FP{123456789012345}");
  EXPECT_EQ(FuncExpandirConteudo("=Texto="), "<Nome>=Contador=");
  Projeto.MfrCpo[1].ValorLido = "$FP{123456789012345}";
  EXPECT_EQ(FuncExpandirConteudo("&Matricula&"), "$FP{123456789012345}");
  // A value can neither close a call nor open one.
  Campo(1, "Nome", "1}");
  EXPECT_EQ(FuncExpandirConteudo("$FP{12345678901234<Nome>"), "$FP{123456789012341}");
  Campo(1, "Nome", "$FP{");
  EXPECT_EQ(FuncExpandirConteudo("<Nome>123456789012345}"), "$FP{123456789012345}");
}

TEST_F(ExpansaoTest, ChamadasDoFimParaOInicio) {
  const Caso casos[] = {
      {"$FP{123.456.789/012-345}", "1234567890123452"},
      {"$fp{12345678901234}", "$FP?"},
      {"$FP{<Nome>}", "$FP?"},
      {"[$FP{123456789012345}]", "[1234567890123452]"},
      // Without its closing brace the last call stops the step: nothing before it is reached.
      {"$FP{123456789012345} e $FP{1", "$FP{123456789012345} e $FP{1"},
      {"$FP{1 $FP{123456789012345}", "$FP{1 1234567890123452"},
      {"sem chamada }", "sem chamada }"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncExpandirConteudo(c.texto), QString::fromUtf8(c.esperado)) << c.texto;
}

TEST_F(ExpansaoTest, ConstrutoresEListas) {
  EXPECT_EQ(FuncReferenciaCampo(0, "N", "fixo"), "fixo");
  EXPECT_EQ(FuncReferenciaCampo(1, "N", "fixo"), "<N>");
  EXPECT_EQ(FuncReferenciaCampo(2, "N", "fixo"), "=N=");
  EXPECT_EQ(FuncReferenciaCampo(3, "N", "fixo"), "[N]");
  EXPECT_EQ(FuncReferenciaCampo(4, "N", "fixo"), "#N#");
  EXPECT_EQ(FuncReferenciaCampo(5, "N", "fixo"), "%N%");
  EXPECT_EQ(FuncReferenciaCampo(6, "N", "fixo"), "&N&");
  EXPECT_EQ(FuncReferenciaCampo(7, "N", "fixo"), "?");
  Projeto.EstiloProjetoDados = 0;
  EXPECT_EQ(FuncReferenciaCampo(1, "N", "fixo"), "fixo");

  QStringList tipos{"velho"};
  ProcListarTiposCampo(tipos);
  EXPECT_EQ(tipos, QStringList({"Fixo ou Mesclado", "Campo de Dados", "Variável do Projeto", "Variável do Programa",
                                "Variável de Texto", "Variável do Windows", "Campo do SmartCard"}));
  EXPECT_EQ(FuncCodigosVarPrograma().size(), 54);
}

TEST_F(ExpansaoTest, CampoExiste) {
  struct {
    int tipo;
    const char* nome;
    bool existe;
  } const casos[] = {
      {0, "qualquer", true}, {1, " nome ", true},      {1, "Nada", false},    {2, "CONTADOR", true},
      {2, "Nome", false},    {3, "sc:idf", true},      {3, "NR10", false},    {4, "saudacao", true},
      {4, "", false},        {5, "path", true},        {5, "DRAVELT_NADA", false}, {6, "Matricula", true},
      {6, "Nome", false},    {9, "Nome", false},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncCampoExiste(c.tipo, c.nome), c.existe) << c.tipo << " " << c.nome;
}

// Whatever makes a content long (its own text, a record's value, many
// references, text variables that name one another, a fill the project file
// asks for, calls nested past the limit) the expansion gives at most
// TamanhoMaximoConteudo characters, and says once per design text that it
// cut, however often that text is expanded; a text within the limit is
// expanded whole.
TEST_F(ExpansaoTest, ConteudoLongoCortadoNoLimiteEDitoUmaVez) {
  constexpr qsizetype L = TamanhoMaximoConteudo;
  RoteiroMensagens roteiro;
  const struct {
    const char* nome;
    std::function<void()> preparar;
    QString texto;
    std::function<bool(const QString&)> confere;  // the result, once its size is L
  } casos[] = {
      {"título", [] {}, QString(L + 10, u'a'), [](const QString& r) { return r == QString(L, u'a'); }},
      {"valor do registro", [] { Campo(1, "Nome", QString(3 * L, u'b')); }, QStringLiteral("<Nome>!"),
       [](const QString& r) { return r == QString(L, u'b'); }},
      {"referências", [] { Campo(1, "Nome", QStringLiteral("abcdefghij")); }, QStringLiteral("<Nome>").repeated(5000),
       [](const QString& r) { return r == QStringLiteral("abcdefghij").repeated(L / 10 + 1).left(L); }},
      {"variáveis de texto",
       [] {
         // Each line names the next one twice: the text would double 20 times.
         for (int i = 0; i < 20; ++i)
           Projeto.VarTxtLin[i] = QStringLiteral("%1=#%2##%2#").arg(QChar(u'a' + i)).arg(QChar(u'a' + i + 1));
         Projeto.VarTxtLin[20] = QStringLiteral("u=xyz");
         Projeto.VarTxtQtd = 21;
       },
       QStringLiteral("#a#"), [](const QString& r) { return r.startsWith(QStringLiteral("xyz").repeated(1000)); }},
      {"preenchimento",
       [] {
         Projeto.VarPrj[1].ConteudoAtual = "7";
         Projeto.VarPrj[1].CmpCar = 3;
         Projeto.VarPrj[1].CmpTam = INT_MAX;
       },
       QStringLiteral("=Contador="), [](const QString& r) { return r == QString(L, u' '); }},
      {"chamadas aninhadas", [] {}, QStringLiteral("$EX{").repeated(20000) + u'1' + QString(20000, u'}'),
       [](const QString& r) { return r == QStringLiteral("$EX{").repeated(L / 4); }},
  };
  for (const auto& c : casos) {
    SetUp();
    c.preparar();
    const qsizetype antes = roteiro->caixas.size();
    for (int vez = 0; vez < 3; ++vez) {
      const QString r = FuncExpandirConteudo(c.texto);
      ASSERT_EQ(r.size(), L) << c.nome;
      EXPECT_TRUE(c.confere(r)) << c.nome << ": " << r.left(60).toStdString();
    }
    EXPECT_EQ(roteiro->caixas.size(), antes + 1) << c.nome;
  }
  // The notice names the design's text, never the value put into it.
  EXPECT_EQ(roteiro.Textos().at(1), QStringLiteral("CONTEÚDO COM MAIS DE 32768 CARACTERES !\r\rTEXTO: \"<NOME>!\"\r\r"
                                                   "SOMENTE OS PRIMEIROS 32768 CARACTERES SÃO USADOS !"));
  EXPECT_EQ(roteiro->caixas.at(1).titulo, "Aviso");

  // Up to the limit a text is expanded whole, and nothing is said: many
  // references, openings that name nothing before a reference, and calls
  // nested thousands deep, each evaluated from the innermost out.
  SetUp();
  roteiro->caixas.clear();
  EXPECT_EQ(FuncExpandirConteudo(QStringLiteral("<Nome>").repeated(5000)), QStringLiteral("Ana").repeated(5000));
  EXPECT_EQ(FuncExpandirConteudo(QString(30000, u'<') + QStringLiteral("Nome>")), QString(29999, u'<') + "Ana");
  EXPECT_EQ(FuncExpandirConteudo(QString(30000, u'[') + QStringLiteral("DD]")), QString(29999, u'[') + "05");
  EXPECT_EQ(FuncExpandirConteudo(QStringLiteral("$EX{").repeated(6000) + u'1' + QString(6000, u'}')), "1");
  EXPECT_EQ(FuncExpandirConteudo(QStringLiteral("$FP{").repeated(3000) + "123456789012345" + QString(3000, u'}')),
            "$FP?");
  EXPECT_TRUE(roteiro->caixas.isEmpty());
}

TEST_F(ExpansaoTest, IdentificadorDoCartaoForaDoTamanho) {
  EstadoExpansao.IdentificadorCartao = "0102030";
  EXPECT_EQ(FuncExpandirConteudo("[SC:IDH][SC:IDN][SC:IDD][SC:IDF]"), "NÃONÃONÃONÃO");
}

}  // namespace
