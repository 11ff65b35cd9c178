#pragma once
// References between the components of a side. A component names other
// components of its side (its X and Y origins, size and repetition origins,
// colour and font sources, the regions that wrap, abbreviate or shrink its
// text, its cut region); renaming a component follows it in every one of
// them, deleting one removes them, and the lists that offer an origin offer
// only components drawn before the ones being edited, so an origin is always
// laid out first.

#include <QString>
#include <QStringList>
#include <QVector>

// The text that stands for "no component" in the origin lists.
QString FuncTextoNao();

// In component n of a side: the blank and "<Não>" references become empty;
// X and Y origins equal to antigo (exactly, the empty text included) become
// novo, which gives a new component its origin; with antigo not empty, every
// other reference equal to it becomes novo (empty removes it), the name
// follows only to a non-empty novo, and the fixed text follows only a rename:
// a text that merely reads like the component is no reference to remove.
void ProcRenomearReferenciasComponente(int lado, int n, const QString& antigo, const QString& novo);
// The same over components 1..last of the side.
void ProcRenomearReferenciasLado(int lado, const QString& antigo, const QString& novo);

// Kinds allowed in an origin list: bit (1 << Tipo); 0 allows every kind.
using TiposComponente = quint32;

// The entries of an origin list for the marked components (numbers of the
// side, any order): "<Não>" first when asked, then, when asked, the project
// colours Cor01..Cor10 that are not white, then the names of the components
// before the first marked one, of the allowed kinds. An empty list holds
// "<Não>".
QStringList FuncComponentesAnteriores(int lado, const QVector<int>& marcados, bool comNao, TiposComponente tipos,
                                      bool comCores);
// The entry a stored value selects in such a list: the value when listed,
// else "<Não>".
QString FuncEntradaComponenteAnterior(const QStringList& lista, const QString& valor);
