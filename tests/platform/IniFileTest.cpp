/*
 * Checks IniFile as a document of text lines: bytes are parsed, looked up by section and key
 * without regard to case, edited line by line and turned back into bytes. Most tests walk a table
 * of cases whose regra text names the failing rule. Writing tests compare exact bytes and often
 * parse the result again, so the document in memory and a fresh reading must agree. The later
 * tests compare the reading with a Python script's, then work on real files, where a save that
 * fails must leave the old content and keep the document marked as modified.
 */
#include <gtest/gtest.h>

#include "platform/Cp1252.h"
#include "platform/CaminhoMensagem.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <unistd.h>

namespace {

// Passed as the default in lookups. No test text holds this value, so getting it back means the
// key was not found, which an empty string could not tell apart from a line such as "k=".
const QString kPadrao = QStringLiteral("<padrão>");

// The bytes of a literal, NULs included.
template <std::size_t N>
QByteArray B(const char (&s)[N]) {
  // N counts the NUL that ends the literal, hence N - 1. Building the array from a plain pointer
  // would stop at the first NUL and cut the binary cases short.
  return QByteArray(s, N - 1);
}

// ---------------------------------------------------------------- reading

struct CasoLeitura {
  const char* regra;
  QByteArray arquivo;
  QString secao;
  QString chave;
  QString esperado;  // kPadrao: the key is not found
};

TEST(IniFileLeitura, RegrasDosArquivosDePerfil) {
  // Some literals are split, as in "C\xF3" "digo", because a hex escape takes in every hex digit
  // that follows and would swallow the d. The case with a NUL in its expected value gives
  // fromUtf16 an explicit length of 3, since the text would otherwise end at that NUL.
  const CasoLeitura casos[] = {
      {"seção sem diferença de caixa", B("[Geral]\r\nNome=x\r\n"), "GERAL", "nome", "x"},
      {"caixa de letras acentuadas", B("[Se\xE7\xE3o]\r\nC\xF3" "digo=1\r\n"), "SEÇÃO", "CÓDIGO", "1"},
      {"nome pedido com brancos", B("[Geral]\r\nNome=x\r\n"), " Geral\t", "\tNome ", "x"},
      {"brancos em volta da linha e do nome", B("  [ Geral ]  \r\n  k  =  v  \r\n"), "Geral", "k", "v"},
      {"tabulações são brancos", B("\t[Geral]\t\r\n\tk\t=\tv\t\r\n"), "Geral", "k", "v"},
      {"nome vai até o primeiro ]", B("[Geral] ]resto\r\nk=1\r\n"), "Geral", "k", "1"},
      {"[ sem ] não abre seção", B("[A]\r\nk=1\r\n[B\r\nj=2\r\n"), "B", "j", kPadrao},
      {"... e a linha segue na seção anterior", B("[A]\r\nk=1\r\n[B\r\nj=2\r\n"), "A", "j", "2"},
      {"primeira seção vence", B("[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\n"), "A", "k", "1"},
      {"seção repetida é ignorada", B("[A]\r\nk=1\r\n[a]\r\nj=3\r\n"), "A", "j", kPadrao},
      {"primeira chave vence", B("[A]\r\nk=1\r\nK=2\r\n"), "A", "k", "1"},
      {"divide no primeiro =", B("[A]\r\nk = a = b \r\n"), "A", "k", "a = b"},
      {"apóstrofos mantidos", B("[A]\r\nk=' abc '\r\n"), "A", "k", "' abc '"},
      {"aspas mantidas", B("[A]\r\nk= \"x\" \r\n"), "A", "k", "\"x\""},
      {"sem escapes", B("[A]\r\nk=a\\nb\\\\\r\n"), "A", "k", "a\\nb\\\\"},
      {"valor vazio não é o padrão", B("[A]\r\nk=\r\n"), "A", "k", ""},
      {"comentário não é chave", B("[A]\r\n;k=1\r\n"), "A", ";k", kPadrao},
      {"comentário com brancos antes", B("[A]\r\n  ;k=1\r\nk=2\r\n"), "A", "k", "2"},
      {"sem comentário no fim da linha", B("[A]\r\nk=v ; nota\r\n"), "A", "k", "v ; nota"},
      {"# não é comentário", B("[A]\r\n#k=1\r\n"), "A", "#k", "1"},
      {"linha sem =", B("[A]\r\nk\r\n"), "A", "k", kPadrao},
      {"chave vazia nunca é achada", B("[A]\r\n=5\r\n"), "A", "", kPadrao},
      {"antes da primeira seção", B("k=1\r\n[A]\r\nj=2\r\n"), "", "k", kPadrao},
      {"seção de nome vazio", B("k=1\r\n[]\r\nk=2\r\n"), "", "k", "2"},
      {"sem quebra na última linha", B("[A]\r\nk=fim"), "A", "k", "fim"},
      {"só LF", B("[A]\nk=1\n[B]\nk=2"), "B", "k", "2"},
      {"só CR", B("[A]\rk=1\r[B]\rk=2\r"), "B", "k", "2"},
      {"quebras misturadas", B("[A]\r\n\r\r\nk=1\n\n[B]\rk=2"), "A", "k", "1"},
      {"cp1252 sem BOM", B("[A]\r\nk=\xC3\xA7\x80\r\n"), "A", "k", "Ã§€"},
      {"UTF-8 com BOM", B("\xEF\xBB\xBF[Se\xC3\xA7\xC3\xA3o]\r\nk=\xE2\x82\xAC\r\n"), "seção", "K", "€"},
      {"bytes indefinidos do cp1252", B("[A]\r\nk=\x81\x8D\x8F\x90\x9D\r\n"), "A", "k",
       QStringLiteral("\u0081\u008D\u008F\u0090\u009D")},
      {"NUL e 0xFF", B("[Bin]\r\n\0\xFF=\0\r\nk=\xFF\0v\r\n\xFF\xFE\r\nk=2\r\n"), "bin", "k",
       QString::fromUtf16(u"ÿ\0v", 3)},
  };
  for (const auto& c : casos) {
    const IniFile ini = IniFile::FromBytes(c.arquivo);
    EXPECT_EQ(ini.ReadString(c.secao, c.chave, kPadrao), c.esperado) << c.regra;
    // ValueExists and ReadString must agree: a key exists exactly when the default is not
    // returned. So "k=" exists with an empty value, while a line without '=' or a commented key
    // does not.
    EXPECT_EQ(ini.ValueExists(c.secao, c.chave), c.esperado != kPadrao) << c.regra;
    // Reading never changes the document: it writes back as it came in, apart
    // from the line ends.
    EXPECT_FALSE(ini.Modified()) << c.regra;
  }
}

TEST(IniFileLeitura, ListasDeSecoesEChaves) {
  // One document with the awkward lines together: a key before the first section, a comment, a
  // repeated key, a line without '=' and a repeated section.
  const IniFile ini = IniFile::FromBytes(
      "solta=0\r\n"
      "[Geral]\r\nNome=a\r\n;Nota=x\r\nIdade=3\r\nnome=b\r\nsem igual\r\n\r\n"
      "[Outra]\r\nx=1\r\n"
      "[GERAL]\r\nExtra=9\r\n");
  EXPECT_EQ(ini.ReadSections(), (QStringList{"Geral", "Outra"}));
  // ReadSection lists a repeated key once, in its first spelling, while ReadSectionValues below
  // keeps each key line, so "nome=b" appears there although lookups never return it.
  EXPECT_EQ(ini.ReadSection("geral"), (QStringList{"Nome", "Idade"}));
  EXPECT_EQ(ini.ReadSectionValues("GERAL"), (QStringList{"Nome=a", "Idade=3", "nome=b"}));
  EXPECT_TRUE(ini.SectionExists("outra"));
  EXPECT_FALSE(ini.SectionExists("Nada"));
  // The line "solta=0" comes before the first header and belongs to no section; a section with an
  // empty name exists only when the text has a "[]" line.
  EXPECT_FALSE(ini.SectionExists(""));
  EXPECT_TRUE(ini.ReadSection("Nada").isEmpty());
  EXPECT_FALSE(ini.ValueExists("Geral", "Extra"));  // only in the repeated section
}

struct CasoNumero {
  const char* valor;
  int inteiro;    // ReadInteger with default 7
  qint64 int64;   // ReadInt64 with default 7
};

TEST(IniFileLeitura, NumerosInteirosComoStrToIntDef) {
  constexpr qint64 k7 = 7;
  // The two columns part ways at the 32-bit limits. "2147483648" is one past the largest int, so
  // ReadInteger gives the default 7 and ReadInt64 the number; "$FFFFFFFF" fits in 32 bits and
  // reads as -1 or 4294967295; "$100000000" needs a 33rd bit and is again out of range for int.
  // The lowest values are spelled as "-max - 1" because C++ applies the minus after the literal,
  // and the bare 64-bit literal would not fit.
  const CasoNumero casos[] = {
      {"42", 42, 42},
      {"  -17  ", -17, -17},
      {"+5", 5, 5},
      {"007", 7, 7},
      {"$FF", 255, 255},
      {"$ff", 255, 255},
      {"0x1f", 31, 31},
      {"0X1F", 31, 31},
      {"-$10", -16, -16},
      {"$FFFFFFFF", -1, 0xFFFFFFFFLL},  // hexadecimal is the 32-bit pattern
      {"$100000000", 7, 0x100000000LL},
      {"2147483647", 2147483647, 2147483647},
      {"2147483648", 7, 2147483648LL},
      {"-2147483648", -2147483647 - 1, -2147483648LL},
      {"-2147483649", 7, -2147483649LL},
      {"9223372036854775807", 7, 9223372036854775807LL},
      {"9223372036854775808", 7, k7},
      {"-9223372036854775808", 7, -9223372036854775807LL - 1},
      {"99999999999999999999999", 7, k7},
      {"", 7, k7},
      {"12a", 7, k7},
      {"1 2", 7, k7},
      {"1.5", 7, k7},
      {"0x", 7, k7},
      {"$", 7, k7},
      {"-", 7, k7},
      {"--1", 7, k7},
      {"$G", 7, k7},
      {"\xD9\xA3", 7, k7},  // Arabic-Indic digit three is not a digit here
  };
  for (const auto& c : casos) {
    IniFile ini;
    // The text goes in through WriteString, so each row tests the number parsing on its own.
    // fromUtf8 turns the two bytes of the last row into a single character.
    ini.WriteString("N", "v", QString::fromUtf8(c.valor));
    EXPECT_EQ(ini.ReadInteger("N", "v", 7), c.inteiro) << c.valor;
    EXPECT_EQ(ini.ReadInt64("N", "v", 7), c.int64) << c.valor;
  }
  const IniFile vazio;
  EXPECT_EQ(vazio.ReadInteger("N", "v", -3), -3);
}

TEST(IniFileLeitura, BooleanosSaoInteiros) {
  // A number other than zero counts as true, so 2 and -1 do too. Text that is not a number, an
  // empty value and a missing key all give the default; each key is read with both defaults to
  // tell a parsed result from a returned one.
  const IniFile ini = IniFile::FromBytes("[B]\r\nzero=0\r\num=1\r\ndois=2\r\nmenos=-1\r\nsim=sim\r\nvazio=\r\n");
  const struct {
    const char* chave;
    bool comPadraoFalso;
    bool comPadraoVerdadeiro;
  } casos[] = {
      {"zero", false, false}, {"um", true, true},   {"dois", true, true},   {"menos", true, true},
      {"sim", false, true},   {"vazio", false, true}, {"falta", false, true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ini.ReadBool("B", c.chave, false), c.comPadraoFalso) << c.chave;
    EXPECT_EQ(ini.ReadBool("B", c.chave, true), c.comPadraoVerdadeiro) << c.chave;
  }
}

TEST(IniFileLeitura, NumerosReais) {
  // Either a dot or a comma may separate the decimals, but just once: " -2,25e2 " is -2.25 times
  // 100, or -225, while "1.000,5" has two separators and gives the default. An exponent needs
  // digits on both sides, "1e400" is too large for a double, and "inf", "nan" and hexadecimal are
  // refused even though C's strtod would take them.
  const struct {
    const char* valor;
    double esperado;  // default -1
  } casos[] = {
      {"1.5", 1.5},  {"1,5", 1.5},     {" -2,25e2 ", -225},   {"+3", 3},      {".5", 0.5},
      {"5.", 5},     {"1E-3", 0.001},  {"1.2.3", -1},        {"1,5,0", -1},  {"1.000,5", -1},
      {"abc", -1},   {"", -1},         {"e5", -1},           {"1e", -1},     {"1e400", -1},
      {"inf", -1},   {"nan", -1},      {"0x10", -1},         {"1 5", -1},
  };
  for (const auto& c : casos) {
    IniFile ini;
    ini.WriteString("R", "v", c.valor);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("R", "v", -1), c.esperado) << c.valor;
  }
}

