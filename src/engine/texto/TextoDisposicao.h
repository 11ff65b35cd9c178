#pragma once
// Laying out a text component: lines, abbreviated names and wrapped words
// that fit a reference component's box, the block's size in millimetres and
// the font size (or the height of lines drawn as pictures) that fits another
// component's box. Lines are split at "»" and "^"; the lines laid out last
// are in LinhasTexto (ObjetosTrabalho.h), which the painter draws.

#include <QString>

class MedidorTexto;
struct TPropriedadesComponente;

struct TextoDisposto {
  QString Texto;           // the lines as laid out, joined with CR LF
  double LarguraMm = 0;    // the block, swapped for texts turned 90 or 270 degrees
  double AlturaMm = 0;
};

// Sets the font at the given size (on the text work bitmap for lines drawn
// as pictures, else on the canvas), abbreviates and wraps unless told not
// to, splits the lines and measures the block. Writes the component's line
// height and line spacing in pixels.
TextoDisposto FuncDisporTexto(int lado, int k, MedidorTexto& tela, bool pularAjustes, const QString& texto,
                              int tamanhoFonte, double simAlt, double escalaY, double escalaX);

// Shortens middle words of four letters or more to their initial and "."
// from the end of the text towards its start until the text is narrower than
// caixa pixels; the first and last words stay. A final "^" is dropped first.
QString FuncAbreviarNomes(int lado, int k, MedidorTexto& tela, const QString& texto, int caixa, double simAlt,
                          double escalaX);
// Breaks lines ("^") at spaces so that each is narrower than caixa pixels; a
// word longer than the box overflows and the break comes after it.
QString FuncQuebrarLinhas(int lado, int k, MedidorTexto& tela, const QString& texto, int caixa, double simAlt,
                          double escalaX);

struct AjusteFonte {
  int Tamanho = 0;     // points
  double SimAlt = 0;   // mm, lines drawn as pictures
};
// The largest size from Fonte.TamanhoInformado down to 1 at which the laid
// out text fits largura x altura pixels (1 when none does); for lines drawn
// as pictures the font size stays and the greatest line height from 0.2 mm
// up in steps of 0.1 mm that fits (0.1 when 0.2 does not), never above the
// box's larger side, so that a text that always fits still ends.
AjusteFonte FuncCalcularTamanhoFonte(MedidorTexto& tela, int lado, int k, int largura, int altura,
                                     const QString& texto, double escalaX, double escalaY);

// The text preparation of the content step: the computed font size, fitted
// to Fonte.TamanhoComponente's box when it names a component, the laid-out
// text, the block size as Largura.Valor and Altura.Valor and, for plain
// text, the line height in mm as Fonte.SimAlt. The text is ConteudoExibido.
void ProcPrepararTexto(int lado, int k, MedidorTexto& tela, double escalaX, double escalaY);
