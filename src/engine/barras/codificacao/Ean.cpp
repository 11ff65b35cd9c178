#include "engine/barras/codificacao/Ean.h"

#include <array>
#include <string_view>

#include "engine/barras/codificacao/MensagensBarcode.h"
#include "engine/barras/codificacao/Modulo10.h"

namespace {

// Module widths of the L set, space first; R is the same widths from a bar,
// G the same widths reversed.
constexpr std::array<std::string_view, 10> ModulosL{"3211", "2221", "2122", "1411", "1132",
                                                    "1231", "1114", "1312", "1213", "3112"};
// The sets of the first six digits of EAN-13, chosen by the leading digit.
constexpr std::array<std::string_view, 10> ParidadeEan13{"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                                         "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
// The sets of UPC-E's six digits for number system 0, chosen by the check
// digit; number system 1 takes the other set everywhere.
constexpr std::array<std::string_view, 10> ParidadeUpcE{"GGGLLL", "GGLGLL", "GGLLGL", "GGLLLG", "GLGGLL",
                                                        "GLLGGL", "GLLLGG", "GLGLGL", "GLGLLG", "GLLGLG"};
// The sets of the 5-digit add-on, chosen by its check value.
constexpr std::array<std::string_view, 10> ParidadeSupl5{"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                                         "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};
constexpr std::array<std::string_view, 4> ParidadeSupl2{"LL", "LG", "GL", "GG"};

int Digito(const QString& texto, qsizetype i) { return texto.at(i).unicode() - u'0'; }

void DigitoNoConjunto(LinhasBarras& linhas, int digito, char conjunto) {
  const std::string_view m = ModulosL[std::size_t(digito)];
  if (conjunto == 'G') {
    const std::string invertido(m.rbegin(), m.rend());
    ProcAcrescentarModulos(linhas, invertido, false);
  } else {
    ProcAcrescentarModulos(linhas, m, conjunto == 'R');
  }
}

void Guarda(LinhasBarras& linhas) { ProcAcrescentarModulos(linhas, "111", true); }
void GuardaCentral(LinhasBarras& linhas) { ProcAcrescentarModulos(linhas, "11111", false); }

// Two halves of digits around the centre guard: the left one in the given
// sets, the right one in R.
void DuasMetades(LinhasBarras& linhas, const QString& texto, qsizetype inicio, std::string_view conjuntos) {
  const qsizetype metade = qsizetype(conjuntos.size());
  Guarda(linhas);
  for (qsizetype i = 0; i < metade; ++i)
    DigitoNoConjunto(linhas, Digito(texto, inicio + i), conjuntos[std::size_t(i)]);
  GuardaCentral(linhas);
  for (qsizetype i = 0; i < metade; ++i) DigitoNoConjunto(linhas, Digito(texto, inicio + metade + i), 'R');
  Guarda(linhas);
}

void SeisDigitosUpcE(LinhasBarras& linhas, const QString& texto, int sistema) {
  std::string conjuntos(ParidadeUpcE[std::size_t(Digito(texto, 6))]);
  if (sistema == 1)
    for (char& c : conjuntos) c = c == 'G' ? 'L' : 'G';
  Guarda(linhas);
  for (qsizetype i = 0; i < 6; ++i) DigitoNoConjunto(linhas, Digito(texto, i), conjuntos[std::size_t(i)]);
  ProcAcrescentarModulos(linhas, "111111", false);
}

// An add-on: its own start "1011", the digits separated by "01".
void Suplemento(LinhasBarras& linhas, const QString& texto, std::string_view conjuntos) {
  ProcAcrescentarModulos(linhas, "112", true);
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (i > 0) ProcAcrescentarModulos(linhas, "11", false);
    DigitoNoConjunto(linhas, Digito(texto, i), conjuntos[std::size_t(i)]);
  }
}

int ValorSuplemento5(const QString& t) {
  return (3 * (Digito(t, 0) + Digito(t, 2) + Digito(t, 4)) + 9 * (Digito(t, 1) + Digito(t, 3))) % 10;
}

int SistemaUpcE(TBarcodeType tipo) { return tipo == bcCodeUPC_E1 ? 1 : 0; }

void Ean8(LinhasBarras& linhas, const QString& texto, TBarcodeType) { DuasMetades(linhas, texto, 0, "LLLL"); }
void Ean13(LinhasBarras& linhas, const QString& texto, TBarcodeType) {
  DuasMetades(linhas, texto, 1, ParidadeEan13[std::size_t(Digito(texto, 0))]);
}
void UpcA(LinhasBarras& linhas, const QString& texto, TBarcodeType) {
  DuasMetades(linhas, texto, 0, "LLLLLL");
}
void UpcE(LinhasBarras& linhas, const QString& texto, TBarcodeType tipo) {
  SeisDigitosUpcE(linhas, texto, SistemaUpcE(tipo));
}
void Suplemento2(LinhasBarras& linhas, const QString& texto, TBarcodeType) {
  Suplemento(linhas, texto, ParidadeSupl2[std::size_t((Digito(texto, 0) * 10 + Digito(texto, 1)) % 4)]);
}
void Suplemento5(LinhasBarras& linhas, const QString& texto, TBarcodeType) {
  Suplemento(linhas, texto, ParidadeSupl5[std::size_t(ValorSuplemento5(texto))]);
}

struct FormaEan {
  TBarcodeType tipo;
  const char* nome;  // display name, for the length message
  int tamanho;       // digits the bars hold
  bool verificador;  // the last digit is a check digit that the option computes
  void (*barras)(LinhasBarras&, const QString&, TBarcodeType);
};
constexpr std::array<FormaEan, 7> Formas{{
    {bcCodeEAN8, "EAN8", 8, true, Ean8},
    {bcCodeEAN13, "EAN13", 13, true, Ean13},
    {bcCodeUPC_A, "UPC_A", 12, true, UpcA},
    {bcCodeUPC_E0, "UPC_E0", 7, true, UpcE},
    {bcCodeUPC_E1, "UPC_E1", 7, true, UpcE},
    {bcCodeUPC_Supp2, "UPC Supp2", 2, false, Suplemento2},
    {bcCodeUPC_Supp5, "UPC Supp5", 5, false, Suplemento5},
}};

const FormaEan& Forma(TBarcodeType tipo) {
  for (const FormaEan& f : Formas)
    if (f.tipo == tipo) return f;
  return Formas[1];
}

}  // namespace

