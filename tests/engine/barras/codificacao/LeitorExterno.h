#pragma once
// Outside oracles for the barcode tests: zbar reads our images back, zint
// writes its own symbols of the same data as module patterns.

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

#include "engine/barras/codificacao/KpBarcode.h"

// What zbarimg reads in each image ("" when nothing, symbols joined by "|",
// a GS1 symbol marked by its identifier "]C1"), with the given decoder
// settings ("-Sdisable", "-Sean13.enable" ...).
std::vector<QString> FuncLerComZbar(const std::vector<QImage>& imagens, const QStringList& configuracoes);

// The symbol drawn by the component with a quiet zone around it, on white.
QImage FuncImagemBarcode(const TKpBarcode& barcode);

// The rows of `zint --dump` as strings of "1" (bar) and "0", trailing spaces
// removed; empty when zint refuses the data.
QStringList FuncModulosZint(const QStringList& argumentos);

// The element list as modules ("1" bar, "0" space) with a narrow element of
// one module and a wide one of `razao` modules; `curtas` selects the row of
// the tall bars only (PostNet's upper row).
QString FuncModulos(const LinhasBarras& linhas, int razao, bool somenteAltas = false);
