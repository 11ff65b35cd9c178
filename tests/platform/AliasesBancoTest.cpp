// Aliases: named connections in the user's settings, their passwords sealed.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/AliasesBanco.h"
#include "platform/Protecao.h"
#include "support/TestSupport.h"

namespace {

// Each test gets its own key folder, set before the body runs and unset before pasta_ is destroyed
// and its directory deleted.
class AliasesBancoTest : public ::testing::Test {
 protected:
  void SetUp() override { DefinirPastaChaves(pasta_.path()); }
  void TearDown() override { DefinirPastaChaves(QString()); }
  QTemporaryDir pasta_;
};

TEST_F(AliasesBancoTest, GravaLeSemSenhaEmClaro) {
  // The initializer is positional: name, driver, database, server, port, user, password, options.
  const TAliasBanco rh{"RH", "QPSQL", "rh", "/run/pg", 5433, "ana", "Segredo-Do-Alias-1", "connect_timeout=2"};
  ASSERT_TRUE(FuncGravarAliasBanco(rh));
  ASSERT_TRUE(FuncGravarAliasBanco({"Local", "QSQLITE", "/dados/a.db", {}, 0, {}, {}, {}}));
  // RH before Local is the order of writing; sorted names would come the other way round.
  EXPECT_EQ(FuncListarAliasesBanco(), (QStringList{"RH", "Local"}));

  // The lookup ignores case and outer spaces, yet Nome comes back as stored, "RH".
  const std::optional<TAliasBanco> lido = FuncLerAliasBanco(" rh ");
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->Nome, "RH");
  EXPECT_EQ(lido->Driver, "QPSQL");
  EXPECT_EQ(lido->Servidor, "/run/pg");
  EXPECT_EQ(lido->Porta, 5433);
  EXPECT_EQ(lido->Usuario, "ana");
  EXPECT_EQ(lido->Senha, "Segredo-Do-Alias-1");
  EXPECT_EQ(lido->Opcoes, "connect_timeout=2");
  EXPECT_FALSE(FuncLerAliasBanco("Outro"));

  const QByteArray arquivo = LerArquivo(FuncArquivoAliasesBanco());
  EXPECT_FALSE(arquivo.contains("Segredo-Do-Alias-1"));
  EXPECT_TRUE(arquivo.contains("Senha=sodium:"));
  // The mask keeps just the read bits of group and others, so owner bits don't matter here.
  EXPECT_EQ(QFile::permissions(FuncArquivoAliasesBanco()) & (QFile::ReadGroup | QFile::ReadOther), 0);

  // Rewriting replaces the alias; another key opens nothing.
  ASSERT_TRUE(FuncGravarAliasBanco({"rh", "QPSQL", "rh2", {}, 0, "bia", {}, {}}));
  EXPECT_EQ(FuncLerAliasBanco("RH")->Banco, "rh2");
  // An empty password in the rewrite clears the sealed one instead of keeping it.
  EXPECT_EQ(FuncLerAliasBanco("RH")->Senha, "");
  ASSERT_TRUE(FuncRemoverAliasBanco("RH"));
  EXPECT_EQ(FuncListarAliasesBanco(), QStringList{"Local"});
}

}  // namespace
