/*
 * Prepares the surroundings of the database import tests: a temporary folder, the global project
 * settings, a table with known rows and the text its import must give. SetUp fills the globals, a
 * test creates the table through CriarPessoas or CriarSqlite, and Importado is then compared with
 * Esperado. The settings are shared by the whole process, so TearDown puts them back before the
 * next test.
 */
#include "AmbienteImportacao.h"

#include <QDir>
#include <QSqlQuery>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/projeto/Projeto.h"
#include "platform/ConexaoBanco.h"
#include "platform/Protecao.h"
#include "production/banco/ImportacaoBanco.h"

void AmbienteImportacao::SetUp() {
  ASSERT_TRUE(pasta_.isValid());
  DefinirPastaChaves(pasta_.path() + "/config");
  QDir().mkpath(pasta_.path() + "/projeto");
  // The reset comes before the settings below, which would otherwise be lost to it.
  ProcZerarProjeto();
  InformacoesSistema.EditArqProjeto = pasta_.path() + "/projeto/cracha.vqp";
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.BancoConectar = true;
  Projeto.Conexao.BancoLogin = true;
  Projeto.Conexao.BancoTabela = "pessoas";
  const char* campos[] = {"ID", "Nome", "Cidade", "Obs", "Valor"};
  // Fields are stored from index 1, "ID" at 1 to "Valor" at 5, which is why CampoFinal is 5. The
  // table's sixth column, extra, is not listed and does not appear in the expected text.
  for (int i = 0; i < 5; ++i) Projeto.Campos[i + 1].Nome = campos[i];
  Projeto.CampoFinal = 5;
}

void AmbienteImportacao::TearDown() {
  // Connections are closed first, while the project settings and the database file are still in
  // place.
  ProcFecharConexoesBanco();
  ProcZerarProjeto();
  InformacoesSistema = TInformacoesSistema{};
  FlagModoEditar = false;
  DefinirPastaChaves(QString());
}

bool AmbienteImportacao::CriarPessoas(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (!q.exec("CREATE TABLE pessoas (id INTEGER, nome TEXT, cidade TEXT, obs TEXT, valor DOUBLE PRECISION, extra TEXT)"))
    return false;
  // The rows gather the awkward values: quotes, a separator inside a name, outer spaces, all three
  // kinds of line break and nulls in a text and a number column.
  const QVariantList linhas[] = {
      {1, "Ana", "São Paulo", "diz \"oi\"", 1.5, "x"},
      {2, "Bruno;Silva", " Rio ", "linha1\r\nlinha2", QVariant(), "y"},
      {3, "Carla", QVariant(), "a\nb\rc", 2.0, "z"},
  };
  for (const QVariantList& linha : linhas) {
    if (!q.prepare("INSERT INTO pessoas VALUES (?, ?, ?, ?, ?, ?)")) return false;
    for (int c = 0; c < linha.size(); ++c) {
      // A NULL of the column's own type, so every driver takes it.
      const QVariant v = linha.at(c).isValid() ? linha.at(c) : QVariant(c == 4 ? QMetaType(QMetaType::Double)
                                                                               : QMetaType(QMetaType::QString));
      q.addBindValue(v);
    }
    if (!q.exec()) return false;
  }
  return true;
}

QString AmbienteImportacao::CriarSqlite(const QString& nome) const {
  const QString caminho = pasta_.path() + "/" + nome;
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture_importacao");
    db.setDatabaseName(caminho);
    ok = db.open() && CriarPessoas(db);
  }
  // Qt wants no QSqlDatabase object left on a connection when it is removed, hence the inner block
  // that ends the life of db first.
  QSqlDatabase::removeDatabase("fixture_importacao");
  EXPECT_TRUE(ok) << caminho.toStdString();
  return caminho;
}

QByteArray AmbienteImportacao::Esperado() {
  // Names are in capitals, quotes are dropped, outer spaces trimmed and nulls left empty. Each
  // line break, CRLF counting as one, becomes two quotes within a quoted field, so a\nb\rc gives
  // "a""b""c". Numbers take a decimal comma: 1.5 gives 1,5 and 2.0 gives 2.
  return "ID;NOME;CIDADE;OBS;VALOR\r\n"
         "1;Ana;S\xc3\xa3o Paulo;diz oi;1,5\r\n"
         "2;\"Bruno;Silva\";Rio;\"linha1\"\"linha2\";\r\n"
         "3;Carla;;\"a\"\"b\"\"c\";2\r\n";
}

QByteArray AmbienteImportacao::Importado() const { return LerArquivo(FuncArquivoDadosImportados()); }

QStringList AmbienteImportacao::Caixas() {
  QStringList textos;
  for (const CaixaMensagem& c : roteiro_->caixas) textos << c.texto;
  // Clearing the list makes each call return only the boxes shown since the previous one.
  roteiro_->caixas.clear();
  return textos;
}
