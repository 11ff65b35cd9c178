#pragma once
// Moving and sizing the marked components of the current side by dragging
// them on the design view or nudging them with the arrow keys. The drag is
// kept in pixels of the design bitmap from the mouse-down until the release,
// when the marked components get their new millimetres; the base component
// (number 1) never moves. Marked components are given as numbers of the side.

#include <QRect>
#include <QVector>

#include <array>
#include <functional>

class MedidorTexto;

// Grips of the current component, as the hit-test names them.
enum AlcaArraste : int {
  AlcaNenhuma = 0,
  AlcaDentro = 1,  // the whole component moves
  AlcaSuperiorEsquerda = 2,
  AlcaSuperiorDireita = 3,
  AlcaInferiorEsquerda = 4,
  AlcaInferiorDireita = 5,
  AlcaSuperior = 6,
  AlcaInferior = 7,
  AlcaEsquerda = 8,
  AlcaDireita = 9,
};
constexpr int TamanhoAlca = 7;  // pixels

struct TAlca {
  bool Travada = false;
  QRect Quadro;  // TamanhoAlca x TamanhoAlca pixels
};

struct TEstadoArraste {
  int Tipo = AlcaNenhuma;
  int X0 = 0, Y0 = 0;  // where the mouse went down
  // The current component's first copy and the block of all copies, pixels.
  int Left = 0, Top = 0, Width = 0, Height = 0, LarguraTotal = 0, AlturaTotal = 0;
  int DeltaX = 0, DeltaY = 0, DeltaLargura = 0, DeltaAltura = 0;
  double NovoX = 0, NovoY = 0, NovaLargura = 0, NovaAltura = 0;  // mm
  std::array<TAlca, 8> Alcas;  // grips 2..9
  bool Ativo() const { return Tipo != AlcaNenhuma || DeltaX || DeltaY || DeltaLargura || DeltaAltura; }
};
extern TEstadoArraste EstadoArraste;

// The design view's selection is alive: in edit mode, the current side has
// components, some are marked or a drag is under way, and the apply gate
// lets changes through (FuncAplicarNao asked without the password). The
// refresh clears a selection that is no longer alive (ProcLimparSelecao).
bool FuncSelecaoAtiva();
// How many components of the current side are marked; the designer, whose
// component list holds the marks, installs it (the previous one is given
// back). Without it none are.
std::function<int()> DefinirQtdComponentesMarcados(std::function<int()> quantidade);

// Which coordinates are locked for every marked component (the base left
// out); with no such component marked everything is locked.
struct TTravasMarcados {
  bool X = false, Y = false, Largura = false, Altura = false;
  bool Posicao() const { return X && Y; }
  bool Tamanho() const { return Largura && Altura; }
};
TTravasMarcados FuncTravasMarcados(int lado, const QVector<int>& marcados);

// Outside edit mode, or with every component of the project locked.
bool FuncTravado();
// FuncTravado, or the base component is the current one.
bool FuncComponenteAtualTravado(int lado);

// The eight grip squares around a rectangle, for grips 2..9 in order.
std::array<QRect, 8> FuncQuadrosAlcas(const QRect& r);
// Places the grips around the current component (moved by the deltas) with
// their locks.
void ProcPosicionarAlcas(TEstadoArraste& e, const TTravasMarcados& travas);
// The current component's rectangles read from the last drawing.
void ProcLerRetanguloAtual(TEstadoArraste& e, int atual);
// 0 with no component on the side, a grip 2..9 whose square holds the point,
// 1 inside the current component's block, else 0 (bounds included).
int FuncAlcaSobPonto(const TEstadoArraste& e, int x, int y, bool temComponentes);
// The component whose block holds the point, from the last drawn down: the
// first hit, or with abaixo the second (the first when only one); the
// current component is skipped while a drag has moved it. 0 for none.
int FuncComponenteSobPonto(int lado, int x, int y, bool abaixo, int atual, bool arrastado);

// Sets the deltas for the pointer at x, y (unless the current component is
// locked) as each grip moves its edges, leaving a locked coordinate alone,
// then the current component's new millimetres at the scale (pixels per mm).
void ProcArrastarPara(TEstadoArraste& e, int lado, int x, int y, const TTravasMarcados& travas, double escala);

struct TNovosValores {
  double X = 0, Y = 0, Largura = 0, Altura = 0;
};
// A component's values after the deltas: its computed position and size
// (relative to its origins) plus the deltas at the scale.
TNovosValores FuncNovosValores(int lado, int n, const TEstadoArraste& e, double escala);
// The release: in edit mode with some delta, writes the new values into
// every marked component from the second on (only the values whose rule is
// "Informado"); when the size changed and a measurer of the view is given,
// the marked texts get their fonts fitted again (ReajusteFonteArraste.h).
// Returns whether the drag changed the project; the apply gate may refuse
// it. The drag state is cleared either way.
bool ProcSoltarArraste(TEstadoArraste& e, int lado, const QVector<int>& marcados, double escala,
                       MedidorTexto* medidor = nullptr);

// Step of an arrow key in mm: 0.1, 1 with Ctrl, five times that with Alt.
double FuncPassoSeta(bool ctrl, bool alt);
enum class ResultadoSeta { Nada, Bipe, Alterado };
// An arrow key in edit mode: horizontal moves X (with tamanho the width),
// vertical Y (the height), by sinal x passo mm, in every marked component from
// the second on. Beeps when everything is locked or that coordinate is locked
// for every marked component.
ResultadoSeta ProcMoverSeta(int lado, const QVector<int>& marcados, bool horizontal, bool tamanho, int sinal,
                            double passo);
