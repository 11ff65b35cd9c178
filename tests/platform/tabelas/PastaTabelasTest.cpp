// A folder of dBase and Paradox tables reached as a database: the dBase
// tables written by python3-dbf in three dialects and code pages, the
// Paradox table by pxlib, all read through the database layer as the import
// reads them (columns, kinds, code pages, memos, deleted rows), SQL over
// them, the copy that cannot be written, and the failures each file can
// give.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/ConexaoBanco.h"
#include "platform/tabelas/PaginaCodigo.h"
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
  QString Erro(const QString& comando) {
    QString erro;
    Linhas(comando, &erro);
    return erro;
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
  ASSERT_EQ(Linhas("SELECT COUNT(*) FROM PESSOAS").size(), 1);
  for (const char* comando : {"UPDATE PESSOAS SET NOME = ?", "DELETE FROM PESSOAS WHERE NOME = ?"}) {
    const ResultadoConsulta r = FuncExecutarComando(dir_.path(), comando, {QStringLiteral("X")});
    EXPECT_FALSE(r.ok) << comando;
    EXPECT_TRUE(r.erro.contains("readonly", Qt::CaseInsensitive)) << r.erro.toStdString();
  }
  EXPECT_EQ(LerArquivo(dir_.filePath("PESSOAS.DBF")), antes);
  EXPECT_EQ(Linhas("SELECT NOME FROM PESSOAS").size(), 3);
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
