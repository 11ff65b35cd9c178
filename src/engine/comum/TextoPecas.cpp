/*
 * Joins pieces into one text, and uses each piece's valor flag to detect inserted values and to
 * keep them whole when splitting.
 */
#include "engine/comum/TextoPecas.h"

#include <QStringList>

#include <algorithm>

QString FuncJuntarPecas(const TTextoPecas& pecas) {
  QString r;
  for (const TPecaTexto& p : pecas) r += p.texto;
  return r;
}

bool FuncTemValorInserido(const TTextoPecas& pecas) {
  return std::any_of(pecas.begin(), pecas.end(), [](const TPecaTexto& p) { return p.valor && !p.texto.isEmpty(); });
}

std::vector<TTextoPecas> FuncSepararPecas(const TTextoPecas& pecas, QChar separador) {
  std::vector<TTextoPecas> itens(1);
  for (const TPecaTexto& p : pecas) {
    if (p.valor) {
      itens.back().push_back(p);
      continue;
    }
    const QStringList partes = p.texto.split(separador);
    for (qsizetype i = 0; i < partes.size(); ++i) {
      // Design "a;", value "x;y" and design "b" split at ";" give two items: "a", and "x;y"
      // followed by "b".
      if (i > 0) itens.emplace_back();
      if (!partes[i].isEmpty()) itens.back().push_back({partes[i], false});
    }
  }
  return itens;
}
