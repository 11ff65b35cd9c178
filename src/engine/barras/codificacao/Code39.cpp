/*
 * Encodes a text as Code 39 bars in two passes. The first maps each character to the basic
 * characters the bars hold and stops at the first one that cannot be written; the second appends
 * each basic character's pattern between the start and stop. Elements are appended only after the
 * first pass succeeds, so a refused text leaves the caller's lines untouched.
 */
#include "engine/barras/codificacao/Code39.h"

#include <array>
#include <string_view>

#include "engine/barras/codificacao/AsciiCompleto.h"
#include "engine/barras/codificacao/MensagensBarcode.h"

namespace {

// The characters in the order of their values, "*" last (start and stop
// only), and their patterns over bar, space, bar ... bar.
constexpr std::u16string_view Caracteres = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
constexpr std::array<std::string_view, 44> Padroes{
    "NNNWWNWNN", "WNNWNNNNW", "NNWWNNNNW", "WNWWNNNNN", "NNNWWNNNW", "WNNWWNNNN", "NNWWWNNNN",
    "NNNWNNWNW", "WNNWNNWNN", "NNWWNNWNN", "WNNNNWNNW", "NNWNNWNNW", "WNWNNWNNN", "NNNNWWNNW",
    "WNNNWWNNN", "NNWNWWNNN", "NNNNNWWNW", "WNNNNWWNN", "NNWNNWWNN", "NNNNWWWNN", "WNNNNNNWW",
    "NNWNNNNWW", "WNWNNNNWN", "NNNNWNNWW", "WNNNWNNWN", "NNWNWNNWN", "NNNNNNWWW", "WNNNNNWWN",
    "NNWNNNWWN", "NNNNWNWWN", "WWNNNNNNW", "NWWNNNNNW", "WWWNNNNNN", "NWNNWNNNW", "WWNNWNNNN",
    "NWWNWNNNN", "NWNNNNWNW", "WWNNNNWNN", "NWWNNNWNN", "NWNWNWNNN", "NWNWNNNWN", "NWNNNWNWN",
    "NNNWNWNWN", "NWNNWNWNN"};
// Index of "*" in both tables above, which must keep the same order: digits, letters and seven
// signs take 0..42.
constexpr int Asterisco = 43;

int Indice(QChar c) { return FuncIndiceCaractere(Caracteres, c); }

// The basic characters that the bars hold; the first character that cannot
// be written stops with its message.
QString Basicos(TBarcodeType tipo, const QString& texto, QString& basicos) {
  basicos.reserve(texto.size());
  for (const QChar c : texto) {
    const QString b = tipo == bcCode39Extended ? FuncAsciiCompleto(c) : QString(c);
    const int i = b.isEmpty() ? -1 : Indice(b.at(0));
    // A plain "*" is found in the table too, but in mid-symbol it would read as the stop
    // character.
    if (i < 0 || i == Asterisco) return FuncMsgDadosInvalidos("Code39", c);
    basicos += b;
  }
  return {};
}

void Caractere(LinhasBarras& linhas, int indice) {
  ProcAcrescentarEstreitasLargas(linhas, Padroes[std::size_t(indice)], true);
}

}  // namespace

QString FuncCodificarCode39(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas) {
  QString basicos;
  if (QString erro = Basicos(tipo, texto, basicos); !erro.isEmpty()) return erro;
  // Nine elements and a separator per character: "A1" reserves 40 and fills 39, as no space
  // follows the stop.
  linhas.reserve(std::size_t(basicos.size() + 2) * 10);
  Caractere(linhas, Asterisco);
  for (const QChar c : basicos) {
    // Patterns begin and end with a bar, so without this space neighbouring characters would
    // merge.
    ProcAcrescentarElemento(linhas, false, 0);
    Caractere(linhas, Indice(c));
  }
  ProcAcrescentarElemento(linhas, false, 0);
  Caractere(linhas, Asterisco);
  return {};
}
