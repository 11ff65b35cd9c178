// The project file: every key written and read back, keys at their absent
// values left out, lengths in thousandths rounded half to even, the older
// keys turned into the current fields, damaged and hostile files read without
// harm, and a failed save that leaves the old file whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>

#include "platform/CaminhoMensagem.h"
#include "engine/sessao/SalvarProjeto.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/arquivo/DiferencasProjeto.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "platform/Protecao.h"
#include "support/TestSupport.h"

namespace {

// Fixture for tests that work on process-wide state: the reader fills the global Projeto and the
// writer saves from it, with the open path in InformacoesSistema and the command line beside them.
// SetUp and TearDown both reset all three, so a test neither inherits values nor leaves them
// behind. GoogleTest builds a new fixture object per test, so the folder and the recorded message
// boxes also start fresh.
class ArquivoProjetoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no test goes on to write under an invalid
    // folder.
    ASSERT_TRUE(pasta_.isValid());
    ProcZerarProjeto();
    ProcLimparLinhaComando();
    InformacoesSistema.EditArqProjeto.clear();
  }
  void TearDown() override {
    ProcZerarProjeto();
    ProcLimparLinhaComando();
    InformacoesSistema.EditArqProjeto.clear();
  }

  QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }

  // A fixture copied into the temporary folder under the given name.
  QString Copiar(const QString& fixture, const QString& nome = QStringLiteral("projeto.vqp")) {
    // QFile::copy refuses to overwrite, so an earlier copy under the same name has to go first;
    // loops over several fixtures depend on this because they all land on projeto.vqp. The copy
    // also takes over the source's permissions, and a read-only source would make every later save
    // fail, hence the owner's write permission set afterwards.
    const QString destino = Caminho(nome);
    QFile::remove(destino);
    EXPECT_TRUE(QFile::copy(CaminhoFixture(QStringLiteral("projetos/") + fixture), destino)) << fixture.toStdString();
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    return destino;
  }

  // Reads a project file into a reset record as an opening does, without
  // the companion file: the run state it holds stays at the reset values.
  static void Ler(const QString& arquivo, ProgressoLeitura* progresso = nullptr) {
    // The record is global, so without the reset a value of the previous project could pass for
    // one read from this file. General data comes first and the data fields second, from the same
    // parsed document; the tests on the order of notices rely on that sequence.
    ProcZerarProjeto();
    InformacoesSistema.EditArqProjeto = arquivo;
    const IniFile ini(arquivo);
    ProcLerProjeto(ini, progresso);
    ProcLerCamposDados(ini);
  }

  // A front with its base component and one component of the kind given.
  static TPropriedadesComponente& ProjetoMinimo(quint8 tipo) {
    // Returns a reference into the global record, not a copy, so changes made through it are what
    // the next save writes. Another call resets the project and discards them. Sides and
    // components count from 1: side 1 is the front, component 1 the card, and ComponenteFinal = 2
    // makes component 2, the one under test, the last.
    ProcZerarProjeto();
    TLado& lado = Projeto.Lados[1];
    lado.ComponenteFinal = 2;
    lado.Componentes[1].Nome = QStringLiteral("Cartão");
    lado.Componentes[2].Tipo = tipo;
    lado.Componentes[2].Nome = QStringLiteral("C");
    return lado.Componentes[2];
  }

  // Texts of the recorded boxes, in the order they were shown. Tests compare the whole list, so an
  // unexpected extra message fails them just as a missing one does.
  QStringList TextosCaixas() {
    QStringList t;
    for (const CaixaMensagem& c : mensagens_->caixas) t << c.texto;
    return t;
  }

  QTemporaryDir pasta_;
  // Boxes accumulate during a test. A test that checks them case by case has to clear caixas
  // itself before each case.
  RoteiroMensagens mensagens_;
};

