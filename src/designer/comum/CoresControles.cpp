/*
 * Paints controls by state and remembers that state on the widget itself. The helpers named for a
 * kind of control only choose a state and pass it to ProcPintarControle, which stores it as a
 * dynamic property and builds the palette; FuncCorControle reads it back. Colour panels work apart
 * from this, with a property holding their RGB value, and get their clicks through an event
 * filter.
 */
#include "designer/comum/CoresControles.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

#include "engine/comum/Textos.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {
// The names the colours had on Windows: clLime, clRed, clYellow, clGray,
// clBtnFace, clWindow and clAqua.
const QColor Cores[] = {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0x00),
                        QColor(0x80, 0x80, 0x80), QColor(0xF0, 0xF0, 0xF0), QColor(0xFF, 0xFF, 0xFF),
                        QColor(0x00, 0xFF, 0xFF)};
const char* const PropriedadeCor = "corEstado";

bool PintaFundo(const QWidget* c) { return qobject_cast<const QLabel*>(c) != nullptr; }
}  // namespace

// The enum value is the index, so Cores must keep the order of CorEstado: Vermelho is 1 and gives
// FF0000.
QColor FuncCor(CorEstado cor) { return Cores[int(cor)]; }

namespace {
// Relative luminance, as the WCAG define it.
double Luminancia(const QColor& c) {
  // Undoes the sRGB curve of a channel from 0 to 1: a straight line near black, a power above it.
  auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}
}  // namespace

