#pragma once
// A real X server with a window manager for the suite (Xvfb and openbox,
// started once), and what a person does at it: keys and mouse through the
// XTest extension (xdotool), pictures of the screen (read from the server
// over the suite's own connection) and reading a text on a picture
// (tesseract).

#include <QHash>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

#include "support/TestSupport.h"
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct xcb_connection_t;

class ServidorX {
 public:
  // The server of the suite, started at the first call; empty (with the
  // reason in Motivo()) when the machine has no X server or window manager.
  static ServidorX* Iniciar();
  static void Encerrar();
  static QString Motivo();

  QString Display() const { return display_; }
  QSize Tela() const { return {1920, 1080}; }

  // xdotool with these arguments; its standard output.
  QString Xdotool(const QStringList& argumentos, int ms = 15000) const;
  // The first window whose title matches the expression, waited for; 0 when
  // none came.
  qulonglong EsperarJanela(const QString& titulo, int ms = 30000) const;
  bool JanelaExiste(const QString& titulo) const;
  // The window's inside (without the frame of the window manager), in
  // screen pixels.
  QRect Geometria(qulonglong janela) const;
  void Ativar(qulonglong janela) const;
  // The window given its size back from maximised (Alt+F5) and then this
  // size, both asked again until it has it: a program that maximises its
  // window as it shows may do so after the first ask. False when the window
  // never took the width (the height may be bounded by the screen).
  bool Redimensionar(qulonglong janela, QSize tamanho, int ms = 15000) const;
  // Keys pressed one after the other ("ctrl+Right ctrl+s").
  void Teclas(const QString& teclas) const;
  void Clicar(QPoint ponto) const;
  void Arrastar(QPoint de, QPoint para) const;
  // The whole screen, as the server holds it, or the rectangle of it (as
  // Captura().copy(r) would cut it).
  QImage Captura(const QRect& r = QRect()) const;
  // The rectangle of the screen once it has drawn itself: two pictures in a
  // row alike (the last one taken when ms pass first).
  QImage CapturaEstavel(const QRect& r, int ms = 10000) const;
  // The text tesseract reads on a picture, enlarged first.
  QString LerTexto(const QImage& imagem) const;
  // The words read on a picture, each with where it lies on the picture.
  struct Palavra {
    QString texto;
    QRect lugar;
  };
  QList<Palavra> LerPalavras(const QImage& imagem) const;

 private:
  ServidorX() = default;
  bool Comecar();
  QByteArray LerArquivoLog() const;
  // The screen over the suite's connection; null where it cannot be read
  // that way.
  QImage CapturaDireta(const QRect& r) const;
  QString Tesseract(const QImage& imagem, const QStringList& opcoes) const;
  QProcess* Processo(const QString& programa, const QStringList& argumentos) const;

  QTemporaryDir dir_;
  std::unique_ptr<QProcess> xvfb_, gerenciador_;
  QString display_;
  // The suite's own connection to the server, for the pictures of the
  // screen.
  xcb_connection_t* conexao_ = nullptr;
  // What tesseract read, by the picture and the options.
  mutable QHash<QByteArray, QString> lidos_;
};

// Waits (with the event loop of no one: a plain poll) until the condition
// holds or the time runs out.