// Goes read, save, read, save. The field table shows that the reader understood the file, the byte
// comparison that the writer loses nothing, and the second save that writing is stable.
TEST_F(ArquivoProjetoTest, CompletoRelidoERegravadoIgual) {
  const QString arquivo = Copiar(QStringLiteral("completo.vqp"));
  Ler(arquivo);
  ASSERT_EQ(TextosCaixas(), QStringList());
  // A full copy is needed because the second Ler overwrites Projeto; the references below point
  // into this copy and stay valid for the comparison after the save.
  const TProjeto lido = Projeto;

  // What the reader made of the file, at the places where a format rule acts.
  const TLado& frente = lido.Lados[1];
  const TPropriedadesComponente& texto = frente.Componentes[4];
  // Everything is compared as text so that numbers, flags and strings fit one table. Lengths show
  // the division by 1000, so -1504 in the file gives -1.504. The 64-bit row uses 99999999999
  // because it is above 4294967295, the largest value 32 bits can hold.
  const struct {
    const char* regra;
    QString obtido;
    QString esperado;
  } casos[] = {
      {"componentes da frente", QString::number(frente.ComponenteFinal), "9"},
      {"componentes do verso", QString::number(lido.Lados[2].ComponenteFinal), "9"},
      {"milésimos", QString::number(lido.Papel.TamanhoPerfil.X), "63.5"},
      {"milésimos negativos", QString::number(texto.AlinhamentoX.Valor), "-1.504"},
      {"fator", QString::number(texto.Largura.Fator), "1.25"},
      {"apóstrofos", texto.Texto, "  Olá, <Nome>^Matrícula: <Matricula> "},
      {"máscara", texto.ForMskTxt, "  ###.###-## "},
      {"origem da fonte", texto.Fonte.Origem, "Texto 1"},
      {"repetição 0", QString::number(texto.RepeticaoX.Vezes), "0"},
      {"trilha", frente.Componentes[8].TarMag.Trilhas[3].Cnt, "  %<Matricula>3? "},
      {"tarja oculta", QString::number(frente.Componentes[8].TarMag.TarMagVis), "0"},
      {"pasta do projeto", frente.Componentes[5].Imagem.Arquivo, pasta_.path() + "/fotos/<Matricula>.jpg"},
      {"linhas do salto", lido.Imprimir.TextoSalto, "SETOR <Setor>\r\nTURNO <Turno>"},
      {"linhas do SQL", lido.AtuDadSql[1], "UPDATE funcionarios SET impresso = 1\r\nWHERE id = <ID>"},
      {"64 bits", QString::number(lido.VarPrj[1].ConteudoLimite), "99999999999"},
      {"parâmetro 6", lido.Campos[3].Edicao.Funcoes[2].Parametros[6].Texto, "p2.6"},
      {"senha", lido.SenPrjTxt.left(10), "$argon2id$"},
      {"bloco", QString::number(lido.MfrBlc[4].MfrBlcCmp), "256"},
      {"cores", QString::number(lido.Cor10), "10000"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado) << c.regra;

  // Saved, the file is the fixture again, byte for byte, and reads back to
  // the same record; a second save rewrites the same bytes.
  QString erro;
  ASSERT_TRUE(FuncSalvarProjeto(arquivo, &erro)) << erro.toStdString();
  const QByteArray primeira = LerArquivo(arquivo);
  // The comparison goes to the fixture in the source tree, since the working copy has just been
  // overwritten by the save.
  EXPECT_EQ(primeira, LerArquivo(CaminhoFixture(QStringLiteral("projetos/completo.vqp"))));
  Ler(arquivo);
  EXPECT_EQ(Diferencas(lido, Projeto), QStringList());
  ASSERT_TRUE(FuncSalvarProjeto(arquivo, &erro)) << erro.toStdString();
  EXPECT_EQ(LerArquivo(arquivo), primeira);
  // Saving keeps the creation stamp that came with the file. A stamp renewed on each save would
  // also break the byte comparisons above.
  EXPECT_EQ(Projeto.CriadoEm, QStringLiteral("15/12/2026-08:00:00"));
  EXPECT_EQ(TextosCaixas(), QStringList());
}

// Checks the saved file with a parser that shares no code with IniFile. Both must agree on
// sections, keys, values and their order, so a mistake made alike by the project's own writer and
// reader still shows up here.
TEST_F(ArquivoProjetoTest, PythonLeCadaChave) {
  const QString arquivo = Copiar(QStringLiteral("completo.vqp"));
  Ler(arquivo);
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));

  // The parser is set to change as little as it can: strict=False tolerates repeated sections and
  // keys, interpolation=None leaves percent signs in values alone, and optionxform = str keeps the
  // case of keys, which would otherwise be lowered. ensure_ascii escapes accented letters, so the
  // output does not depend on the console's encoding.
  const char* script =
      "import configparser, json, sys\n"
      "p = configparser.RawConfigParser(strict=False, interpolation=None)\n"
      "p.optionxform = str\n"
      "p.read(sys.argv[1], encoding='cp1252')\n"
      "print(json.dumps([[s, [[k, v] for k, v in p.items(s)]] for s in p.sections()], ensure_ascii=True))\n";
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE), {QStringLiteral("-c"), QString::fromLatin1(script), arquivo});
  // Also false when the interpreter cannot be started, so the exit code below is read only after a
  // run that ended.
  ASSERT_TRUE(python.waitForFinished(30000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QJsonArray secoes = QJsonDocument::fromJson(python.readAllStandardOutput()).array();

  const IniFile ini(arquivo);
  QJsonArray esperado;
  int chaves = 0;
  for (const QString& secao : ini.ReadSections()) {
    QJsonArray pares;
    for (const QString& linha : ini.ReadSectionValues(secao)) {
      // The cut is at the first equals sign, since values may contain more of them: a line a=b=c
      // gives key a and value b=c. The SQL text in this fixture has such values.
      const qsizetype igual = linha.indexOf(QLatin1Char('='));
      pares.append(QJsonArray{linha.left(igual), linha.mid(igual + 1)});
      ++chaves;
    }
    esperado.append(QJsonArray{secao, pares});
  }
  // Two empty lists would compare equal, so this lower bound makes sure the agreement below covers
  // a full project.
  EXPECT_GT(chaves, 900);
  EXPECT_EQ(secoes, esperado);
}

// One row per rule of when a key is written: the change made to a minimal
// project, the key's expected text (null: absent) and the value read back.
TEST_F(ArquivoProjetoTest, ChavesNosValoresAusentesNaoSaoGravadas) {
  using Ajuste = std::function<void()>;
  using Lido = std::function<QString()>;
  // Looks the component up at each call and returns a pointer. The table is built before the loop,
  // and its functions run only after ProjetoMinimo has prepared the record for their row.
  auto comp = [&] { return &Projeto.Lados[1].Componentes[2]; };
  const struct {
    const char* regra;
    quint8 tipo;
    Ajuste ajustar;
    QString secao;
    QString chave;
    // Null and empty differ here: QString() expects no key at all, while an empty literal expects
    // the key to be present with nothing after the equals sign, as in the row for a text component
    // without a font name.
    QString gravado;  // null: the key is left out
    Lido lido;
    QString esperado;
  } casos[] = {
      {"repetição 1 é a ausente", 2, [&] { comp()->RepeticaoX.Vezes = 1; }, "Lado1Componente2", "RepeticaoX.Vezes",
       QString(), [&] { return QString::number(comp()->RepeticaoX.Vezes); }, "1"},
      {"repetição 0 é gravada", 2, [&] { comp()->RepeticaoX.Vezes = 0; }, "Lado1Componente2", "RepeticaoX.Vezes",
       "0",
       [&] { return QString::number(comp()->RepeticaoX.Vezes); }, "0"},
      {"tarja visível é a ausente", 6, [&] { comp()->TarMag.TarMagVis = true; }, "Lado1Componente2", "TarMagVis",
       QString(), [&] { return QString::number(comp()->TarMag.TarMagVis); }, "1"},
      {"tarja oculta é gravada", 6, [&] { comp()->TarMag.TarMagVis = false; }, "Lado1Componente2", "TarMagVis", "0",
       [&] { return QString::number(comp()->TarMag.TarMagVis); }, "0"},
      {"espaços entre apóstrofos", 2, [&] { comp()->Texto = "  abc "; }, "Lado1Componente2", "Texto", "'  abc '",
       [&] { return comp()->Texto; }, "  abc "},
      {"0,25 mm", 2, [&] { comp()->Largura.Valor = 0.25; }, "Lado1Componente2", "Largura.Valor", "250",
       [&] { return QString::number(comp()->Largura.Valor); }, "0.25"},
      {"fator 1,0 é o ausente", 2, [&] { comp()->Largura.Fator = 1.0; }, "Lado1Componente2", "Largura.Fator",
       QString(), [&] { return QString::number(comp()->Largura.Fator); }, "1"},
      {"fator 0 de um registro novo é gravado", 2, [&] { comp()->Largura.Fator = 0; }, "Lado1Componente2",
       "Largura.Fator", "0", [&] { return QString::number(comp()->Largura.Fator); }, "0"},
      {"largura negativa não é acima de 0", 2, [&] { comp()->Moldura.Largura = -1; }, "Lado1Componente2",
       "Moldura.Largura", QString(), [&] { return QString::number(comp()->Moldura.Largura); }, "0"},
      {"MfrMaxLog 0 volta como 3", 2, [] { Projeto.MfrMaxLog = 0; }, "Geral", "MfrMaxLog", QString(),
       [] { return QString::number(Projeto.MfrMaxLog); }, "3"},
      {"fonte do salto vazia volta Arial", 2, [] { Projeto.SalQbrFonNom = "<Não>"; }, "Geral", "SalQbrFonNom",
       QString(), [] { return Projeto.SalQbrFonNom; }, "Arial"},
      {"cor branca é a ausente", 2, [] { Projeto.Cor05 = 0xFFFFFF; }, "Geral", "Cor05", QString(),
       [] { return QString::number(Projeto.Cor05); }, "16777215"},
      {"incremento 1 é o ausente", 2,
       [] {
         // The count and the name make variable 1 part of the project, so the row is about the
         // increment 1 and not about an unused variable.
         Projeto.VarPrjFinal = 1;
         Projeto.VarPrj[1].Nome = "V";
         Projeto.VarPrj[1].ConteudoIncremento = 1;
       },
       "VarPrj1", "ConteudoIncremento", QString(), [] { return QString::number(Projeto.VarPrj[1].ConteudoIncremento); },
       "1"},
      {"grupo não tem fonte", 1, [] {}, "Lado1Componente2", "Fonte.Nome", QString(),
       [&] { return comp()->Fonte.Nome; }, ""},
      {"texto sempre tem fonte", 2, [&] { comp()->Fonte.Nome.clear(); }, "Lado1Componente2", "Fonte.Nome", "",
       [&] { return comp()->Fonte.Nome; }, ""},
      {"cartão não tem alinhamento", 2, [] {}, "Lado1Componente1", "AlinhamentoX.Componente", QString(),
       [] { return Projeto.Lados[1].Componentes[1].AlinhamentoX.Componente; }, ""},
      {"verso sem componentes não tem seção", 2, [] {}, "Lado2", "Orientacao", QString(),
       [] { return QString::number(Projeto.Lados[2].ComponenteFinal); }, "0"},
      {"macro vazia não tem seção", 2, [] { Projeto.MacPrd[3].Nom = "M"; }, "MacPrd3", "Nom", QString(),
       [] { return Projeto.MacPrd[3].Nom; }, ""},
      {"bloco sem campo não é gravado", 2, [] { Projeto.MfrBlc[7].MfrBlcCmp = 9; }, "MfrBlcDef7", "MfrBlcCmp",
       QString(), [] { return QString::number(Projeto.MfrBlc[7].MfrBlcCmp); }, "0"},
      {"parâmetros além do catálogo também", 2,
       [] {
         // Parameter 6 is filled for a function of type 3 and must survive the round trip, so the
         // writer may not drop a filled parameter on account of the function's type.
         Projeto.CampoFinal = 1;
         TEdicaoConteudo& e = Projeto.Campos[1].Edicao;
         e.FuncaoFinal = 1;
         e.Funcoes[1].TipoFuncao = 3;
         e.Funcoes[1].Parametros[6].Texto = "seis";
       },
       "Campo1", "Edicao.Funcao1Parametro6Texto", "seis",
       [] { return Projeto.Campos[1].Edicao.Funcoes[1].Parametros[6].Texto; }, "seis"},
      {"parâmetro vazio fica de fora", 2,
       [] {
         // The function is counted but its parameters stay blank, which separates an empty
         // parameter from a function that is not there.
         Projeto.CampoFinal = 1;
         Projeto.Campos[1].Edicao.FuncaoFinal = 1;
       },
       "Campo1", "Edicao.Funcao1Parametro1Texto", QString(),
       [] { return Projeto.Campos[1].Edicao.Funcoes[1].Parametros[1].Texto; }, ""},
      {"conectar com /A: não é gravado", 2,
       [] {
         // The record says connect, yet the key stays out because data was given on the command
         // line. It therefore reads back as 0 although memory held true when the save ran.
         Projeto.Conexao.Conectar = true;
         ParametroDados = "/A:/dados/hoje.txt";
       },
       "Geral", "Conexao.Conectar", QString(), [] { return QString::number(Projeto.Conexao.Conectar); }, "0"},
  };
  const QString arquivo = Caminho("minimo.vqp");
  // Each row rebuilds the project, saves it over the previous row's file and reads it back. A key
  // that lingered from the earlier contents would break the rows that expect it to be absent.
  for (const auto& caso : casos) {
    ProjetoMinimo(caso.tipo);
    caso.ajustar();
    InformacoesSistema.EditArqProjeto = arquivo;
    QString erro;
    ASSERT_TRUE(FuncSalvarProjeto(arquivo, &erro)) << caso.regra << erro.toStdString();
    // The switch may act only on the save. Left in place it would also be seen by the reading
    // below and by the rows that follow.
    ParametroDados.clear();
    const IniFile ini(arquivo);
    if (caso.gravado.isNull())
      EXPECT_FALSE(ini.ValueExists(caso.secao, caso.chave)) << caso.regra;
    else
      EXPECT_EQ(ini.ReadString(caso.secao, caso.chave, "<ausente>"), caso.gravado) << caso.regra;
    // The reset inside Ler wipes the adjusted value, so what is compared next comes from the file
    // or from the reader's value for an absent key. With MfrMaxLog = 0 no key is written and 3
    // comes back.
    Ler(arquivo);
    EXPECT_EQ(caso.lido(), caso.esperado) << caso.regra;
  }
  EXPECT_EQ(TextosCaixas(), QStringList());
}

// Line breaks of every kind (Qt's editors give LF) are kept as "^": the texts
// that hold CR LF in memory read them back as CR LF, the others as "^".
TEST_F(ArquivoProjetoTest, QuebrasDeLinhaGravadasComoCircunflexo) {
  auto comp = [] { return &Projeto.Lados[1].Componentes[2]; };
  // LF, CR and CR LF each count as one break, but LF followed by CR counts as two:
  // a\nb\rc\r\nd\n\re becomes a^b^c^d^^e. The text row also begins with a blank, so its stored
  // form gains apostrophes around the whole value, and its final break is kept as a last
  // circumflex.
  const struct {
    const char* texto;
    // Returns a reference, so the same function puts the value in before the save and fetches it
    // after the reading.
    std::function<QString&()> campo;
    QString secao;
    QString chave;
    QString valor;
    QString gravado;
    QString lido;
  } casos[] = {
      {"salto", []() -> QString& { return Projeto.Imprimir.TextoSalto; }, "Geral", "Imprimir.TextoSalto",
       "a\nb\rc\r\nd\n\re", "a^b^c^d^^e", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
      {"SQL", []() -> QString& { return Projeto.AtuDadSql[2]; }, "AtuDad2", "AtuDadSql", "UPDATE t\nSET x = 1\rWHERE y",
       "UPDATE t^SET x = 1^WHERE y", "UPDATE t\r\nSET x = 1\r\nWHERE y"},
      {"texto", [&]() -> QString& { return comp()->Texto; }, "Lado1Componente2", "Texto", " l1\nl2\rl3\r\n",
       "' l1^l2^l3^'", " l1^l2^l3^"},
      {"itens", []() -> QString& { return Projeto.VarPrj[1].TabelaItens; }, "VarPrj1", "TabelaItens", "i1\ni2",
       "i1^i2", "i1^i2"},
      {"condições", []() -> QString& { return Projeto.Conexao.FiltroCondicoesTxt; }, "Geral",
       "Conexao.FiltroCondicoesTxt", "c1\r\nc2\nc3", "c1^c2^c3", "c1^c2^c3"},
  };
  const QString arquivo = Caminho("linhas.vqp");
  for (const auto& c : casos) {
    ProjetoMinimo(TipoComponenteTexto);
    // Only the row for the item table needs a variable, but the same project serves all rows;
    // without the count and the name, section VarPrj1 would have no variable to describe.
    Projeto.VarPrjFinal = 1;
    Projeto.VarPrj[1].Nome = "V";
    c.campo() = c.valor;
    InformacoesSistema.EditArqProjeto = arquivo;
    ASSERT_TRUE(FuncSalvarProjeto(arquivo)) << c.texto;
    EXPECT_EQ(IniFile(arquivo).ReadString(c.secao, c.chave, "<ausente>"), c.gravado) << c.texto;
    Ler(arquivo);
    EXPECT_EQ(c.campo(), c.lido) << c.texto;
  }
}

// The ties tell the rounding modes apart. For 62.5, rounding halves up would give 63 instead of
// 62, and for -62.5, rounding away from zero would give -63 instead of -62. The remaining rows
// test ordinary fractions, both ends of the 32-bit range, and values that are not finite.
TEST_F(ArquivoProjetoTest, MilesimosArredondamMetadeParaPar) {
  // Values whose product by 1000 is exact in binary, so the tie is a true tie.
  const struct {
    double mm;
    // Empty when the rounded result does not fit a signed 32-bit integer. The range is judged
    // after rounding, which is why 2147483647.5 is refused although its whole part would fit.
    std::optional<qint32> milesimos;
  } casos[] = {
      {0.0625, 62},           // 62.5 -> even 62
      {0.1875, 188},          // 187.5 -> even 188
      {-0.0625, -62},
      {0.0078125, 8},         // 7.8125
      {0.25, 250},
      {1.0 / 2048, 0},        // 0.48828125
      {2147483.647, 2147483647},
      {-2147483.648, std::numeric_limits<qint32>::min()},
      {2147483.6475, std::nullopt},  // 2147483647.5 rounds to the even 2147483648
      {2147483.648, std::nullopt},
      {-2147483.649, std::nullopt},
      {std::nan(""), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncMilesimosArquivo(c.mm), c.milesimos) << c.mm;

  // And through the file.
  ProjetoMinimo(2).Largura.Valor = 0.0625;
  // Reaches the same component by its full path, because a second call to ProjetoMinimo would
  // reset the width just set.
  Projeto.Lados[1].Componentes[2].Altura.Valor = 0.1875;
  const QString arquivo = Caminho("arredonda.vqp");
  InformacoesSistema.EditArqProjeto = arquivo;
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  const IniFile ini(arquivo);
  EXPECT_EQ(ini.ReadString("Lado1Componente2", "Largura.Valor", {}), "62");
  EXPECT_EQ(ini.ReadString("Lado1Componente2", "Altura.Valor", {}), "188");
}

TEST_F(ArquivoProjetoTest, MedidaForaDoLimiteRecusaOSalvamento) {
  const QString arquivo = Copiar(QStringLiteral("completo.vqp"));
  Ler(arquivo);
  const QByteArray antes = LerArquivo(arquivo);
  // 3e6 mm would be 3000000000 thousandths, above the limit of 2147483647. One such value refuses
  // the whole save, and the message names its section and key.
  Projeto.Lados[2].Componentes[3].Largura.Valor = 3e6;
  // Set by hand so that the last check can show that a refused save leaves the project marked as
  // changed.
  Projeto.FlagProjetoAlterado = true;
  QString erro;
  EXPECT_FALSE(FuncSalvarProjeto(arquivo, &erro));
  EXPECT_EQ(erro.toStdString(),
            "MEDIDA FORA DO LIMITE DO ARQUIVO !\r\r[Lado2Componente3] Largura.Valor = 3.000.000,000 MM\r\r"
            "O ARQUIVO GUARDA MEDIDAS DE ATÉ ±2.147.483,647 MM. O PROJETO NÃO FOI SALVO !");
  // The same text reaches the caller through erro and the user through exactly one box.
  EXPECT_EQ(TextosCaixas(), QStringList{erro});
  EXPECT_EQ(LerArquivo(arquivo), antes);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
}

TEST_F(ArquivoProjetoTest, SalvamentoQueFalhaDeixaOArquivoAntigo) {
  const QString arquivo = Copiar(QStringLiteral("completo.vqp"));
  Ler(arquivo);
  const QByteArray antes = LerArquivo(arquivo);
  // Makes the record differ from the file, so a save that got through by mistake would show in the
  // byte comparison.
  Projeto.Lados[1].Componentes[3].Texto = "mudou";
  Projeto.FlagProjetoAlterado = true;

  // A read-only file is refused before anything is written.
  QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::ReadGroup);
  QString erro;
  EXPECT_FALSE(FuncSalvarProjeto(arquivo, &erro));
  EXPECT_EQ(erro, QStringLiteral("REMOVA ATRIBUTO \"SOMENTE LEITURA\" !\r\r%1").arg(arquivo));
  EXPECT_EQ(LerArquivo(arquivo), antes);
  // Write permission returns here so that the next attempt gets past the read-only check and fails
  // while writing.
  QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);

  // A write that stops half-way (file size limit, as on a full disk).
  mensagens_->caixas.clear();
  // By default this signal ends the process when a write passes the file size limit. Ignored, it
  // lets the write call fail with an error that the save can report.
  const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
  // Only the soft limit is lowered, to 4096 bytes, less than this project of more than 900 keys
  // takes. The hard limit stays as it was, since an unprivileged process could not raise it again.
  const rlimit restrito{4096, limite.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &restrito), 0);
  erro.clear();
  const bool salvo = FuncSalvarProjeto(arquivo, &erro);
  // The limit and the signal handler return before any check runs, because the limit covers the
  // whole process and a failed check may write output. The limit goes first: with the handler back
  // and the limit still low, a long write would end the process.
  setrlimit(RLIMIT_FSIZE, &limite);
  std::signal(SIGXFSZ, sinalAnterior);

  EXPECT_FALSE(salvo);
  EXPECT_TRUE(erro.startsWith("FALHA AO GRAVAR ARQUIVO !")) << erro.toStdString();
  // The box shows the text without the marks that keep its path's case.
  EXPECT_TRUE(TextosCaixas().contains(FuncSemMarcasCaminho(erro)));
  EXPECT_EQ(LerArquivo(arquivo), antes);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  // The trailing asterisk in the pattern also catches names that extend the project's own, so a
  // partly written file left beside it under such a name would be listed.
  const QStringList restos = QDir(pasta_.path()).entryList({"*.vqp*"}, QDir::Files);
  EXPECT_EQ(restos, QStringList{"projeto.vqp"});
}

