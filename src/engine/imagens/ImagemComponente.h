#pragma once
// The picture of an image component while a side is drawn: searched for,
// loaded (or its placeholder), turned and mirrored by the component's
// effects, with the per-picture adjustments of the component read from the
// picture's adjustment file. The side painter then takes the bitmap's
// natural size for the component's proportions.
//
// Adjustment file: the picture's path with its extension replaced by
// ".ini"; section "PROJETO.VQP_<side>_<component name>" (the project file's
// name upper-cased); keys AjsX, AjsY, AjsL, AjsA in thousandths of mm,
// missing keys 0.

#include <QSize>
#include <QString>

#include "engine/imagens/Bitmap.h"
#include "engine/projeto/Componente.h"

QString FuncArquivoAjustesImagem(const QString& imagem);
QString FuncSecaoAjustesImagem(int lado, const QString& componente);

// conteudo is the component's content already resolved for the record; the
// path loaded stays in Imagem.ArquivoCarregado. alvo and adiarPixels as in
// FuncForcarImagem.
void ProcImagemComponente(TPropriedadesComponente& componente, int lado, const QString& conteudo, TBitmap& bitmap,
                          QSize alvo = {}, bool adiarPixels = false);

// True when the picture component k, drawn on a printed page, takes its
// bitmap as loaded (not turned, not mirrored) by a direct copy
// (FuncCopiaDireta), and is not the one copied to the clipboard: on a
// page recorder its JPEG photo may keep its pixels put off.
bool FuncImagemComoCarregada(const TPropriedadesComponente& componente, int k);