QString FuncExpandirUpcE(int sistema, const QString& d) {
  const QString s = QString::number(sistema);
  const QChar ultimo = d.at(5);
  if (ultimo <= u'2') return s + d.left(2) + ultimo + QStringLiteral("0000") + d.mid(2, 3);
  if (ultimo == u'3') return s + d.left(3) + QStringLiteral("00000") + d.mid(3, 2);
  if (ultimo == u'4') return s + d.left(4) + QStringLiteral("00000") + d.at(4);
  return s + d.left(5) + QStringLiteral("0000") + ultimo;
}

QString FuncNormalizarEan(TBarcodeType tipo, QString& texto, const OpcoesBarcode& opcoes) {
  const FormaEan& f = Forma(tipo);
  const bool calcular = f.verificador && opcoes.checksum;
  const int dados = calcular ? f.tamanho - 1 : f.tamanho;
  texto = texto.rightJustified(dados, u'0');
  if (tipo == bcCodeEAN8 && calcular) texto = texto.right(dados);
  if (calcular && opcoes.metodo != csmNone) {
    // UPC-E's check digit is the one of the UPC-A number it stands for (a
    // longer text is refused below anyway).
    const bool upcE = (tipo == bcCodeUPC_E0 || tipo == bcCodeUPC_E1) && texto.size() == 6;
    texto += FuncDigitoModulo10(upcE ? FuncExpandirUpcE(SistemaUpcE(tipo), texto) : texto);
  }
  if (texto.size() != f.tamanho) return FuncMsgTamanhoTexto(f.nome);
  return {};
}

QString FuncCodificarEan(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas) {
  const FormaEan& f = Forma(tipo);
  if (texto.size() != f.tamanho) return FuncMsgTamanhoTexto(f.nome);
  for (const QChar c : texto)
    if (!FuncDigitoAscii(c)) return FuncMsgBarcodeNumerico();
  linhas.reserve(70);
  f.barras(linhas, texto, tipo);
  return {};
}
