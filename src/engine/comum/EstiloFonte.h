#pragma once
// The four style switches of a component's font.

class QFont;

struct EstiloFonte {
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  bool riscado = false;
  void AplicarEm(QFont& fonte) const;
  bool operator==(const EstiloFonte&) const = default;
};
