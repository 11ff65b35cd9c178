#pragma once
// The output between QPdfWriter and its file that puts a JPEG file's own
// bytes in the PDF. Qt's PDF engine takes pixels only, and writes every
// photo as a JPEG made again from them; so the PDF job draws, in the
// photo's place, its marker (platform/JpegOriginal.h: an image of one pixel,
// drawn losslessly, so the engine writes it as it is) between Abrir and
// Fechar of a drawing here. The engine writes a new image's object as it
// draws it: the marker's object that comes through is replaced by an image
// object of the same number holding the JPEG file (its size, grey or RGB,
// /DCTDecode, the file's bytes), and the page's drawing, which scales the
// image to its rectangle whatever its pixels, shows the photo. A marker the
// job wrote before is one object for all its drawings, as the photo's
// pixels would have been.
//
// The file grows by what each photo has beyond its marker, so every later
// object lies further on than the engine counted: the shift of each
// replacement is kept, and the end of the file (IniciarFim, TerminarFim
// around the engine's end) has its cross-reference table's offsets and its
// startxref moved by them. What the engine wrote of the marker's length
// stays in the file as an object of no use (the new image holds its length
// itself), so every other object keeps its size.
//
// Anything the writing does not find as it must be (no marker's object
// where one was due, one not the marker's pixel, an end with no table) is a
// failure, Erro(), and the job fails with it instead of printing a marker
// where a photo should be.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <vector>

#include "platform/JpegOriginal.h"

class TSaidaPdfJpeg : public QIODevice {
 public:
  // Writes into destino (open), which outlives this device.
  explicit TSaidaPdfJpeg(QIODevice& destino);

  // Around the drawing of the marker of jpeg; escrito: this job wrote it
  // before. Fechar tells whether the marker's object came through now.
  void Abrir(const TJpegOriginal& jpeg, bool escrito);
  bool Fechar();

  // Around the engine's end, which writes the cross-reference table.
  void IniciarFim();
  void TerminarFim();

  bool Falhou() const { return !erro_.isEmpty(); }
  QString Erro() const { return erro_; }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* dados, qint64 tamanho) override;

 private:
  enum class Modo { Direto, Desenho, Fim };
  bool Passar(const QByteArray& dados);
  bool Falha(const QString& erro);
  qint64 Deslocado(qint64 posicao) const;
  bool TrocarMarcador();
  // Passes on the complete lines of the end (with tudo, what is left as
  // well), each offset of the table moved; false on a failure.
  bool LinhasDoFim(bool tudo);

  QIODevice& destino_;
  Modo modo_ = Modo::Direto;
  // What the engine wrote so far, as it counted it.
  qint64 escritos_ = 0;
  QByteArray retidos_;  // written while drawing a marker or ending
  qint64 inicioRetidos_ = 0;
  TJpegOriginal jpeg_;
  bool escrito_ = false;
  // From each position on (in the engine's count) the file lies this much
  // further: one pair for each replacement, in order.
  struct Desvio {
    qint64 posicao;
    qint64 desvio;
  };
  std::vector<Desvio> desvios_;
  // Where the reading of the end is: the engine's last objects, a section
  // line of the table, its entries, the trailer, startxref's number, after.
  enum class Fim { Objetos, Secao, Entradas, Trailer, Posicao, Final };
  Fim fim_ = Fim::Objetos;
  qint64 tabela_ = -1;  // where "xref" began, in the engine's count
  qint64 restantes_ = 0;
  QByteArray saidaFim_;  // what of the end is ready for the file
  QString erro_;
};