TEST(IniFileLeitura, LinhaDeUmMegabyteEBytesBinarios) {
  // The leading FF FE must not be taken for a UTF-16 byte-order mark: the text after it is still
  // read one byte per character, and [Grande] is found.
  QByteArray dados = B("\xFF\xFE\0\0lixo\0=\0\r\n[Grande]\r\n");
  dados += "k=" + QByteArray(1 << 20, 'x') + "\r\n";
  QByteArray binario;
  // As 37 is odd, i * 37 modulo 256 passes through each byte value once in 256 steps, so the 4096
  // bytes hold each value 16 times, CR, LF, '[' and '=' included. What lines that makes is left
  // open; the checks at the end just require both readings to agree.
  for (int i = 0; i < 4096; ++i) binario.append(static_cast<char>((i * 37) & 0xFF));
  dados += binario;
  // The second [Grande] repeats the name, so its short value must lose to the one of 1,048,576
  // characters. The text ends in a NUL with no line break after it.
  dados += B("\r\n[Grande]\r\nk=segunda\r\n[Fim]\r\nk=\0\xFF\r\n\0");
  const IniFile ini = IniFile::FromBytes(dados);
  EXPECT_EQ(ini.ReadString("grande", "k", kPadrao).size(), 1 << 20);
  EXPECT_EQ(ini.ReadString("FIM", "k", kPadrao), QString::fromUtf16(u"\0ÿ", 2));
  // The document holds its lines as they came, so it writes back what it read
  // (with CRLF line ends) and reads that back the same.
  const IniFile relido = IniFile::FromBytes(ini.ToBytes());
  EXPECT_EQ(relido.ToBytes(), ini.ToBytes());
  EXPECT_EQ(relido.ReadSections(), ini.ReadSections());
}

