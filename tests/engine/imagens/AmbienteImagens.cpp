/*
 * Builds and tears down the global state that picture tests run in, and supplies their sample
 * files and comparisons. The constructor fills a temporary folder, points the program and project
 * paths into it, empties the picture cache and moves the current folder there; the destructor
 * undoes this through the same globals. Because that state is shared by the whole process, two of
 * these objects must not be alive at once. The writing helpers resolve names against the temporary
 * root, so the files go away with the object.
 */
#include "AmbienteImagens.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>

#include <cstdio>

#include "engine/ambiente/Shell.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Pastas.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/CargaImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

AmbienteImagens::AmbienteImagens() {
  EXPECT_TRUE(raiz_.isValid());
  QDir raiz(raiz_.path());
  for (const char* pasta : {"Programas", "Exemplos", "projeto"}) raiz.mkpath(QString::fromUtf8(pasta));
  const QDir dados(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Programas"));
  // The placeholders are copied, so a test can delete one without touching the source data.
  for (const QString& nome : dados.entryList({QStringLiteral("VQ_*.BMP")}, QDir::Files))
    EXPECT_TRUE(QFile::copy(dados.filePath(nome), raiz.filePath(QStringLiteral("Programas/") + nome)))
        << nome.toStdString();
  DefinirPastaPrograma(Programa());
  // The reset comes before the project fields are filled in, so that the values set below are the
  // ones the test sees.
  ProcZerarProjeto();
  Projeto.Lados[1].ComponenteFinal = 1;
  InformacoesSistema.EditArqProjeto = PastaProjeto() + QStringLiteral("/teste.vqp");
  InformacoesSistema.EditDirProjeto = PastaProjeto();
  ProcEsvaziarCacheImagens();
  SituacaoImagens = TSituacaoImagens{};
  // Relative names are looked up from the project folder, as after an opening.
  pastaAtual_ = QDir::currentPath();
  QDir::setCurrent(PastaProjeto());
}

// The current folder is moved back here, in the body, because the temporary folder is deleted only
// afterwards, when the members are destroyed.
AmbienteImagens::~AmbienteImagens() {
  QDir::setCurrent(pastaAtual_);
  DefinirPastaPrograma(QString());
  ProcZerarProjeto();
  InformacoesSistema = TInformacoesSistema{};
  ProcEsvaziarCacheImagens();
  SituacaoImagens = TSituacaoImagens{};
  RestaurarArgumentosLinhaComando();
}

// A failed save through Qt marks the test as failed but still returns the path. The format name
// comes from the extension, so "fotos/bom.bmp" is saved as "BMP".
QString AmbienteImagens::Gravar(const QString& relativo, const QImage& imagem) const {
  const QString caminho = raiz_.filePath(relativo);
  QDir().mkpath(QFileInfo(caminho).path());
  if (relativo.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) ProcSalvarJpeg(imagem, caminho, 95);
  else EXPECT_TRUE(imagem.save(caminho, QFileInfo(caminho).suffix().toUpper().toLatin1().constData()));
  return caminho;
}

// Lets a test put cut or foreign content under a picture extension, which the encoders in Gravar
// could not produce.
QString AmbienteImagens::GravarBytes(const QString& relativo, const QByteArray& dados) const {
  const QString caminho = raiz_.filePath(relativo);
  QDir().mkpath(QFileInfo(caminho).path());
  EXPECT_TRUE(GravarArquivo(caminho, dados));
  return caminho;
}

void AmbienteImagens::ConectarDados(const QString& pastaImagensDados) const {
  Projeto.EstiloProjetoDados = 1;
  Projeto.Conexao.Conectar = true;
  Projeto.Conexao.ImagensDadosPasta = pastaImagensDados;
}

// A positive number dates the file in the future. Opening for reading and writing keeps the
// content. A failed assertion leaves only this function, and the calling test goes on.
void AmbienteImagens::Envelhecer(const QString& caminho, int segundos) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
}

// 7 and 11 are odd, so red differs between any two columns and green between any two rows up to
// 256 by 256. At width 40, pixel (1, 2) is red 7, green 22, blue 81.
QImage ImagemPadrao(int largura, int altura) {
  QImage imagem(largura, altura, QImage::Format_RGB32);
  for (int y = 0; y < altura; ++y)
    for (int x = 0; x < largura; ++x) imagem.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y * largura) % 256));
  return imagem;
}

bool Convert(const QStringList& argumentos) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/convert"), argumentos);
  // Waits at most 30 seconds. The exit code is read only after a normal exit, since it means
  // nothing after a crash.
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    std::fprintf(stderr, "convert %s: %s %s\n", qPrintable(argumentos.join(u' ')), qPrintable(p.errorString()),
                 p.readAllStandardError().constData());
    return false;
  }
  return true;
}

bool MesmosPixels(const QImage& a, const QImage& b) {
  // Equal sizes keep the loop inside both pictures. Two null pictures have the same size and count
  // as equal, so a test that needs a loaded picture must check that separately.
  if (a.size() != b.size()) return false;
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i)
      if ((x.pixel(i, j) & 0xFFFFFF) != (y.pixel(i, j) & 0xFFFFFF)) return false;
  return true;
}

QStringList TextosCaixas(const ServicoMensagensRoteiro& roteiro) {
  QStringList textos;
  for (const CaixaMensagem& c : roteiro.caixas) textos << c.texto;
  return textos;
}
