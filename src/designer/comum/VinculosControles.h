#pragma once
// The plain fields of a window bound to the members of a record, as the
// window's fill (member -> control) and apply (control -> member) share
// them: one row a control, given as a member pointer of the window (or an
// element of a member array), and the record's member that it shows. The
// pair of types gives the kind, so a row that binds a check box to a text or
// an edit box to a list's item does not compile:
//   edit box + text      the text as it is (or trimmed, or "<Não>" for blank)
//   edit box + integer   the number; a text that is no number, or one beyond
//                        the member's type, applies as 0
//   list + integer       the item; an index beyond the list shows its nearest
//                        item (or, for an exact list, none); no item applies as 0
//   check box + bool     the mark
//   memo + text          the lines, joined by "^" in the member
//   radio group + integer the button of that id; none checked applies as 0
// A table of rows is filled by ProcPreencherControles and applied by
// ProcAplicarControles, in its order. What the types cannot check (a control
// not made yet, one control or member bound twice) is checked the first time
// the table is used, and a bad table stops the program with its row named.
// A field with rules of its own (colours, enabling, confirmations, values
// checked before they are stored) stays with the window's own code.

#include <QObject>
#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <typeinfo>
#include <variant>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

enum class TipoVinculo : quint8 {
  Texto,        // edit box, the text as it is
  Aparado,      // edit box, the text applied trimmed
  TextoOuNao,   // edit box, "<Não>" shown for a blank text, applied trimmed
  Inteiro,      // edit box with a number
  Indice,       // list, nearest item
  IndiceExato,  // list, none beyond it
  Marca,        // check box
  Linhas,       // memo
  Escolha,      // radio group
};

// How an edit box shows a text member, and how a list shows an index beyond it.
enum class FormaTexto : quint8 { Igual, Aparado, OuNao };
enum class FormaLista : quint8 { Proxima, Exata };

template <typename T>
concept InteiroVinculo = std::integral<T> && !std::same_as<T, bool>;

using ValorVinculo = std::variant<QString*, bool*, quint8*, qint32*, qint64*>;
using ValorVinculoLido = std::variant<const QString*, const bool*, const quint8*, const qint32*, const qint64*>;

// A control of the window F of type C: a member, or an element of a member array.
template <typename F, typename C>
struct ControleVinculo {
  ControleVinculo(C* F::*membro) : ler([membro](const F& f) -> QObject* { return f.*membro; }) {}
  template <std::size_t N>
  ControleVinculo(std::array<C*, N> F::*membro, std::size_t i)
      : ler([membro, i](const F& f) -> QObject* { return (f.*membro).at(i); }) {}
  std::function<QObject*(const F&)> ler;
};

template <typename F, typename R>
class VinculoControle {
 public:
  using Membro = std::variant<QString R::*, bool R::*, quint8 R::*, qint32 R::*, qint64 R::*>;

  VinculoControle(ControleVinculo<F, QLineEdit> c, QString R::*m, FormaTexto forma = FormaTexto::Igual)
      : controle(std::move(c.ler)), membro(m), tipo(TipoTexto(forma)) {}
  template <InteiroVinculo T>
  VinculoControle(ControleVinculo<F, QLineEdit> c, T R::*m)
      : controle(std::move(c.ler)), membro(m), tipo(TipoVinculo::Inteiro) {}
  template <InteiroVinculo T>
  VinculoControle(ControleVinculo<F, QComboBox> c, T R::*m, FormaLista forma = FormaLista::Proxima)
      : controle(std::move(c.ler)),
        membro(m),
        tipo(forma == FormaLista::Exata ? TipoVinculo::IndiceExato : TipoVinculo::Indice) {}
  VinculoControle(ControleVinculo<F, QCheckBox> c, bool R::*m)
      : controle(std::move(c.ler)), membro(m), tipo(TipoVinculo::Marca) {}
  VinculoControle(ControleVinculo<F, QPlainTextEdit> c, QString R::*m)
      : controle(std::move(c.ler)), membro(m), tipo(TipoVinculo::Linhas) {}
  template <InteiroVinculo T>
  VinculoControle(ControleVinculo<F, QButtonGroup> c, T R::*m)
      : controle(std::move(c.ler)), membro(m), tipo(TipoVinculo::Escolha) {}

  std::function<QObject*(const F&)> controle;
  Membro membro;
  TipoVinculo tipo;

 private:
  static TipoVinculo TipoTexto(FormaTexto f) {
    return f == FormaTexto::Aparado ? TipoVinculo::Aparado
           : f == FormaTexto::OuNao ? TipoVinculo::TextoOuNao
                                    : TipoVinculo::Texto;
  }
};

// The checks the types cannot make, for one table and one window: every
// control made, no control on two rows, no member on two rows (repetido: the
// first row whose member an earlier row binds, or -1). A failure stops the
// program naming the window, the record and the row.
void ProcConferirVinculos(const QObject* janela, const std::type_info& registro,
                          const std::vector<const QObject*>& controles, int repetido);

template <typename F, typename R>
class TabelaVinculos {
 public:
  TabelaVinculos(std::initializer_list<VinculoControle<F, R>> linhas) : linhas_(linhas) {}

  // The rows, checked the first time they meet a window.
  const std::vector<VinculoControle<F, R>>& Linhas(const F& janela) const {
    if (!conferida_) {
      std::vector<const QObject*> controles;
      int repetido = -1;
      for (std::size_t i = 0; i < linhas_.size(); ++i) {
        controles.push_back(linhas_[i].controle(janela));
        for (std::size_t j = 0; j < i && repetido < 0; ++j)
          if (linhas_[j].membro == linhas_[i].membro) repetido = int(i);
      }
      ProcConferirVinculos(&janela, typeid(R), controles, repetido);
      conferida_ = true;
    }
    return linhas_;
  }

 private:
  std::vector<VinculoControle<F, R>> linhas_;
  mutable bool conferida_ = false;
};

// One control and its member.
void ProcPreencherVinculo(QObject* controle, TipoVinculo tipo, ValorVinculoLido valor);
void ProcAplicarVinculo(const QObject* controle, TipoVinculo tipo, ValorVinculo valor);

template <typename F, typename R>
void ProcPreencherControles(const F* janela, const TabelaVinculos<F, R>& tabela, const R& r) {
  for (const VinculoControle<F, R>& v : tabela.Linhas(*janela))
    std::visit([&](auto m) { ProcPreencherVinculo(v.controle(*janela), v.tipo, &(r.*m)); }, v.membro);
}

template <typename F, typename R>
void ProcAplicarControles(const F* janela, const TabelaVinculos<F, R>& tabela, R& r) {
  for (const VinculoControle<F, R>& v : tabela.Linhas(*janela))
    std::visit([&](auto m) { ProcAplicarVinculo(v.controle(*janela), v.tipo, &(r.*m)); }, v.membro);
}
