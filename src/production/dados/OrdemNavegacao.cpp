#include "production/dados/OrdemNavegacao.h"

#include <QStringList>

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
  QStringList lista;
  std::vector<std::pair<qint32, qint32>> linhaOrdem;  // (data line, order from 1)

  bool Atual() const {
    const QStringList& l = ListaNavegacao.Entradas;
    return l.size() == lista.size() && l.constData() == lista.constData();
  }
  void Refazer() {
    lista = ListaNavegacao.Entradas;
    linhaOrdem.clear();
    linhaOrdem.reserve(std::size_t(lista.size()));
    for (qsizetype i = 0; i < lista.size(); ++i)
      linhaOrdem.emplace_back(FuncLinhaNavegacao(lista.at(i)), qint32(i + 1));
    std::sort(linhaOrdem.begin(), linhaOrdem.end());
  }
};

TIndiceOrdem& Indice() {
  static TIndiceOrdem indice;
  return indice;
}

}  // namespace

int FuncOrdemNavegacao(const QString& entrada) {
  TIndiceOrdem& indice = Indice();
  if (!indice.Atual()) indice.Refazer();
  // Entries of one line but another text (a list read from an older file)
  // sit side by side; the first whose text is the entry's is its place.
  const qint32 linha = FuncLinhaNavegacao(entrada);
  auto it = std::lower_bound(indice.linhaOrdem.cbegin(), indice.linhaOrdem.cend(), std::pair<qint32, qint32>(linha, 0));
  for (; it != indice.linhaOrdem.cend() && it->first == linha; ++it)
    if (indice.lista.at(it->second - 1) == entrada) return it->second;
  return 0;
}
