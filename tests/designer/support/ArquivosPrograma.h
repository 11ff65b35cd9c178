#pragma once
// What the end-to-end tests of the real dravelt binary do to the files
// around it: a copy of the shipped badge example made, lines put into a
// section of a settings or project file, and the text of the PDF a run
// printed read back with pdftotext.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QString>

#include "support/TestSupport.h"

// The shipped badge example, as the source tree holds it.
inline const QString PastaExemploCracha = QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Exemplos/Crachá");

// A fresh copy of the shipped badge example in destino, in place of
// whatever was there.
inline void CopiarExemploCracha(const QString& destino) {
  QDir(destino).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(destino + "/Fotos")) << destino.toStdString();
  QDirIterator arquivos(PastaExemploCracha, QDir::Files, QDirIterator::Subdirectories);
  while (arquivos.hasNext()) {
    const QString origem = arquivos.next();
    ASSERT_TRUE(QFile::copy(origem, destino + "/" + QDir(PastaExemploCracha).relativeFilePath(origem)))
        << origem.toStdString();
  }
}

// Puts lines at the start of a section of a settings or project file (its
// bytes as the file holds them, Windows-1252 and CR LF).
inline void Acrescentar(const QString& arquivo, const QByteArray& secao, const QByteArray& linhas) {
  QByteArray dados = LerArquivo(arquivo);
  const QByteArray cabecalho = "[" + secao + "]\r\n";
  const qsizetype i = dados.indexOf(cabecalho);
  ASSERT_GE(i, 0) << arquivo.toStdString();
  dados.insert(i + cabecalho.size(), linhas);
  ASSERT_TRUE(GravarArquivo(arquivo, dados));
}

// The text of a PDF's pages, by pdftotext (with layout, the columns kept
// where the page has them); empty when it cannot read the file.
inline QString TextoPdf(const QString& pdf, bool layout = true) {
  QStringList argumentos{"-enc", "UTF-8"};
  if (layout) argumentos << "-layout";
  argumentos << pdf << "-";
  QProcess p;
  p.start("pdftotext", argumentos);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}
