// The desktop's programs in place of the Windows ones: the default
// applications of the freedesktop.org associations, their Exec lines, and
// what the Windows names of the defaults stand for. Nothing runs: the
// programs that would start are recorded (support/DesktopTeste.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include "platform/AplicacoesDesktop.h"
#include "platform/ProgramasDesktop.h"
#include "support/DesktopTeste.h"

namespace {

TEST(AplicacoesDesktop, LinhaExecComAspasECodigos) {
  const QStringList arquivos{"/a b/um.txt", "/dois.txt"};
  struct {
    const char* exec;
    QStringList esperado;
  } casos[] = {
      {"ed %F", {"ed", "/a b/um.txt", "/dois.txt"}},
      {"ed %f", {"ed", "/a b/um.txt"}},
      {"web --new %U", {"web", "--new", "file:///a%20b/um.txt", "file:///dois.txt"}},
      {"\"/opt/meu ed/ed\" -t \"x \\\"y\\\" \\\\z\" %u", {"/opt/meu ed/ed", "-t", "x \"y\" \\z", "file:///a%20b/um.txt"}},
      // %i and the deprecated codes are dropped, %c is the name, %k the entry, %% a percent sign.
      {"ed %i --titulo=%c %k 100%% %f", {"ed", "--titulo=Editor", "/e.desktop", "100%", "/a b/um.txt"}},
      // Without a file code the files come after the line's own words.
      {"ed -n", {"ed", "-n", "/a b/um.txt", "/dois.txt"}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncArgumentosExec(QString::fromUtf8(c.exec), arquivos, "Editor", "/e.desktop"), c.esperado) << c.exec;
}

TEST(AplicacoesDesktop, PadraoDoTipoOuDoTipoDeQueDeriva) {
  DesktopTeste d;
  const QString editor = d.Aplicacao("editor", "%F", {"text/plain"});
  const QString planilha = d.Aplicacao("planilha", "%f", {"text/csv"});
  const QString fotos = d.Aplicacao("fotos", "%U", {"image/bmp"}, false);
  struct {
    const char* tipo;
    QString programa;
  } casos[] = {
      {"text/plain", editor},
      {"text/csv", planilha},
      {"text/x-csrc", editor},  // C source derives from plain text
      {"image/bmp", fotos},     // in the shared folder
      {"image/png", QString()},
  };
  for (const auto& c : casos) {
    const auto comando = FuncComandoAplicacaoPadrao(QLatin1String(c.tipo), {"/x"});
    EXPECT_EQ(comando ? comando->programa : QString(), c.programa) << c.tipo;
  }
  EXPECT_FALSE(FuncComandoAplicacaoPadrao("text/x-csrc", {"/x"}, false));
}

TEST(AplicacoesDesktop, OrdemDosArquivosDeAssociacao) {
  DesktopTeste d;
  const QString comum = d.Aplicacao("comum", "%F", {});
  const QString gnome = d.Aplicacao("gnome-editor", "%F", {});
  const QString sistema = d.Aplicacao("sistema", "%F", {});
  // The user's common file is read after the desktop's own, and the
  // system's files after the user's.
  d.Associar("config/mimeapps.list", "[Default Applications]\ntext/plain=comum.desktop\n");
  d.Associar("config/gnome-mimeapps.list", "[Default Applications]\ntext/plain=ausente.desktop;gnome-editor.desktop\n");
  d.Associar("etc/mimeapps.list", "[Default Applications]\ntext/plain=sistema.desktop\nimage/png=sistema.desktop\n");
  EXPECT_EQ(FuncComandoAplicacaoPadrao("text/plain", {"/x"})->programa, comum);
  {
    VariavelAmbiente desktop("XDG_CURRENT_DESKTOP", QByteArray("ubuntu:GNOME"));
    EXPECT_EQ(FuncComandoAplicacaoPadrao("text/plain", {"/x"})->programa, gnome);
  }
  EXPECT_EQ(FuncComandoAplicacaoPadrao("image/png", {"/x"})->programa, sistema);
}

TEST(AplicacoesDesktop, SoAplicacoesInstaladas) {
  DesktopTeste d;
  const QString bom = d.Aplicacao("bom", "%F", {});
  d.AplicacaoSemPadrao("oculto", "Exec=" + bom + " %F\nHidden=true\n");
  d.AplicacaoSemPadrao("sem-programa", "Exec=programa-que-nao-existe-dravelt %F\n");
  d.AplicacaoSemPadrao("tentar", "Exec=" + bom + " %F\nTryExec=/nao/existe\n");
  d.AplicacaoSemPadrao("link", "Type=Link\nExec=" + bom + "\n");
  d.Associar("config/mimeapps.list",
             "[Default Applications]\ntext/plain=oculto.desktop;sem-programa.desktop;tentar.desktop;link.desktop\n"
             "[Added Associations]\ntext/plain=bom.desktop\n");
  EXPECT_EQ(FuncComandoAplicacaoPadrao("text/plain", {"/x"})->programa, bom);
  // A desktop id with a dash may name a subfolder ("kde-kate" is kde/kate).
  const QString sub = d.Aplicacao("kate", "%F", {});
  QDir().mkpath(d.Pasta("share/applications/kde"));
  QFile::rename(d.Pasta("dados/applications/kate.desktop"), d.Pasta("share/applications/kde/kate.desktop"));
  d.Associar("share/applications/mimeinfo.cache", "[MIME Cache]\ntext/x-log=kde-kate.desktop;\n");
  EXPECT_EQ(FuncComandoAplicacaoPadrao("text/x-log", {"/x"}, false)->programa, sub);
}

TEST(ProgramasDesktop, CadaProgramaWindowsPeloDoDesktop) {
  DesktopTeste d;
  const QString editor = d.Aplicacao("editor", "%F", {"text/plain"});
  const QString fotos = d.Aplicacao("fotos", "%f", {"image/bmp"});
  const QString pastas = d.Aplicacao("pastas", "%U", {"inode/directory"});
  const QString navegador = d.Aplicacao("navegador", "%u", {"x-scheme-handler/https"});
  const QString bmp = d.Pasta("Foto 1.bmp"), texto = d.Pasta("odbc.ini"), guia = d.Pasta("guia.html");
  for (const QString& f : {bmp, texto, guia}) GravarArquivo(f, "x");

  EXPECT_EQ(FuncProgramaWindows("MSPAINT"), ProgramaWindows::Imagens);
  EXPECT_EQ(FuncProgramaWindows(" mspaint.exe"), ProgramaWindows::Imagens);
  EXPECT_EQ(FuncProgramaWindows("C:\\WINDOWS\\NOTEPAD.EXE"), ProgramaWindows::Texto);
  EXPECT_EQ(FuncProgramaWindows("WordPad"), ProgramaWindows::Texto);
  EXPECT_EQ(FuncProgramaWindows("gimp"), ProgramaWindows::Nenhum);

  EXPECT_TRUE(FuncAbrirComoProgramaWindows(ProgramaWindows::Imagens, {bmp}));
  EXPECT_TRUE(FuncAbrirComoProgramaWindows(ProgramaWindows::Texto, {"/p", texto}));  // a switch is no file
  EXPECT_FALSE(FuncAbrirComoProgramaWindows(ProgramaWindows::Texto, {"/p"}));
  EXPECT_TRUE(FuncAbrirEditorTexto(bmp));  // any file, in the text editor
  EXPECT_TRUE(FuncAbrirNoDesktop(d.Pasta("")));
  // The page goes to the browser, not to the editor of the plain text it
  // derives from.
  EXPECT_TRUE(FuncAbrirNavegador(guia));
  const QList<QStringList> esperado{
      {fotos, bmp}, {editor, texto}, {editor, bmp}, {pastas, QUrl::fromLocalFile(QDir(d.Pasta("")).absolutePath()).toString(QUrl::FullyEncoded)},
      {navegador, QUrl::fromLocalFile(guia).toString(QUrl::FullyEncoded)}};
  EXPECT_EQ(d.Iniciados(), esperado);
}

TEST(ProgramasDesktop, SemAplicacaoNadaAbre) {
  DesktopTeste d;
  // No association, and the platform's own services are never asked while
  // programs are recorded (xdg-open, when the machine has it, is recorded).
  const QString arquivo = d.Pasta("a.bmp");
  GravarArquivo(arquivo, "x");
  const bool aberto = FuncAbrirNoDesktop(arquivo);
  EXPECT_EQ(aberto, !d.Iniciados().isEmpty());
  for (const QStringList& p : d.Iniciados()) EXPECT_TRUE(p.first().endsWith("/xdg-open"));
  EXPECT_FALSE(FuncAbrirNoDesktop(QString()));
}

}  // namespace
