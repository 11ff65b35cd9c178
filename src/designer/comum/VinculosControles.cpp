/*
 * Moves one value between a control and a record member, in either direction. The variant's type
 * picks the compile-time branch in Preencher or Aplicar, and TipoVinculo then picks the control
 * class and the rule within it. ProcConferirVinculos checks a whole table instead, and ends the
 * program at the first bad row it meets.
 */
#include "designer/comum/VinculosControles.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtGlobal>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace {

const QString Nao = QStringLiteral("<Não>");

// The rows are made by the constructors that pair each kind with its control
// type: the cast cannot miss.
template <typename C>
C* Controle(QObject* o) {
  return static_cast<C*>(o);
}
template <typename C>
const C* Controle(const QObject* o) {
  return static_cast<const C*>(o);
}

// A whole number read into the member's type; 0 when the text holds none or
// one beyond the type.
template <typename T>
T Numero(const QString& texto) {
  // Read as 64 bits first, so the range test sees the real number: for a quint8, " 42 " gives 42
  // and "300" gives 0 instead of wrapping to 44.
  bool ok = false;
  const qint64 n = texto.trimmed().toLongLong(&ok);
  if (!ok || n < qint64(std::numeric_limits<T>::min()) || n > qint64(std::numeric_limits<T>::max())) return 0;
  return T(n);
}

template <typename T>
void Preencher(QObject* o, TipoVinculo tipo, const T& v) {
  if constexpr (std::is_same_v<T, QString>) {
    if (tipo == TipoVinculo::Linhas)
      Controle<QPlainTextEdit>(o)->setPlainText(v.split(u'^').join(u'\n'));
    else if (tipo == TipoVinculo::TextoOuNao)
      Controle<QLineEdit>(o)->setText(v.trimmed().isEmpty() ? Nao : v);
    else
      Controle<QLineEdit>(o)->setText(v);
  } else if constexpr (std::is_same_v<T, bool>) {
    Controle<QCheckBox>(o)->setChecked(v);
  } else if (tipo == TipoVinculo::Inteiro) {
    Controle<QLineEdit>(o)->setText(QString::number(v));
  } else if (tipo == TipoVinculo::Escolha) {
    // An id without a button changes nothing: the button checked before stays checked.
    if (QAbstractButton* b = Controle<QButtonGroup>(o)->button(int(v))) b->setChecked(true);
  } else {
    QComboBox* c = Controle<QComboBox>(o);
    const int i = int(v);
    // With 3 items, index 7 shows the last item here, while the exact kind below shows none (-1).
    if (tipo == TipoVinculo::Indice) c->setCurrentIndex(std::clamp(i, 0, c->count() - 1));
    else c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
  }
}

template <typename T>
void Aplicar(const QObject* o, TipoVinculo tipo, T& v) {
  if constexpr (std::is_same_v<T, QString>) {
    if (tipo == TipoVinculo::Linhas)
      v = Controle<QPlainTextEdit>(o)->toPlainText().split(u'\n').join(u'^');
    else if (tipo == TipoVinculo::Texto)
      v = Controle<QLineEdit>(o)->text();
    else
      v = Controle<QLineEdit>(o)->text().trimmed();
  } else if constexpr (std::is_same_v<T, bool>) {
    v = Controle<QCheckBox>(o)->isChecked();
  } else if (tipo == TipoVinculo::Inteiro) {
    v = Numero<T>(Controle<QLineEdit>(o)->text());
  } else if (tipo == TipoVinculo::Escolha) {
    // With none checked the id is -1, which a quint8 would store as 255; the floor makes it 0.
    v = T(std::max(0, Controle<QButtonGroup>(o)->checkedId()));
  } else {
    v = T(std::max(0, Controle<QComboBox>(o)->currentIndex()));
  }
}

}  // namespace

void ProcConferirVinculos(const QObject* janela, const std::type_info& registro,
                          const std::vector<const QObject*>& controles, int repetido) {
  int estado = 0;
  // The demangled name is allocated with malloc, hence the free once tabela holds its copy.
  char* nome = abi::__cxa_demangle(registro.name(), nullptr, nullptr, &estado);
  const QByteArray tabela =
      QByteArray(janela->metaObject()->className()) + " / " + (estado == 0 && nome ? nome : registro.name());
  std::free(nome);
  for (std::size_t i = 0; i < controles.size(); ++i) {
    // Checked before the comparison, so two controls not yet made are reported as such, not as one
    // control bound twice.
    if (!controles[i]) qFatal("Vínculos %s: a linha %zu liga um controle ainda não criado", tabela.constData(), i + 1);
    for (std::size_t j = 0; j < i; ++j)
      if (controles[j] == controles[i])
        qFatal("Vínculos %s: as linhas %zu e %zu ligam o mesmo controle %s", tabela.constData(), j + 1, i + 1,
               qPrintable(controles[i]->objectName()));
  }
  if (repetido >= 0)
    qFatal("Vínculos %s: a linha %d liga um membro que outra linha já liga", tabela.constData(), repetido + 1);
}

void ProcPreencherVinculo(QObject* controle, TipoVinculo tipo, ValorVinculoLido valor) {
  // The casts further down are unchecked, so tipo must suit both the control and the value's type,
  // as the rows' constructors ensure.
  std::visit([&](auto* v) { Preencher(controle, tipo, *v); }, valor);
}

void ProcAplicarVinculo(const QObject* controle, TipoVinculo tipo, ValorVinculo valor) {
  std::visit([&](auto* v) { Aplicar(controle, tipo, *v); }, valor);
}
