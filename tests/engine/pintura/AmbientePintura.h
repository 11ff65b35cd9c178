#pragma once
// A throw-away installation for drawing tests: a program folder with the
// placeholder pictures, a data-images folder with one photo, and two
// projects built in memory: a badge (every kind of component, bound to a
// record) and a sheet of 3 x 4 labels for the page furniture. The project,
// the command line, the picture cache and the notices are put back after
// each test.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "support/TestSupport.h"

class QPrinter;

class AmbientePintura {
 public:
  AmbientePintura();
  ~AmbientePintura();
  AmbientePintura(const AmbientePintura&) = delete;
  AmbientePintura& operator=(const AmbientePintura&) = delete;

  QString Caminho(const QString& relativo) const { return raiz_.filePath(relativo); }
  QString Foto() const { return Caminho(QStringLiteral("fotos/ANA.jpg")); }

 private:
  QTemporaryDir raiz_;
};

// Components of the badge's front, by number.
enum ComponenteCracha {
  Cartao = 1, Faixa, Titulo, Foto, Nome, Matricula, Barras, Tarja, Grupo, Regiao, Rascunho, Visitante,
  QtdComponentesCracha = Visitante
};

// An 86.1 x 54.7 mm card, one per page, a text data source connected: a blue
// header band with the company's name centred in it, the photo of field FOTO,
// the name and number of the record, the number as Code 128, the magnetic
// stripe along the bottom, a group, a region, a "RASCUNHO" text hidden when
// printed and a "VISITANTE" text hidden unless the record is a visitor's.
void ProcMontarCracha();
// The record of Ana's badge (TIPO "FUNCIONARIO" or "VISITANTE").
void ProcRegistroAna(const QString& tipo = QStringLiteral("FUNCIONARIO"));
// An empty record: what the fields hold when no record is loaded.
void ProcSemRegistro();

// A sheet of 3 x 4 labels of 60 x 40 mm on A4 (gaps 6 x 8 mm, margins 12 x
// 18 mm), fixed data, a drawing and a text on each label, cut marks 0.3 mm
// black with outer marks, a page header on the front.
void ProcMontarFolha3x4();

// Draws the current project's side on a new white image through the side
// painter; the card's corner at (origemX, origemY).
QImage FuncDesenharLado(int lado, int modo, QSize tamanho, double escala, const QString& chave, int posicao = 1,
                        int origemX = 0, int origemY = 0, int clipEsq = 0, int clipSup = 0, bool numero = false,
                        bool contorno = false);

// Saves a picture under build/screenshots for a person to look at.
void ProcGuardarTela(const QImage& imagem, const QString& nome);

// How many pixels of the rectangle are near the colour (each channel within
// 60), and how many differ from white.
int FuncPixelsDaCor(const QImage& imagem, const QRect& area, QRgb cor);
int FuncPixelsNaoBrancos(const QImage& imagem, const QRect& area);

// The badge with Ana's record over its installation, and the built-in "PDF"
// printer writing its job to `pdf` in a folder of the test's own, for the
// tests that compare a printed page with the picture path.
class CrachaNoPdf {
 public:
  explicit CrachaNoPdf(const QString& arquivo);

  // The card's corner on the page, in printer dots, and the printer's dots a millimetre.
  static inline const QPoint Canto{300, 450};
  static double PontosPorMm();

  // A "PDF" job named `trabalho`, nullptr when the printer is missing.
  std::unique_ptr<QPrinter> Impressora(const QString& trabalho) const;

  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  QTemporaryDir pasta;
  const QString pdf;

 private:
  VariavelAmbiente saida_;
  VariavelAmbiente comPdf_{"DRAVELT_SEM_PDF", std::nullopt};
};
