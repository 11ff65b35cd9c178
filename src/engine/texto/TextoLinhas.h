#pragma once
// Measuring the lines of a text component: the font a text is laid out in,
// a line's width with letter spacing and inline font macros, a line's
// height, and the walk over a line's inline marks that measuring and drawing
// share. A line drawn as a picture ("Fonte.SimMet") is measured on the text
// work bitmap and scaled to Fonte.SimAlt millimetres high.

#include <QString>

#include <functional>

#include "engine/desenho/MedidorTexto.h"

struct TPropriedadesComponente;

// The component's font at a size: face, colour and the base style flags.
FonteTela FuncFonteComponente(const TPropriedadesComponente& c, int tamanho);
// That font in the style of inline macro m (1..3; 0 the base style); the
// colour changes only when drawing.
FonteTela FuncFonteMacro(const FonteTela& fonte, const TPropriedadesComponente& c, int macro, bool desenhando);

// Letter spacing or an enabled inline macro: the line goes character by character.
bool FuncTextoMarcado(const TPropriedadesComponente& c);

// Walks the line from its first character with `macro` the macro in force:
// a start marker of an enabled macro (tried 1, 2, 3) or the end marker of the
// macro in force changes it (estilo is told the new macro, 0 the base style)
// and is skipped; every other character goes to caractere, with whether it
// is the line's last.
void ProcPercorrerMarcas(const TPropriedadesComponente& c, int& macro, const QString& linha,
                         const std::function<void(int macro)>& estilo,
                         const std::function<void(QChar caractere, bool ultimo)>& caractere);

// Width in pixels; an empty line is 0. The macro in force starts at 0 on the
// first line, else at the component's MacroAtual, which measuring leaves as
// it was (and the measurer's font too).
int FuncLarguraLinha(int lado, int k, MedidorTexto& medidor, bool primeiraLinha, const QString& linha, double simAlt,
                     double escalaX);
// Height in pixels: round(SimAlt x escalaY) for a line drawn as a picture,
// else the canvas's text height.
int FuncAlturaLinha(int lado, int k, MedidorTexto& medidor, const QString& linha, double simAlt, double escalaY);
