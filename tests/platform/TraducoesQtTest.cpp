// Qt's own texts in Portuguese: the kind column of the choosers' file list
// (Qt's file-system model, the one the non-native chooser shows) names a
// folder and a file of an unknown kind in Portuguese.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "platform_ui/TraducoesQt.h"

TEST(TraducoesQt, TiposDaListaDeArquivosEmPortugues) {
  ASSERT_TRUE(ProcInstalarTraducoesQt()) << "Qt's Portuguese catalogue is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Fotos")));
  QFile semTipo(dir.filePath(QStringLiteral("leia-me")));
  ASSERT_TRUE(semTipo.open(QIODevice::WriteOnly));
  semTipo.write("\x01\x02\x03", 3);
  semTipo.close();
  QFileSystemModel modelo;
  const QModelIndex raiz = modelo.setRootPath(dir.path());
  // The model lists the folder on a thread of its own.
  QElapsedTimer relogio;
  relogio.start();
  while (modelo.rowCount(raiz) < 2 && relogio.elapsed() < 5000) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  ASSERT_EQ(modelo.rowCount(raiz), 2);
  const auto tipo = [&](const QString& nome) { return modelo.data(modelo.index(dir.filePath(nome), 2)).toString(); };
  EXPECT_EQ(tipo(QStringLiteral("Fotos")), QStringLiteral("Pasta"));
  EXPECT_FALSE(tipo(QStringLiteral("leia-me")).contains(QStringLiteral("File"))) << tipo("leia-me").toStdString();
}
