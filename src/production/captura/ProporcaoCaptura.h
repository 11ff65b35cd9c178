#pragma once
// The shape rules of a captured picture: the proportion it is cut to, the
// size it is saved at and the correction of a camera that stretches.
//
// Proportions (Imagem.SimetriaTipo): 0 "Original" (free), 1 "Informada ->"
// (SimetriaLargura x SimetriaAltura), 2 "Quadrado" 1:1, 3 "3 x 4", 4 "4 x 3",
// always width:height. Sizes (Imagem.Tamanho): 0 "Original", 1 "Largura ->"
// LarAlt pixels wide, 2 "Altura ->" LarAlt pixels high, the other side in
// proportion (integer division).

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

#include "engine/projeto/RegistrosProjeto.h"

struct TProporcao {
  double largura = 0;
  double altura = 0;
};

// The field's proportion; nullopt for "Original" and for a given one with a
// side of 0.
std::optional<TProporcao> FuncProporcaoCampo(const TCampoImagem& imagem);
// The caption of the proportion ("3 x 4"; "Informada -> 5 x 7").
QString FuncLegendaProporcao(const TCampoImagem& imagem);

// The centred area of the picture with width:height = w:h: the width cut to
// H x w/h when the picture is wider than that, else the height to W x h/w
// (fractions dropped).
QRect FuncAreaProporcao(QSize picture, double w, double h);
void ProcRecortarProporcao(QImage& imagem, double w, double h);

// The size the rule gives for a picture of this size.
QSize FuncTamanhoRegra(QSize atual, int tamanho, int larAlt);
void ProcAplicarTamanho(QImage& imagem, int tamanho, int larAlt);

// CorDisOpc 1 stretches the width by the factor, 2 the height (rounded to the
// nearest pixel); anything else leaves the picture.
void ProcCorrigirDistorcao(QImage& imagem, int opcao, double fator);
