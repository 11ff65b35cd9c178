/*
 * Turns the typed list of fields into data in steps that work on plain lines and keep no state
 * between calls. Cleaning brings the lines to one form, aligning cleans, renumbers and pads them,
 * and reading cuts them into names and numbers. The mark check belongs before aligning, which uses
 * the mark for the blanks of names and turns each one back into a blank at its end.
 */
#include "designer/dados/ListaCampos.h"

#include <QRegularExpression>

#include <algorithm>

bool TFormatoLista::Tem(int formato) const {
  return std::find(Formatos.begin(), Formatos.end(), formato) != Formatos.end();
}

// Counts up to the first "Não" after the first element, so a format set behind it is ignored:
// Campo, Não, Tamanho gives 1. The first format is not tested.
int TFormatoLista::Usados() const {
  if (Formatos[1] == ElementoNao) return 1;
  return Formatos[2] == ElementoNao ? 2 : 3;
}

namespace {

QString UmBranco(const QString& t) {
  static const QRegularExpression brancos(QStringLiteral("\\s+"));
  return QString(t).replace(brancos, QStringLiteral(" ")).trimmed();
}

// Takes off at most one separator per end; the rounds of FuncLimparListaCampos take off the rest.
QString LimparLinha(QString l, const QString& sep) {
  l = UmBranco(l);
  if (!sep.isEmpty()) {
    if (l.startsWith(sep)) l.remove(0, sep.size());
    if (l.endsWith(sep)) l.chop(sep.size());
  }
  return l.trimmed();
}

// A whole number as it stands in the list, 0 when it is none.
int Numero(const QString& t) {
  bool ok = false;
  const int n = t.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// The line's elements, as many as the formats use; a missing one is "?".
QStringList Elementos(const QString& linha, const TFormatoLista& f) {
  QStringList e = linha.split(f.Separador);
  const int usados = f.Usados();
  while (e.size() > usados) e.removeLast();
  while (e.size() < usados) e << QStringLiteral("?");
  return e;
}

}  // namespace

// A round drops only one empty line, but a round that changed something is followed by another, so
// in the end none is left: "", "A", "" becomes "A", "" and then "A".
QStringList FuncLimparListaCampos(QStringList linhas, const QString& sep) {
  for (;;) {
    QStringList novas;
    bool vaziaRemovida = false;
    for (const QString& l : linhas) {
      QString t = LimparLinha(l, sep);
      if (t.isEmpty() && !vaziaRemovida) {
        vaziaRemovida = true;
        continue;
      }
      if (!sep.isEmpty()) {
        // One pass may leave pairs behind: "A;;;B" becomes "A;;B" and only then "A;B". An element
        // left empty therefore disappears and the later ones move up: "A;;5" reads as "A;5".
        for (bool mudou = true; mudou;) {
          const QString antes = t;
          t.replace(u' ' + sep, sep).replace(sep + u' ', sep).replace(sep + sep, sep);
          mudou = t != antes;
        }
      }
      novas << t;
    }
    if (novas == linhas) return novas;
    linhas = novas;
  }
}

QString FuncErroMarcaLista(const QStringList& linhas, const QString& separador) {
  if (separador.contains(MarcaBrancoLista))
    return QStringLiteral("SEPARADOR \"%1\" NÃO PERMITIDO !").arg(separador);
  for (int i = 0; i < linhas.size(); ++i)
    if (linhas[i].contains(MarcaBrancoLista))
      return QStringLiteral("CARACTER \"%1\" NÃO PERMITIDO NA LISTA ! (LINHA %2)").arg(MarcaBrancoLista).arg(i + 1);
  return {};
}

QStringList FuncAlinharListaCampos(const QStringList& linhas, const TFormatoLista& f, bool calcular,
                                   int variavelInicial, int posicaoInicial, QStringList* avisos) {
  QStringList r = FuncLimparListaCampos(linhas, f.Separador);
  int variavel = variavelInicial, posicao = posicaoInicial, maior = 0;
  for (QString& linha : r) {
    if (linha.isEmpty()) continue;
    QStringList e = Elementos(linha, f);
    const int usados = int(e.size());
    if (calcular) {
      // The size is looked up before the numbering since it may stand after the position in the
      // line.
      int tamanho = 0, nome = -1;
      for (int k = 0; k < usados; ++k) {
        if (f.Formatos[k] == ElementoTamanho) tamanho = Numero(e[k]);
        if (f.Formatos[k] == ElementoCampo) nome = k;
      }
      for (int k = 0; k < usados; ++k) {
        if (f.Formatos[k] == ElementoVariavel) e[k] = QString::number(variavel++);
        if (f.Formatos[k] != ElementoPosicao) continue;
        // The position is written before it advances: from 1, sizes 10 and 5 give 1 and 11, and
        // the next line gets 16.
        e[k] = QString::number(posicao);
        posicao += tamanho;
        if (tamanho == 0 && avisos)
          *avisos << QStringLiteral("Campo \"%1\" com Tamanho ZERO !").arg(nome >= 0 ? e[nome].trimmed() : linha);
      }
    }
    for (int k = 0; k < usados; ++k) {
      if (f.Formatos[k] == ElementoCampo) {
        const QString nome = e[k].trimmed();
        maior = std::max(maior, int(nome.size()));
        // The mark replaces the padding and the blanks inside the name, because the cleaning that
        // follows would shrink a run of real blanks to one.
        e[k] = nome.leftJustified(LarguraNomeLista, u' ').replace(u' ', MarcaBrancoLista);
      } else {
        // 12 becomes "00012"; a missing element or a text that is no number becomes "00000".
        e[k] = QStringLiteral("%1").arg(Numero(e[k]), 5, 10, QLatin1Char('0'));
      }
    }
    linha = e.join(f.Separador);
  }
  r = FuncLimparListaCampos(r, f.Separador);
  // The padding that even the longest name does not need. With names of 4 and 10 characters 20
  // marks go from each line, and the short name keeps 6. A name of 30 or more leaves nothing to
  // remove.
  const QString sobra(std::max(0, LarguraNomeLista - maior), MarcaBrancoLista);
  for (QString& linha : r) {
    if (!sobra.isEmpty()) {
      const qsizetype i = linha.indexOf(sobra);
      if (i >= 0) linha.remove(i, sobra.size());
    }
    linha = linha.replace(MarcaBrancoLista, u' ').trimmed();
  }
  return r;
}

int FuncQtdLinhasPreenchidas(const QStringList& linhas) {
  return int(std::count_if(linhas.begin(), linhas.end(), [](const QString& l) { return !l.trimmed().isEmpty(); }));
}

// A "Final" with no "Posição" before it is refused even when the list has no position at all:
// Campo, Posição, Final passes, while Campo, Final, Não does not.
QString FuncErroOrdemFinal(const TFormatoLista& f) {
  const auto& v = f.Formatos;
  const bool errado = v[0] == ElementoFinal || (v[1] == ElementoFinal && v[0] != ElementoPosicao) ||
                      (v[2] == ElementoFinal && v[0] != ElementoPosicao && v[1] != ElementoPosicao);
  return errado ? QStringLiteral("Em \"%1\" informe FINAL depois de POSIÇÃO !").arg(QStringLiteral("Ordem dos Elementos"))
                : QString();
}

bool FuncLerListaCampos(const QStringList& linhas, const TFormatoLista& f, QList<TCampoLista>& campos,
                        QString& erro) {
  campos.clear();
  for (const QString& linha : linhas) {
    if (linha.trimmed().isEmpty()) continue;
    const QStringList e = Elementos(linha, f);
    TCampoLista c;
    for (int k = 0; k < int(e.size()); ++k) {
      // Valores is indexed by the format itself, so the place of an element in the line no longer
      // matters to the caller.
      if (f.Formatos[k] == ElementoCampo) c.Nome = e[k].trimmed();
      else c.Valores[f.Formatos[k]] = std::max(0, Numero(e[k]));
    }
    if (c.Nome.isEmpty()) continue;
    const int posicao = c.Valores[ElementoPosicao], final = c.Valores[ElementoFinal];
    // Tested only when both numbers were given, as 0 stands for none. Equal values pass: they
    // describe a field of one character.
    if (final >= 1 && posicao >= 1 && final < posicao) {
      erro = QStringLiteral("Campo \"%1\" com FINAL (%2) antes da POSIÇÃO (%3) !").arg(c.Nome).arg(final).arg(posicao);
      // Fields already read from earlier lines are dropped too, so the caller gets the whole list
      // or nothing.
      campos.clear();
      return false;
    }
    campos << c;
  }
  return true;
}
