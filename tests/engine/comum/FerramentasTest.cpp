/*
 * Checks the small helpers used across the engine: cleaning and comparing text, converting
 * numbers, scrambling a password, and asking the system about files, locks, folders and programs.
 * The file tests work in a temporary folder of their own and record every message box, so they
 * check both the result and whether the user was told. Several helpers depend on state of the
 * whole process, namely the default locale, the command-line arguments and the environment. Tests
 * that change the first two put them back before they end.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/arquivo/Autenticacao.h"
#include "engine/ambiente/Shell.h"
#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/CodigosProjeto.h"
#include "engine/comum/DescricaoImagem.h"
#include "engine/comum/EmbaralhamentoSenha.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/MensagensComuns.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "support/TestSupport.h"

namespace {

// A field counts as empty when nothing is left after taking out quotes, carets and outer spaces,
// or when what is left is "<Não>" in any letter case. "\"<Não>\"" loses its quotes and becomes
// "<Não>", so it is empty; "Não" without the angle brackets is a real value.
TEST(Ferramentas, TextoVazioIgnoraAspasCircunflexoENao) {
  struct Caso {
    const char* texto;
    bool vazio;
  };
  const Caso casos[] = {
      {"", true},        {"  ", true},          {"\"\"", true}, {"''", true},
      {"^", true},       {" <não> ", true},     {"<NÃO>", true}, {"\"<Não>\"", true},
      {"\t\r\n", true},  {"0", false},          {"<Não> x", false}, {"Não", false},
      // Quotes and carets anywhere are out before the comparison.
      {"<N'ã^o>", true}, {" ' x ' ", false},     {"<Nã o>", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncTextoVazio(QString::fromUtf8(c.texto)), c.vazio) << c.texto;
  EXPECT_EQ(FuncPadraoSeVazio(QStringLiteral("<NÃO>"), QStringLiteral("x")), QStringLiteral("x"));
  // A text that is not empty comes back untouched, outer spaces included.
  EXPECT_EQ(FuncPadraoSeVazio(QStringLiteral(" a "), QStringLiteral("x")), QStringLiteral(" a "));
}

// Each letter becomes one letter, so upper-casing doesn't shift positions in the text.
TEST(Ferramentas, MaiusculasMantemTamanhoEAcentos) {
  EXPECT_EQ(FuncMaiusculas(QStringLiteral("ação")), QStringLiteral("AÇÃO"));
  EXPECT_EQ(FuncMaiusculas(QStringLiteral("ÿéü")), QStringLiteral("ŸÉÜ"));
  // "ß" has no one-letter capital; the micro sign's capital is Greek.
  EXPECT_EQ(FuncMaiusculas(QStringLiteral("ß µm")), QStringLiteral("ß µM"));
}

// A path in a message keeps its letters when the message is upper-cased;
// the box shows it without its marks.
TEST(Ferramentas, CaminhoNaMensagemMantemAsLetras) {
  const QString caminho = QStringLiteral("/home/Ana/Projetos/Crachá 2.vqp");
  // The "ok" stands outside the marked path and is there to show that the words around it still
  // change.
  const QString texto = QStringLiteral("projeto não existe !\r\r%1\r\r(%2)").arg(FuncCaminhoMensagem(caminho), "ok");
  EXPECT_EQ(FuncMaiusculas(texto), QStringLiteral("PROJETO NÃO EXISTE !\r\r") + caminho + QStringLiteral("\r\r(OK)"));
  // Marking a path twice must equal marking it once, and the marks are gone after upper-casing.
  EXPECT_EQ(FuncMaiusculas(FuncCaminhoMensagem(FuncCaminhoMensagem(caminho))), caminho);
  RoteiroMensagens roteiro;
  ProcErro(QStringLiteral("ERRO ") + FuncCaminhoMensagem(caminho));
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].texto, QStringLiteral("ERRO ") + caminho);
}

// A driver's text: the paths it names keep their letters, the words around
// them do not; a word that is no path of this system is upper-cased.
TEST(Ferramentas, CaminhosNoTextoDeOutroMantemAsLetras) {
  // The folder has to exist on disk, because a piece of text counts as a path only if it, or the
  // folder it lies in, is really there. "/nada/Aqui/x" fails that and is treated like any other
  // words.
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("Soquete")));
  const QString soquete = dir.filePath("Soquete/.s.PGSQL.5432");  // gone: its folder is there
  const struct {
    QString texto, esperado;
  } casos[] = {
      {QStringLiteral("connection to server on socket \"%1\" failed").arg(soquete),
       QStringLiteral("CONNECTION TO SERVER ON SOCKET \"%1\" FAILED").arg(soquete)},
      {QStringLiteral("could not open %1, or (%2).").arg(dir.path(), dir.filePath("Soquete")),
       QStringLiteral("COULD NOT OPEN %1, OR (%2).").arg(dir.path(), dir.filePath("Soquete"))},
      {QStringLiteral("no file /nada/Aqui/x and read/write"), QStringLiteral("NO FILE /NADA/AQUI/X AND READ/WRITE")},
  };
  // In the second row the comma and the ")." right after the paths are not part of them, though
  // they touch.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    const QString marcado = FuncMarcarCaminhosNoTexto(c.texto);
    EXPECT_EQ(FuncMaiusculas(marcado), c.esperado);
    EXPECT_EQ(FuncMarcarCaminhosNoTexto(marcado), marcado);  // marked once
  }
}

TEST(Ferramentas, ComparacoesDeTexto) {
  // Outer spaces and letter case don't matter here, accented letters included, but the accents
  // themselves do.
  EXPECT_TRUE(FuncTextosIguais(QStringLiteral("  ação "), QStringLiteral("AÇÃO")));
  EXPECT_FALSE(FuncTextosIguais(QStringLiteral("acao"), QStringLiteral("AÇÃO")));
  // Only A-Z ignore case in the list search.
  const QStringList lista{QStringLiteral("Nome"), QStringLiteral("ação"), QStringLiteral("nome")};
  // "Nome" at 0 and "nome" at 2 both match; the first one wins.
  EXPECT_EQ(FuncIndiceTexto(QStringLiteral("NOME"), lista), 0);
  EXPECT_EQ(FuncIndiceTexto(QStringLiteral("AÇÃO"), lista), -1);
  // Compared with "ação", the Ç and Ã differ in case outside A-Z, so there is no match; in the
  // next line only the A and the O differ.
  EXPECT_EQ(FuncIndiceTexto(QStringLiteral("aÇÃo"), lista), -1);
  EXPECT_EQ(FuncIndiceTexto(QStringLiteral("AçãO"), lista), 1);
  EXPECT_EQ(FuncIndiceTexto(QStringLiteral("Nom"), lista), -1);
}

// The two strings run in parallel, letter by letter, so an addition to one needs its partner at
// the same place in the other. A character that has no plain form in the table stays as it is.
TEST(Ferramentas, RetirarAcentosCobreAs52Letras) {
  const QString acentuadas = QStringLiteral(
      "âêîôûÂÊÎÔÛàèìòùÀÈÌÒÙáéíóúýÁÉÍÓÚÝäëïöüÿÄËÏÖÜŸãñõÃÑÕçÇ");
  const QString simples = QStringLiteral("aeiouAEIOUaeiouAEIOUaeiouyAEIOUYaeiouyAEIOUYanoANOcC");
  ASSERT_EQ(acentuadas.size(), 52);
  EXPECT_EQ(FuncRetirarAcentos(acentuadas), simples);
  EXPECT_EQ(FuncRetirarAcentos(QStringLiteral("Øß€")), QStringLiteral("Øß€"));
  for (const QChar c : acentuadas) EXPECT_TRUE(FuncLetra(c)) << QString(c).toStdString();
  for (const char16_t c : {u'1', u'ß', u'Ø', u' ', u'_'}) EXPECT_FALSE(FuncLetra(QChar(c)));
}

// The table behind FuncLetra gives, for every character, what removing the
// accent and upper-casing gives: A-Z accepted, anything else refused.
TEST(Ferramentas, LetraDeCadaCaractereComoADefinicao) {
  QString erradas;
  // The counter is an int on purpose: a 16-bit one would wrap to 0 after 0xFFFF and the loop would
  // never end.
  for (int u = 0; u <= 0xFFFF; ++u) {
    const QChar c(u);
    // The two marks that keep a path's case inside a message vanish when
    // upper-cased; they are no letters.
    const QString maiuscula = FuncMaiusculas(FuncRetirarAcentos(QString(c)));
    // The path marks leave an empty string, and at(0) would then be out of range. The null
    // character used in its place is outside A-Z, so FuncLetra must refuse it.
    const QChar m = maiuscula.isEmpty() ? QChar() : maiuscula.at(0);
    // Collects the wrong characters instead of failing on each, so one message shows them all.
    if (FuncLetra(c) != (m >= u'A' && m <= u'Z')) erradas += c;
  }
  EXPECT_TRUE(erradas.isEmpty()) << erradas.toStdString();
  // Dotless i and long s upper-case to I and S.
  EXPECT_TRUE(FuncLetra(QChar(0x0131)));
  EXPECT_TRUE(FuncLetra(QChar(0x017F)));
  EXPECT_FALSE(FuncLetra(QChar(0x0192)));  // the florin stays itself
}

TEST(Ferramentas, LimpezaDeTexto) {
  struct Caso {
    QString obtido, esperado;
  };
  // Details that are easy to break: the raised "³" is not taken as a digit; only runs of spaces
  // shrink, so a tab survives; a trailing comma still gives a line break; delimiters match in any
  // letter case, and a missing opening one doesn't stop the closing one from going; a single word
  // is kept rather than removed as the first; and an empty search text changes nothing.
  const Caso casos[] = {
      {FuncSomenteDigitos(QStringLiteral("a1-2 ³3")), QStringLiteral("123")},
      {FuncCompactarEspacos(QStringLiteral("  a   b \t c  ")), QStringLiteral("a b \t c")},
      {FuncTextoCaption(QStringLiteral(" &Salvar Como ...")), QStringLiteral("Salvar Como")},
      {FuncTextoCaption(QStringLiteral("&Abrir...")), QStringLiteral("Abrir")},
      {FuncAspasSeEspaco(QStringLiteral("a b")), QStringLiteral("\"a b\"")},
      {FuncAspasSeEspaco(QStringLiteral("ab")), QStringLiteral("ab")},
      {FuncVirgulasParaLinhas(QStringLiteral("a,b,")), QStringLiteral("a\r\nb\r\n")},
      {FuncRetirarDelimitadores(QStringLiteral("<cpo>Nome</CPO>"), QStringLiteral("<CPO>"), QStringLiteral("</cpo>")),
       QStringLiteral("Nome")},
      {FuncRetirarDelimitadores(QStringLiteral("Nome]"), QStringLiteral("["), QStringLiteral("]")),
       QStringLiteral("Nome")},
      // Opening first, then closing from what is left: "[" alone loses only "[".
      {FuncRetirarDelimitadores(QStringLiteral("["), QStringLiteral("["), QStringLiteral("[")), QString()},
      {FuncSemPrimeiraPalavra(QStringLiteral("1 Dados Gerais ")), QStringLiteral("Dados Gerais")},
      {FuncSemPrimeiraPalavra(QStringLiteral(" Dados ")), QStringLiteral("Dados")},
      {FuncSubstituirSemCaixa(QStringLiteral("Abc-aBC"), QStringLiteral("abc"), QStringLiteral("x")),
       QStringLiteral("x-x")},
      {FuncSubstituirSemCaixa(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc")},
      {FuncRestaurarCircunflexo(QStringLiteral("a¤b¤")), QStringLiteral("a^b^")},
      {FuncMensagemGuia(QStringLiteral("&Dados"), QStringLiteral("campo inválido")),
       QStringLiteral("GUIA \"DADOS\" !\r\rCAMPO INVÁLIDO !")},
      {FuncMaiusculas(FuncMensagemImagemDesconhecida(QStringLiteral("foto.gif"))),
       QStringLiteral("IMAGEM DESCONHECIDA ! (foto.gif)")},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

TEST(Ferramentas, NumerosEHexadecimal) {
  // The width counts digits only. A minus sign comes on top of it, so -42 in width 6 takes seven
  // characters, and a longer number is never cut.
  EXPECT_EQ(FuncZerosEsquerda(42, 6), QStringLiteral("000042"));
  EXPECT_EQ(FuncZerosEsquerda(-42, 6), QStringLiteral("-000042"));
  EXPECT_EQ(FuncZerosEsquerda(1234567, 3), QStringLiteral("1234567"));
  // The lowest 64-bit value has no positive counterpart in its own type, so simply negating it to
  // get the digits would overflow.
  EXPECT_EQ(FuncZerosEsquerda(std::numeric_limits<qint64>::min(), 1),
            QStringLiteral("-9223372036854775808"));
  // Unlike the version for numbers, this one also cuts: it keeps the last characters up to the
  // width, and a width of 0 leaves nothing.
  EXPECT_EQ(FuncZerosEsquerdaTexto(QStringLiteral("123456"), 4), QStringLiteral("3456"));
  EXPECT_EQ(FuncZerosEsquerdaTexto(QStringLiteral("12"), 4), QStringLiteral("0012"));
  EXPECT_EQ(FuncZerosEsquerdaTexto(QStringLiteral("12"), 0), QString());

  EXPECT_EQ(FuncHexParaInteiro(QStringLiteral("ff")), 255);
  // The "G" still takes up a hexadecimal place: 1, a, 0 makes 0x1A0, not 0x1A.
  EXPECT_EQ(FuncHexParaInteiro(QStringLiteral("1aG")), 0x1A0);  // other characters count 0
  EXPECT_EQ(FuncHexParaInteiro(QString()), 0);
  // Sixteen F digits set all 64 bits, which is -1 as a signed number.
  EXPECT_EQ(FuncHexParaInteiro(QStringLiteral("FFFFFFFFFFFFFFFF")), -1);
  // Of the seventeen digits the leading 1 is shifted out of the 64 bits, and only the last 1
  // remains.
  EXPECT_EQ(FuncHexParaInteiro(QStringLiteral("10000000000000001")), 1);  // wraps, no overflow

  EXPECT_EQ(FuncHexParaTexto(QStringLiteral("41 42 43")), QStringLiteral("ABC"));
  // The spaces between the pairs are skipped, but an odd number of digits can't form whole bytes
  // and gives an empty text.
  EXPECT_EQ(FuncHexParaTexto(QStringLiteral("414")), QString());
  EXPECT_EQ(FuncHexParaTexto(QStringLiteral("80e7")), QStringLiteral("€ç"));  // Windows-1252 codes

  // Values are clamped, not wrapped; taking just the low byte of 300 would give 44.
  EXPECT_EQ(FuncLimitarByte(300), 255);
  EXPECT_EQ(FuncLimitarByte(-5), 0);
  EXPECT_EQ(FuncLimitarByte(7), 7);
}

// Each point or comma becomes the decimal separator of the default locale, so "1.5,2" turns into
// "1,5,2" without any check that it is one number. Reading a number accepts either sign under both
// locales.
TEST(Ferramentas, NumerosSeguemOLocale) {
  // pt_BR is the default in tests.
  EXPECT_EQ(FuncSeparadorDecimal(QStringLiteral("1.5,2")), QStringLiteral("1,5,2"));
  EXPECT_DOUBLE_EQ(FuncStrToFloatDef(QStringLiteral(" 12.5 "), 0), 12.5);
  EXPECT_DOUBLE_EQ(FuncStrToFloatDef(QStringLiteral("12,5"), 0), 12.5);
  // A text with two separators, one that isn't finite and one too large for a double all give the
  // default. The default is 7 so that it can't be mistaken for a failed conversion to 0.
  for (const char* ruim : {"", "abc", "1.234,5", "inf", "nan", "1e999"})
    EXPECT_DOUBLE_EQ(FuncStrToFloatDef(QString::fromUtf8(ruim), 7), 7) << ruim;

  // Holds the default locale of this moment. It is put back at the end because the default applies
  // to the whole process.
  const QLocale anterior;
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(FuncSeparadorDecimal(QStringLiteral("1,5")), QStringLiteral("1.5"));
  EXPECT_DOUBLE_EQ(FuncStrToFloatDef(QStringLiteral("12,5"), 0), 12.5);
  QLocale::setDefault(anterior);
}

TEST(Ferramentas, EmbaralhamentoDaSenha) {
  // 'A' (65) with 'B' (66): 4290.
  EXPECT_EQ(FuncCodificarTexto(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("04290"));
  EXPECT_EQ(FuncDecodificarTexto(QStringLiteral("04290"), QStringLiteral("B")), QStringLiteral("A"));
  // The key is used from its last character backwards: 'A'*'2', 'B'*'1'.
  EXPECT_EQ(FuncCodificarTexto(QStringLiteral("AB"), QStringLiteral("12")), QStringLiteral("0325003234"));
  // A group of five with something other than digits in it can't be turned back and gives "?".
  EXPECT_EQ(FuncDecodificarTexto(QStringLiteral("04X90"), QStringLiteral("B")), QStringLiteral("?"));
  // An empty key has no character to multiply by, so both directions return an empty text.
  EXPECT_EQ(FuncCodificarTexto(QStringLiteral("abc"), QString()), QString());
  EXPECT_EQ(FuncDecodificarTexto(QStringLiteral("04290"), QString()), QString());

  const QString chave = QStringLiteral("12/03/2024-10:20:30");
  // The second password is longer than the key's 19 characters, so the key has to start over
  // within it.
  for (const QString& senha : {QStringLiteral("Ação€ÿ é!"), QStringLiteral("uma senha bem maior que a chave usada")}) {
    const QString codificada = FuncCodificarTexto(senha, chave);
    // Five digits are enough for every pair: in a one-byte code page the largest product is 255 *
    // 255 = 65025.
    EXPECT_EQ(codificada.size(), 5 * senha.size());
    EXPECT_EQ(FuncDecodificarTexto(codificada, chave), senha);
  }
  // Outside Windows-1252 a character is kept as "?".
  EXPECT_EQ(FuncDecodificarTexto(FuncCodificarTexto(QStringLiteral("a中"), chave), chave), QStringLiteral("a?"));
}

// Gives each test its own temporary folder, which QTemporaryDir deletes afterwards, and its own
// record of message boxes.
class FerramentasArquivos : public ::testing::Test {
 protected:
  QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
  QString Criar(const QString& nome, const QByteArray& dados) const {
    const QString c = Caminho(nome);
    // EXPECT, because googletest allows the ASSERT forms only in functions that return nothing.
    EXPECT_TRUE(GravarArquivo(c, dados));
    return c;
  }
  QTemporaryDir pasta;
  RoteiroMensagens roteiro;
};

TEST_F(FerramentasArquivos, TamanhoEData) {
  // -1 means there is no file to measure, which includes a folder. It keeps that case apart from
  // an empty file, whose size is 0.
  EXPECT_EQ(FuncTamanhoArquivo(Caminho("falta")), -1);
  EXPECT_EQ(FuncTamanhoArquivo(pasta.path()), -1);
  EXPECT_EQ(FuncTamanhoArquivo(Criar("vazio", {})), 0);
  const QString grande = Criar("grande", QByteArray(1536, 'x'));
  EXPECT_EQ(FuncTamanhoArquivo(grande), 1536);
  // 1536 / 1024 is 1.5 and shows as 2 KB; 1300000 / 1024 is about 1269.5 and shows as 1270.
  EXPECT_EQ(FuncTamanhoArquivoTexto(grande), QStringLiteral("2 KB (1536 Bytes)"));
  EXPECT_EQ(FuncTamanhoArquivoTexto(Criar("medio", QByteArray(1300000, 'x'))),
            QStringLiteral("1270 KB (1300000 Bytes)"));  // no digit grouping

  EXPECT_EQ(FuncDataArquivo(Caminho("falta")), 0);
  QFile f(grande);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 9)), QFileDevice::FileModificationTime));
  f.close();
  // Two-second steps: 9 s is stored as 4.
  const qint64 esperado = (41 << 25) | (3 << 21) | (4 << 16) | (5 << 11) | (6 << 5) | 4;
  EXPECT_EQ(FuncDataArquivo(grande), esperado);
  // The slash is added even when the folder already ends in one.
  EXPECT_EQ(FuncJuntarCaminho(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a//b"));
  EXPECT_TRUE(roteiro->caixas.isEmpty());
}

TEST_F(FerramentasArquivos, ArquivoBloqueadoPorOutraAbertura) {
  // A file that isn't there can't be locked, so the answer is no and no box appears, even with the
  // box asked for.
  EXPECT_FALSE(FuncArquivoBloqueado(Caminho("falta"), true));
  const QString arquivo = Criar("dados.txt", "abc");
  EXPECT_FALSE(FuncArquivoBloqueado(arquivo, true));
  EXPECT_TRUE(roteiro->caixas.isEmpty());

  // flock conflicts between two open file descriptions even in one process.
  const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  // The second argument only decides whether the user is told; the answer is the same either way.
  EXPECT_TRUE(FuncArquivoBloqueado(arquivo, false));
  EXPECT_TRUE(roteiro->caixas.isEmpty());
  EXPECT_TRUE(FuncArquivoBloqueado(arquivo, true));
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].titulo, QStringLiteral("Aviso"));
  EXPECT_EQ(roteiro->caixas[0].texto, QStringLiteral("ARQUIVO BLOQUEADO POR OUTRA TAREFA !\r\r") + arquivo);
  // The lock we held is still ours: our test open did not take it away.
  EXPECT_TRUE(FuncArquivoBloqueado(arquivo, false));
  ::close(fd);
  // Closing the only descriptor released the lock, so the file is free again.
  EXPECT_FALSE(FuncArquivoBloqueado(arquivo, false));
}

// Missing parent folders are created along the way, and a folder that already exists counts as
// success.
TEST_F(FerramentasArquivos, CriarPasta) {
  const QString funda = Caminho("a/b/c");
  EXPECT_TRUE(FuncCriarPasta(funda));
  EXPECT_TRUE(QFileInfo(funda).isDir());
  EXPECT_TRUE(FuncCriarPasta(funda));
  EXPECT_TRUE(roteiro->caixas.isEmpty());

  // A plain file stands where the parent folder should be. That fails whatever rights the user
  // running the test has, which a write-protected folder would not.
  const QString impossivel = Criar("arquivo", "x") + QStringLiteral("/sub");
  EXPECT_FALSE(FuncCriarPasta(impossivel));
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].titulo, QStringLiteral("Erro"));
  EXPECT_EQ(roteiro->caixas[0].texto,
            QStringLiteral("FALHA CRIAR PASTA !\r\rPASTA: ") + impossivel +
                QStringLiteral("\r\rCASO SEJA TEMPORÁRIA REMOVA E TENTE NOVAMENTE !"));
}

TEST_F(FerramentasArquivos, ShellExecuteSoFalhaQuandoNaoHaNada) {
  // Nothing exists at this path, so there is neither a file to open nor a program to start.
  const QString falta = Caminho("nao-existe.xyz");
  EXPECT_FALSE(FuncShellExecute(falta, QStringLiteral("-p 1"), false));
  EXPECT_TRUE(roteiro->caixas.isEmpty());
  EXPECT_FALSE(FuncShellExecute(falta, QStringLiteral("-p 1"), true));
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].titulo, QStringLiteral("Erro"));
  EXPECT_EQ(roteiro->caixas[0].texto, QStringLiteral("FALHA FUNCSHELLEXECUTE !\r\r") + falta + QStringLiteral(" -p 1"));
  // A bare name without a folder is looked up on PATH, and this one isn't found there.
  EXPECT_FALSE(FuncShellExecute(QStringLiteral("programa-que-nao-existe-dravelt"), QString(), false));
  // A program on PATH starts with its parameters as arguments.
  EXPECT_TRUE(FuncShellExecute(QStringLiteral("true"), QStringLiteral("\"a b\" c"), true));
  // Still the one box from the earlier failure: a successful start shows none, even with boxes
  // asked for.
  EXPECT_EQ(roteiro->caixas.size(), 1);
}

// A report or a page that is there, on a desktop with no program for its
// kind: the box says so in words and tells where the file is.
TEST_F(FerramentasArquivos, ShellExecuteSemProgramaParaOTipoDizOndeEstaOArquivo) {
  // The file has to exist, or the general failure box of the test above would come up instead of
  // this one.
  const QString relatorio = Criar("relatorio.pdf", "%PDF-1.4");
  const QString vazia = Caminho("sem-programas");
  QDir().mkpath(vazia);
  // PATH and both XDG data variables point at an empty folder, so neither an opener program nor an
  // installed application entry can be found. The three objects have names so that they last until
  // the end of the test; unnamed ones would be gone after their own line.
  const VariavelAmbiente path("PATH", QFile::encodeName(vazia));
  const VariavelAmbiente dados("XDG_DATA_DIRS", QFile::encodeName(vazia));
  const VariavelAmbiente casa("XDG_DATA_HOME", QFile::encodeName(vazia));
  EXPECT_FALSE(FuncShellExecute(relatorio, QString(), true));
  ASSERT_EQ(roteiro->caixas.size(), 1);
  // The file type appears in capitals like the rest of the sentence, while the path keeps its own
  // letters.
  EXPECT_EQ(roteiro->caixas[0].texto, QStringLiteral("NENHUM PROGRAMA DESTE COMPUTADOR ABRE ARQUIVOS \".PDF\" !\r\r"
                                                     "O ARQUIVO ESTÁ EM:\r") +
                                          relatorio);
}

TEST_F(FerramentasArquivos, CrcBinario) {
  // A missing file is the code of a sum of 0: 000000 and its CNPJ digits 00.
  EXPECT_EQ(FuncCrcBinario(Caminho("falta")), QStringLiteral("00000000"));
  // Fixed values: the code of a project must never change between versions.
  // Sums by the block rule, check digits from python's stdnum.br.cnpj.
  EXPECT_EQ(FuncCrcBinario(Criar("um", "A")), QStringLiteral("00006556"));
  const QString uns = Criar("uns", QByteArray(5000, '\x01'));  // crosses a block
  EXPECT_EQ(FuncCrcBinario(uns), QStringLiteral("61561002"));
  // The code is the bytes' alone: the same bytes under another name give it.
  EXPECT_EQ(FuncCrcBinario(Criar("outro nome.bin", QByteArray(5000, '\x01'))), QStringLiteral("61561002"));
  // 40 rounds of the 256 byte values, 10240 bytes in all, so bytes above 127 count in the sum as
  // well.
  QByteArray todos;
  for (int i = 0; i < 40; ++i)
    for (int b = 0; b < 256; ++b) todos.append(char(b));
  const QString arquivo = Criar("todos", todos);
  EXPECT_EQ(FuncCrcBinario(arquivo), QStringLiteral("69990697"));
  // Flips a single bit in the middle of the file, which has to be enough to change the code.
  todos[7000] = char(todos[7000] ^ 0x10);
  GravarArquivo(arquivo, todos);
  EXPECT_NE(FuncCrcBinario(arquivo), QStringLiteral("69990697"));
  EXPECT_TRUE(roteiro->caixas.isEmpty());
}

// A key is on when an argument reads "/D:" plus the key, ignoring letter case and outer spaces.
// The whole key has to match, so "/D:MAGX" doesn't turn on "MAG", and other switches such as "/C:"
// are passed over.
TEST(Ferramentas, ChaveDiagnostico) {
  RoteiroMensagens roteiro;
  struct Caso {
    QStringList argumentos;
    const char* chave;
    bool ativa;
  };
  const Caso casos[] = {
      {{QStringLiteral("/d:img")}, "IMG", true},
      {{QStringLiteral("/C:EDT"), QStringLiteral(" /D:Mag ")}, "MAG", true},
      {{QStringLiteral("/D:MAGX")}, "MAG", false},
      {{QStringLiteral("/D:")}, "MAG", false},
      {{}, "CMD", false},
  };
  for (const Caso& c : casos) {
    DefinirArgumentosLinhaComando(c.argumentos);
    // An empty text only asks whether the key is on and shows no box.
    EXPECT_EQ(FuncChaveDiagnostico(QString::fromUtf8(c.chave), QString()), c.ativa) << c.chave;
  }
  EXPECT_TRUE(roteiro->caixas.isEmpty());

  DefinirArgumentosLinhaComando({QStringLiteral("/D:CMD")});
  // With a text, a key that is on also shows it in a box, in its own letters; the last check below
  // has the key off.
  EXPECT_TRUE(FuncChaveDiagnostico(QStringLiteral("CMD"), QStringLiteral("convert a.bmp")));
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].titulo, QStringLiteral("Diagnóstico"));
  EXPECT_EQ(roteiro->caixas[0].texto, QStringLiteral("CHAVE: CMD\r\rconvert a.bmp"));
  // The replaced arguments hold for the whole process, so they have to be restored before other
  // tests run.
  RestaurarArgumentosLinhaComando();
  EXPECT_FALSE(FuncChaveDiagnostico(QStringLiteral("CMD"), QStringLiteral("x")));
}

TEST(Processamento, CodigosEDetalhes) {
  // The type comes from the extension after the file name's last dot, in any letter case; the dot
  // in the folder "a.b" doesn't confuse it.
  EXPECT_EQ(FuncTipoImagem(QStringLiteral("/a.b/FOTO.BMP")), 0);
  EXPECT_EQ(FuncTipoImagem(QStringLiteral("foto.Jpg")), 1);
  EXPECT_EQ(FuncTipoImagem(QStringLiteral("foto.jpeg")), 2);
  // 640 x 480 reduces to 4:3, and the last argument picks the side: 1 for the 4, 2 for the 3.
  EXPECT_EQ(FuncProporcaoImagem(640, 480, 1), 4);
  EXPECT_EQ(FuncProporcaoImagem(640, 480, 2), 3);
  EXPECT_EQ(FuncProporcaoImagem(100, 105, 1), 2);  // within 10 %
  // A picture without a size gives the same 2 as a square one instead of dividing by zero.
  EXPECT_EQ(FuncProporcaoImagem(0, 0, 1), 2);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}-\\d\\d:\\d\\d:\\d\\d$"))
                  .match(FuncDataHoraAtual())
                  .hasMatch());
  // Colours that are all white count as not customised; one other value is enough to change that.
  EXPECT_FALSE(FuncCoresPersonalizadas({0xFFFFFF, 0xFFFFFF}));
  EXPECT_TRUE(FuncCoresPersonalizadas({0xFFFFFF, 0xFF}));
  QStringList lista{QStringLiteral("b"), QStringLiteral("Ação"), QStringLiteral("C"), QStringLiteral("a")};
  ProcOrdenarDecrescente(lista);
  // "C" ahead of "b" shows that letter case is ignored: by character code the small "b" would come
  // first. The order of "Ação" and "a" is left open.
  EXPECT_EQ(lista.first(), QStringLiteral("C"));
  EXPECT_EQ(lista.at(1), QStringLiteral("b"));
}

TEST(Processamento, MensagensDeAviso) {
  RoteiroMensagens roteiro;
  ProcMensagemConcluido(QStringLiteral("&Exportação"));
  ProcAvisoVersao(QStringLiteral("Campo antigo"));
  ASSERT_EQ(roteiro->caixas.size(), 2);
  // The "&" that marks a caption's shortcut letter is dropped and the name is upper-cased; the
  // version notice in the next line leaves its text as given.
  EXPECT_EQ(roteiro->caixas[0].texto, QStringLiteral("EXPORTAÇÃO - CONCLUÍDO !"));
  EXPECT_EQ(roteiro->caixas[1].texto, QStringLiteral("ATUALIZAÇÃO DE VERSÃO !\r\rCampo antigo"));
  EXPECT_EQ(roteiro->caixas[1].titulo, QStringLiteral("Aviso"));
}

}  // namespace