// ---------------------------------------------------------------- writing

QByteArray Escrito(const QByteArray& inicial, const std::function<void(IniFile&)>& operacao) {
  IniFile ini = IniFile::FromBytes(inicial);
  operacao(ini);
  return ini.ToBytes();
}

struct CasoEscrita {
  const char* regra;
  std::function<void(IniFile&)> operacao;
  QByteArray esperado;
};

TEST(IniFileEscrita, AtualizacaoEInsercao) {
  // Holds what an edit must leave alone: comments, blank lines, odd spacing, a section with just a
  // comment, a key given twice and a section given twice.
  const QByteArray base =
      "; topo\r\n"
      "[Geral]\r\n  Nome = a \r\n;nota\r\nIdade=3\r\n\r\n"
      "[Vazia]\r\n;so comentario\r\n\r\n"
      "[Outra]\r\nx=1\r\nx=2\r\n"
      "[geral]\r\nNome=dup\r\n";
  // A changed value rewrites the whole line, so "  Nome = a " becomes "Nome=b" with the spacing
  // gone, while writing the same value keeps the line as it was. A new key goes after the
  // section's last key and before the blank line that follows. For repeated names, writing and
  // DeleteKey touch the first match, so deleting x=1 leaves x=2 as the value found next, whereas
  // EraseSection removes each section of that name.
  const CasoEscrita casos[] = {
      {"atualiza no lugar, mantém a grafia da chave",
       [](IniFile& i) { i.WriteString("GERAL", "NOME", "b"); },
       "; topo\r\n[Geral]\r\nNome=b\r\n;nota\r\nIdade=3\r\n\r\n[Vazia]\r\n;so comentario\r\n\r\n"
       "[Outra]\r\nx=1\r\nx=2\r\n[geral]\r\nNome=dup\r\n"},
      {"mesmo valor não mexe na linha", [](IniFile& i) { i.WriteString("Geral", "Nome", "a"); }, base},
      {"chave nova depois da última chave da seção",
       [](IniFile& i) { i.WriteString("geral", "Nova", "z"); },
       "; topo\r\n[Geral]\r\n  Nome = a \r\n;nota\r\nIdade=3\r\nNova=z\r\n\r\n"
       "[Vazia]\r\n;so comentario\r\n\r\n[Outra]\r\nx=1\r\nx=2\r\n[geral]\r\nNome=dup\r\n"},
      {"seção sem chaves: logo depois da linha da seção",
       [](IniFile& i) { i.WriteString("Vazia", "k", "1"); },
       "; topo\r\n[Geral]\r\n  Nome = a \r\n;nota\r\nIdade=3\r\n\r\n"
       "[Vazia]\r\nk=1\r\n;so comentario\r\n\r\n[Outra]\r\nx=1\r\nx=2\r\n[geral]\r\nNome=dup\r\n"},
      {"chave repetida: só a primeira muda", [](IniFile& i) { i.WriteString("Outra", "X", "9"); },
       "; topo\r\n[Geral]\r\n  Nome = a \r\n;nota\r\nIdade=3\r\n\r\n[Vazia]\r\n;so comentario\r\n\r\n"
       "[Outra]\r\nx=9\r\nx=2\r\n[geral]\r\nNome=dup\r\n"},
      {"seção nova no fim", [](IniFile& i) { i.WriteString(" Nova ", " k ", " v"); },
       base + "[Nova]\r\nk= v\r\n"},
      {"EraseSection tira todas as seções do nome",
       [](IniFile& i) { i.EraseSection("GERAL"); },
       "; topo\r\n[Vazia]\r\n;so comentario\r\n\r\n[Outra]\r\nx=1\r\nx=2\r\n"},
      {"seção apagada e escrita de novo vai para o fim",
       [](IniFile& i) { i.EraseSection("Geral"); i.WriteInteger("Geral", "n", -5); },
       "; topo\r\n[Vazia]\r\n;so comentario\r\n\r\n[Outra]\r\nx=1\r\nx=2\r\n[Geral]\r\nn=-5\r\n"},
      {"DeleteKey tira a primeira linha da chave", [](IniFile& i) { i.DeleteKey("outra", "X"); },
       "; topo\r\n[Geral]\r\n  Nome = a \r\n;nota\r\nIdade=3\r\n\r\n[Vazia]\r\n;so comentario\r\n\r\n"
       "[Outra]\r\nx=2\r\n[geral]\r\nNome=dup\r\n"},
      {"apagar o que não existe", [](IniFile& i) { i.DeleteKey("Outra", "y"); i.EraseSection("Nada"); }, base},
      {"inteiros e booleanos",
       [](IniFile& i) {
         // Booleans are stored as 1 and 0, the form ReadBool takes. Each new key becomes the last
         // one of its section, so the three lines appear in the order of the calls.
         i.WriteBool("Geral", "Sim", true);
         i.WriteBool("Geral", "Nao", false);
         i.WriteInt64("Geral", "Grande", -9223372036854775807LL - 1);
       },
       "; topo\r\n[Geral]\r\n  Nome = a \r\n;nota\r\nIdade=3\r\nSim=1\r\nNao=0\r\n"
       "Grande=-9223372036854775808\r\n\r\n"
       "[Vazia]\r\n;so comentario\r\n\r\n[Outra]\r\nx=1\r\nx=2\r\n[geral]\r\nNome=dup\r\n"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Escrito(base, c.operacao), c.esperado) << c.regra;
  }
}

