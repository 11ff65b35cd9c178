#pragma once
// The text passes of the field wizard over its list of fields: one line per
// field, up to three elements (the name and up to two numbers) between
// separators. The element formats say what each element is.

#include <QString>
#include <QStringList>

#include <array>

// Element formats; 0 "Não" leaves the element out.
enum FormatoElemento : int { ElementoNao = 0, ElementoCampo, ElementoVariavel, ElementoPosicao, ElementoTamanho, ElementoFinal };

constexpr int MaxLinhasListaCampos = 200;
constexpr int LarguraNomeLista = 30;
// Blanks of a name while the list is aligned; a list may not hold it.
constexpr QChar MarcaBrancoLista = u'~';

struct TFormatoLista {
  QString Separador;
  std::array<int, 3> Formatos{ElementoCampo, ElementoNao, ElementoNao};
  bool Tem(int formato) const;
  // How many elements are in use (1..3).
  int Usados() const;
};

// Repeated until nothing changes: each line trimmed, inner blank runs made
// one, a separator at either end removed; the first empty line dropped; a
// blank beside a separator and two separators in a row made one separator.
QStringList FuncLimparListaCampos(QStringList linhas, const QString& separador);

// The error of a list that cannot be aligned: a line holding the blank mark
// "~" (or a separator that is the mark), which aligning would turn into a
// blank; empty when there is none.
QString FuncErroMarcaLista(const QStringList& linhas, const QString& separador);

// The aligning pass: cleaned, each line cut into its elements, the computed
// column and position numbers put in (from the starts given, advancing by
// 1 and by the line's size; avisos gets "Campo \"%s\" com Tamanho ZERO !"
// for a computed position after a size of 0), names padded to the longest
// and numbers written with 5 digits, then cleaned again.
QStringList FuncAlinharListaCampos(const QStringList& linhas, const TFormatoLista& formato, bool calcular,
                                   int variavelInicial, int posicaoInicial, QStringList* avisos);

// The lines that hold something.
int FuncQtdLinhasPreenchidas(const QStringList& linhas);

// The order check of the formats: empty when "Final" comes after "Posição",
// else the warning.
QString FuncErroOrdemFinal(const TFormatoLista& formato);

// The fields the lines set: per non-empty name its number per format
// (0 when not a number or below 1). A line whose "Final" precedes its
// "Posição" is refused: the warning names it and nothing is returned.
struct TCampoLista {
  QString Nome;
  std::array<int, 6> Valores{};  // by format
};
bool FuncLerListaCampos(const QStringList& linhas, const TFormatoLista& formato, QList<TCampoLista>& campos,
                        QString& erro);
