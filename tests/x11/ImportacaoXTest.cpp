// A database import that never ends, stopped by the user: the real program
// printing from the command line ("/C:IE2") on the suite's X server, its
// source an SQLite file whose typed command never gives a row. The progress
// window shows "&Cancelar"; a click on it interrupts the command, the import
// is told cancelled once and the run ends with 1, nothing printed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"
#include "x11/TesteX.h"

namespace {

class ImportacaoX : public TesteX {};

// The example's project with its data from the database file, through a
// command that counts the rows of a recursion without end.
void FonteSemFim(const QString& projeto, const QString& banco) {
  const QString comando =
      QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT COUNT(*) AS NOME FROM r");
  for (const QString& arquivo : {projeto, projeto.chopped(4) + QStringLiteral(".ini")}) {
    IniFile ini(arquivo);
    ini.WriteString("Geral", "EstiloProjetoDados", "2");
    ini.WriteString("Geral", "Conexao.BancoConectar", "1");
    ini.WriteString("Geral", "Conexao.SuporteDBF", "0");
    ini.WriteString("Geral", "Conexao.BancoNome", banco);
    ini.WriteString("Geral", "Conexao.BancoTabela", "pessoas");
    ini.WriteString("Geral", "Conexao.BancoSqlEstilo", "1");
    ini.WriteString("Geral", "Conexao.BancoSqlComandoInf", comando);
    ini.WriteString("Geral", "Imprimir.NomeImpressora", "PDF");
    ini.WriteString("Geral", "Imprimir.ExibirCfgImpAposImp", "0");
    ASSERT_TRUE(ini.UpdateFile()) << arquivo.toStdString();
  }
}

TEST_F(ImportacaoX, CancelarInterrompeAConsultaSemFim) {
  ProgramaX programa(*x);
  const QString banco = programa.Pasta("pessoas.db");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "importacao_x");
    db.setDatabaseName(banco);
    QSqlQuery q(db);
    ASSERT_TRUE(db.open() && q.exec("CREATE TABLE pessoas (NOME TEXT)") &&
                q.exec("INSERT INTO pessoas VALUES ('Ana')"));
  }
  QSqlDatabase::removeDatabase("importacao_x");
  FonteSemFim(programa.Projeto(), banco);

  programa.Iniciar(true, {}, "/C:IE2");
  // The command runs while the window says so; its Cancel is at the right,
  // below the bar (8 pixels high).
  // A sanitized program on a loaded machine takes its time to start.
  const qulonglong janela = x->EsperarJanela(QStringLiteral("^(Conectando|Importando) Dados \\.\\.\\.$"), 120000);
  ASSERT_NE(janela, 0u) << programa.Rodando() << " " << programa.Textos().join('|').toStdString();
  QRect r;
  ASSERT_TRUE(EsperarAte([&] { return (r = x->Geometria(janela)).height() > 20; }, 10000)) << "no Cancel shown";
  QElapsedTimer relogio;
  relogio.start();
  x->Clicar(QPoint(r.right() - 30, r.top() + 8 + (r.height() - 8) / 2));
  ASSERT_TRUE(programa.EsperarFim(20000)) << "the run did not end after Cancel";
  EXPECT_LT(relogio.elapsed(), 15000);
  EXPECT_EQ(programa.CodigoSaida(), 1);
  const QStringList textos = programa.Textos();
  EXPECT_EQ(textos.filter("IMPORTAÇÃO CANCELADA").size(), 1) << textos.join('|').toStdString();
  EXPECT_EQ(textos.filter("FALHA CONECTAR DADOS !").size(), 1) << textos.join('|').toStdString();
  EXPECT_FALSE(QFile::exists(programa.Pasta("saida.pdf")));
}

}  // namespace
