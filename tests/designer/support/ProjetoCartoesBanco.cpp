/*
 * Writes a database, a project and its settings file, whose names have to agree: the table's id
 * and nome are the project's two fields, and the settings name pessoas.db and its table. A step
 * that fails ends the function with a fatal test failure, leaving the later files unwritten. The
 * folder must exist already, since SQLite creates the file but not its folder.
 */
#include "designer/support/ProjetoCartoesBanco.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "support/TestSupport.h"

void ProcCriarProjetoCartoesBanco(const QString& pasta, const TProjetoCartoesBanco& projeto) {
  {
    // The block ends db and q before removeDatabase, which needs the connection no longer in use.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "criar_cartoes_banco");
    db.setDatabaseName(pasta + "/pessoas.db");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE pessoas (id INTEGER PRIMARY KEY, nome TEXT, impresso INTEGER DEFAULT 0)"));
    // One transaction for all the rows; otherwise SQLite would commit each insert separately,
    // which is slow with many people.
    ASSERT_TRUE(db.transaction());
    q.prepare("INSERT INTO pessoas (id, nome) VALUES (?, ?)");
    for (int i = 1; i <= projeto.pessoas; ++i) {
      q.addBindValue(i);
      q.addBindValue(QStringLiteral("Pessoa %1").arg(i, projeto.digitosNome, 10, QLatin1Char('0')));
      ASSERT_TRUE(q.exec());
    }
    ASSERT_TRUE(db.commit());
  }
  QSqlDatabase::removeDatabase("criar_cartoes_banco");
  // The bytes are Windows-1252, \xE3 being "ã", and the alignments name the card exactly as its
  // Nome does. The write-back goes in unescaped, so it must hold no line break.
  ASSERT_TRUE(GravarArquivo(pasta + "/cartoes.vqp",
                            "[Geral]\r\nEstiloProjetoMidia=1\r\nEstiloProjetoForma=1\r\nEstiloProjetoLados=0\r\n"
                            "EstiloProjetoDados=2\r\nConexao.BancoConectar=1\r\nConexao.Selecao=NOME\r\n"
                            "CampoFinal=2\r\nPapel.TamanhoPerfil.X=86000\r\nPapel.TamanhoPerfil.Y=54000\r\n"
                            "CtlImpExe=1\r\nCtlImpCpo=ID\r\n"
                            "[Campo1]\r\nNome=ID\r\n[Campo2]\r\nNome=NOME\r\n"
                            "[AtuDad1]\r\nAtuDadExe=1\r\nAtuDadSql=" +
                                projeto.atualizacao +
                                "\r\n"
                                "[Lado1]\r\nComponenteFinal=2\r\n[Lado1Componente1]\r\nTipo=0\r\nNome=Cart\xE3o\r\n"
                                "[Lado1Componente2]\r\nTipo=2\r\nNome=Nome\r\nAlinhamentoX.Componente=Cart\xE3o\r\n"
                                "AlinhamentoX.Valor=5000\r\nAlinhamentoY.Componente=Cart\xE3o\r\n"
                                "AlinhamentoY.Valor=5000\r\nFonte.Nome=DejaVu Sans\r\nFonte.TamanhoInformado=10\r\n"
                                "TipoDados=1\r\nCampo=NOME\r\n"));
  ASSERT_TRUE(GravarArquivo(pasta + "/cartoes.ini",
                            "[Geral]\r\nConexao.BancoNome=[PP]/pessoas.db\r\n"
                            "Conexao.BancoTabela=pessoas\r\nImprimir.NomeImpressora=PDF\r\n"
                            "QuebraSpool=" +
                                QByteArray::number(projeto.paginasPorTrabalho) + "\r\n"));
}