TEST_F(ArquivoProjetoTest, NovoArquivoGanhaCarimboESalvarLimpaAlterado) {
  ProjetoMinimo(2);
  Projeto.FlagProjetoAlterado = true;
  const QString arquivo = Caminho("novo.vqp");
  InformacoesSistema.EditArqProjeto = arquivo;
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
  // Same form as the stamp in the complete fixture, such as 15/12/2026-08:00:00. The minimal
  // project had none, so the save created it and put it in the record as well as in the file.
  EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}-\\d\\d:\\d\\d:\\d\\d$").match(Projeto.CriadoEm).hasMatch())
      << Projeto.CriadoEm.toStdString();
  // The record and the file are checked against different functions: the record holds the project
  // file version, while the key holds the program version.
  EXPECT_EQ(Projeto.Produto.Versao, FuncVersaoArquivoProjeto());
  const IniFile ini(arquivo);
  EXPECT_EQ(ini.ReadString("Geral", "CriadoEm", {}), Projeto.CriadoEm);
  EXPECT_EQ(ini.ReadString("Geral", "Produto.Versao", {}), FuncVersaoPrograma());
  // A path made only of blanks is refused. The call also shows that the error argument may be left
  // out.
  EXPECT_FALSE(FuncSalvarProjeto("  "));
}

