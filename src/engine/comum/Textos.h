#pragma once
// Pure text helpers shared by the whole program: trimming, comparison,
// accents, quotes and clean-up, the one emptiness test for texts and
// settings ("<Não>" means none) and the descending sort of a list. None of
// these shows a box or throws. Upper-casing is engine/comum/Maiusculas.h,
// numbers in texts engine/comum/Numeros.h.

#include <QString>
#include <QStringList>

// Removes control characters and spaces (codes up to 32) at both ends; other
// Unicode spaces, such as the no-break space, are kept as text.
QString FuncAparar(const QString& texto);

bool FuncTextosIguais(const QString& a, const QString& b);  // trimmed, upper-cased
int FuncIndiceTexto(const QString& texto, const QStringList& lista);  // A-Z case ignored; -1 absent
bool FuncLetra(QChar c);  // A-Z after removing accents and upper-casing
QString FuncRetirarAcentos(const QString& texto);
QString FuncSomenteDigitos(const QString& texto);
QString FuncCompactarEspacos(const QString& texto);
QString FuncTextoCaption(const QString& caption);  // drops "...", "&", trims
QString FuncEntreAspas(const QString& texto);
QString FuncAspasSeEspaco(const QString& texto);
QString FuncVirgulasParaLinhas(const QString& texto);  // "," -> CR LF
QString FuncRetirarDelimitadores(const QString& valor, const QString& abertura, const QString& fechamento);
QString FuncSemPrimeiraPalavra(const QString& texto);

// True when, without double quotes, apostrophes and "^" and trimmed, nothing
// is left or what is left is "<Não>" (case ignored).
bool FuncTextoVazio(const QString& texto);
QString FuncPadraoSeVazio(const QString& texto, const QString& padrao);

QString FuncSubstituirSemCaixa(const QString& texto, const QString& antigo, const QString& novo);
QString FuncRestaurarCircunflexo(const QString& texto);  // "¤" -> "^"

void ProcOrdenarDecrescente(QStringList& lista);

// The trimming modes of the edit functions that trim spaces (8) and zeros
// (15), for the characters `eh` accepts: 0 both ends, 1 left, 2 right, 3
// both ends and every inner run of `unico` reduced to one, 4 every `unico`
// removed; any other mode leaves the text as it is.
constexpr qint32 AparaAmbos = 0, AparaEsquerda = 1, AparaDireita = 2, AparaAmbosCompactando = 3, AparaTodos = 4;
template <typename Eh>
QString FuncAparaModo(const QString& valor, qint32 modo, Eh eh, QChar unico) {
  qsizetype inicio = 0;
  qsizetype fim = valor.size();
  const bool esquerda = modo == AparaAmbos || modo == AparaEsquerda || modo == AparaAmbosCompactando;
  const bool direita = modo == AparaAmbos || modo == AparaDireita || modo == AparaAmbosCompactando;
  if (modo == AparaTodos) return QString(valor).remove(unico);
  if (!esquerda && !direita) return valor;
  if (esquerda)
    while (inicio < fim && eh(valor.at(inicio))) ++inicio;
  if (direita)
    while (fim > inicio && eh(valor.at(fim - 1))) --fim;
  const QString aparado = valor.mid(inicio, fim - inicio);
  if (modo != AparaAmbosCompactando) return aparado;
  QString r;
  r.reserve(aparado.size());
  for (const QChar c : aparado)
    if (c != unico || !r.endsWith(unico)) r += c;
  return r;
}
