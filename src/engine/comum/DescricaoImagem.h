#pragma once
// How a picture file is described to the user: its size, its kind by its
// extension and the proportion of its sides.

#include <QString>

QString FuncTamanhoArquivoTexto(const QString& caminho);  // "2 KB (1536 Bytes)"
int FuncTipoImagem(const QString& caminho);                // ".bmp" 0, ".jpg" 1, else 2

// The small whole-number proportion of a picture's sides (640 x 480 gives
// 4 and 3): qual 1 is the width's number, 2 the height's; nearly square
// pictures give 2 and 2.
int FuncProporcaoImagem(int largura, int altura, int qual);
