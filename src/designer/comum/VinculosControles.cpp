#include "designer/comum/VinculosControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <type_traits>

namespace {

template <typename C>
C* Controle(const QWidget* janela, const QString& nome) {
  C* c = janela->findChild<C*>(nome);
  Q_ASSERT_X(c, "VinculosControles", qPrintable(nome));
  return c;
}

// A whole number read into the member's type; 0 when the text holds none or
// one beyond the type.
template <typename T>
T Numero(const QString& texto) {
  if constexpr (std::is_same_v<T, qint64>) return texto.trimmed().toLongLong();
  else return T(texto.trimmed().toInt());
}

template <typename T>
void Preencher(QWidget* janela, const QString& nome, TipoVinculo tipo, const T& v) {
  if constexpr (std::is_same_v<T, QString>) {
    if (tipo == TipoVinculo::Linhas) {
      if (auto* m = Controle<QPlainTextEdit>(janela, nome)) m->setPlainText(v.split(u'^').join(u'\n'));
    } else if (auto* e = Controle<QLineEdit>(janela, nome)) {
      e->setText(v);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto* c = Controle<QCheckBox>(janela, nome)) c->setChecked(v);
  } else if (tipo == TipoVinculo::Inteiro) {
    if (auto* e = Controle<QLineEdit>(janela, nome)) e->setText(QString::number(v));
  } else if (auto* c = Controle<QComboBox>(janela, nome)) {
    const int i = int(v);
    if (tipo == TipoVinculo::Indice) c->setCurrentIndex(std::clamp(i, 0, c->count() - 1));
    else c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
  }
}

template <typename T>
void Aplicar(const QWidget* janela, const QString& nome, TipoVinculo tipo, T& v) {
  if constexpr (std::is_same_v<T, QString>) {
    if (tipo == TipoVinculo::Linhas) {
      if (auto* m = Controle<QPlainTextEdit>(janela, nome)) v = m->toPlainText().split(u'\n').join(u'^');
    } else if (auto* e = Controle<QLineEdit>(janela, nome)) {
      v = e->text();
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto* c = Controle<QCheckBox>(janela, nome)) v = c->isChecked();
  } else if (tipo == TipoVinculo::Inteiro) {
    if (auto* e = Controle<QLineEdit>(janela, nome)) v = Numero<T>(e->text());
  } else if (auto* c = Controle<QComboBox>(janela, nome)) {
    v = T(std::max(0, c->currentIndex()));
  }
}

}  // namespace

void ProcPreencherVinculo(QWidget* janela, const QString& controle, TipoVinculo tipo, ValorVinculoLido valor) {
  std::visit([&](auto* v) { Preencher(janela, controle, tipo, *v); }, valor);
}

void ProcAplicarVinculo(const QWidget* janela, const QString& controle, TipoVinculo tipo, ValorVinculo valor) {
  std::visit([&](auto* v) { Aplicar(janela, controle, tipo, *v); }, valor);
}
