#pragma once
// A component's size, position and pixel rectangles. Sizes and positions are
// millimetres written into the component (Largura/Altura.Calculado, the
// alignments' Calculado) and into its layout entry; pixel rectangles are on
// the canvas being drawn, at its scale and origin.

class Tela;
struct TComponenteAlinhaX;
struct TComponenteDimensao;

// The value that puts a component ruled "Informado" at this position, or
// gives it this size: its "+ ou -" is added to the value of the position,
// and its size is the factor times the value plus its "+ ou -". Under any
// other rule the value only shows where the last drawing put it, so it is
// the position or size itself.
double FuncValorInformado(const TComponenteAlinhaX& a, double posicao);
double FuncValorInformado(const TComponenteDimensao& d, double tamanho);

// Resolves the width and height from the size rules. The natural size is
// the picture's or barcode bitmap's pixel size (only its proportion counts);
// imagemReal is false for a placeholder picture, whose proportional size
// falls back to the stored value. The card takes the label size instead.
void ProcResolverDimensoes(int lado, int k, int larguraNatural, int alturaNatural, bool imagemReal = true);

// The size in millimetres the component will have, as far as it is known
// before its content is: the last drawing's, else what its size rules give
// without the content (a size given, or a share of its reference's); a side
// that only the content's proportion can give is 0.
struct TTamanhoPrevisto {
  double Largura = 0;
  double Altura = 0;
};
TTamanhoPrevisto FuncTamanhoPrevisto(int lado, int k);

// Places the component by its alignments against its reference components'
// boxes of the last drawing, derives repetition counts from repetition
// references, and records X and Y in the layout entry.
void ProcPosicionarComponente(int lado, int k, double escalaX, double escalaY);

// What the side painter does between the content step and the copies:
// resolve the size, then normalise, lay out, normalise and lay out again
// (the second pass sees what the first wrote back).
void ProcDisporComponente(int lado, int k, double escalaX, double escalaY, int larguraNatural, int alturaNatural,
                          bool imagemReal = true);

struct RetanguloPixels {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const RetanguloPixels&) const = default;
};

// Repetition copy (x, y), from (1, 1). Outside the printer a component
// repeated along an axis is one pixel larger on it, so neighbouring copies
// share their border line on the screen.
RetanguloPixels FuncRetanguloPixels(int lado, int k, int x, int y, int origemX, int origemY, double escalaX,
                                    double escalaY, int modo);

// Records copy (x, y) in the layout entry: the first copy's rectangle, the
// least left and top, the last right and bottom, the covering box and the
// outline corners in pixels.
void ProcRegistrarLayout(int lado, int k, int x, int y, const RetanguloPixels& r, double escalaX, double escalaY);
// Clips the canvas to the component's limiting component's rounded
// rectangle; the card clears the clip region instead.
void ProcRecortarLimitador(Tela& tela, int lado, int k);
