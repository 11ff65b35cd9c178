#pragma once
// The plain fields of a window bound to the members of a record, as the
// window's fill (member -> control) and apply (control -> member) share
// them: one row a control, with the control's object name, the member and
// the kind of control that shows it. A table of rows is filled by
// ProcPreencherControles and applied by ProcAplicarControles, in its order;
// a field with rules of its own (colours, enabling, confirmations, values
// checked before they are stored) stays with the window's own code.

#include <QString>

#include <variant>
#include <vector>

class QWidget;

enum class TipoVinculo : quint8 {
  Inteiro,      // an edit box with the number; a text that is no number applies as 0
  Texto,        // an edit box with the text as it is
  Indice,       // a drop-down list's item; an index beyond the list shows its nearest item
  IndiceExato,  // a drop-down list's item; an index beyond the list shows none
  Marca,        // a check box
  Linhas,       // a memo, its lines joined by "^" in the member
};
// A list that shows no item applies as 0.

using ValorVinculo = std::variant<QString*, bool*, quint8*, qint32*, qint64*>;
using ValorVinculoLido = std::variant<const QString*, const bool*, const quint8*, const qint32*, const qint64*>;

template <typename R>
struct VinculoControle {
  using Membro = std::variant<QString R::*, bool R::*, quint8 R::*, qint32 R::*, qint64 R::*>;
  VinculoControle(const char* controle, Membro membro, TipoVinculo tipo)
      : controle(QLatin1String(controle)), membro(membro), tipo(tipo) {}

  QString controle;
  Membro membro;
  TipoVinculo tipo;
};

template <typename R>
using TabelaVinculos = std::vector<VinculoControle<R>>;

// One control and its member; the control is looked up by name among the
// window's children.
void ProcPreencherVinculo(QWidget* janela, const QString& controle, TipoVinculo tipo, ValorVinculoLido valor);
void ProcAplicarVinculo(const QWidget* janela, const QString& controle, TipoVinculo tipo, ValorVinculo valor);

template <typename R>
void ProcPreencherControles(QWidget* janela, const TabelaVinculos<R>& tabela, const R& r) {
  for (const VinculoControle<R>& v : tabela)
    std::visit([&](auto m) { ProcPreencherVinculo(janela, v.controle, v.tipo, &(r.*m)); }, v.membro);
}

template <typename R>
void ProcAplicarControles(const QWidget* janela, const TabelaVinculos<R>& tabela, R& r) {
  for (const VinculoControle<R>& v : tabela)
    std::visit([&](auto m) { ProcAplicarVinculo(janela, v.controle, v.tipo, &(r.*m)); }, v.membro);
}
