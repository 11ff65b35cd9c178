/*
 * Frames and checks a Codabar text, then turns each character into its bar pattern. The normaliser
 * has to run before the encoder, which adds no start or stop character and does not check where
 * the letters stand.
 */
#include "engine/barras/codificacao/Codabar.h"

#include <array>
#include <string_view>

#include "engine/barras/codificacao/MensagensBarcode.h"

namespace {

// Shares its order with Padroes, and the four letters must stay last, from PrimeiraLetra on.
constexpr std::u16string_view Caracteres = u"0123456789-$:/.+ABCD";
constexpr std::array<std::string_view, 20> Padroes{
    "NNNNNWW", "NNNNWWN", "NNNWNNW", "WWNNNNN", "NNWNNWN", "WNNNNWN", "NWNNNNW",
    "NWNNWNN", "NWWNNNN", "WNNWNNN", "NNNWWNN", "NNWWNNN", "WNNNWNW", "WNWNNNW",
    "WNWNWNN", "NNWNWNW", "NNWWNWN", "NWNWNNW", "NNNWNWW", "NNNWWWN"};
constexpr int PrimeiraLetra = 16;

int Indice(QChar c) { return FuncIndiceCaractere(Caracteres, c.toUpper()); }

bool Letra(QChar c) { return Indice(c) >= PrimeiraLetra; }

}  // namespace

QString FuncNormalizarCodabar(TBarcodeType, QString& texto, const OpcoesBarcode&) {
  // The size test protects front() and back(). "12" becomes "A12B"; "A1" becomes "AA1B", which the
  // loop then refuses for its inner letter.
  if (texto.size() < 2 || !Letra(texto.front()) || !Letra(texto.back()))
    texto = QStringLiteral("A") + texto + QStringLiteral("B");
  texto = texto.front().toUpper() + texto.mid(1, texto.size() - 2) + texto.back().toUpper();
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const int indice = Indice(texto.at(i));
    const bool borda = i == 0 || i == texto.size() - 1;
    if (indice < 0 || (indice >= PrimeiraLetra) != borda) return FuncMsgDadosInvalidos("Codebar", texto.at(i));
  }
  return {};
}

QString FuncCodificarCodabar(TBarcodeType, const QString& texto, LinhasBarras& linhas) {
  linhas.reserve(std::size_t(texto.size()) * 8);
  for (const QChar c : texto) {
    const int indice = Indice(c);
    if (indice < 0) return FuncMsgDadosInvalidos("Codebar", c);
    // Each pattern starts and ends with a bar, so a space must part neighbouring characters.
    if (!linhas.empty()) ProcAcrescentarElemento(linhas, false, 0);
    ProcAcrescentarEstreitasLargas(linhas, Padroes[std::size_t(indice)], true);
  }
  return {};
}
