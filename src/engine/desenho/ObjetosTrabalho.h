#pragma once
// The work objects the engine keeps for the whole run: the line list of the
// text being laid out and drawn, the pictures the windows show (design view,
// its copy for the clipboard, template preview) and the text line drawn as a
// picture. The text line's image memory is released after every component
// drawn; the objects themselves live as long as the program.

#include <QImage>
#include <QStringList>

#include <memory>

class MedidorTexto;

// Screen resolution of the work bitmaps' canvases, as Windows' default.
constexpr int PixelsPorPolegadaTela = 96;

extern QStringList LinhasTexto;

extern QImage BitmapDesenho;
extern QImage BitmapExportar;
extern QImage BitmapTexto;
extern QImage BitmapModelo;

// Releases the image memory of the scratch work bitmap (the text line); the
// pictures the windows show (design, export, template) and the picture cache
// are kept.
void ProcLiberarBitmapsTrabalho();

// The canvas of the text work bitmap as text layout measures on it (lines
// drawn as pictures); tests install a fake, null puts the real one back.
MedidorTexto& MedidorBitmapTexto();
void DefinirMedidorBitmapTexto(std::unique_ptr<MedidorTexto> medidor);
