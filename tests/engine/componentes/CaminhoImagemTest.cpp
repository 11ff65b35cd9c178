// The picture path a picture component stores: relative to the data-image,
// fixed-image or project folder it was chosen in, else the bare file name;
// a blank folder leaves the separators of the path alone. And the file the
// stored name leads back to.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CaminhoImagem.h"

TEST(CaminhoImagemTest, CaminhoNormalizado) {
  const QStringList pastas = {QStringLiteral("/dados/fotos"), QStringLiteral("/fixas/"), QStringLiteral("/prj")};
  const struct {
    const char* caminho;
    const char* normalizado;
  } casos[] = {
      {"  /dados/fotos/2024/ana.jpg ", "2024/ana.jpg"},  // inside the data-image folder
      {"/DADOS/Fotos/ana.jpg", "ana.jpg"},               // letter case ignored
      {"/fixas/logo.bmp", "logo.bmp"},                   // the folder's trailing "/" does not matter
      {"/prj/imagens/fundo.jpg", "imagens/fundo.jpg"},
      {"/outra/pasta/ana.jpg", "ana.jpg"},               // elsewhere: the file name only
      {"/outra/prj/ana.jpg", "ana.jpg"},                 // a folder's name inside another path
      {"C:\\dados\\fotos\\ana.jpg", "ana.jpg"},          // written on another system
      {"/dados/fotos\\sub\\ana.jpg", "sub\\ana.jpg"},
      {"sub/ana.jpg", "sub/ana.jpg"},                    // already relative
      {"[CF:FOTO].jpg", "[CF:FOTO].jpg"},
      {"", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncCaminhoImagemNormalizado(QString::fromUtf8(c.caminho), pastas), QString::fromUtf8(c.normalizado))
        << c.caminho;
}

// With a folder left blank, "" + "\" would match every separator and run
// the folders of a relative path together.
TEST(CaminhoImagemTest, PastaEmBrancoMantemOsSeparadores) {
  const QStringList vazias = {QString(), QStringLiteral("  "), QStringLiteral("/fixas")};
  EXPECT_EQ(FuncCaminhoImagemNormalizado(QStringLiteral("fotos\\2024\\ana.jpg"), vazias),
            QStringLiteral("fotos\\2024\\ana.jpg"));
  EXPECT_EQ(FuncCaminhoImagemNormalizado(QStringLiteral("fotos/2024/ana.jpg"), vazias),
            QStringLiteral("fotos/2024/ana.jpg"));
  EXPECT_EQ(FuncCaminhoImagemNormalizado(QStringLiteral("/fixas/logos/a.bmp"), vazias), QStringLiteral("logos/a.bmp"));

  // The project's own folders, none of them set.
  ProcZerarProjeto();
  InformacoesSistema = TInformacoesSistema{};
  EXPECT_EQ(FuncCaminhoImagemNormalizado(QStringLiteral("logos\\a.bmp")), QStringLiteral("logos\\a.bmp"));
}

TEST(CaminhoImagemTest, LocalizarImagemDoComponente) {
  QTemporaryDir pasta;
  ProcZerarProjeto();
  Projeto.PastaImagensUsuario = pasta.path();
  QFile f(pasta.filePath(QStringLiteral("logo.jpg")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  TLado& l = Projeto.Lados[1];
  l.ComponenteFinal = 3;
  l.Componentes[1] = FuncNovoComponente(TipoComponenteBase, 86, 54, 86, 54);
  l.Componentes[2] = FuncNovoComponente(TipoComponenteImagem, 86, 54, 86, 54);
  l.Componentes[2].Imagem.Arquivo = QStringLiteral("logo");
  l.Componentes[3] = FuncNovoComponente(TipoComponenteTexto, 86, 54, 86, 54);
  l.Componentes[3].Imagem.Arquivo = QStringLiteral("logo");
  EXPECT_EQ(QDir::cleanPath(FuncLocalizarImagemComponente(1, 2)), QDir::cleanPath(f.fileName()));
  EXPECT_TRUE(FuncLocalizarImagemComponente(1, 3).isEmpty());  // a text has no picture
  EXPECT_TRUE(FuncLocalizarImagemComponente(1, 4).isEmpty());
  ProcZerarProjeto();
}