TEST(IniFileEscrita, QuebrasDeLinhaNaoCriamChaves) {
  IniFile ini;
  // CR and LF are each replaced by one space, so a CRLF leaves two: "1\r\n[B]" becomes "1  [B]".
  // Left in place, the breaks would open a section B with a key x the next time the text is read.
  ini.WriteString("A", "k", "1\r\n[B]\r\nx=2\nlinha\rfim");
  ini.WriteString("Sec\r\nB", "chave\nnova", "v");
  const QByteArray esperado = "[A]\r\nk=1  [B]  x=2 linha fim\r\n[Sec  B]\r\nchave nova=v\r\n";
  EXPECT_EQ(ini.ToBytes(), esperado);
  const IniFile relido = IniFile::FromBytes(ini.ToBytes());
  EXPECT_FALSE(relido.SectionExists("B"));
  EXPECT_FALSE(relido.ValueExists("A", "x"));
  EXPECT_EQ(relido.ReadString("A", "k", kPadrao), "1  [B]  x=2 linha fim");
  // The same replacement applies to lookups, so what was written is found.
  EXPECT_EQ(ini.ReadString("Sec\r\nB", "chave\nnova", kPadrao), "v");
}

TEST(IniFileEscrita, NomesQueNaoSeReleemSaoRecusados) {
  const QByteArray base = "[A]\r\n[x=1\r\n";
  // Each of these lines would read back as something else, so the write is refused. Key "[x" with
  // value "1]" would give "[x=1]", a section header, and a section "a]b" would come back as "a",
  // because a name ends at the first ']'.
  const struct {
    const char* regra;
    QString secao, chave, valor;
  } casos[] = {
      {"chave vazia", "A", " ", "1"},
      {"= na chave", "A", "a=b", "1"},
      {"chave de comentário", "A", ";c", "1"},
      {"linha que se lê como seção", "A", "[s]", "1"},
      {"valor novo que faria da linha uma seção", "A", "[x", "1]"},
      {"] no nome da seção", "a]b", "k", "1"},
  };
  for (const auto& c : casos) {
    // A new document per row makes sure that the error and the unmodified state come from this one
    // write.
    IniFile ini = IniFile::FromBytes(base);
    ini.WriteString(c.secao, c.chave, c.valor);
    EXPECT_EQ(ini.ToBytes(), base) << c.regra;
    EXPECT_FALSE(ini.Modified()) << c.regra;
    EXPECT_FALSE(ini.UltimoErro().isEmpty()) << c.regra;
  }
  // A key that starts with '[' is fine while its line cannot read as a section.
  IniFile ini = IniFile::FromBytes(base);
  // The line "[x=1" has no ']', so it counts as a key named "[x". Writing "2" keeps it free of ']'
  // and is accepted, unlike "1]" in the table above.
  EXPECT_EQ(ini.ReadString("A", "[x", kPadrao), "1");
  ini.WriteString("A", "[x", "2");
  EXPECT_EQ(ini.ToBytes(), QByteArray("[A]\r\n[x=2\r\n"));
}

TEST(IniFileEscrita, ModifiedSoQuandoOTextoMuda) {
  IniFile ini = IniFile::FromBytes("[A]\r\nk=1\r\n");
  EXPECT_FALSE(ini.Modified());
  // The number 1 has the same text as the stored value, and the names match despite their case, so
  // nothing changes. The two deletions below find nothing to remove and must not set the flag
  // either.
  ini.WriteInteger("a", "K", 1);
  ini.DeleteKey("A", "nada");
  ini.EraseSection("nada");
  EXPECT_FALSE(ini.Modified());
  ini.WriteInteger("A", "k", 2);
  EXPECT_TRUE(ini.Modified());
}

// Applies the same random operations to names in varying case and checks that
// the indexes always agree with a fresh reading of the written text.
TEST(IniFileEscrita, IndicesAcompanhamAsEscritas) {
  // The fixed seed repeats the same sequence on each run, so a failing step number can be
  // reproduced.
  QRandomGenerator aleatorio(1252);
  // Most names come in pairs that differ only in case, including Ç and ç, so two spellings must
  // reach the same index entry.
  const QStringList secoes{"Geral", "GERAL", "lado1", "Lado1", "Campo7", "Ç", "ç"};
  const QStringList chaves{"Nome", "nome", "X", "x", "Preço", "PREÇO"};
  IniFile ini = IniFile::FromBytes("[geral]\r\nnome=0\r\n[Lado1]\r\n;c\r\nx=1\r\n[GERAL]\r\nX=2\r\n");
  for (int passo = 0; passo < 3000; ++passo) {
    const QString s = secoes[aleatorio.bounded(int(secoes.size()))];
    const QString k = chaves[aleatorio.bounded(int(chaves.size()))];
    // Of the 20 outcomes, one erases a section, three delete a key and sixteen write. Writes are
    // far more frequent so that sections fill up again between erasures.
    const int op = aleatorio.bounded(20);
    if (op == 0) ini.EraseSection(s);
    else if (op < 4) ini.DeleteKey(s, k);
    else ini.WriteInteger(s, k, passo);
    // Parsing the whole text and comparing it is slow, so it is done at steps 0, 97, 194 and so on
    // up to 2910, which is 31 times.
    if (passo % 97 != 0) continue;
    const IniFile relido = IniFile::FromBytes(ini.ToBytes());
    ASSERT_EQ(relido.ReadSections(), ini.ReadSections()) << passo;
    for (const QString& sec : secoes) {
      // Compares the key lines in order, which also shows a line that was left behind or moved,
      // something that single lookups could miss.
      ASSERT_EQ(relido.ReadSectionValues(sec), ini.ReadSectionValues(sec)) << passo;
      for (const QString& ch : chaves) {
        ASSERT_EQ(relido.ReadString(sec, ch, kPadrao), ini.ReadString(sec, ch, kPadrao)) << passo;
      }
    }
  }
}

