#pragma once
// The work objects the engine keeps for the whole run: the line list of the
// text being laid out and drawn, and the nine work bitmaps. The scratch
// bitmaps' image memory is released after every component drawn; the objects
// themselves live as long as the program.

#include <QImage>
#include <QStringList>

#include <memory>

class MedidorTexto;

// Screen resolution of the work bitmaps' canvases, as Windows' default.
constexpr int PixelsPorPolegadaTela = 96;

extern QStringList LinhasTexto;

extern QImage BitmapCodigoBarras;
extern QImage BitmapImagem;
extern QImage BitmapReguas;
extern QImage BitmapDesenho;
extern QImage BitmapExportar;
extern QImage BitmapTexto;
extern QImage BitmapModelo;
extern QImage BitmapCaptura;
extern QImage BitmapRotacao;

// Releases the image memory of the scratch work bitmaps (barcode, picture,
// text, capture and turning); the pictures the windows show (design, rulers,
// export, template) and the picture cache are kept.
void ProcLiberarBitmapsTrabalho();

// The canvas of the text work bitmap as text layout measures on it (lines
// drawn as pictures); tests install a fake, null puts the real one back.
MedidorTexto& MedidorBitmapTexto();
void DefinirMedidorBitmapTexto(std::unique_ptr<MedidorTexto> medidor);
