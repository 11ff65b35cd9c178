/*
 * Computes the readable line's text, position and rectangles purely from the sizes passed in. The
 * four functions hold no state, do not call one another and draw nothing, so a caller may use them
 * in any order.
 */
#include "engine/barras/LeituraHumana.h"

#include <algorithm>

QString FuncTextoMascaraEan14(const QString& texto, const QString& mascara, int espacos) {
  QString r;
  qsizetype proximo = texto.size() - 1;
  for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
    const QChar m = mascara.at(i);
    // Working from the end keeps the last digits: text "12345" with mask "0_00" and one space
    // gives "3 45", and the unused "12" is dropped.
    if (m == u'0')
      r.prepend(proximo >= 0 ? texto.at(proximo--) : QChar(u'?'));
    else if (m == u'_')
      r.prepend(QString(std::max(espacos, 0), u' '));
    else
      r.prepend(u'?');
  }
  return r;
}

QPoint FuncPosicaoLeituraHumana(int posicao, QSize bitmap, QSize texto, int esquerda, int elevacao) {
  // Positions 1 and 4 give 0, 2 and 5 give 1, 3 and 6 give 2.
  const int coluna = (posicao - 1) % 3;  // 0 left, 1 right, 2 centre
  const int x = coluna == 0   ? esquerda
                : coluna == 1 ? bitmap.width() - texto.width() - esquerda
                              : (bitmap.width() - texto.width()) / 2;
  const int y = posicao <= 3 ? bitmap.height() - texto.height() - elevacao : 0;
  return {x, y};
}

std::array<QRect, 2> FuncCaixasGruposEan(int esquerda, int modul, int larguraSimbolo, int topo,
                                         int alturaBitmap) {
  // The 9 modules are three strips of 3: before, between and after the boxes. With a module of 2
  // and a symbol of 134, each box is 58 wide, at 6 and 70, and the second ends at 128.
  const int largura = (larguraSimbolo - 9 * modul) / 2;
  const int altura = std::max(alturaBitmap - topo, 0);
  return {QRect(esquerda + 3 * modul, topo, largura, altura),
          QRect(esquerda + 6 * modul + largura, topo, largura, altura)};
}

std::vector<QRect> FuncTracosEan14(QSize bitmap, int reservado, int horizontal, int vertical) {
  std::vector<QRect> tracos;
  const int fundo = bitmap.height() - reservado;
  if (horizontal > 0) {
    tracos.emplace_back(0, 0, bitmap.width(), horizontal);
    tracos.emplace_back(0, fundo - horizontal, bitmap.width(), horizontal);
  }
  if (vertical > 0) {
    tracos.emplace_back(0, 0, vertical, fundo);
    tracos.emplace_back(bitmap.width() - vertical, 0, vertical, fundo);
  }
  return tracos;
}
