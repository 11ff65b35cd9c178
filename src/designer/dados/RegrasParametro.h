#pragma once
// The rules a function's catalogue file sets for one parameter (its section
// "Parametro<N>"): how a typed value is checked when the row is refilled,
// what the row's label counts, and the limits applied when it is stored.
// Values travel in their braced form (production/dados/ChavesParametro.h).

#include <QString>

class IniFile;

struct TRegraParametro {
  QString Titulo;
  int Contador = 0;   // 1 counts characters; above 1 the size of each comma-separated entry, with its comma
  int ChkTamDef = 0;  // exact length required; 0 any
  QString ChkTamMsg;  // the report of another length
  int Validar = 0;    // 1 "dd+dd," groups, 2 "ddd," groups, 0 free text
  QString SeVazio;    // what an empty value becomes
  bool Enabled = true;
  bool Botao = false;  // the row has a "Selecionar" button
  int Estilo = 0;      // the box: 2 a fixed list, else editable
  QString ItemLoad;    // upper-cased: "DVC", "DVT", "CPO" or another
  int TipoClasse = 0;  // 0 text, 1 whole number
  QString ValorMinimo, ValorMaximo;
};

TRegraParametro FuncLerRegraParametro(const IniFile& ini, int n);

// The refill's check of a braced value: an empty value takes SeVazio when
// set; otherwise unwrapped, trimmed when Contador is above 1, each position
// forced by Validar (a non-digit where a digit belongs becomes "?"), then
// the entry format and the exact length checked. The value comes back
// braced; the first fault found, if any, goes to erro.
QString FuncConferirParametro(const QString& valor, const TRegraParametro& regra, QString* erro);

// The row's label: the title, with " (n)" when Contador is above 0: the
// characters of the unwrapped value for 1, else its entries.
QString FuncRotuloParametro(const QString& valor, const TRegraParametro& regra);

// The stored value of a braced text: a data-field reference ("<") is kept;
// otherwise a text outside ValorMinimo..ValorMaximo (TipoClasse 0, when the
// minimum sorts before the maximum) becomes the bound, and a whole number
// (TipoClasse 1; 0 when not one) is limited to the bounds when the minimum
// is below the maximum. Braced again.
QString FuncLimitarParametro(const QString& valor, const TRegraParametro& regra);
