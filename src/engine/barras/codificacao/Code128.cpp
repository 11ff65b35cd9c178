/*
 * Encodes text as Code 128 by collecting symbol values and then turning them into bar and space
 * widths. FuncNormalizarCode128 prepares the text, and FuncCodificarCode128 maps it to values in a
 * SequenciaCode128, which adds the check symbol and the stop pattern when its lines are asked for.
 * This encoder stays in one code set for the whole text. Both entry points refuse a type that is
 * not in Tipos.
 */
#include "engine/barras/codificacao/Code128.h"

#include <array>

#include "engine/barras/codificacao/MensagensBarcode.h"
#include "engine/barras/codificacao/Modulo10.h"

namespace {

// The row index is the symbol value, so the order is fixed; the last three rows, 103 to 105, are
// the start characters.
constexpr std::array<std::string_view, 106> Modulos{
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232"};
// Kept apart from Modulos because it has seven widths instead of six, ending the symbol on a bar.
constexpr std::string_view Parada = "2331112";

struct Tipo128 {
  TBarcodeType tipo;
  ConjuntoCode128 conjunto;
  bool ean;  // FNC1 right after the start character
};
constexpr std::array<Tipo128, 6> Tipos{{
    {bcCode128A, ConjuntoCode128::A, false},
    {bcCode128B, ConjuntoCode128::B, false},
    {bcCode128C, ConjuntoCode128::C, false},
    {bcCodeEAN128A, ConjuntoCode128::A, true},
    {bcCodeEAN128B, ConjuntoCode128::B, true},
    {bcCodeEAN128C, ConjuntoCode128::C, true},
}};

const Tipo128* Procurar(TBarcodeType tipo) {
  for (const Tipo128& t : Tipos)
    if (t.tipo == tipo) return &t;
  return nullptr;
}

}  // namespace

// at() throws for a value outside 0..105, such as the -1 that FuncValorCode128 returns for a
// refused character.
std::string_view FuncModulosCode128(int valor) { return Modulos.at(std::size_t(valor)); }

// Relies on the enumeration counting A, B and C from 0, giving 103, 104 and 105.
int FuncInicioCode128(ConjuntoCode128 conjunto) { return 103 + int(conjunto); }

int FuncMudancaCode128(ConjuntoCode128 conjunto) {
  return conjunto == ConjuntoCode128::A ? Code128CodigoA
         : conjunto == ConjuntoCode128::B ? Code128CodigoB
                                          : Code128CodigoC;
}

// In set B "A" is 65 - 32 = 33. Set A stops at "_", so lower case gives -1 there, and so do
// control characters in either set. Set C gives -1 for everything, since it encodes digit pairs
// instead of single characters.
int FuncValorCode128(ConjuntoCode128 conjunto, QChar c) {
  const int u = c.unicode();
  const int ultimo = conjunto == ConjuntoCode128::A ? u'_' : conjunto == ConjuntoCode128::B ? u'~' : -1;
  return u >= u' ' && u <= ultimo ? u - u' ' : -1;
}

// The start value goes in at once, so the sequence is never empty and Verificador can read
// front().
SequenciaCode128::SequenciaCode128(ConjuntoCode128 inicio) { valores_.push_back(FuncInicioCode128(inicio)); }

// The value is not checked here, yet Linhas uses it as a plain index: it must lie within 0..105.
void SequenciaCode128::Acrescentar(int valor) { valores_.push_back(valor); }

int SequenciaCode128::Verificador() const {
  // The start character weighs 1 as well as the first data value.
  int soma = valores_.front();
  // In set B, "AB" gives 104 + 33 x 1 = 137, reduced to 34, then 34 + 34 x 2 = 102. Reducing at
  // each step keeps the sum small for long texts.
  for (std::size_t i = 1; i < valores_.size(); ++i) soma = int((soma + qint64(valores_[i]) * qint64(i)) % 103);
  return soma % 103;
}

// The check symbol is worked out here and not stored, so values may still be appended after a
// call.
LinhasBarras SequenciaCode128::Linhas() const {
  LinhasBarras linhas;
  linhas.reserve((valores_.size() + 1) * 6 + Parada.size());
  for (const int v : valores_) ProcAcrescentarModulos(linhas, Modulos[std::size_t(v)]);
  ProcAcrescentarModulos(linhas, Modulos[std::size_t(Verificador())]);
  ProcAcrescentarModulos(linhas, Parada);
  return linhas;
}

QString FuncNormalizarCode128(TBarcodeType tipo, QString& texto, const OpcoesBarcode& opcoes) {
  const Tipo128* t = Procurar(tipo);
  if (!t) return FuncMsgTipoErradoCode128();
  // The check digit is added before the parity test because it can change the length; "123" in set
  // C becomes "0123".
  if (t->ean && opcoes.checksum) texto = FuncAcrescentarModulo10(texto, opcoes.metodo);
  if (t->conjunto == ConjuntoCode128::C && texto.size() % 2 != 0) texto.prepend(u'0');
  return {};
}

QString FuncCodificarCode128(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas) {
  const Tipo128* t = Procurar(tipo);
  if (!t) return FuncMsgTipoErradoCode128();
  SequenciaCode128 sequencia(t->conjunto);
  // FNC1 is an ordinary value in the sequence, so it enters the check sum with weight 1 and moves
  // the data on by one place.
  if (t->ean) sequencia.Acrescentar(Code128Fnc1);
  if (t->conjunto == ConjuntoCode128::C) {
    // Digit pairs; the normaliser has made the length even, so a lone
    // character here is refused like any other that is not a digit.
    for (qsizetype i = 0; i < texto.size(); i += 2) {
      const QChar a = texto.at(i);
      // A missing partner becomes a null character, which fails the digit test below.
      const QChar b = i + 1 < texto.size() ? texto.at(i + 1) : QChar();
      if (!FuncDigitoAscii(a)) return FuncMsgDadosInvalidos("Code128", a);
      if (!FuncDigitoAscii(b)) return FuncMsgDadosInvalidos("Code128", b);
      // The pair "42" is stored as the single value 42, and "07" as 7.
      sequencia.Acrescentar((a.unicode() - u'0') * 10 + b.unicode() - u'0');
    }
  } else {
    for (const QChar c : texto) {
      const int v = FuncValorCode128(t->conjunto, c);
      if (v < 0) return FuncMsgDadosInvalidos("Code128", c);
      sequencia.Acrescentar(v);
    }
  }
  // Assigned only after the whole text was accepted, so a refused text leaves the caller's lines
  // untouched.
  linhas = sequencia.Linhas();
  return {};
}
