#pragma once
// The component wizard's run: for chosen data fields, on the front and the
// back, a text bound to the field, optionally a label with the field's name
// and a box both are aligned into, a picture, a barcode, and the field's
// track on the magnetic stripe. The choices live here while the wizard is
// open (one set per field and side); the run creates the components on the
// project record.

#include <QVector>

#include <array>

#include "engine/desenho/MedidorTexto.h"

struct TEscolhasAssistente {
  bool Texto = false;
  bool Rotulo = false;
  bool Box = false;
  bool Imagem = false;
  bool Barras = false;
  bool Tarja = false;
  quint8 PosicaoRotulo = 0;  // 0 "Topo", 1 "Base", 2 "Esquerda"
  quint8 FormaBox = 0;       // 0 "Arredondado", 1 "Quadrado"
  quint8 MolduraImagem = 0;  // 0 "Sem Moldura", 1 "Com Moldura"
  quint8 PadraoBarras = 0;   // barcode standard
  quint8 TrilhaTarja = 0;    // 0..2 for tracks 1..3
  bool operator==(const TEscolhasAssistente&) const = default;
};

// Choices of data field i (0-based, the project's order) on side 1 and 2.
using TEscolhasCampo = std::array<TEscolhasAssistente, 2>;
using TEscolhasCampos = QVector<TEscolhasCampo>;

// One set of cleared choices per data field of the project.
TEscolhasCampos FuncEscolhasVazias();
// A label and a box only come with a text: without it they are cleared.
void ProcNormalizarEscolhas(TEscolhasCampos& escolhas);
// How many components a run of these choices creates.
int FuncQtdComponentesAssistente(const TEscolhasCampos& escolhas);
// The run: front first, then the back; on each side first the stripe
// tracks, then the other components field by field. A run that would take
// the project past its component limit is refused with a warning and creates
// nothing. The last side worked on stays current. False when refused.
bool ProcExecutarAssistente(TEscolhasCampos escolhas);

// The fonts the wizard gives its texts (rotulo false) and labels (rotulo
// true), kept in the project: face, size in points, the four styles and the
// colour (0x00BBGGRR); and the way back after the font dialog.
FonteTela FuncFonteAssistente(bool rotulo);
void ProcDefinirFonteAssistente(bool rotulo, const FonteTela& fonte);