// Reading keeps the old password as plain text; the save turns it into a hash, in the file and in
// the record alike. Saving again must recognise the hash and leave it alone, since hashing it once
// more would change the bytes and the password would no longer match.
TEST_F(ArquivoProjetoTest, SenhaAntigaViraHashNoProximoSalvamento) {
  const QString arquivo = Copiar(QStringLiteral("legado-senha.vqp"));
  Ler(arquivo);
  EXPECT_EQ(Projeto.SenPrjTxt, "segredo");
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  const QString gravada = IniFile(arquivo).ReadString("Geral", "SenPrjTxt", {});
  EXPECT_TRUE(FuncEhHashSenha(gravada)) << gravada.toStdString();
  EXPECT_TRUE(FuncSenhaConfereHash("segredo", gravada));
  EXPECT_EQ(Projeto.SenPrjTxt, gravada);
  const QByteArray primeira = LerArquivo(arquivo);
  Ler(arquivo);
  EXPECT_EQ(Projeto.SenPrjTxt, gravada);
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  EXPECT_EQ(LerArquivo(arquivo), primeira);
}

// Each older key, in a small file of its own, opens to the current fields
// and to the notices it calls for.
TEST_F(ArquivoProjetoTest, RegrasLegadas) {
  auto comp = [](int k) -> const TPropriedadesComponente& { return Projeto.Lados[1].Componentes[k]; };
  auto campo = [](int n) -> const TPropriedadesCampo& { return Projeto.Campos[n]; };
  const QString avisoVersao = "ATUALIZAÇÃO DE VERSÃO !\r\r";
  // The function in obtido runs after its fixture has been read, and its values must come in the
  // order of esperado. The list in avisos is exact: an empty one means that the old key is
  // converted without any message.
  const struct {
    const char* fixture;
    std::function<QStringList()> obtido;
    QStringList esperado;
    QStringList avisos;
  } casos[] = {
      {"legado-campo.vqp",
       [&] {
         return QStringList{campo(1).CopiarDe,
                            QString::number(campo(1).Ordem),
                            QString::number(campo(1).Posicao),
                            QString::number(campo(1).ExeFunEdc),
                            QString::number(campo(1).Edicao.Funcoes[1].Parametros[1].Index),
                            QString::number(campo(1).Edicao.Funcoes[1].Parametros[2].Index),
                            QString::number(campo(2).Ordem),
                            QString::number(campo(2).Posicao),
                            QString::number(campo(2).ExeFunEdc)};
       },
       {"<Não>", "3", "0", "1", "4", "7", "5", "8", "1"},
       {}},
      {"legado-varprj.vqp",
       [] {
         return QStringList{QString::number(Projeto.VarPrj[1].CmpTam), QString::number(Projeto.VarPrj[1].CmpCar),
                            QString::number(Projeto.VarPrj[2].CmpCar)};
       },
       {"6", "1", "0"},
       {avisoVersao + "Ajuste a definição da variável do projeto \"Senha\" para o tipo \"Inteiro\" devido ao "
                      "\"Processar o Incremento\" agora tratar o caracter e não o valor !"}},
      {"legado-dados.vqp",
       [&] {
         QStringList r;
         for (int k = 2; k <= 6; ++k) r << QString::number(comp(k).TipoDados) + " " + comp(k).Campo;
         return r;
       },
       {"4 Empresa", "2 Contador", "3 Data", "1 Nome", "0 #Empresa#"},
       {}},
      {"legado-repeticao.vqp",
       [&] { return QStringList{comp(2).RepeticaoX.Componente, comp(2).RepeticaoY.Componente}; },
       {"", "Cartão"},
       {}},
      {"legado-contorno-antigo.vqp",
       [&] {
         QStringList r{QString::number(comp(1).Contorno.Estilo)};
         // Each entry joins colour style, colour and contour style for components 2 to 4, after
         // the card's own contour style. The colour 16777215 is 0xFFFFFF, white, and 255 is
         // 0x0000FF.
         for (int k = 2; k <= 4; ++k)
           r << QStringLiteral("%1 %2 %3").arg(comp(k).Cor.Estilo).arg(comp(k).Cor.Cor).arg(comp(k).Contorno.Estilo);
         return r;
       },
       {"5", "1 16777215 0", "1 16777215 0", "0 255 0"},
       {}},
      {"legado-contorno.vqp",
       [&] {
         const TPropriedadesComponente& cx = comp(2);
         return QStringList{QString::number(comp(1).Contorno.Estilo),
                            QStringLiteral("%1 %2 %3").arg(cx.Cor.Estilo).arg(cx.Cor.Cor).arg(cx.Contorno.Estilo),
                            QStringLiteral("%1 %2").arg(comp(3).Cor.Estilo).arg(comp(3).Cor.Cor)};
       },
       {"0", "1 16777215 5", "0 255"},
       {}},
      {"legado-fonte.vqp",
       [&] {
         QStringList r;
         // Origin and size component are joined by a bar, so a lone bar means that both are empty.
         for (int k = 2; k <= 5; ++k) r << comp(k).Fonte.Origem + "|" + comp(k).Fonte.TamanhoComponente;
         return r;
       },
       {"|", "A|Cartão", "|", "|"},
       {}},
      {"legado-modo.vqp",
       [&] {
         QStringList r;
         for (int k = 2; k <= 8; ++k) r << QString::number(comp(k).Efeitos.CopyMode);
         return r;
       },
       {"13", "10", "0", "0", "5", "0", "0"},
       {}},
      {"legado-padrao.vqp",
       [&] {
         return QStringList{QString::number(comp(2).CodigoBarras.Padrao), QString::number(comp(3).CodigoBarras.Padrao),
                            QString::number(comp(4).CodigoBarras.Padrao)};
       },
       {"6", "0", "12"},
       {}},
      {"legado-avisos.vqp", [] { return QStringList{}; }, {},
       {avisoVersao + "Ajuste \"Leitura Humana\" do Componente \"Barras\" !",
        avisoVersao + "Ajuste \"Dígito Verificador Cálculo e Tratamento\" do Componente \"Barras\" !"}},
      {"legado-trilha.vqp",
       [&] {
         QStringList r;
         for (int t = 1; t <= 3; ++t) r << QString::number(comp(2).TarMag.Trilhas[t].Tpo);
         return r;
       },
       {"1", "3", "0"},
       {}},
      {"legado-cabecalho.vqp",
       [] {
         QStringList r;
         // Iterating Lados gives just the two sides, as the two expected entries show, even though
         // they are indexed from 1.
         for (const TLado& l : Projeto.Lados) r << QString::number(l.CabPagImp) + " " + l.CabPagTxt;
         return r;
       },
       {"1 Página <PG>", "1 Página <PG>"},
       {}},
      {"legado-macro.vqp",
       [] {
         const TMacPrd& m = Projeto.MacPrd[1];
         return QStringList{m.Arg[1], m.Arg[2], m.Arg[3]};
       },
       {"5", "2", ""},
       {}},
      {"legado-senha.vqp", [] { return QStringList{Projeto.SenPrjTxt, QString::number(Projeto.SenPrjAbr)}; },
       {"segredo", "1"},
       {}},
      {"legado-imagem.vqp", [&] { return QStringList{comp(2).Imagem.Arquivo}; },
       {pasta_.path() + "/fotos/00123.jpg"},
       {}},
  };
  for (const auto& c : casos) {
    // Notices are compared as a complete list, so those of the previous fixture have to be dropped
    // before the next one is read.
    mensagens_->caixas.clear();
    Ler(Copiar(QString::fromLatin1(c.fixture)));
    EXPECT_EQ(c.obtido(), c.esperado) << c.fixture;
    EXPECT_EQ(TextosCaixas(), c.avisos) << c.fixture;
  }
}

