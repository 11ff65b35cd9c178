// A folder of dBase and Paradox tables reached as a database: the dBase
// tables written by python3-dbf in three dialects and code pages, the
// Paradox table by pxlib, all read through the database layer as the import
// reads them (columns, kinds, code pages, memos, deleted rows), SQL over
// them, the copy that cannot be written, and the failures each file can
// give.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "platform/CaminhoMensagem.h"
#include "platform/ConexaoBanco.h"
#include "platform/tabelas/PaginaCodigo.h"
#include "platform/tabelas/PastaTabelas.h"
#include "support/TabelaParadoxTeste.h"
#include "support/TestSupport.h"

namespace {

class PastaTabelas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QProcess p;
    p.start(DRAVELT_PYTHON_EXE, {DRAVELT_TESTS_SOURCE_DIR "/support/gerar_dbf.py", dir_.path()});
    ASSERT_TRUE(p.waitForFinished(60000)) << "python3-dbf did not end";
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(GravarTabelaParadoxTeste(dir_.filePath("PESSOASPX.db")));
  }
  void TearDown() override { ProcFecharConexoesBanco(); }

  // The rows of a command as the import reads them, each value in its kind.
  QList<QVariantList> Linhas(const QString& comando, QString* erro = nullptr, QStringList* colunas = nullptr) {
    LeituraConsulta leitura(TAcessoBanco{dir_.path(), {}, {}});
    QList<QVariantList> linhas;
    EXPECT_TRUE(leitura.Aberto());
    if (!leitura.Executar(comando, {}, true)) {
      if (erro) *erro = leitura.Erro();
      else ADD_FAILURE() << comando.toStdString() << ": " << leitura.Erro().toStdString();
      return linhas;
    }
    if (colunas) *colunas = leitura.Colunas();
    while (leitura.Proxima()) {
      QVariantList linha;
      for (int c = 0; c < leitura.Colunas().size(); ++c) linha << leitura.Valor(c);
      linhas << linha;
    }
    EXPECT_EQ(leitura.Erro(), QString());
    return linhas;
  }
  // The reason as a box shows it: its paths are marked to keep their letters.
  QString Erro(const QString& comando) {
    QString erro;
    Linhas(comando, &erro);
    return FuncSemMarcasCaminho(erro);
  }

  QTemporaryDir dir_;
};

TEST_F(PastaTabelas, CadaDialetoDaOsMesmosRegistrosComTiposPaginaDeCodigoEMemorandos) {
  // dBase III in code page 850 with ".DBT" memos of several 512-byte
  // blocks; FoxPro and Visual FoxPro in 1252 with ".FPT" memos (Visual
  // FoxPro's pointers binary); Paradox in 850 with a memo in the ".mb" file
  // and a short one inside its record. The deleted dBase row is left out.
  for (const char* tabela : {"PESSOAS", "PESSOASFP", "PESSOASVFP", "PESSOASPX"}) {
    SCOPED_TRACE(tabela);
    QStringList colunas;
    const QList<QVariantList> linhas = Linhas(QStringLiteral("SELECT * FROM %1").arg(tabela), nullptr, &colunas);
    EXPECT_EQ(colunas, QStringList({"NOME", "CARGO", "MATRICULA", "NASC", "ATIVO", "SALARIO", "OBS"}));
    ASSERT_EQ(linhas.size(), 3);
    const QVariantList& jose = linhas[0];
    EXPECT_EQ(jose[0], QVariant(QStringLiteral("José Conceição")));
    EXPECT_EQ(jose[1], QVariant(QStringLiteral("Analista; TI")));
    EXPECT_EQ(jose[2], QVariant(qlonglong(1001)));
    EXPECT_EQ(jose[3], QVariant(QDate(1990, 3, 15)));
    EXPECT_EQ(jose[4], QVariant(true));
    EXPECT_EQ(jose[5], QVariant(1234.5));
    EXPECT_EQ(jose[6].toString(), MemoLongoTeste());
    const QVariantList& angela = linhas[1];
    EXPECT_EQ(angela[0], QVariant(QStringLiteral("Ângela Müller")));
    EXPECT_TRUE(angela[3].isNull()) << angela[3].toString().toStdString();
    EXPECT_EQ(angela[4], QVariant(false));
    EXPECT_EQ(angela[6].toString(), QString());
    const QVariantList& enio = linhas[2];
    EXPECT_EQ(enio[0], QVariant(QStringLiteral("Ênio Çarvalho")));
    EXPECT_EQ(enio[1], QVariant(QStringLiteral("Técnico")));
    EXPECT_EQ(enio[3], QVariant(QDate(1985, 12, 31)));
    EXPECT_TRUE(enio[4].isNull());
    EXPECT_EQ(enio[5], QVariant(98765.43));
    EXPECT_EQ(enio[6], QVariant(QStringLiteral("Curto")));
  }
}

