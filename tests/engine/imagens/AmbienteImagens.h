#pragma once
// A throw-away installation for picture tests: a program folder holding the
// shipped placeholder pictures, its examples folder, a project folder, and
// the project, cache, notices and command line back as they were after each
// test.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "engine/imagens/Bitmap.h"
#include "platform/Mensagens.h"

class AmbienteImagens {
 public:
  AmbienteImagens();
  ~AmbienteImagens();
  AmbienteImagens(const AmbienteImagens&) = delete;
  AmbienteImagens& operator=(const AmbienteImagens&) = delete;

  QString Programa() const { return raiz_.filePath(QStringLiteral("Programas")); }
  QString Exemplos() const { return raiz_.filePath(QStringLiteral("Exemplos")); }
  QString PastaProjeto() const { return raiz_.filePath(QStringLiteral("projeto")); }
  QString Caminho(const QString& relativo) const { return raiz_.filePath(relativo); }

  // Makes the folders and writes a small picture file (".jpg" through our
  // JPEG writer, anything else through Qt by its extension); returns its path.
  QString Gravar(const QString& relativo, const QImage& imagem) const;
  // Writes bytes as they are.
  QString GravarBytes(const QString& relativo, const QByteArray& dados) const;
  // A project that reads a text data file, so the data-images folder counts.
  void ConectarDados(const QString& pastaImagensDados) const;
  // Sets a file's modification time to now + segundos.
  static void Envelhecer(const QString& caminho, int segundos);

 private:
  QTemporaryDir raiz_;
  QString pastaAtual_;
};

// A small picture of distinct pixels (no two alike), so a turned or mirrored
// copy shows any pixel out of place.
QImage ImagemPadrao(int largura, int altura);

// Runs ImageMagick's convert with the arguments; false (and a message on
// standard error) when it fails.
bool Convert(const QStringList& argumentos);

// The texts of the boxes a scripted message service showed, in order.
QStringList TextosCaixas(const ServicoMensagensRoteiro& roteiro);

// Pixels equal, ignoring the alpha byte of opaque formats.
bool MesmosPixels(const QImage& a, const QImage& b);
