#pragma once
// Code 128: the value table of the published standard and the encoder of
// the component's Code 128 and EAN-128 types. Every value is three bars and
// three spaces in eleven modules; a symbol is a start character, the data
// values, a check character and the stop pattern.

#include <string_view>
#include <vector>

#include "engine/barras/codificacao/SimboloBarras.h"

enum class ConjuntoCode128 { A, B, C };

constexpr int Code128ShiftAB = 98;   // the next character in the other of A and B
constexpr int Code128CodigoC = 99;   // switch to set C (in A and B)
constexpr int Code128CodigoB = 100;  // switch to set B (in A and C)
constexpr int Code128CodigoA = 101;  // switch to set A (in B and C)
constexpr int Code128Fnc1 = 102;
constexpr int Code128Retrocesso = 72;  // BS, a control character of set A

// The six module widths of a value 0..105.
std::string_view FuncModulosCode128(int valor);
int FuncInicioCode128(ConjuntoCode128 conjunto);  // 103, 104, 105
// The value that switches to a set from another one.
int FuncMudancaCode128(ConjuntoCode128 conjunto);
// The value of a character in set A (space to "_") or B (space to "~"), or
// -1. Control characters and DEL have no value: the value table holds none
// for them.
int FuncValorCode128(ConjuntoCode128 conjunto, QChar c);

// Values from the start character on, and the bars they make with their
// check character (start + sum of value x position, modulo 103) and the stop.
class SequenciaCode128 {
 public:
  explicit SequenciaCode128(ConjuntoCode128 inicio);
  void Acrescentar(int valor);
  const std::vector<int>& Valores() const { return valores_; }
  int Verificador() const;
  LinhasBarras Linhas() const;

 private:
  std::vector<int> valores_;
};

// Set C texts of odd length get a leading "0"; the EAN-128 types with the
// check-sum option get their modulo-10 digit first.
QString FuncNormalizarCode128(TBarcodeType tipo, QString& texto, const OpcoesBarcode& opcoes);
QString FuncCodificarCode128(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);