TEST(IniFileEscrita, DocumentoGrandeComSecoesApagadas) {
  // A project-sized document: 10,000 sections of 20 keys, then half erased,
  // which also squeezes the erased places out of the index.
  IniFile ini;
  for (int s = 0; s < 10000; ++s) {
    // The value s * 100 + k is different for each key, as k stays below 100, so a lookup that
    // lands on the wrong entry shows: section 9999 with key 19 must read 999919.
    for (int k = 0; k < 20; ++k) ini.WriteInteger(QStringLiteral("Sec%1").arg(s), QStringLiteral("K%1").arg(k), s * 100 + k);
  }
  for (int s = 0; s < 10000; s += 2) ini.EraseSection(QStringLiteral("sec%1").arg(s));
  // Adds a key to a section that survived the erasures, so its index entry must still lead to the
  // right lines.
  ini.WriteInteger("Sec9999", "Nova", 1);
  // Sec0 was erased above, so this write creates it anew at the end with a single key. That gives
  // the 5000 odd sections plus one, 5001, with Sec0 last and its K1 missing.
  ini.WriteInteger("Sec0", "K0", 5);
  const IniFile relido = IniFile::FromBytes(ini.ToBytes());
  // The edited document and the one read from its bytes must give the same answers, so an error in
  // the index can be told from an error in the text.
  for (const IniFile* doc : std::initializer_list<const IniFile*>{&ini, &relido}) {
    EXPECT_EQ(doc->ReadSections().size(), 5001);
    EXPECT_EQ(doc->ReadInteger("SEC9999", "k19", -1), 999919);
    EXPECT_EQ(doc->ReadInteger("Sec9999", "Nova", -1), 1);
    EXPECT_EQ(doc->ReadInteger("Sec9998", "K0", -1), -1);
    EXPECT_EQ(doc->ReadInteger("Sec0", "K0", -1), 5);
    EXPECT_EQ(doc->ReadInteger("Sec0", "K1", -1), -1);
    EXPECT_EQ(doc->ReadSections().last(), "Sec0");
  }
}

// ---------------------------------------------------------------- encodings

TEST(IniFileCodificacao, Cp1252OuUtf8ComBom) {
  const QByteArray bom = B("\xEF\xBB\xBF");
  // The encoding is chosen for the document as a whole. '€' has the Windows-1252 byte 80 and stays
  // in that encoding, but 'ł' has none there, so the entire text goes out as UTF-8 with the mark.
  // A document that came in with the mark keeps it even when its text is plain ASCII.
  const struct {
    const char* regra;
    QByteArray inicial;
    QString valor;  // written to [S] k
    QByteArray esperado;
  } casos[] = {
      {"cp1252 com CRLF", "", QStringLiteral("Preço € Š Ÿ ¤ » ^"),
       "[S]\r\nk=Pre\xE7o \x80 \x8A \x9F \xA4 \xBB ^\r\n"},
      {"fora do cp1252: UTF-8 com BOM", "", QStringLiteral("ł"), bom + "[S]\r\nk=\xC5\x82\r\n"},
      {"lido como UTF-8 com BOM continua assim", bom + "[S]\r\nk=1\r\n", "2", bom + "[S]\r\nk=2\r\n"},
      {"lido de CR e LF soltos sai com CRLF", "[S]\rk=1\na", "1", "[S]\r\nk=1\r\na\r\n"},
  };
  for (const auto& c : casos) {
    IniFile ini = IniFile::FromBytes(c.inicial);
    ini.WriteString("S", "k", c.valor);
    const QByteArray bytes = ini.ToBytes();
    EXPECT_EQ(bytes, c.esperado) << c.regra;
    const IniFile relido = IniFile::FromBytes(bytes);
    EXPECT_EQ(relido.ReadString("S", "k", kPadrao), c.valor) << c.regra;
    // A second reading and writing must change nothing, or a file would drift a little with each
    // save.
    EXPECT_EQ(relido.ToBytes(), bytes) << c.regra;
  }
  // An empty document writes no bytes, not even a byte-order mark, while a lone line break is one
  // empty line and is kept.
  EXPECT_EQ(IniFile().ToBytes(), QByteArray());
  EXPECT_EQ(IniFile::FromBytes("").ToBytes(), QByteArray());
  EXPECT_EQ(IniFile::FromBytes("\r\n").ToBytes(), QByteArray("\r\n"));
}

