#pragma once
// The barcode layer's own messages (the encoder component's, in English,
// pass through unchanged).

#include <QString>

// A character that the standard cannot hold; a line break is named as such
// and other control characters by their code ("#9").
QString FuncMsgCaractereInvalido(const QString& nomePadrao, QChar caractere);
QString FuncMsgPadraoDesconhecido(int codigo);
QString FuncMsgCodigoBarrasGrande(int largura, int altura);
