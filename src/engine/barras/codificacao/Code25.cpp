#include "engine/barras/codificacao/Code25.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 10> Padroes{"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                                   "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

int Digito(QChar c) { return c.unicode() - u'0'; }

void Intercalado(const QString& texto, LinhasBarras& linhas) {
  ProcAcrescentarEstreitasLargas(linhas, "NNNN", true);  // start: narrow bar and space twice
  for (qsizetype i = 0; i + 1 < texto.size(); i += 2) {
    const std::string_view barras = Padroes[Digito(texto.at(i))];
    const std::string_view espacos = Padroes[Digito(texto.at(i + 1))];
    for (std::size_t k = 0; k < 5; ++k) {
      ProcAcrescentarElemento(linhas, true, barras[k] == 'W');
      ProcAcrescentarElemento(linhas, false, espacos[k] == 'W');
    }
  }
  ProcAcrescentarEstreitasLargas(linhas, "WNN", true);  // stop: wide bar, narrow space, narrow bar
}

// Industrial: only the bars carry information; every space is narrow.
void BarrasComEspacosEstreitos(LinhasBarras& linhas, std::string_view barras, bool espacoFinal) {
  for (std::size_t k = 0; k < barras.size(); ++k) {
    ProcAcrescentarElemento(linhas, true, barras[k] == 'W');
    if (espacoFinal || k + 1 < barras.size()) ProcAcrescentarElemento(linhas, false, 0);
  }
}

void Industrial(const QString& texto, LinhasBarras& linhas) {
  BarrasComEspacosEstreitos(linhas, "WWN", true);
  for (const QChar c : texto) BarrasComEspacosEstreitos(linhas, Padroes[Digito(c)], true);
  BarrasComEspacosEstreitos(linhas, "WNW", false);
}

// Matrix: bars and spaces alternate inside a character; a narrow space
// follows every character but the stop. Start and stop are one wide bar and
// two narrow ones.
void Matriz(const QString& texto, LinhasBarras& linhas) {
  ProcAcrescentarEstreitasLargas(linhas, "WNNNNN", true);
  for (const QChar c : texto) {
    ProcAcrescentarEstreitasLargas(linhas, Padroes[Digito(c)], true);
    ProcAcrescentarElemento(linhas, false, 0);
  }
  ProcAcrescentarEstreitasLargas(linhas, "WNNNN", true);
}

}  // namespace

std::string_view FuncPadrao2de5(int digito) { return Padroes[std::size_t(digito) % 10]; }

QString FuncNormalizarCode25(TBarcodeType tipo, QString& texto, const OpcoesBarcode&) {
  if (tipo == bcCode_2_5_interleaved && texto.size() % 2 != 0) texto.prepend(u'0');
  return {};
}

QString FuncCodificarCode25(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas) {
  if (tipo == bcCode_2_5_interleaved) Intercalado(texto, linhas);
  else if (tipo == bcCode_2_5_industrial) Industrial(texto, linhas);
  else Matriz(texto, linhas);
  return {};
}
