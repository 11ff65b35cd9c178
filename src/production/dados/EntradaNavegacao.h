#pragma once
// Navigation entries: the text of a record in the record list, made of the
// navigation field's value, the detail fields' values and, after the last
// " : ", the record's data line zero-padded to at least five digits. Every
// part of the program that needs a record's line reads it back from its
// entry.

#include <QString>

// The data line after the entry's last " : "; 0 when it is not a number.
qint32 FuncLinhaNavegacao(const QString& entrada);
// The entry of the current record (its fields mapped) at data line linha.
QString FuncEntradaNavegacao(qint32 linha);
// A field value as an entry shows it: line breaks as "+", an empty value "?".
QString FuncValorEntrada(const QString& valor);
// The hint of the record list: the navigation and detail field names, the
// list order's caption and the chosen order.
QString FuncDicaListaNavegacao();
