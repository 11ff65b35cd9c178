#pragma once
// A component's size, position and pixel rectangles. Sizes and positions are
// millimetres written into the component (Largura/Altura.Calculado, the
// alignments' Calculado) and into its layout entry; pixel rectangles are on
// the canvas being drawn, at its scale and origin.

#include <functional>
#include <utility>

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

// Copies Primeira..Ultima along one axis, from 1; none when Primeira > Ultima.
struct TIntervaloCopias {
  int Primeira = 1;
  int Ultima = 0;
  bool Vazio() const { return Primeira > Ultima; }
  bool operator==(const TIntervaloCopias&) const = default;
};
// Of the copies 1..n along one axis, those that reach minimo..maximo - 1:
// copy i spans extensao(i) = {start, end}, end excluded. Copies of one
// component move one way by the same step and have one size, so those that
// reach form one run, found by halving rather than by visiting them all.
TIntervaloCopias FuncCopiasAlcancam(int n, const std::function<std::pair<int, int>(int)>& extensao, int minimo,
                                    int maximo);

// A rectangle of the canvas in pixels, right and bottom excluded.
struct TAreaPixels {
  int Esquerda = 0, Topo = 0, Direita = 0, Fundo = 0;
};
// The columns and rows of the component's copies whose rectangles reach the
// area. A copy wholly beyond the canvas cannot put a pixel on it, so the
// painter draws only these: what lands is what drawing every copy would
// give, and a repetition of millions of copies costs the few that show.
struct TCopiasVisiveis {
  TIntervaloCopias X, Y;
};
TCopiasVisiveis FuncCopiasVisiveis(int lado, int k, int origemX, int origemY, double escalaX, double escalaY, int modo,
                                   const TAreaPixels& area);
// Leaves the layout entry as drawing copies (1, 1) .. (x, y) in order would
// have left it, whether the copies in between were drawn or not: the first
// copy, the last of the row before and copy (x, y) decide it, since copies
// move one way along each axis.
void ProcRegistrarLayoutAte(int lado, int k, int x, int y, int origemX, int origemY, double escalaX, double escalaY,
                            int modo);