// A file without a byte-order mark is UTF-8 when its bytes are valid UTF-8
// (as Linux editors save it), else Windows-1252, and it is saved back in the
// encoding it came in; a pure-ASCII file is Windows-1252.
TEST(IniFileCodificacao, Utf8SemBomVoltaComoVeio) {
  const QByteArray bom = B("\xEF\xBB\xBF");
  // The same new character can give different bytes depending on the file it enters: "ç" becomes
  // C3 A7 in a file read as UTF-8 but E7 in one read as Windows-1252. "Crach\xE1s" is of the
  // second kind, because E1 followed by 's' is not valid UTF-8. A 'ł' adds the mark to an ASCII
  // file, but a file already read as UTF-8 without one can hold it as it is.
  const struct {
    const char* regra;
    QByteArray inicial;
    QString lido;   // [S] t as read
    QString valor;  // then written to [S] k
    QByteArray esperado;
  } casos[] = {
      {"UTF-8 sem BOM", "[S]\r\nt=Crach\xC3\xA1s\r\n", QStringLiteral("Crachás"), QStringLiteral("ção €"),
       "[S]\r\nt=Crach\xC3\xA1s\r\nk=\xC3\xA7\xC3\xA3o \xE2\x82\xAC\r\n"},
      {"UTF-8 sem BOM com caractere fora do cp1252", "[S]\r\nt=\xC5\x82\n", QStringLiteral("ł"), "1",
       "[S]\r\nt=\xC5\x82\r\nk=1\r\n"},
      {"cp1252 que não é UTF-8", "[S]\r\nt=Crach\xE1s\r\n", QStringLiteral("Crachás"), QStringLiteral("ç"),
       "[S]\r\nt=Crach\xE1s\r\nk=\xE7\r\n"},
      {"ASCII é cp1252", "[S]\r\nt=a\r\n", "a", QStringLiteral("ç"), "[S]\r\nt=a\r\nk=\xE7\r\n"},
      {"ASCII com caractere fora do cp1252", "[S]\r\nt=a\r\n", "a", QStringLiteral("ł"),
       bom + "[S]\r\nt=a\r\nk=\xC5\x82\r\n"},
      // Its Windows-1252 bytes C3 A9 would read back as UTF-8 "é".
      {"cp1252 cujos bytes seriam UTF-8", "[S]\r\nt=a\r\n", "a", QStringLiteral("Ã©"),
       bom + "[S]\r\nt=a\r\nk=\xC3\x83\xC2\xA9\r\n"},
  };
  for (const auto& c : casos) {
    IniFile ini = IniFile::FromBytes(c.inicial);
    // Read before the write, so a wrong guess at the encoding shows by itself and not just in the
    // final bytes.
    EXPECT_EQ(ini.ReadString("S", "t", kPadrao), c.lido) << c.regra;
    ini.WriteString("S", "k", c.valor);
    EXPECT_EQ(ini.ToBytes(), c.esperado) << c.regra;
    EXPECT_EQ(IniFile::FromBytes(c.esperado).ReadString("S", "k", kPadrao), c.valor) << c.regra;
  }
}

TEST(IniFileCodificacao, TodosOsBytesSobrevivem) {
  QByteArray valor;
  // Takes the 253 bytes from 1 to 255 that are neither CR nor LF, since those two would end the
  // line. Blank and tab fall in the middle of the value, out of reach of the trimming at its ends.
  // The run is not valid UTF-8, so it must be read as Windows-1252, where even the bytes with no
  // assigned character have to come back.
  for (int b = 1; b < 256; ++b) {
    if (b != '\r' && b != '\n') valor.append(static_cast<char>(b));
  }
  const QByteArray arquivo = "[Bytes]\r\nk=" + valor + "\r\n";
  const IniFile ini = IniFile::FromBytes(arquivo);
  EXPECT_EQ(ini.ToBytes(), arquivo);
  EXPECT_EQ(ini.ReadString("Bytes", "k", kPadrao), DecodificarCp1252(valor));
}

// Random texts over the characters that matter to the parser: writing what
// was read is stable after one round.
TEST(IniFileCodificacao, GravarOQueFoiLidoEEstavel) {
  // The length of 17 is given because the alphabet includes a NUL. C3 A7 is "ç" in UTF-8 and EF BB
  // BF the byte-order mark, but the bytes are drawn one by one, so whole and broken sequences both
  // turn up.
  const QByteArray alfabeto("[]=; \t\r\naA\xC3\xA7\xEF\xBB\xBF\x00\xFF", 17);
  QRandomGenerator aleatorio(42);
  for (int caso = 0; caso < 2000; ++caso) {
    QByteArray dados;
    const int tamanho = aleatorio.bounded(40);
    for (int i = 0; i < tamanho; ++i) dados.append(alfabeto[aleatorio.bounded(int(alfabeto.size()))]);
    // Random draws would rarely put a complete mark at the start, so one text in three is given
    // one.
    if (caso % 3 == 0) dados.prepend("\xEF\xBB\xBF");
    IniFile ini = IniFile::FromBytes(dados);
    ini.WriteString("a", "A", "x");
    // The first writing may change the input, for instance its line ends, so it is not compared
    // with dados. From then on the bytes must stay the same. On failure the input is printed in
    // hex, as it may hold control characters.
    const QByteArray uma = ini.ToBytes();
    const QByteArray duas = IniFile::FromBytes(uma).ToBytes();
    ASSERT_EQ(duas, uma) << dados.toHex().toStdString();
    ASSERT_EQ(IniFile::FromBytes(uma).ReadString("a", "a", kPadrao), ini.ReadString("A", "a", kPadrao));
  }
}

// ---------------------------------------------------------------- cross-check

QJsonArray LidoPelaClasse(const IniFile& ini) {
  // Builds a list of [section, [[key, value], ...]]. Arrays are used because a QJsonObject sorts
  // its keys, which would hide a difference in the order of sections or keys.
  QJsonArray secoes;
  for (const QString& s : ini.ReadSections()) {
    QJsonArray pares;
    for (const QString& k : ini.ReadSection(s)) pares.append(QJsonArray{k, ini.ReadString(s, k, kPadrao)});
    secoes.append(QJsonArray{s, pares});
  }
  return secoes;
}

