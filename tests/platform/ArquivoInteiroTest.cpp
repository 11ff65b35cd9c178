// A file written whole: how it takes its name when the name was taken
// meanwhile, what it may replace, its permissions and its descriptors.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ArquivoInteiro.h"
#include "support/TestSupport.h"

namespace {

int DescritoresAbertos() {
  return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

}  // namespace

TEST(ArquivoInteiro, NomeTomadoEnquantoEscreviaVaiParaOSeguinteSemSubstituir) {
  const struct {
    const char* caso;
    bool antes;         // a file under the name when the file was opened
    bool durante;       // another one put there while it was written
    bool substituir;    // a named output file
    bool comSeguinte;   // a next name to try
    bool viva;          // the file there before is a running instance's (locked)
    const char* fica;   // where the new file ends ("" when nowhere)
    const char* velho;  // what the name holds in the end
  } casos[] = {
      {"livre", false, false, false, true, false, "saida.pdf", "novo"},
      {"tomado durante", false, true, false, true, false, "saida (2).pdf", "outro"},
      {"existente antes", true, false, false, true, false, "saida (2).pdf", "antigo"},
      {"tomado sem seguinte", false, true, false, false, false, "", "outro"},
      {"nomeado: substitui o de antes", true, false, true, true, false, "saida.pdf", "novo"},
      {"nomeado: não o de uma execução viva", true, false, true, true, true, "saida (2).pdf", "antigo"},
      {"nomeado: não o que outro pôs", true, true, true, true, false, "saida (2).pdf", "outro"},
      {"nomeado sem nada antes", false, true, true, true, false, "saida (2).pdf", "outro"},
  };
  for (const auto& c : casos) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("saida.pdf"));
    if (c.antes) ASSERT_TRUE(GravarArquivo(alvo, "antigo"));
    // The other instance's lock on its named output, while it runs.
    const int viva = c.viva ? ::open(QFile::encodeName(alvo).constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (c.viva) ASSERT_EQ(::flock(viva, LOCK_SH), 0) << c.caso;
    ArquivoInteiro::Seguinte seguinte;
    if (c.comSeguinte)
      seguinte = [&](const QString& tomado) {
        EXPECT_EQ(tomado, alvo) << c.caso;
        return pasta.filePath(QStringLiteral("saida (2).pdf"));
      };
    ArquivoInteiro arquivo(alvo, seguinte, c.substituir);
    ASSERT_TRUE(arquivo.Abrir()) << c.caso;
    ASSERT_EQ(arquivo.write("novo"), 4) << c.caso;
    if (c.durante) {
      // As another instance's file arrives: made while the old one still
      // existed, then put in its place.
      const QString outro = pasta.filePath(QStringLiteral(".outro"));
      ASSERT_TRUE(GravarArquivo(outro, "outro")) << c.caso;
      ASSERT_EQ(::rename(QFile::encodeName(outro).constData(), QFile::encodeName(alvo).constData()), 0) << c.caso;
    }
    const bool entregue = arquivo.Entregar();
    if (viva >= 0) ::close(viva);
    EXPECT_EQ(entregue, *c.fica != 0) << c.caso << ": " << arquivo.Erro().toStdString();
    if (entregue) {
      EXPECT_EQ(arquivo.Destino(), pasta.filePath(QString::fromUtf8(c.fica))) << c.caso;
      EXPECT_EQ(LerArquivo(arquivo.Destino()), QByteArray("novo")) << c.caso;
    } else {
      EXPECT_FALSE(arquivo.Erro().isEmpty()) << c.caso;
    }
    EXPECT_EQ(LerArquivo(alvo), QByteArray(c.velho)) << c.caso;
    // Nothing hidden is left beside them.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), entregue && *c.velho != 'n' ? 2 : 1)
        << c.caso;
  }
}

TEST(ArquivoInteiro, AbrirDeNovoNaoPerdeDescritorENovoTemAsPermissoesDoUmask) {
  QTemporaryDir pasta;
  const int antes = DescritoresAbertos();
  {
    ArquivoInteiro arquivo(pasta.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(arquivo.Abrir());
    ASSERT_TRUE(arquivo.Abrir());
    ASSERT_TRUE(arquivo.Abrir());
    arquivo.Descartar();
    EXPECT_EQ(DescritoresAbertos(), antes);
  }
  const mode_t mascara = ::umask(027);
  ArquivoInteiro arquivo(pasta.filePath(QStringLiteral("b.pdf")));
  const bool aberto = arquivo.Abrir();
  ::umask(mascara);
  ASSERT_TRUE(aberto);
  ASSERT_TRUE(arquivo.Entregar()) << arquivo.Erro().toStdString();
  struct stat s {};
  ASSERT_EQ(::stat(QFile::encodeName(pasta.filePath(QStringLiteral("b.pdf"))).constData(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0640u);
}

TEST(ArquivoInteiro, SoONomePedidoOuOutroVisivelContamComoEntregues) {
  // What a job killed on its way leaves where the file system has no
  // unnamed files: its whole file under the name asked for, under another
  // visible name it took, or still under its hidden name, whose job may be
  // dead or still running (holding the file locked).
  const struct {
    const char* caso;
    const char* nome;  // the file's one name in the folder
    bool viva;         // its job is still running
    bool entregue;     // counted as delivered
    bool fica;         // the name is still there after the look
  } casos[] = {
      {"nome pedido", "saida.pdf", false, true, true},
      {"outro nome visível", "saida (2).pdf", false, true, true},
      {"nome oculto, trabalho morto", ".saida.pdf.k3x9qa", false, false, false},
      {"nome oculto, trabalho vivo", ".saida.pdf.k3x9qa", true, false, true},
  };
  for (const auto& c : casos) {
    QTemporaryDir pasta;
    const QByteArray caminho = QFile::encodeName(pasta.filePath(QString::fromUtf8(c.nome)));
    const int fd = ::open(caminho.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0) << c.caso;
    ASSERT_EQ(::write(fd, "pdf", 3), 3) << c.caso;
    if (c.viva) ASSERT_EQ(::flock(fd, LOCK_SH), 0) << c.caso;
    struct stat s {};
    ASSERT_EQ(::fstat(fd, &s), 0) << c.caso;
    const TIdentidadeArquivo id{pasta.path(), QStringLiteral("saida.pdf"),
                                s.st_dev,     s.st_ino,
                                s.st_size,    qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
    EXPECT_EQ(FuncArquivoEntregue(id), c.entregue) << c.caso;
    ::close(fd);
    EXPECT_EQ(::access(caminho.constData(), F_OK) == 0, c.fica) << c.caso;
  }
}
