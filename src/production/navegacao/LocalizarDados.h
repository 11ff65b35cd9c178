#pragma once
// The find of the window "Localizar Dados": the records of the record list
// are made current one by one, forward or backward, until the edited value
// of the chosen field (or of any data field) matches the text searched. The
// settings are the project's (Projeto.Localizar).

#include <QString>
#include <QStringList>

#include <functional>

#include "production/dados/EntradasNavegacao.h"

struct TLocalizar;

// Localizar.Comparar
enum TComparacaoLocalizar : quint8 { QualquerParte = 0, InicioCampo = 1, FinalCampo = 2, TodoCampo = 3 };
// The captions of the comparisons, in their order.
QStringList FuncComparacoesLocalizar();

// The four buttons: from the first entry forward, from the one after the
// current forward, from the last backward, from the one before the current
// backward.
enum class TBotaoLocalizar { Primeiro, Posterior, Ultimo, Anterior };

// The text as it is compared (upper case unless case counts).
QString FuncTextoLocalizar(const QString& texto, bool caseSens);
// A field's value matches the prepared text: equal always; else by the
// comparison (anywhere, at the start, at the end; whole field only equal).
bool FuncValorLocalizado(const QString& valor, const QString& texto, quint8 comparar, bool caseSens);
// Scans the entries from the button's start (atual is the current entry's
// index) and returns the index of the first match, or -1. continuar is asked
// before each record with how many were tested; false stops the scan.
int FuncLocalizarEntrada(const TEntradasNavegacao& entradas, int atual, TBotaoLocalizar botao,
                         const TLocalizar& criterio, const std::function<bool(int testados)>& continuar = {});

// The text goes to the front of the recent texts, other copies removed, at
// most nine kept.
void ProcGuardarTextoLocalizar(TLocalizar& criterio, const QString& texto);