TEST_F(PastaTabelas, ComandosSqlSobreAsTabelasDaPasta) {
  EXPECT_EQ(FuncTabelasBanco(TAcessoBanco{dir_.path(), {}, {}}),
            QStringList({"PESSOAS", "PESSOASFP", "PESSOASPX", "PESSOASVFP"}));
  // Conditions on dates and logical fields, a join of a dBase and a Paradox
  // table, a name with its extension between double quotes, any case.
  const QList<QVariantList> linhas = Linhas(
      "SELECT d.NOME, p.CARGO FROM \"pessoas.dbf\" d JOIN PessoasPx p ON p.MATRICULA = d.MATRICULA "
      "WHERE d.NASC < '1990-01-01' OR d.ATIVO ORDER BY d.MATRICULA DESC");
  ASSERT_EQ(linhas.size(), 2);
  EXPECT_EQ(linhas[0], QVariantList({QStringLiteral("Ênio Çarvalho"), QStringLiteral("Técnico")}));
  EXPECT_EQ(linhas[1], QVariantList({QStringLiteral("José Conceição"), QStringLiteral("Analista; TI")}));
  // A file whose extension is in mixed case, as Windows folders keep them.
  ASSERT_TRUE(QFile::copy(dir_.filePath("PESSOAS.DBF"), dir_.filePath("Mista.Dbf")));
  ASSERT_TRUE(QFile::copy(dir_.filePath("PESSOAS.DBT"), dir_.filePath("Mista.Dbt")));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM mista"), QList<QVariantList>({{qlonglong(3)}}));
  // A word that names no table, and a table named inside a value, load nothing.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PESSOASVFP WHERE NOME <> 'PESSOASFP'"), QList<QVariantList>({{qlonglong(3)}}));
}

TEST_F(PastaTabelas, ACopiaNaoSeAltera) {
  const QByteArray antes = LerArquivo(dir_.filePath("PESSOAS.DBF"));
  // The first command of a connection, one that names no table, meets a
  // copy that is read only already.
  const ResultadoConsulta criar = FuncExecutarConsulta(dir_.path(), "CREATE TABLE NOVA (A INTEGER)");
  EXPECT_FALSE(criar.ok);
  EXPECT_TRUE(criar.erro.contains("readonly", Qt::CaseInsensitive)) << criar.erro.toStdString();
  ASSERT_EQ(Linhas("SELECT COUNT(*) FROM PESSOAS").size(), 1);
  EXPECT_TRUE(FuncExecutarConsulta(dir_.path(), "DELETE FROM PESSOAS").erro.contains("readonly", Qt::CaseInsensitive));
  // A write-back command never runs there, and says why.
  for (const char* comando : {"UPDATE PESSOAS SET NOME = ?", "DELETE FROM PESSOAS WHERE NOME = ?"}) {
    const ResultadoConsulta r = FuncExecutarComando(dir_.path(), comando, {QStringLiteral("X")});
    EXPECT_FALSE(r.ok) << comando;
    EXPECT_TRUE(r.somenteLeitura) << comando;
    EXPECT_TRUE(r.erro.contains("são somente para leitura")) << r.erro.toStdString();
    EXPECT_TRUE(r.erro.contains(dir_.path())) << r.erro.toStdString();
  }
  for (const ResultadoConsulta& r :
       FuncExecutarComandos(dir_.path(), {{"DELETE FROM PESSOAS", {}}, {"DELETE FROM PESSOAS", {}}}))
    EXPECT_TRUE(r.somenteLeitura && !r.ok);
  EXPECT_EQ(LerArquivo(dir_.filePath("PESSOAS.DBF")), antes);
  EXPECT_EQ(Linhas("SELECT NOME FROM PESSOAS").size(), 3);
}