QJsonArray LidoPeloPython(const QString& arquivo) {
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE),
               {QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/platform/ini_configparser.py"), arquivo});
  // The checks here are EXPECT and not ASSERT, since ASSERT returns without a value and cannot be
  // used in a function that returns one. If the script fails, output that isn't valid JSON gives
  // an empty array, and the caller's comparison fails too.
  EXPECT_TRUE(python.waitForFinished(30000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

TEST(IniFileConferencia, ConfigparserLeOMesmo) {
  const struct {
    const char* regra;
    QString extra;  // one more value; a non-cp1252 character forces UTF-8
    bool utf8;
  } casos[] = {
      {"cp1252", QStringLiteral("Conceição"), false},
      {"UTF-8 com BOM", QStringLiteral("Łukasz 中文"), true},
  };
  for (const auto& c : casos) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    IniFile ini;
    // The values are ones that INI readers tend to disagree on: quotes, blanks at the ends,
    // further '=' signs, an empty value, backslashes and a bracket at the start. "   no meio   "
    // is written with its blanks, but reading trims them, so both readers must return "no meio".
    ini.WriteString("Geral", "Nome", QStringLiteral("José da Conceição"));
    ini.WriteString("Geral", "Texto", QStringLiteral("'  com espaços  '"));
    ini.WriteString("Geral", "Linhas", QStringLiteral("um^dois¤três»quatro"));
    ini.WriteString("Geral", "Igual", QStringLiteral("a=b=c"));
    ini.WriteString("Geral", "Brancos", QStringLiteral("   no meio   "));
    ini.WriteString("Geral", "Aspas", QStringLiteral("\"x\" e 'y'"));
    ini.WriteString("Geral", "Vazio", QString());
    ini.WriteString("Lado1Componente1", "Imagem", QStringLiteral("[PP]\\fotos\\00123.jpg"));
    // Python's configparser by default expands '%' sequences, and ';' and '#' can mark comments
    // there, so this value must come through literally on both sides.
    ini.WriteString("Lado1Componente1", "Formato", QStringLiteral("%d %s %(nome)s ; #"));
    ini.WriteString("Lado1Componente1", "Nome Completo", QStringLiteral("€ Š Ÿ ç ã"));
    ini.WriteInteger("Lado1Componente1", "Cor", 16777215);
    ini.WriteString("Seção Ç", "Preço", QStringLiteral("12,50"));
    ini.WriteString("Seção Ç", "Extra", c.extra);
    ini.WriteString("Geral", "Nome", QStringLiteral("José da Conceição Júnior"));  // update in place
    const QString arquivo = pasta.filePath("conferencia.ini");
    QString erro;
    ASSERT_TRUE(ini.SaveAs(arquivo, &erro)) << erro.toStdString();
    const QByteArray gravado = LerArquivo(arquivo);
    // Confirms that c.extra really led to the encoding the row is meant to test; otherwise both
    // rows could run the same one unnoticed.
    EXPECT_EQ(gravado.startsWith("\xEF\xBB\xBF"), c.utf8) << c.regra;

    // Taken from the document in memory, which was never parsed from a file. The script and a
    // fresh IniFile are both held to it.
    const QJsonArray esperado = LidoPelaClasse(ini);
    EXPECT_EQ(LidoPeloPython(arquivo), esperado) << c.regra << "\n" << gravado.toStdString();
    EXPECT_EQ(LidoPelaClasse(IniFile(arquivo)), esperado) << c.regra;

    // Load and save again: the same bytes.
    IniFile relido(arquivo);
    const QString copia = pasta.filePath("copia.ini");
    ASSERT_TRUE(relido.SaveAs(copia, &erro)) << erro.toStdString();
    EXPECT_EQ(LerArquivo(copia), gravado) << c.regra;
  }
}

// ---------------------------------------------------------------- files

TEST(IniFileArquivo, CarregarEGravar) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString arquivo = pasta.filePath("novo.ini");

  IniFile ini(arquivo);  // missing: an empty document that saves to that path
  EXPECT_TRUE(ini.UltimoErro().isEmpty());
  EXPECT_EQ(ini.FileName(), arquivo);
  ini.WriteString("A", "k", "1");
  QString erro;
  ASSERT_TRUE(ini.UpdateFile(&erro)) << erro.toStdString();
  // A successful save clears the flag, so from here on it tells of changes made since that save.
  EXPECT_FALSE(ini.Modified());
  EXPECT_EQ(LerArquivo(arquivo), QByteArray("[A]\r\nk=1\r\n"));

  IniFile outro;
  EXPECT_TRUE(outro.Load(arquivo, &erro));
  EXPECT_EQ(outro.ReadInteger("a", "K", 0), 1);

  // An existing file keeps its permissions when it is replaced.
  ASSERT_TRUE(QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  const QFile::Permissions antes = QFile::permissions(arquivo);
  outro.WriteString("A", "k", "2");
  ASSERT_TRUE(outro.UpdateFile(&erro)) << erro.toStdString();
  EXPECT_EQ(QFile::permissions(arquivo), antes);
  EXPECT_EQ(LerArquivo(arquivo), QByteArray("[A]\r\nk=2\r\n"));
  // Just the saved file may remain. Hidden files are listed too, so a temporary file left behind
  // by the save would show up.
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"novo.ini"});

  // A document that was never given a file name has nowhere to save, and UpdateFile must say so
  // through erro.
  IniFile semNome;
  EXPECT_FALSE(semNome.UpdateFile(&erro));
  EXPECT_FALSE(erro.isEmpty());

  // A file a Linux editor saved stays UTF-8 without a byte-order mark.
  ASSERT_TRUE(GravarArquivo(arquivo, "[A]\nk=Crach\xC3\xA1s\n"));
  // The LF line ends become CRLF on saving, but the encoding stays: "á" is still C3 A1, and the
  // new "é" goes in as C3 A9.
  IniFile editado(arquivo);
  EXPECT_EQ(editado.ReadString("A", "k", kPadrao), QStringLiteral("Crachás"));
  editado.WriteString("A", "j", QStringLiteral("é"));
  ASSERT_TRUE(editado.UpdateFile(&erro)) << erro.toStdString();
  EXPECT_EQ(LerArquivo(arquivo), QByteArray("[A]\r\nk=Crach\xC3\xA1s\r\nj=\xC3\xA9\r\n"));
}

