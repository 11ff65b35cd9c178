#include "production/dados/OrdemNavegacao.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "production/dados/EntradaNavegacao.h"
#include "production/dados/ListasRegistros.h"

namespace {

// The entries by their data line (an entry ends with its record's line,
// FuncLinhaNavegacao), in list order within a line. The index holds the list
// it was made from: while both share one copy the list has not changed, and
// a change to the list (a rebuild, a new order) gives it a copy of its own.
struct TIndiceOrdem {
  TEntradasNavegacao lista;
  std::vector<std::pair<qint32, qint32>> linhaOrdem;  // (data line, order from 1)

  bool Atual() const { return lista.Compartilha(ListaNavegacao.Entradas); }
  void Refazer() {
    lista = ListaNavegacao.Entradas;
    linhaOrdem.clear();
    linhaOrdem.reserve(std::size_t(lista.size()));
    QString entrada;
    for (qsizetype i = 0; i < lista.size(); ++i) {
      lista.Ler(i, entrada);
      linhaOrdem.emplace_back(FuncLinhaNavegacao(entrada), qint32(i + 1));
    }
    std::sort(linhaOrdem.begin(), linhaOrdem.end());
  }
};

TIndiceOrdem& Indice() {
  static TIndiceOrdem indice;
  return indice;
}

// The entry's places in the list, in list order: the first, or the last
// with ultima.
int Ordem(const QString& entrada, bool ultima) {
  TIndiceOrdem& indice = Indice();
  if (!indice.Atual()) indice.Refazer();
  // Entries of one line but another text (a list read from an older file)
  // sit side by side.
  const qint32 linha = FuncLinhaNavegacao(entrada);
  auto it = std::lower_bound(indice.linhaOrdem.cbegin(), indice.linhaOrdem.cend(), std::pair<qint32, qint32>(linha, 0));
  int achada = 0;
  for (; it != indice.linhaOrdem.cend() && it->first == linha; ++it) {
    if (!indice.lista.Igual(it->second - 1, entrada)) continue;
    achada = it->second;
    if (!ultima) break;
  }
  return achada;
}

}  // namespace

int FuncOrdemNavegacao(const QString& entrada) { return Ordem(entrada, false); }

int FuncUltimaOrdemNavegacao(const QString& entrada) { return Ordem(entrada, true); }