TEST_F(PastaTabelas, TabelaParadoxCifradaSoSeLeComASuaSenha) {
  // Encrypted with "segredo": its header keeps the password's checksum, its
  // blocks and its memo file are encrypted. Each connection is its own,
  // opened with the login of the case.
  ASSERT_TRUE(GravarTabelaParadoxTeste(dir_.filePath("CIFRADA.db"), "segredo"));
  const struct {
    const char* senha;
    const char* erro;  // nullptr: read
  } casos[] = {
      {"segredo", nullptr},
      {"", "Tabela Paradox protegida por senha, sem senha no login da conexão: "},
      {"outra", "Senha incorreta para a tabela Paradox "},
      {"Segredo", "Senha incorreta para a tabela Paradox "},
      {"segredo ", "Senha incorreta para a tabela Paradox "},
      {"segredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredo"
       "segredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredo"
       "segredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredosegredo",
       "Senha incorreta para a tabela Paradox "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.senha);
    ProcFecharConexoesBanco();
    LeituraConsulta leitura(TAcessoBanco{dir_.path(), QStringLiteral("usuario"), QString::fromUtf8(c.senha)});
    const bool leu = leitura.Executar("SELECT NOME, CARGO, OBS FROM CIFRADA", {}, true);
    if (!c.erro) {
      ASSERT_TRUE(leu) << leitura.Erro().toStdString();
      QStringList nomes;
      QString memo;
      while (leitura.Proxima()) {
        nomes << leitura.Valor(0).toString();
        if (memo.isEmpty()) memo = leitura.Valor(2).toString();
      }
      EXPECT_EQ(nomes, QStringList({"José Conceição", "Ângela Müller", "Ênio Çarvalho"}));
      EXPECT_EQ(memo, MemoLongoTeste());
    } else {
      EXPECT_FALSE(leu);
      EXPECT_TRUE(leitura.Erro().startsWith(QString::fromUtf8(c.erro))) << leitura.Erro().toStdString();
      if (*c.senha) EXPECT_FALSE(leitura.Erro().contains(QString::fromUtf8(c.senha)));
    }
  }
  // The table that is not encrypted needs no password, whatever the login.
  ProcFecharConexoesBanco();
  LeituraConsulta outra(TAcessoBanco{dir_.path(), {}, QStringLiteral("qualquer")});
  EXPECT_TRUE(outra.Executar("SELECT NOME FROM PESSOASPX", {}, true)) << outra.Erro().toStdString();
}

TEST_F(PastaTabelas, ComandoNaoAlcancaOutroArquivo) {
  // Refused before they run, each with its reason, as a command on its own
  // and as the import's (in its transaction, where VACUUM fails sooner): no
  // file appears, the copy stays read only and the next query reads.
  QTemporaryDir fora;
  const QString anexo = fora.filePath("anexo.db");
  ASSERT_EQ(Linhas("SELECT COUNT(*) FROM PESSOAS").size(), 1);
  const struct {
    QString comando;
    const char* motivo;
  } casos[] = {
      {QStringLiteral("ATTACH '%1' AS anexo").arg(anexo), "(ATTACH / VACUUM)"},
      {QStringLiteral("VACUUM INTO '%1'").arg(anexo), "(ATTACH / VACUUM)"},
      {QStringLiteral("VACUUM"), "(ATTACH / VACUUM)"},
      {QStringLiteral("DETACH DATABASE main"), "(DETACH)"},
      {QStringLiteral("PRAGMA query_only = 0"), "(PRAGMA query_only)"},
      {QStringLiteral("PRAGMA writable_schema = ON"), "(PRAGMA writable_schema)"},
      {QStringLiteral("SELECT load_extension('%1')").arg(anexo), "(load_extension)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.comando.toStdString());
    EXPECT_FALSE(Erro(c.comando).isEmpty());
    const ResultadoConsulta r = FuncExecutarConsulta(dir_.path(), c.comando);
    EXPECT_FALSE(r.ok);
    const QString& erro = r.erro;
    EXPECT_TRUE(erro.startsWith("Comando recusado: as tabelas de uma pasta só podem ser consultadas "))
        << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(QString::fromLatin1(c.motivo))) << erro.toStdString();
    EXPECT_FALSE(QFile::exists(anexo));
  }
  EXPECT_TRUE(FuncExecutarConsulta(dir_.path(), "DELETE FROM PESSOAS").erro.contains("readonly", Qt::CaseInsensitive));
  // What a query may ask still runs.
  EXPECT_EQ(Linhas("PRAGMA table_info(PESSOAS)").size(), 7);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PESSOAS"), QList<QVariantList>({{qlonglong(3)}}));
}