TEST(IniFileArquivo, ArquivoIlegivelNaoESobrescrito) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  // A folder in place of the file cannot be read, even by root.
  const QString caminho = pasta.filePath("pasta.ini");
  ASSERT_TRUE(QDir().mkdir(caminho));
  // The constructor has no result to return, so a failed reading is reported through UltimoErro. A
  // missing file is not such a failure and leaves UltimoErro empty.
  IniFile ini(caminho);
  EXPECT_TRUE(ini.UltimoErro().startsWith(QStringLiteral("FALHA AO LER ARQUIVO !\r\r") + FuncCaminhoMensagem(caminho)));
  QString erro;
  EXPECT_FALSE(ini.Load(caminho, &erro));
  EXPECT_FALSE(erro.isEmpty());
  ini.WriteString("A", "k", "1");
  // After a failed reading the document lacks what the file holds, so saving it to that path would
  // wipe that content. The save is refused with that reason, and the edit stays pending as
  // modified.
  EXPECT_FALSE(ini.UpdateFile(&erro));
  EXPECT_TRUE(erro.startsWith(QStringLiteral("FALHA AO GRAVAR ARQUIVO !\r\r") + FuncCaminhoMensagem(caminho)))
      << erro.toStdString();
  EXPECT_TRUE(erro.contains(QStringLiteral("não pôde ser lido"))) << erro.toStdString();
  EXPECT_TRUE(QFileInfo(caminho).isDir());
  EXPECT_TRUE(ini.Modified());

  // A file that may be written but not read keeps its content.
  if (geteuid() == 0) return;  // root reads it anyway
  const QString soEscrita = pasta.filePath("so_escrita.ini");
  ASSERT_TRUE(GravarArquivo(soEscrita, "[A]\r\nk=antigo\r\n"));
  // With write permission alone, a save could succeed where the reading failed, so the refusal has
  // to come from the document and not from the system.
  ASSERT_TRUE(QFile::setPermissions(soEscrita, QFile::WriteOwner));
  IniFile parcial(soEscrita);
  EXPECT_FALSE(parcial.UltimoErro().isEmpty());
  parcial.WriteString("B", "k", "novo");
  EXPECT_FALSE(parcial.UpdateFile(&erro));
  // Read permission has to return before LerArquivo can check that the old text is still there.
  ASSERT_TRUE(QFile::setPermissions(soEscrita, QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_EQ(LerArquivo(soEscrita), QByteArray("[A]\r\nk=antigo\r\n"));
}

TEST(IniFileArquivo, PastaInexistente) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString caminho = pasta.filePath("nao/existe/a.ini");
  IniFile ini;
  ini.WriteString("A", "k", "1");
  QString erro;
  EXPECT_FALSE(ini.SaveAs(caminho, &erro));
  EXPECT_TRUE(erro.startsWith(QStringLiteral("FALHA AO GRAVAR ARQUIVO !\r\r") + FuncCaminhoMensagem(caminho) + "\r\r"))
      << erro.toStdString();
  // The fixed text and the path account for a known length, so a longer message means that a
  // reason follows the second pair of CRs.
  EXPECT_GT(erro.size(),
            QStringLiteral("FALHA AO GRAVAR ARQUIVO !\r\r\r\r").size() + FuncCaminhoMensagem(caminho).size());
  EXPECT_EQ(ini.UltimoErro(), erro);
  // A failed SaveAs must not take over the new path, or a later UpdateFile would aim at a place
  // that never worked. The document also stays marked as modified.
  EXPECT_TRUE(ini.FileName().isEmpty());
  EXPECT_TRUE(ini.Modified());
}

// Makes a document of predictable size: a section takes about 550 bytes, with 50 lines of 10 or 11
// bytes and its header. Ten sections come to 5480 bytes and 200 to about 110,000, each above the
// limit of its case in the test below.
IniFile Documento(int secoes) {
  IniFile ini;
  for (int s = 0; s < secoes; ++s) {
    for (int k = 0; k < 50; ++k) ini.WriteString(QStringLiteral("Sec%1").arg(s), QStringLiteral("K%1").arg(k), "valor");
  }
  return ini;
}

TEST(IniFileArquivo, DiscoCheioPreservaOArquivoAntigo) {
  const struct {
    const char* caso;
    int secoes;
    rlim_t limite;
  } casos[] = {
      // Larger than the file buffer: write() itself fails. QSaveFile would
      // commit the short file if that result were not checked.
      {"escrita direta", 200, 16 * 1024},
      // Smaller than the buffer: the failure only shows when it is flushed.
      {"escrita no esvaziamento do buffer", 10, 4 * 1024},
  };
  for (const auto& c : casos) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath("projeto.vqp");
    const QByteArray antigo = "[Geral]\r\nVersao=1\r\n";
    ASSERT_TRUE(GravarArquivo(caminho, antigo));
    IniFile ini = Documento(c.secoes);
    // Guards the test itself: if the text fitted within the limit, the save would succeed and no
    // failure would be tested.
    ASSERT_GT(rlim_t(ini.ToBytes().size()), c.limite) << c.caso;
    ini.SetFileName(caminho);
    QString erro;
    bool gravou = true;
    {
      // The limit applies just within this block, because the later save of the same document
      // needs the room. gravou is declared outside so that the result outlives it.
      LimiteDeTamanho limite(c.limite);
      ASSERT_TRUE(limite.ok());
      gravou = ini.UpdateFile(&erro);
    }
    EXPECT_FALSE(gravou) << c.caso;
    EXPECT_TRUE(
        erro.startsWith(QStringLiteral("FALHA AO GRAVAR ARQUIVO !\r\r") + FuncCaminhoMensagem(caminho) + "\r\r"))
        << erro.toStdString();
    EXPECT_EQ(LerArquivo(caminho), antigo) << c.caso;
    // The failed attempt may leave no partial or temporary file beside the project, so hidden and
    // system entries are listed as well.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"projeto.vqp"})
        << c.caso;
    // The flag must survive the failure, as it tells that the changes are not on disk yet. The
    // retry that follows uses the same document without any new edit.
    EXPECT_TRUE(ini.Modified()) << c.caso;
    // With room again the same document saves.
    EXPECT_TRUE(ini.UpdateFile(&erro)) << erro.toStdString();
    EXPECT_EQ(LerArquivo(caminho), ini.ToBytes()) << c.caso;
  }
}

TEST(IniFileArquivo, PastaSomenteLeitura) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  // A folder that takes no new file: a writable file is rewritten in place,
  // as Windows' own INI writes do; a file that is read-only too is refused
  // with the reason and keeps its old text.
  for (const bool arquivoGravavel : {true, false}) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath("projeto.vqp");
    const QByteArray antigo = "[Geral]\r\nVersao=1\r\n";
    ASSERT_TRUE(GravarArquivo(caminho, antigo));
    if (!arquivoGravavel) ASSERT_TRUE(QFile::setPermissions(caminho, QFile::ReadOwner));
    IniFile ini(caminho);
    ini.WriteString("Geral", "Versao", "2");
    // Write permission is taken from the folder after the file is created and loaded, because
    // creating it needs that permission. Without it, no temporary file can be made beside the old
    // one.
    ASSERT_TRUE(QFile::setPermissions(pasta.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QString erro;
    const bool gravou = ini.UpdateFile(&erro);
    // Given back right after the save and before the checks: QTemporaryDir could not delete the
    // file inside a folder without write permission.
    QFile::setPermissions(pasta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (arquivoGravavel) {
      EXPECT_TRUE(gravou) << erro.toStdString();
      EXPECT_EQ(LerArquivo(caminho), ini.ToBytes());
    } else {
      EXPECT_FALSE(gravou);
      EXPECT_TRUE(erro.startsWith(QStringLiteral("FALHA AO GRAVAR ARQUIVO !\r\r") + FuncCaminhoMensagem(caminho)))
          << erro.toStdString();
      // The refused save must not have truncated the file before failing, so the old text is
      // compared in full.
      EXPECT_EQ(LerArquivo(caminho), antigo);
    }
  }
}

}  // namespace