TEST_F(ArquivoProjetoTest, ComponenteSemNomeNaoInterrompeOLado) {
  // The second member is the running count, checked below. It ends at 5, the three front
  // components plus the two on the back, so the unnamed one is not counted.
  ProgressoLeitura progresso{5, 0};
  Ler(Copiar(QStringLiteral("sem-nome.vqp")), &progresso);
  QStringList frente, verso;
  for (int k = 1; k <= Projeto.Lados[1].ComponenteFinal; ++k) frente << Projeto.Lados[1].Componentes[k].Nome;
  for (int k = 1; k <= Projeto.Lados[2].ComponenteFinal; ++k) verso << Projeto.Lados[2].Componentes[k].Nome;
  // The components after the unnamed one move up, so the indexes from 1 to ComponenteFinal have no
  // gap.
  EXPECT_EQ(frente, (QStringList{"Cartão", "Depois", "Longe"}));
  EXPECT_EQ(verso, (QStringList{"Cartão", "Verso"}));
  EXPECT_EQ(progresso.lidos, 5);
}

// Counts beyond the record's room are cut to it with one notice each;
// values that do not fit their field read as absent.
TEST_F(ArquivoProjetoTest, ArquivoExageradoLeSoOQueCabe) {
  IniFile ini;
  ini.WriteString("Geral", "EstiloProjetoMidia", "1");
  ini.WriteString("Geral", "VarPrjFinal", "50");
  ini.WriteString("Geral", "CampoFinal", "1000");
  // A negative count reads as 0 and, unlike one that is too large, brings no notice.
  ini.WriteString("Geral", "VarTxtQtd", "-4");
  ini.WriteString("Campo7", "Edicao.FuncaoFinal", "99");
  ini.WriteString("MacPrd2", "Fim", "500");
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 10000; ++k) {
      // The name repeats the component's number, so finding 200 at position 200 proves that the
      // first 200 were kept, in order.
      ini.WriteString(QStringLiteral("Lado%1Componente%2").arg(s).arg(k), "Nome", QString::number(k));
      // 300 does not fit the 8-bit type field. Cut to its low byte it would pass as 44; the check
      // below expects 0, the value of an absent key.
      ini.WriteString(QStringLiteral("Lado%1Componente%2").arg(s).arg(k), "Tipo", k == 3 ? "300" : "2");
    }
  const QString arquivo = Caminho("enorme.vqp");
  ASSERT_TRUE(ini.SaveAs(arquivo));
  ProgressoLeitura progresso{20000, 0};
  Ler(arquivo, &progresso);

  EXPECT_EQ(Projeto.Lados[1].ComponenteFinal, 200);
  EXPECT_EQ(Projeto.Lados[2].ComponenteFinal, 200);
  EXPECT_EQ(Projeto.Lados[2].Componentes[200].Nome, "200");
  EXPECT_EQ(Projeto.Lados[1].Componentes[3].Tipo, 0);
  // 200 from each side: the 19600 components beyond the limit are not counted as read.
  EXPECT_EQ(progresso.lidos, 400);
  EXPECT_EQ(Projeto.VarPrjFinal, 10);
  EXPECT_EQ(Projeto.CampoFinal, 200);
  EXPECT_EQ(Projeto.VarTxtQtd, 0);
  EXPECT_EQ(Projeto.Campos[7].Edicao.FuncaoFinal, 10);
  EXPECT_EQ(Projeto.MacPrd[2].Fim, 99);
  // The order is that of reading, not of the file: the macro's notice precedes the one about
  // CampoFinal, although CampoFinal was written first. The surplus components on the sides give no
  // notice. Key names appear in capitals.
  EXPECT_EQ(TextosCaixas(),
            (QStringList{
                "O ARQUIVO DO PROJETO INFORMA VARPRJFINAL = 50, ACIMA DO LIMITE DE 10 !\r\rSOMENTE OS 10 PRIMEIROS "
                "FORAM LIDOS.",
                "O ARQUIVO DO PROJETO INFORMA FIM = 500, ACIMA DO LIMITE DE 99 !\r\rSOMENTE OS 99 PRIMEIROS FORAM "
                "LIDOS.",
                "O ARQUIVO DO PROJETO INFORMA CAMPOFINAL = 1000, ACIMA DO LIMITE DE 200 !\r\rSOMENTE OS 200 PRIMEIROS "
                "FORAM LIDOS.",
                "O ARQUIVO DO PROJETO INFORMA EDICAO.FUNCAOFINAL = 99, ACIMA DO LIMITE DE 10 !\r\rSOMENTE OS 10 "
                "PRIMEIROS FORAM LIDOS."}));
  // What was read saves again.
  EXPECT_TRUE(FuncSalvarProjeto(arquivo));
}

