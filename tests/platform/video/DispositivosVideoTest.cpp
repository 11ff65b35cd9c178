// The device list and the V4L2 slots over a folder of device nodes: a folder
// of plain files and a link to a character device that is no camera stand in
// for /dev, which has no cameras on a build machine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include "platform/video/CatalogoVideo.h"
#include "platform/video/DispositivosVideo.h"
#include "support/TestSupport.h"

namespace {

class PastaDispositivos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* nome : {"video0", "video6", "video12", "videoX", "video", "vbi0", "video-extra"})
      ASSERT_TRUE(GravarArquivo(dir_.filePath(nome), QByteArray()));
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("video3")));
    ASSERT_TRUE(QFile::link("/dev/null", dir_.filePath("video2")));
  }
  QString Pasta() const { return dir_.path(); }
  QTemporaryDir dir_;
};

TEST_F(PastaDispositivos, ListaOsNosVideoNPorNumero) {
  const QList<DispositivoVideo> lista = ListarDispositivosVideo(Pasta());
  QList<int> numeros;
  QStringList descricoes;
  for (const DispositivoVideo& d : lista) {
    numeros << d.numero;
    descricoes << d.descricao;
    EXPECT_EQ(d.caminho, QDir(Pasta()).filePath(d.descricao));
  }
  // By number, not by name ("video12" after "video6"); folders and other
  // names are no devices. Nodes that V4L2 does not describe keep their names.
  EXPECT_EQ(numeros, (QList<int>{0, 2, 6, 12}));
  EXPECT_EQ(descricoes, (QStringList{"video0", "video2", "video6", "video12"}));
  EXPECT_TRUE(ListarDispositivosVideo(QDir(Pasta()).filePath("nada")).isEmpty());
}

TEST_F(PastaDispositivos, SlotNEhONoVideoN) {
  const auto catalogo = CriarCatalogoV4l2(Pasta());
  struct Caso {
    int slot;
    const char* descricao;  // null: no driver in the slot
  } casos[] = {{0, "video0"}, {1, nullptr}, {2, "video2"}, {3, nullptr}, {6, "video6"},
               {9, nullptr},  {-1, nullptr}, {10, nullptr}, {12, nullptr}};
  for (const Caso& c : casos) {
    const auto driver = catalogo->Driver(c.slot);
    if (c.descricao) {
      ASSERT_TRUE(driver.has_value()) << c.slot;
      EXPECT_EQ(driver->descricao, QString::fromLatin1(c.descricao));
    } else {
      EXPECT_FALSE(driver.has_value()) << c.slot;
    }
  }
}

TEST_F(PastaDispositivos, AbrirUmNoQueNaoEhCameraDizPorque) {
  const auto catalogo = CriarCatalogoV4l2(Pasta());
  for (int slot : {0, 2}) {
    FalhaVideo falha;
    EXPECT_EQ(catalogo->Abrir(slot, &falha), nullptr) << slot;
    // The kernel refuses the V4L2 question on a file and on /dev/null.
    EXPECT_EQ(falha.codigo, ENOTTY) << slot;
    EXPECT_TRUE(falha.texto.startsWith("VIDIOC_QUERYCAP")) << falha.texto.toStdString();
  }
  FalhaVideo falha;
  EXPECT_EQ(catalogo->Abrir(1, &falha), nullptr);
  EXPECT_FALSE(falha.texto.isEmpty());
}

}  // namespace
