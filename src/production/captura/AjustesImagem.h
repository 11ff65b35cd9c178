#pragma once
// The per-picture adjustments of an image component: the shift and the
// extra size that one record's picture gets with one component, kept in the
// picture's adjustment file (engine/imagens/ImagemComponente.h) and added
// by the side painter.

#include <QString>

struct TComponenteImagem;

struct TAjustesImagem {
  double x = 0, y = 0, largura = 0, altura = 0;  // mm
};

// Writes AjsX, AjsY, AjsL and AjsA (thousandths of mm, rounded half to even)
// into the section of this project, side and component of the picture's
// adjustment file, created when missing; a file that cannot be written is
// told with the system's reason and false.
bool FuncGravarAjustesImagem(const QString& imagem, int lado, const QString& componente, const TAjustesImagem& a);

// The values the component holds now (filled by the painter).
TAjustesImagem FuncAjustesComponente(const TComponenteImagem& imagem);
void ProcDefinirAjustesComponente(TComponenteImagem& imagem, const TAjustesImagem& a);
