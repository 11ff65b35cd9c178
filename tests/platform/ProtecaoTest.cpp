// Secrets sealed for this user and the project password's hash: what is
// sealed opens only with the same key file, an unfit key file is never used,
// and nothing falls back to clear text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Protecao.h"
#include "support/TestSupport.h"

namespace {

class Protecao : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    pasta_ = tmp_.path() + QStringLiteral("/config/dravelt");
    DefinirPastaChaves(pasta_);
  }
  void TearDown() override { DefinirPastaChaves(QString()); }

  QString Chave() const { return pasta_ + QStringLiteral("/chave-secreta"); }
  mode_t Modo(const QString& caminho) const {
    struct stat st {};
    return ::lstat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
  }

  QTemporaryDir tmp_;
  QString pasta_;
};

TEST_F(Protecao, SeladoAbreComAMesmaChaveENaoMostraOTexto) {
  const QString segredo = QStringLiteral("Senha Única çãõ 123 ");  // spaces at the ends are kept
  const QString selado = FuncProtegerSegredo(segredo);
  ASSERT_TRUE(selado.startsWith(QStringLiteral("sodium:"))) << selado.toStdString();
  EXPECT_TRUE(FuncSegredoProtegido(selado));
  EXPECT_FALSE(selado.contains(QStringLiteral("Senha")));
  EXPECT_EQ(FuncRevelarSegredo(selado), segredo);
  // A fresh nonce each time: the same secret never gives the same text.
  EXPECT_NE(FuncProtegerSegredo(segredo), selado);
  // Safe as one INI value: no line breaks, no blanks to be trimmed.
  EXPECT_FALSE(selado.contains(u'\r') || selado.contains(u'\n') || selado.contains(u' '));
  EXPECT_EQ(FuncProtegerSegredo(QString()), QString());
}

