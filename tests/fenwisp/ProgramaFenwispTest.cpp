// The real fenwisp binary, run without a person: its own copy of the program
// folder, the test-pattern device, and a log of every box. In the unattended
// mode the window is answered like a box (OK, or the scripted answer), and
// the photo is read back by ImageMagick.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "fenwisp/ApoioFenwisp.h"
#include "platform/IniFile.h"
#include "platform/video/CatalogoVideo.h"
#include "support/TestSupport.h"

namespace {

// Lays out a small installation in a temporary folder: the program with its ini beside it, a
// working folder for the photo and a message log. A test stores the driver with EscolherDriver,
// runs the program to its end with Rodar, and then reads the log, the ini and the photo, which a
// finished process no longer changes.
class ProgramaFenwisp : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir().mkpath(Programas()));
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("runtime")));
    ASSERT_TRUE(QDir().mkpath(Trabalho()));
    // The program keeps its ini, and without an argument its photo too, in its own folder. A copy
    // keeps those files out of the build folder; QFile::copy carries the execute permission along.
    ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_FENWISP_EXE), Programas() + "/fenwisp"));
  }

  QString Programas() const { return dir_.filePath("Dravelt/Programas"); }
  // The brackets are part of the folder's name, so the program must take its argument literally.
  QString Trabalho() const { return dir_.filePath("runtime/DRAVELT[3]"); }
  QString Log() const { return dir_.filePath("mensagens.txt"); }

  void EscolherDriver(const QString& nome) {
    IniFile ini(Programas() + "/fenwisp.ini");
    ini.WriteString("Geral", "DriverName", nome);
    ASSERT_TRUE(ini.UpdateFile());
  }

  // Runs to the end; the exit code, or -1 when it did not end.
  int Rodar(const QStringList& args, const QString& teste = "320x240", const QString& respostas = {}) {
    QProcess p;
    // Starts from the caller's environment and replaces what would tie the run to a real session:
    // the display, the runtime and configuration folders, and the log.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", dir_.filePath("runtime"));
    env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
    env.insert("DRAVELT_MENSAGENS", Log());
    env.insert("DRAVELT_VIDEO_TESTE", teste);
    // An answer file inherited from the caller would otherwise drive the window in tests that
    // count on the default answers.
    env.remove("DRAVELT_RESPOSTAS");
    if (!respostas.isEmpty()) {
      GravarArquivo(dir_.filePath("respostas.txt"), respostas.toUtf8());
      env.insert("DRAVELT_RESPOSTAS", dir_.filePath("respostas.txt"));
    }
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir_.path());
    p.start(Programas() + "/fenwisp", args);
    if (!p.waitForFinished(30000)) {
      // The second wait lets the killed process end before QProcess is destroyed.
      p.kill();
      p.waitForFinished();
      return -1;
    }
    // After a crash exitCode() means nothing, so a crash also counts as -1 and can't pass for a
    // clean 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  // ImageMagick's reading of a picture: "BMP3 320x240", or empty.
  static QString Identificar(const QString& arquivo) {
    QProcess identify;
    identify.start(QStringLiteral(DRAVELT_IDENTIFY), {"-format", "%m %wx%h", arquivo});
    // waitForFinished is also false when the tool could not be started, so that ends in an empty
    // result too.
    if (!identify.waitForFinished(30000) || identify.exitCode() != 0) return {};
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
  }

  // Values of one field in the order they were logged. With campo "resposta", the line "resposta:
  // OK" matches the prefix "resposta: " and mid(10) leaves "OK".
  QStringList Campos(const QString& campo) const {
    QStringList valores;
    for (const QString& linha : QString::fromUtf8(LerArquivo(Log())).split('\n'))
      if (linha.startsWith(campo + ": ")) valores << linha.mid(campo.size() + 2);
    return valores;
  }

  QTemporaryDir dir_;
};

