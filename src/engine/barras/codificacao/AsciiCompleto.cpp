#include "engine/barras/codificacao/AsciiCompleto.h"

#include <array>

namespace {

// Runs of consecutive ASCII codes written with one shift character and
// consecutive letters: {first code, last code, shift, first letter}.
struct Faixa {
  char16_t primeiro, ultimo;
  char deslocamento, letra;
};
constexpr std::array<Faixa, 12> Faixas{{
    {0, 0, '%', 'U'},      // NUL
    {1, 26, '$', 'A'},     // control characters SOH..SUB
    {27, 31, '%', 'A'},    // ESC..US
    {33, 44, '/', 'A'},    // ! .. ,
    {47, 47, '/', 'O'},    // /
    {58, 58, '/', 'Z'},    // :
    {59, 63, '%', 'F'},    // ; .. ?
    {64, 64, '%', 'V'},    // @
    {91, 95, '%', 'K'},    // [ .. _
    {96, 96, '%', 'W'},    // `
    {97, 122, '+', 'A'},   // a .. z
    {123, 127, '%', 'P'},  // { .. DEL
}};

}  // namespace

QString FuncAsciiCompleto(QChar c) {
  const char16_t u = c.unicode();
  if (u > 127) return {};
  for (const Faixa& f : Faixas)
    if (u >= f.primeiro && u <= f.ultimo)
      return QString(QChar(f.deslocamento)) + QChar(char16_t(f.letra + (u - f.primeiro)));
  return QString(c);  // space, "-", ".", digits and capitals are basic characters
}