// A damaged file (cut in the middle of a line, binary bytes over its middle,
// a run of zero bytes at the end) reads what its intact part holds, without an
// exception; what was read writes a document that reads back to the same
// bytes. Random damage is left to the project file's fuzz target.
TEST_F(ArquivoProjetoTest, ArquivoDanificadoLeOQueEstaInteiro) {
  const QByteArray completo = LerArquivo(CaminhoFixture(QStringLiteral("projetos/completo.vqp")));
  const qsizetype meio = completo.size() / 2;
  QByteArray binario;
  // 73 is odd and so shares no factor with 256, which makes 256 consecutive steps visit each byte
  // once: 0, 73, 146, 219, 36 and so on. Zero bytes and line breaks are therefore among them.
  for (int k = 0; k < 512; ++k) binario.append(char((k * 73) & 0xFF));  // every byte value, twice
  // The first and third variants keep only the first half, so the fields checked below have to
  // stand in the first half of the fixture; moving them later in it would fail this test. The
  // second overwrites as many bytes as it inserts and keeps the length.
  const QByteArray danificados[] = {
      completo.left(meio),
      QByteArray(completo).replace(meio, binario.size(), binario),
      completo.left(meio) + QByteArray(4000, '\0'),
  };
  auto documento = [] {
    IniFile saida;
    FuncMontarDocumentoProjeto(saida);
    return saida.ToBytes();
  };
  // Follows the same order as Ler but takes the bytes from memory, so no file is involved and the
  // project path stays empty.
  auto ler = [](const QByteArray& bytes) {
    const IniFile ini = IniFile::FromBytes(bytes);
    ProcZerarProjeto();
    ProcLerProjeto(ini);
    ProcLerCamposDados(ini);
  };
  for (const QByteArray& bytes : danificados) {
    // The damaged bytes cannot serve as a reference for the output. Stability is therefore
    // measured from the first document written: read back and written again, it must give the same
    // bytes.
    QByteArray primeira;
    EXPECT_NO_THROW({
      ler(bytes);
      EXPECT_EQ(Projeto.Papel.TamanhoPerfil.X, 63.5);
      EXPECT_EQ(Projeto.Lados[1].Componentes[4].Texto, QStringLiteral("  Olá, <Nome>^Matrícula: <Matricula> "));
      EXPECT_EQ(Projeto.Campos[3].Edicao.Funcoes[2].Parametros[6].Texto, QStringLiteral("p2.6"));
      primeira = documento();
      ler(primeira);
      EXPECT_EQ(documento(), primeira);
    });
  }
}