TEST_F(ProgramaFenwisp, OkSalvaNaPastaDeTrabalhoDada) {
  if (!QFile::exists(DRAVELT_IDENTIFY)) GTEST_SKIP() << "ImageMagick's identify is not installed";
  EscolherDriver(DescricaoFonteTeste());
  const QString foto = Trabalho() + "/fenwisp.bmp";
  // Neither old photo is a picture. The one in the working folder must be replaced, and the one
  // beside the program must keep its exact bytes.
  ASSERT_TRUE(GravarArquivo(foto, "foto antiga"));
  ASSERT_TRUE(GravarArquivo(Programas() + "/fenwisp.bmp", "foto de outro uso"));
  ASSERT_EQ(Rodar({Trabalho()}), 0);
  EXPECT_EQ(Identificar(foto), "BMP3 320x240");
  // The photo beside the program belongs to runs without a folder.
  EXPECT_EQ(LerArquivo(Programas() + "/fenwisp.bmp"), QByteArray("foto de outro uso"));
  EXPECT_EQ(Campos("título"), QStringList{"Fenwisp 2.1.28"});
  EXPECT_EQ(Campos("texto"), QStringList{"Ao Vivo !"});
  EXPECT_EQ(Campos("resposta"), QStringList{"OK"});
  const QMap<QString, QString> geral = GeralPeloPython(Programas() + "/fenwisp.ini");
  EXPECT_EQ(geral.value("DriverName"), DescricaoFonteTeste());
  EXPECT_EQ(geral.value("VideoOverlay"), "0");
  EXPECT_TRUE(geral.contains("Left") && geral.contains("Width") && geral.contains("WindowState"));
}

TEST_F(ProgramaFenwisp, SemArgumentoAFotoFicaAoLadoDoPrograma) {
  if (!QFile::exists(DRAVELT_IDENTIFY)) GTEST_SKIP() << "ImageMagick's identify is not installed";
  EscolherDriver(DescricaoFonteTeste());
  ASSERT_TRUE(GravarArquivo(Programas() + "/fenwisp.bmp", "foto antiga"));
  // With "1" in place of a size, the test device gives its default 640 x 480.
  ASSERT_EQ(Rodar({}, "1"), 0);
  EXPECT_EQ(Identificar(Programas() + "/fenwisp.bmp"), "BMP3 640x480");
}

TEST_F(ProgramaFenwisp, CancelarNaoDeixaFoto) {
  EscolherDriver(DescricaoFonteTeste());
  const QString foto = Trabalho() + "/fenwisp.bmp";
  ASSERT_TRUE(GravarArquivo(foto, "foto antiga"));
  // Cancelling is a normal end: the exit code is still 0 and the driver stays in the ini. Only the
  // photo is gone.
  ASSERT_EQ(Rodar({Trabalho()}, "320x240", "Cancelar\n"), 0);
  EXPECT_FALSE(QFile::exists(foto));
  EXPECT_EQ(Campos("resposta"), QStringList{"Cancelar"});
  EXPECT_EQ(GeralPeloPython(Programas() + "/fenwisp.ini").value("DriverName"), DescricaoFonteTeste());
}

TEST_F(ProgramaFenwisp, SemDriverEscolhidoNaoEstaAoVivo) {
  const QString foto = Trabalho() + "/fenwisp.bmp";
  ASSERT_TRUE(GravarArquivo(foto, "foto antiga"));
  // No EscolherDriver call came before, so the program starts without an ini. The default OK to
  // "Driver ?" then brings the warning, which gives two boxes in the log.
  ASSERT_EQ(Rodar({Trabalho()}), 0);
  EXPECT_FALSE(QFile::exists(foto));
  EXPECT_EQ(Campos("texto"), (QStringList{"Driver ?", QStringLiteral("Não está ao vivo !")}));
  EXPECT_EQ(Campos("título"), (QStringList{"Fenwisp 2.1.28", "Aviso"}));
  // The settings are written however the program ends.
  EXPECT_EQ(GeralPeloPython(Programas() + "/fenwisp.ini").value("DriverName"), "");
}

}  // namespace