double FuncContraste(const QColor& a, const QColor& b) {
  const double la = Luminancia(a), lb = Luminancia(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. White and black
  // give 1.05 / 0.05 = 21, and the 0.05 keeps the divisor above zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ProcPintarControle(QWidget* controle, CorEstado cor) {
  if (!controle) return;
  // A control never painted also reads as Janela, so the property must be tested first; otherwise
  // its first painting in Janela would be skipped.
  if (controle->property(PropriedadeCor).isValid() && FuncCorControle(controle) == cor) return;
  controle->setProperty(PropriedadeCor, int(cor));
  QPalette p = controle->palette();
  // A label paints with its background role, which a tool bar makes the
  // button's: the colour goes to that role.
  const QPalette::ColorRole papel = PintaFundo(controle) ? controle->backgroundRole() : QPalette::Base;
  p.setColor(papel, FuncCor(cor));
  // A drop-down list paints its field with the button's colour.
  if (qobject_cast<QComboBox*>(controle)) p.setColor(QPalette::Button, FuncCor(cor));
  // Text on red and gray stays readable.
  if (PintaFundo(controle)) {
    // Both roles are set because the label's foreground role may be another than WindowText.
    p.setColor(controle->foregroundRole(), cor == CorEstado::Vermelho ? Qt::white : Qt::black);
    p.setColor(QPalette::WindowText, cor == CorEstado::Vermelho ? Qt::white : Qt::black);
  }
  // Disabled, the control keeps its colour: its text turns a grey that is
  // still read on it (the style's own grey vanishes on lime and yellow).
  const QColor escuro(0x40, 0x40, 0x40), claro(0xF0, 0xF0, 0xF0);
  const QColor fundo = FuncCor(cor);
  // The grey with the higher contrast wins. On lime the dark one gives about 7.6 against 1.2; on
  // red the light one gives about 3.5 against 2.6.
  const QColor desabilitado = FuncContraste(escuro, fundo) >= FuncContraste(claro, fundo) ? escuro : claro;
  // Must follow the label colours above: setting a colour without a group sets it for the disabled
  // state too and would undo this.
  for (QPalette::ColorRole texto : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    p.setColor(QPalette::Disabled, texto, desabilitado);
  if (PintaFundo(controle)) controle->setAutoFillBackground(true);
  controle->setPalette(p);
}

CorEstado FuncCorControle(const QWidget* controle) {
  const QVariant v = controle ? controle->property(PropriedadeCor) : QVariant();
  // A null control or one never painted counts as Janela.
  return v.isValid() ? CorEstado(v.toInt()) : CorEstado::Janela;
}

static CorEstado Ou(bool condicao, CorEstado sim, CorEstado nao) { return condicao ? sim : nao; }

void ProcCorOkErroCombo(QComboBox* c, bool v) { ProcPintarControle(c, Ou(v, CorEstado::Lima, CorEstado::Vermelho)); }
void ProcCorOkErroEdit(QLineEdit* e, bool v) { ProcPintarControle(e, Ou(v, CorEstado::Lima, CorEstado::Vermelho)); }
void ProcCorOkErroMemo(QPlainTextEdit* m, bool v) {
  ProcPintarControle(m, Ou(v, CorEstado::Lima, CorEstado::Vermelho));
}
// Off is a neutral state here, not an error, hence the button face instead of red.
void ProcCorOkNeutroCombo(QComboBox* c, bool l) { ProcPintarControle(c, Ou(l, CorEstado::Lima, CorEstado::FaceBotao)); }
void ProcCorLigadoCombo(QComboBox* c, bool l) { ProcPintarControle(c, Ou(l, CorEstado::Lima, CorEstado::Janela)); }
void ProcCorOkAtencaoCombo(QComboBox* c, bool v) { ProcPintarControle(c, Ou(v, CorEstado::Lima, CorEstado::Amarelo)); }
void ProcCorOkAtencaoEdit(QLineEdit* e, bool v) { ProcPintarControle(e, Ou(v, CorEstado::Lima, CorEstado::Amarelo)); }

void ProcCorOkErroAtivoEdit(QLineEdit* e, bool ativo, bool valido) {
  // While inactive, valido is ignored.
  ProcPintarControle(e, !ativo ? CorEstado::Janela : Ou(valido, CorEstado::Lima, CorEstado::Vermelho));
}

void ProcCorValorEdit(QLineEdit* e, double valor) {
  ProcPintarControle(e, valor < 0 ? CorEstado::Vermelho : valor == 0 ? CorEstado::FaceBotao : CorEstado::Lima);
}

void ProcCorMarcadaCheckBox(QCheckBox* caixa) {
  QPalette p = caixa->palette();
  // The unchecked colour comes from the application's palette, because the box's own may still
  // hold the red.
  p.setColor(QPalette::WindowText,
             caixa->isChecked() ? QColor(Qt::red) : QApplication::palette(caixa).color(QPalette::WindowText));
  caixa->setPalette(p);
}

CorEstado FuncCorPreenchimento(const QString& texto) {
  return FuncTextoVazio(texto) ? CorEstado::Janela : CorEstado::Amarelo;
}

void ProcCorPainel(QLabel* painel, qint32 cor) {
  // The number is kept beside the palette, so FuncCorPainel gives back exactly what was set.
  painel->setProperty("corPainel", cor);
  QPalette p = painel->palette();
  // Red is the low byte: 0x00FF8000 gives red 0, green 0x80 and blue 0xFF.
  p.setColor(QPalette::Window, QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
  painel->setAutoFillBackground(true);
  painel->setPalette(p);
}

// A panel that was never given a colour reads as 0, which is black.
qint32 FuncCorPainel(const QLabel* painel) { return painel->property("corPainel").toInt(); }

bool FuncEscolherCorPainel(QLabel* painel) {
  const qint32 atual = FuncCorPainel(painel);
  const QColor escolhida = QColorDialog::getColor(QColor(atual & 0xFF, (atual >> 8) & 0xFF, (atual >> 16) & 0xFF),
                                                  painel->window());
  // An invalid colour means the dialog was cancelled; the panel keeps its colour.
  if (!escolhida.isValid()) return false;
  // Packs the bytes back in the same order: red 255, green 128 and blue 0 make 0x000080FF.
  ProcCorPainel(painel, qint32(escolhida.red() | (escolhida.green() << 8) | (escolhida.blue() << 16)));
  ProcAtualizarJanelas(false);
  return true;
}

namespace {
// Turns a release of the left button over the label into acao.
class TCliquePainel : public QObject {
 public:
  // The label is the parent and destroys the filter with itself, so what acao captures must stay
  // valid as long as the label does.
  TCliquePainel(QLabel* painel, std::function<void()> acao) : QObject(painel), acao_(std::move(acao)) {
    painel->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        static_cast<QWidget*>(objeto)->isEnabled()) {
      acao_();
      // The release is consumed and does not reach the label.
      return true;
    }
    return QObject::eventFilter(objeto, e);
  }

 private:
  std::function<void()> acao_;
};
}  // namespace

// Called twice on one label, the newer action replaces the older in effect: Qt runs the last
// installed filter first, and it consumes the release.
void ProcPainelClicavel(QLabel* painel, std::function<void()> acao) { new TCliquePainel(painel, std::move(acao)); }