// The text helpers one by one. FuncDesapostrofar takes at most one apostrophe from each end, and a
// missing partner does not matter; a lone apostrophe gives an empty text.
TEST_F(ArquivoProjetoTest, FormasDeTexto) {
  EXPECT_EQ(FuncDesapostrofar("'a'"), "a");
  EXPECT_EQ(FuncDesapostrofar("'a"), "a");
  EXPECT_EQ(FuncDesapostrofar("''a''"), "'a'");
  EXPECT_EQ(FuncDesapostrofar("'"), "");
  EXPECT_EQ(FuncApostrofar(" a "), "' a '");
  EXPECT_EQ(FuncLinhasParaIni("a\r\nb\nc\rd\n\re"), "a^b^c^d^^e");
  EXPECT_EQ(FuncIniParaLinhas("a^^b"), "a\r\n\r\nb");
  // The circumflex separates the lines here, so one inside a line is stored as ¤: x^y becomes x¤y,
  // and the empty middle line shows as two circumflexes in a row.
  EXPECT_EQ(FuncLinhasParaTexto({"x^y", "", "z"}), "x¤y^^z");
  // The way back also accepts » as a separator, which the opposite function does not produce here.
  EXPECT_EQ(FuncTextoParaLinhas("x¤y^^z»w"), (QStringList{"x^y", "", "z", "w"}));
  // An empty text gives no lines at all, not a single empty one.
  EXPECT_EQ(FuncTextoParaLinhas(""), QStringList());
  EXPECT_EQ(FuncRetirarCircunflexoFinal("a^^"), "a^");
  // These names are part of the file format, and the other tests spell them out as literals, so a
  // change here would leave the keys of existing files unread.
  EXPECT_EQ(FuncSecaoComponente(2, 15), "Lado2Componente15");
  EXPECT_EQ(FuncChaveFuncaoParametro(10, 6), "Edicao.Funcao10Parametro6");
  EXPECT_EQ(FuncChaveTarMag("Cnt", 3), "TarMagCnt3");
  EXPECT_EQ(FuncChaveMacFon("Exe", 1), "MacFonExe1");
}

}  // namespace

