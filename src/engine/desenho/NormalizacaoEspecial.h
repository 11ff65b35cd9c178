#pragma once
// The normalisation rules of barcodes, of the magnetic stripe and of colour
// expressions, which read more of the project than the others.

struct TPropriedadesComponente;

// Bar height and bearer bars within range; the EAN standards allow only
// "Não" or "Base Centralizada" for the readable line and a check digit of
// their own kind at most; "Dimep 25" always appends its modulus 11 digit.
void ProcNormalizarCodigoBarras(int lado, TPropriedadesComponente& c);
// The stripe sits where ISO/IEC 7811 puts it, locked, filled by coercivity.
void ProcNormalizarTarja(int lado, TPropriedadesComponente& c);
// Colour expressions naming a custom colour or a component set the colour.
void ProcNormalizarCoresPintar(int lado, TPropriedadesComponente& c);

// Where the stripe lies on a card of width x height mm, by TarMagExb.
struct PosicaoTarja {
  double X = 0;
  double Y = 0;
  double Largura = 0;
  double Altura = 0;
  bool operator==(const PosicaoTarja&) const = default;
};
PosicaoTarja FuncPosicaoTarja(int exibicao, double largura, double altura);