TEST_F(PastaTabelas, FalhasDeCadaArquivoDizemSeuMotivo) {
  auto gravar = [&](const QString& nome, const QByteArray& bytes) {
    QFile f(dir_.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  QFile::remove(dir_.filePath("PESSOASFP.FPT"));
  gravar("LIXO.DBF", QByteArray(7, 'x'));
  gravar("LIXO2.db", QByteArray(300, '\x7f'));
  QByteArray cortado = LerArquivo(dir_.filePath("PESSOAS.DBF"));
  cortado.truncate(40);
  gravar("CORTADO.DBF", cortado);
  QByteArray memoCortado = LerArquivo(dir_.filePath("PESSOAS.DBT"));
  memoCortado.truncate(600);
  ASSERT_TRUE(QFile::copy(dir_.filePath("PESSOAS.DBF"), dir_.filePath("MEMOCURTO.DBF")));
  gravar("MEMOCURTO.DBT", memoCortado);
  const struct {
    const char* comando;
    const char* erro;
  } casos[] = {
      {"SELECT * FROM PESSOASFP", "Arquivo de memorandos não encontrado: PESSOASFP.dbt"},
      {"SELECT * FROM LIXO", "Tabela dBase danificada ou ilegível: "},
      {"SELECT * FROM CORTADO", "Tabela dBase danificada ou ilegível: "},
      {"SELECT * FROM LIXO2", "Tabela Paradox danificada ou ilegível: "},
      {"SELECT * FROM MEMOCURTO", "Memorando 1 danificado em "},
      {"SELECT * FROM NENHUMA", "no such table: NENHUMA"},
  };
  for (const auto& c : casos) EXPECT_TRUE(Erro(c.comando).contains(c.erro)) << c.comando << ": " << Erro(c.comando).toStdString();
  // A table that failed leaves nothing behind; the others still read.
  EXPECT_EQ(Linhas("SELECT NOME FROM PESSOAS").size(), 3);
  EXPECT_TRUE(Erro("SELECT * FROM PESSOASFP").contains("PESSOASFP.dbt"));
}

// A dBase file written byte by byte, as a damaged one can be: the header
// (version, record count, lengths, language driver 0x03), the field
// descriptors, the records after their deletion mark and the end mark.
struct CampoDbf {
  const char* nome;
  char tipo;
  int tamanho;
};
QByteArray Dbf(char versao, const std::vector<CampoDbf>& campos, const QList<QByteArray>& registros,
               qint64 contagem = -1) {
  int tamanhoRegistro = 1;
  for (const CampoDbf& c : campos) tamanhoRegistro += c.tamanho;
  QByteArray b(32, '\0');
  b[0] = versao;
  b[1] = char(126), b[2] = 12, b[3] = 16;
  const quint32 n = contagem < 0 ? quint32(registros.size()) : quint32(contagem);
  for (int i = 0; i < 4; ++i) b[4 + i] = char(n >> (8 * i));
  const int cabecalho = 32 + 32 * int(campos.size()) + 1;
  b[8] = char(cabecalho), b[9] = char(cabecalho >> 8);
  b[10] = char(tamanhoRegistro), b[11] = char(tamanhoRegistro >> 8);
  b[29] = 0x03;
  for (const CampoDbf& c : campos) {
    QByteArray d(32, '\0');
    d.replace(0, qsizetype(std::strlen(c.nome)), c.nome);
    d[11] = c.tipo;
    d[16] = char(c.tamanho);
    b += d;
  }
  b += '\x0D';
  for (const QByteArray& r : registros) b += (' ' + r).leftJustified(tamanhoRegistro, ' ', true);
  b += '\x1A';
  return b;
}

TEST_F(PastaTabelas, CabecalhosCamposEMemorandosDanificadosSaoRecusados) {
  auto gravar = [&](const QString& nome, const QByteArray& bytes) {
    QFile f(dir_.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  // A dBase III memo file of 512-byte blocks whose block 1 holds a text, and
  // a FoxPro one of 64-byte blocks whose block 8 does.
  QByteArray dbt(512, '\0');
  dbt[16] = 3;
  dbt += QByteArray("memo do bloco 1\x1A\x1A").leftJustified(512, '\0');
  QByteArray fpt(512, '\0');
  fpt[7] = 64;
  fpt += QByteArray(
             "\0\0\0\x01\0\0\0\x05"
             "bloco",
             13)
             .leftJustified(64, '\0');
  // The same people's record count read whole: shapelib drops its top bit.
  QByteArray muitos = LerArquivo(dir_.filePath("PESSOAS.DBF"));
  muitos[4] = 0, muitos[5] = 0, muitos[6] = 0, muitos[7] = char(0x80);
  gravar("MUITOS.DBF", muitos);
  ASSERT_TRUE(QFile::copy(dir_.filePath("PESSOAS.DBT"), dir_.filePath("MUITOS.DBT")));
  QByteArray mais = LerArquivo(dir_.filePath("PESSOAS.DBF"));
  mais[4] = 5;  // five records, four in the file
  gravar("MAIS.DBF", mais);
  ASSERT_TRUE(QFile::copy(dir_.filePath("PESSOAS.DBT"), dir_.filePath("MAIS.DBT")));
  gravar("ULTIMOT.DBF", Dbf(0x30, {{"NOME", 'C', 4}, {"QUANDO", 'T', 1}}, {"Ana x"}));
  gravar("INTCURTO.DBF", Dbf(0x30, {{"NOME", 'C', 4}, {"NUMERO", 'I', 2}}, {"Ana 12"}));
  gravar("MOEDA.DBF", Dbf(0x30, {{"VALOR", 'Y', 4}, {"NOME", 'C', 4}}, {"1234Ana "}));
  gravar("SEMCAMPOS.DBF", Dbf(0x03, {}, {"", ""}));
  gravar("MEMOLONGE.DBF", Dbf(0x83, {{"NOME", 'C', 4}, {"OBS", 'M', 10}}, {"Ana 4294967297"}));
  gravar("MEMOLONGE.DBT", dbt);
  gravar("MEMOPERTO.DBF", Dbf(0x83, {{"NOME", 'C', 4}, {"OBS", 'M', 10}}, {"Ana          1"}));
  gravar("MEMOPERTO.DBT", dbt);
  gravar("MEMOVFP.DBF", Dbf(0x30, {{"NOME", 'C', 4}, {"OBS", 'M', 4}}, {QByteArray("Ana \xFF\xFF\xFF\xFF", 8)}));
  gravar("MEMOVFP.FPT", fpt);
  gravar("MEMOVFPOK.DBF", Dbf(0x30, {{"NOME", 'C', 4}, {"OBS", 'M', 4}}, {QByteArray("Ana \x08\0\0\0", 8)}));
  gravar("MEMOVFPOK.FPT", fpt);
  // A Paradox table whose first block names itself as the next one: a
  // chain without end.
  QByteArray ciclo = LerArquivo(dir_.filePath("PESSOASPX.db"));
  const int cabecalho = quint8(ciclo[2]) | quint8(ciclo[3]) << 8;
  ASSERT_GT(ciclo.size(), cabecalho + 2);
  ciclo[cabecalho] = 1, ciclo[cabecalho + 1] = 0;
  gravar("CICLO.db", ciclo);
  const struct {
    const char* tabela;
    const char* erro;  // empty: the table reads
  } casos[] = {
      {"MUITOS", "Tabela dBase danificada: "},                 // 2^31 records in a file of four
      {"MAIS", "o cabeçalho conta 5 registros"},               // a count past the file's end
      {"ULTIMOT", "o campo QUANDO, do tipo T, tem 1 bytes"},   // a moment is 8 bytes
      {"INTCURTO", "o campo NUMERO, do tipo I, tem 2 bytes"},  // an integer is 4
      {"MOEDA", "o campo VALOR, do tipo Y, tem 4 bytes"},      // currency is 8
      {"SEMCAMPOS", "(nenhum campo)"},
      {"MEMOLONGE", "Memorando 4294967297 danificado em "},  // not block 1
      {"MEMOVFP", "Memorando 4294967295 danificado em "},    // a binary pointer past the file
      {"CICLO", "Tabela Paradox danificada ou ilegível: "},
      {"MEMOPERTO", ""},
      {"MEMOVFPOK", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    const QString comando = QStringLiteral("SELECT * FROM %1").arg(c.tabela);
    if (*c.erro == 0) {
      EXPECT_EQ(Linhas(comando).size(), 1);
      continue;
    }
    const QString erro = Erro(comando);
    EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
  }
  EXPECT_EQ(Linhas("SELECT OBS FROM MEMOPERTO"), QList<QVariantList>({{QStringLiteral("memo do bloco 1")}}));
  EXPECT_EQ(Linhas("SELECT OBS FROM MEMOVFPOK"), QList<QVariantList>({{QStringLiteral("bloco")}}));
}

TEST_F(PastaTabelas, MemorandoDeTodasAsLinhasParaNoLimiteDaCopiaEmDisco) {
  // One FoxPro memo of 300,000 bytes that every one of 40 rows names: 12 MB
  // copied for a 300 KB file. Under a limit of 4 MB (the data file's 2 GiB
  // in the program) the copy stops with its reason; under the limit it is a
  // file of the copies' folder, gone with its connection.
  QTemporaryDir copias;
  DefinirPastaCopiasTabelas(copias.path());
  QByteArray fpt(512, '\0');
  fpt[7] = 64;
  const QByteArray texto(300000, 'm');
  fpt += QByteArray("\0\0\0\x01", 4) + char(texto.size() >> 24) + char(texto.size() >> 16) + char(texto.size() >> 8) +
         char(texto.size()) + texto;
  QList<QByteArray> linhas;
  for (int i = 0; i < 40; ++i) linhas << QByteArray("Ana \x08\0\0\0", 8);
  QFile dbf(dir_.filePath("COMPARTILHADO.DBF")), memo(dir_.filePath("COMPARTILHADO.FPT"));
  ASSERT_TRUE(dbf.open(QIODevice::WriteOnly) && memo.open(QIODevice::WriteOnly));
  dbf.write(Dbf(0x30, {{"NOME", 'C', 4}, {"OBS", 'M', 4}}, linhas));
  memo.write(fpt);
  dbf.close();
  memo.close();

  DefinirLimiteCopiasTabelasTeste(4'000'000);
  const QString erro = Erro("SELECT COUNT(*) FROM COMPARTILHADO");
  EXPECT_TRUE(erro.startsWith("Tabelas grandes demais: a cópia de ")) << erro.toStdString();
  EXPECT_TRUE(erro.endsWith("passaria de 4000000 bytes, o limite do arquivo de dados")) << erro.toStdString();
  // The tables read before stay, and the next command meets the same limit.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PESSOAS"), QList<QVariantList>({{qlonglong(3)}}));

  DefinirLimiteCopiasTabelasTeste(0);
  {
    LeituraConsulta leitura(TAcessoBanco{dir_.path(), {}, {}});
    ASSERT_TRUE(leitura.Executar("SELECT LENGTH(OBS) FROM COMPARTILHADO", {}, true)) << leitura.Erro().toStdString();
    int n = 0;
    while (leitura.Proxima()) n += leitura.Valor(0).toInt() == texto.size();
    EXPECT_EQ(n, 40);
    const QStringList arquivos = QDir(copias.path()).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << arquivos.join(' ').toStdString();
    EXPECT_GT(QFileInfo(copias.filePath(arquivos[0])).size(), 40 * texto.size());
  }
  ProcFecharConexoesBanco();
  EXPECT_EQ(QDir(copias.path()).entryList(QDir::Files), QStringList());
  DefinirPastaCopiasTabelas(QString());
}

TEST(PaginaCodigo, DoIdiomaDoCabecalhoOuDoArquivoCpg) {
  const struct {
    int idioma;
    const char* cpg;
    const char* pagina;
  } casos[] = {
      {0x02, "", "CP850"},  {0x03, "", "CP1252"},   {0x57, "", "CP1252"},       {0xC9, "", "CP1251"},
      {0x00, "", "CP1252"},  // none named: the Windows code page of the system's files
      {0x02, "UTF-8", "UTF-8"}, {0x02, "ANSI 1251", "CP1251"}, {0x02, "88591", "ISO-8859-1"}, {0x02, "LDID/2", "CP850"},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncPaginaCodigoDbf(c.idioma, c.cpg), QByteArray(c.pagina)) << c.idioma << c.cpg;
  // A byte the code page leaves undefined still reads, as the replacement.
  const DecodificadorTexto cp1252("CP1252");
  EXPECT_EQ(cp1252(QByteArray("a\x81" "b\xe9")), QString::fromUtf8("a\xEF\xBF\xBD" "bé"));
  const DecodificadorTexto desconhecida("CP99999");
  EXPECT_EQ(desconhecida.Pagina(), QByteArray("CP1252"));
}

}  // namespace
