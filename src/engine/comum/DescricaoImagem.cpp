#include "engine/comum/DescricaoImagem.h"

#include <algorithm>
#include <cmath>

#include "engine/comum/Arquivos.h"

QString FuncTamanhoArquivoTexto(const QString& caminho) {
  const qint64 tamanho = FuncTamanhoArquivo(caminho);
  // Whole kilobytes, halves rounded up; no digit grouping in either number.
  const qint64 kb = std::llround(double(tamanho) / 1024.0);
  return QStringLiteral("%1 KB (%2 Bytes)").arg(kb).arg(tamanho);
}

int FuncTipoImagem(const QString& caminho) {
  const QString nome = caminho.toLower();
  if (nome.endsWith(QStringLiteral(".bmp"))) return 0;
  if (nome.endsWith(QStringLiteral(".jpg"))) return 1;
  return 2;
}

int FuncProporcaoImagem(int largura, int altura, int qual) {
  const int menor = std::min(largura, altura);
  const int diferenca = std::max(largura, altura) - menor;
  // Sides within 10 % of each other (a square too) are shown as 2 X 2.
  if (diferenca == 0 || menor > 10 * diferenca) return 2;
  const int lado = qual == 1 ? largura : qual == 2 ? altura : 0;
  // Halves go to the even number, as the program has always rounded.
  return int(std::nearbyint(double(lado) / double(diferenca)));
}