// An old file names a field "[ Data ]": the name is read without the blanks
// inside the brackets, so writing the project and reading it again gives the
// same document.
TEST_F(ArquivoProjetoTest, CampoAntigoEntreColchetesSemBrancos) {
  ProcZerarProjeto();
  // Only the general reading runs in this test, on bytes held in memory, so the data fields stay
  // at their reset values in both documents.
  ProcLerProjeto(IniFile::FromBytes("[Lado1Componente1]\r\nTipo=0\r\nNome=Cart\xc3\xa3o\r\n"
                                    "[Lado1Componente2]\r\nTipo=2\r\nNome=T\r\nCampo=[ Data ]\r\n"));
  const TPropriedadesComponente& c = Projeto.Lados[1].Componentes[2];
  // The brackets are turned into data kind 3 and leave the name, blanks included.
  EXPECT_EQ(c.TipoDados, 3);
  EXPECT_EQ(c.Campo, "Data");
  IniFile primeira;
  FuncMontarDocumentoProjeto(primeira);
  // The reset makes the second document depend only on the bytes of the first, not on what the
  // record still held.
  ProcZerarProjeto();
  ProcLerProjeto(IniFile::FromBytes(primeira.ToBytes()));
  IniFile segunda;
  FuncMontarDocumentoProjeto(segunda);
  EXPECT_EQ(segunda.ToBytes(), primeira.ToBytes());
}