TEST_F(Protecao, ArquivoDaChaveCriadoSoParaODono) {
  ASSERT_FALSE(FuncProtegerSegredo(QStringLiteral("x")).isEmpty());
  EXPECT_EQ(Modo(Chave()), mode_t(0600));
  EXPECT_EQ(Modo(pasta_), mode_t(0700));
  EXPECT_EQ(QFileInfo(Chave()).size(), 32);
  // Only the key itself is left in the folder (no temporary files).
  EXPECT_EQ(QDir(pasta_).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(Protecao, TextoAlteradoOuEstranhoNaoAbre) {
  const QString selado = FuncProtegerSegredo(QStringLiteral("segredo"));
  ASSERT_FALSE(selado.isEmpty());
  QString trocado = selado;
  const qsizetype i = trocado.size() - 5;
  trocado[i] = trocado[i] == u'A' ? u'B' : u'A';
  const struct {
    const char* nome;
    QString texto;
  } casos[] = {
      {"um caractere trocado", trocado},
      {"cortado", selado.left(selado.size() - 4)},
      {"sem nada depois do marcador", QStringLiteral("sodium:")},
      {"Base64 inválido", QStringLiteral("sodium:@@@@")},
      {"curto demais", QStringLiteral("sodium:") + QString::fromLatin1(QByteArray(20, 'x').toBase64())},
      {"sem marcador", selado.mid(7)},
      {"senha digitada", QStringLiteral("segredo")},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncRevelarSegredo(c.texto), std::nullopt) << c.nome;
}

TEST_F(Protecao, OutraChaveNaoAbre) {
  const QString selado = FuncProtegerSegredo(QStringLiteral("segredo"));
  ASSERT_FALSE(selado.isEmpty());
  DefinirPastaChaves(tmp_.path() + QStringLiteral("/outro-usuario"));
  EXPECT_EQ(FuncRevelarSegredo(selado), std::nullopt);
  // Opening never makes a key: with none there is nothing it could open.
  EXPECT_FALSE(QFileInfo::exists(tmp_.path() + QStringLiteral("/outro-usuario/chave-secreta")));
}

// A key file that others could have read or replaced is not trusted: both
// sealing and opening fail, and the file is left as it is (never replaced by
// a new key, which would lose every secret sealed with the old one).
TEST_F(Protecao, ChaveImpropriaRecusada) {
  const QString selado = FuncProtegerSegredo(QStringLiteral("segredo"));
  ASSERT_FALSE(selado.isEmpty());
  const QByteArray chave = LerArquivo(Chave());
  const QString caminho = Chave();
  const QString outra = tmp_.path() + QStringLiteral("/chave-de-outro");
  ASSERT_TRUE(QFile::copy(caminho, outra));
  ::chmod(QFile::encodeName(outra).constData(), 0600);

  const struct {
    const char* nome;
    std::function<void()> estragar;
    std::function<void()> consertar;
  } casos[] = {
      {"legível pelo grupo", [&] { ::chmod(QFile::encodeName(caminho).constData(), 0640); },
       [&] { ::chmod(QFile::encodeName(caminho).constData(), 0600); }},
      {"gravável por outros", [&] { ::chmod(QFile::encodeName(caminho).constData(), 0602); },
       [&] { ::chmod(QFile::encodeName(caminho).constData(), 0600); }},
      {"link simbólico",
       [&] {
         QFile::remove(caminho);
         QFile::link(outra, caminho);
       },
       [&] {
         QFile::remove(caminho);
         GravarArquivo(caminho, chave);
         ::chmod(QFile::encodeName(caminho).constData(), 0600);
       }},
      {"tamanho errado", [&] { GravarArquivo(caminho, chave + "x"); }, [&] { GravarArquivo(caminho, chave); }},
  };
  for (const auto& c : casos) {
    c.estragar();
    EXPECT_EQ(FuncRevelarSegredo(selado), std::nullopt) << c.nome;
    EXPECT_EQ(FuncProtegerSegredo(QStringLiteral("novo")), QString()) << c.nome;
    c.consertar();
    ASSERT_EQ(FuncRevelarSegredo(selado), QStringLiteral("segredo")) << c.nome;
  }
}

TEST_F(Protecao, ChaveDeOutroUsuarioRecusada) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs the superuser";
  const QString selado = FuncProtegerSegredo(QStringLiteral("segredo"));
  ASSERT_FALSE(selado.isEmpty());
  ASSERT_EQ(::chown(QFile::encodeName(Chave()).constData(), 65534, 65534), 0);
  EXPECT_EQ(FuncRevelarSegredo(selado), std::nullopt);
  EXPECT_EQ(FuncProtegerSegredo(QStringLiteral("novo")), QString());
}

TEST_F(Protecao, PastaPadraoSegueXdgConfigHome) {
  DefinirPastaChaves(QString());
  const QByteArray antes = qgetenv("XDG_CONFIG_HOME");
  const bool tinha = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp_.path() + QStringLiteral("/xdg")));
  EXPECT_EQ(FuncPastaChaves(), tmp_.path() + QStringLiteral("/xdg/dravelt"));
  qputenv("XDG_CONFIG_HOME", "relativo/nao/vale");
  EXPECT_EQ(FuncPastaChaves(), QDir::homePath() + QStringLiteral("/.config/dravelt"));
  if (tinha)
    qputenv("XDG_CONFIG_HOME", antes);
  else
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(ProtecaoSenha, HashArgon2idConfereSoComASenhaCerta) {
  const QString senha = QStringLiteral("Projeto-Crachá 2024");
  const QString hash = FuncHashSenha(senha);
  ASSERT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << hash.toStdString();
  EXPECT_FALSE(hash.contains(senha));
  EXPECT_TRUE(FuncEhHashSenha(hash));
  EXPECT_TRUE(FuncSenhaConfereHash(senha, hash));
  const QString erradas[] = {QStringLiteral("projeto-crachá 2024"), QStringLiteral("Projeto-Crachá 2024 "),
                             QStringLiteral("Projeto-Cracha 2024"), QString()};
  for (const QString& s : erradas) EXPECT_FALSE(FuncSenhaConfereHash(s, hash)) << s.toStdString();
  // A random salt: the same password never gives the same hash.
  EXPECT_NE(FuncHashSenha(senha), hash);
}

TEST(ProtecaoSenha, TextoQueNaoEHash) {
  EXPECT_FALSE(FuncEhHashSenha(QStringLiteral("senha")));
  EXPECT_FALSE(FuncEhHashSenha(QString()));
  EXPECT_FALSE(FuncSenhaConfereHash(QStringLiteral("senha"), QStringLiteral("senha")));
  EXPECT_FALSE(FuncSenhaConfereHash(QString(), QString()));
  EXPECT_FALSE(FuncSenhaConfereHash(QStringLiteral("x"), QStringLiteral("$argon2id$lixo")));
  EXPECT_FALSE(FuncSenhaConfereHash(QStringLiteral("x"), QStringLiteral("$argon2id$") + QString(300, u'a')));
}

}  // namespace
