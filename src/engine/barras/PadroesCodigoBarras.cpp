/*
 * Holds the constant table that says how the barcode layer treats each standard, with the code as
 * the row index. The other functions reach single rows through FuncPadraoCodigoBarras, which does
 * the range check. Row order is part of the contract: the names are listed in it, and the set
 * markers of the segment code refer to rows 2, 3 and 4 by number.
 */
#include "engine/barras/PadroesCodigoBarras.h"

#include <array>

namespace {

using N = NormalizacaoPadrao;
using L = LeituraPadrao;
using C = ConjuntoCode128;
// An empty set marks a row outside the Code 128 family; the segment code tests this to decide
// whether markers and line breaks split the text.
constexpr std::optional<C> Nenhum = std::nullopt;

// Codes 0..18. "EAN-14 (DUN-14)" is Interleaved 2 of 5 of 14 digits; "Dimep
// 25" sets the Code 39 type without drawing it.
const std::array<PadraoCodigoBarras, QtdPadroesCodigoBarras> Tabela{{
    {"2 de 5 Intercalado (Code25i, ITF)", bcCode_2_5_interleaved, true, N::Digitos, -1, Nenhum, false, false, false, L::Simples},
    {"3 de 9 (Code39)", bcCode39, true, N::Maiusculas, 0, Nenhum, false, false, false, L::Simples},
    {"Code128-A", bcCode128A, false, N::Maiusculas, 0, C::A, false, false, false, L::Simples},
    {"Code128-B", bcCode128B, false, N::Manter, 0, C::B, false, false, false, L::Simples},
    {"Code128-C", bcCode128C, false, N::Digitos, -1, C::C, false, false, false, L::Simples},
    {"EAN-8", bcCodeEAN8, false, N::Digitos, 8, Nenhum, false, false, false, L::Ean8},
    {"EAN-13", bcCodeEAN13, false, N::Digitos, 13, Nenhum, false, false, false, L::Ean13},
    {"EAN-14 (DUN-14)", bcCode_2_5_interleaved, true, N::Digitos, 14, Nenhum, false, false, false, L::Ean14},
    {"2 de 5 Industrial (Não Intercalado)", bcCode_2_5_industrial, true, N::Digitos, 0, Nenhum, false, false, false, L::Simples},
    {"PostNet", bcCodePostNet, false, N::Digitos, 0, Nenhum, false, false, false, L::Simples},
    {"UPC Suplementar 2 Dígitos", bcCodeUPC_Supp2, false, N::Digitos, 2, Nenhum, false, false, false, L::Simples},
    {"UPC Suplementar 5 Dígitos", bcCodeUPC_Supp5, false, N::Digitos, 5, Nenhum, false, false, false, L::Simples},
    {"Codabar", bcCodeCodabar, true, N::Codabar, 0, Nenhum, false, false, false, L::Simples},
    {"Dimep 25", bcCode39, true, N::Digitos, 0, Nenhum, false, false, true, L::Simples},
    {"Code128-C Ímpar (Shift-B)", bcCode128C, false, N::Digitos, -1, C::C, false, true, false, L::Simples},
    {"EAN128-A", bcCodeEAN128A, false, N::Maiusculas, 0, C::A, true, false, false, L::Simples},
    {"EAN128-B", bcCodeEAN128B, false, N::Manter, 0, C::B, true, false, false, L::Simples},
    {"EAN128-C", bcCodeEAN128C, false, N::Digitos, -1, C::C, true, false, false, L::Simples},
    {"EAN128-C Ímpar (Shift-B)", bcCodeEAN128C, false, N::Digitos, -1, C::C, true, true, false, L::Simples},
}};

}  // namespace

// The pointer leads into the static table, so it stays valid and must not be freed. Callers have
// to test for nullptr before reading a field.
const PadraoCodigoBarras* FuncPadraoCodigoBarras(int codigo) {
  return codigo >= 0 && codigo < QtdPadroesCodigoBarras ? &Tabela[std::size_t(codigo)] : nullptr;
}

// The names are UTF-8 literals with accents, hence fromUtf8. An item's position in the list is its
// code, so sorting the list would break that link.
void ProcListarPadroesCodigoBarras(QStringList& lista) {
  lista.clear();
  for (const PadraoCodigoBarras& p : Tabela) lista << QString::fromUtf8(p.nome);
}

// An unknown code answers false instead of failing.
bool FuncCodigoBarrasAceitaProporcao(int codigo) {
  const PadraoCodigoBarras* p = FuncPadraoCodigoBarras(codigo);
  return p && p->aceitaProporcao;
}

// Code 1 with choice 1 gives 3; code 5 gives 2 whatever the choice, and so does an unknown code.
double FuncRazaoCodigoBarras(int codigo, int proporBarras) {
  return FuncCodigoBarrasAceitaProporcao(codigo) ? proporBarras + 2 : 2;
}
