// The import of a table of a folder read natively ("Executar acesso nativo
// para dBase/Paradox"): the dBase table written by python3-dbf and the
// Paradox table written by pxlib give the same "Dados Importados.txt", with
// the locale's dates and numbers, logical values and memo texts; a damaged
// table says so in the connection error; and the login box, when the
// project asks for one, is shown once per import.
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>

#include "AmbienteImportacao.h"
#include "engine/projeto/Projeto.h"
#include "production/banco/ConexoesDados.h"
#include "production/banco/ImportacaoBanco.h"
#include "support/TabelaParadoxTeste.h"

namespace {

class ImportacaoTabelasNativas : public AmbienteImportacao {
 protected:
  void SetUp() override {
    AmbienteImportacao::SetUp();
    anterior_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    tabelas_ = Pasta() + "/tabelas";
    ASSERT_TRUE(QDir().mkpath(tabelas_));
    QProcess p;
    p.start(DRAVELT_PYTHON_EXE, {DRAVELT_TESTS_SOURCE_DIR "/support/gerar_dbf.py", tabelas_});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(GravarTabelaParadoxTeste(tabelas_ + "/PESSOASPX.db"));
    const char* campos[] = {"NOME", "MATRICULA", "NASC", "ATIVO", "SALARIO", "OBS", "CARGO"};
    for (int i = 0; i < 7; ++i) Projeto.Campos[i + 1].Nome = campos[i];
    Projeto.CampoFinal = 7;
    Projeto.Conexao.SuporteDBF = true;
    Projeto.Conexao.BancoNome = tabelas_;
  }
  void TearDown() override {
    DefinirPedidoLoginBanco({});
    // The locale the other suites of the binary run under, as it was.
    QLocale::setDefault(anterior_);
    AmbienteImportacao::TearDown();
  }
  QByteArray ImportarTabela(const QString& tabela) {
    Projeto.Conexao.BancoTabela = tabela;
    ProcImportarBancoDados();
    return Importado();
  }

  QString tabelas_;
  QLocale anterior_;
};

TEST_F(ImportacaoTabelasNativas, DBaseEParadoxDaoOMesmoArquivo) {
  const QByteArray dbase = ImportarTabela("PESSOAS");
  EXPECT_EQ(Caixas(), QStringList());
  const QStringList linhas = QString::fromUtf8(dbase).split("\r\n");
  ASSERT_EQ(linhas.size(), 5) << dbase.toStdString();  // the header, three rows, the end
  // The columns in the table's order; the values as the data reader wants
  // them: no double quote, a ";" or line break enclosed, a line break as "".
  EXPECT_EQ(linhas[0], "NOME;CARGO;MATRICULA;NASC;ATIVO;SALARIO;OBS");
  QString memo = MemoLongoTeste().remove('"').trimmed().replace("\r\n", "\"\"");
  EXPECT_EQ(linhas[1], "José Conceição;\"Analista; TI\";1001;15/03/1990;True;1234,5;\"" + memo + "\"");
  EXPECT_EQ(linhas[2], "Ângela Müller;Diretora;1002;;False;0;");
  EXPECT_EQ(linhas[3], "Ênio Çarvalho;Técnico;1003;31/12/1985;;98765,43;Curto");
  for (const char* outra : {"PESSOASFP", "pessoasvfp", "PESSOASPX"}) EXPECT_EQ(ImportarTabela(outra), dbase) << outra;
  EXPECT_EQ(Caixas(), QStringList());
  EXPECT_EQ(FuncColunasConsultaDados(), QStringList({"NOME", "CARGO", "MATRICULA", "NASC", "ATIVO", "SALARIO", "OBS"}));
}

TEST_F(ImportacaoTabelasNativas, TabelaDanificadaOuAusenteDizOMotivo) {
  QFile::resize(tabelas_ + "/PESSOASPX.db", 100);
  ImportarTabela("PESSOASPX");
  const QStringList caixas = Caixas();
  ASSERT_EQ(caixas.size(), 1);
  EXPECT_TRUE(caixas[0].startsWith("FALHA CONECTAR DADOS !\r\rTABELA PARADOX DANIFICADA")) << caixas[0].toStdString();
  EXPECT_TRUE(caixas[0].endsWith("\r\rSELECT * FROM PESSOASPX")) << caixas[0].toStdString();
  ImportarTabela("CLIENTES");
  EXPECT_EQ(Caixas(), QStringList({"FALHA CONECTAR DADOS !\r\rNO SUCH TABLE: CLIENTES UNABLE TO EXECUTE STATEMENT\r\r"
                                   "SELECT * FROM CLIENTES"}));
}

TEST_F(ImportacaoTabelasNativas, LoginPedidoUmaVezPorImportacao) {
  Projeto.Conexao.BancoLogin = false;
  Projeto.Conexao.BancoUsuario = "ana";
  QStringList pedidos;
  DefinirPedidoLoginBanco([&](const QString& banco, const QString& usuario) -> std::optional<TLoginBanco> {
    pedidos << banco + "|" + usuario;
    return TLoginBanco{usuario, "segredo"};
  });
  EXPECT_FALSE(ImportarTabela("PESSOAS").isEmpty());
  EXPECT_EQ(pedidos, QStringList({tabelas_ + "|ana"}));
  // Cancelled, once: no list of tables, and the connection ends with its
  // message.
  pedidos.clear();
  DefinirPedidoLoginBanco([&](const QString& banco, const QString& usuario) -> std::optional<TLoginBanco> {
    pedidos << banco + "|" + usuario;
    return std::nullopt;
  });
  ImportarTabela("PESSOAS");
  EXPECT_EQ(pedidos, QStringList({tabelas_ + "|ana"}));
  EXPECT_EQ(Caixas(), QStringList({"FALHA CONECTAR DADOS !\r\rLOGIN CANCELADO\r\r"}));
}

}  // namespace
