#include "engine/barras/codificacao/Code93.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/barras/codificacao/AsciiCompleto.h"
#include "engine/barras/codificacao/MensagensBarcode.h"

namespace {

// Values 0..42 are these characters; 43..46 are the shift characters
// ($), (%), (/) and (+), 47 the start and stop character.
constexpr std::u16string_view Caracteres = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr std::array<std::string_view, 48> Modulos{
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211", "111141"};
constexpr int InicioFim = 47;

int Valor(QChar c) { return FuncIndiceCaractere(Caracteres, c); }

// The shift characters in the order of their values 43..46.
int ValorDeslocamento(QChar c) {
  constexpr std::u16string_view Deslocamentos = u"$%/+";
  return 43 + int(Deslocamentos.find(c.unicode()));
}

// Check character: values weighted 1, 2, ... from the rightmost one, the
// weight starting again at 1 after `pesoMaximo`; the sum modulo 47.
int Verificador(const std::vector<int>& valores, int pesoMaximo) {
  int soma = 0;
  int peso = 1;
  for (auto v = valores.rbegin(); v != valores.rend(); ++v) {
    soma = (soma + *v * peso) % 47;
    peso = peso == pesoMaximo ? 1 : peso + 1;
  }
  return soma;
}

}  // namespace

QString FuncCodificarCode93(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas) {
  std::vector<int> valores;
  valores.reserve(std::size_t(texto.size()) * 2 + 2);
  for (const QChar c : texto) {
    if (tipo == bcCode93Extended) {
      const QString basicos = FuncAsciiCompleto(c);
      if (basicos.isEmpty()) return FuncMsgDadosInvalidos("Code93", c);
      if (basicos.size() == 2) valores.push_back(ValorDeslocamento(basicos.at(0)));
      valores.push_back(Valor(basicos.back()));
    } else {
      const int v = Valor(c);
      if (v < 0) return FuncMsgDadosInvalidos("Code93", c);
      valores.push_back(v);
    }
  }
  valores.push_back(Verificador(valores, 20));  // C
  valores.push_back(Verificador(valores, 15));  // K, over the data and C
  linhas.reserve((valores.size() + 2) * 6 + 1);
  ProcAcrescentarModulos(linhas, Modulos[InicioFim]);
  for (const int v : valores) ProcAcrescentarModulos(linhas, Modulos[std::size_t(v)]);
  ProcAcrescentarModulos(linhas, Modulos[InicioFim]);
  ProcAcrescentarModulos(linhas, "1");  // termination bar
  return {};
}
