/*
 * Shows the progress of a print run in a small window that also serves as the run's cancel switch.
 * Iniciar sets the bar's range and clears what the last run left; after it, AtualizacaoDevida
 * tells whether an update is worth drawing and Atualizar draws it, widening the window as needed.
 * The button, Esc and the close box all lead to PerguntarCancelar, which records a confirmed
 * answer by disabling the button, and Cancelado reads that back.
 */
#include "designer/impressao/FormImprimindo.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "engine/comum/Dialogos.h"
#include "production/impressao/JanelasImpressao.h"

namespace {
// The narrowest the window gets; a longer line widens it.
constexpr int Largura = 560;
// The window ends this far below the slow-effects notice when it shows.
constexpr int MargemEfeitos = 6;
const char* const TituloJanela = "Imprimindo";
}  // namespace

TFormImprimindo::TFormImprimindo(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormImprimindo"));
  setWindowTitle(QString::fromUtf8(TituloJanela));
  PanelImprimindo = new QLabel(this);
  PanelImprimindo->setObjectName(QStringLiteral("PanelImprimindo"));
  PanelImprimindo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PanelImprimindo->setFrameShape(QFrame::Panel);
  PanelImprimindo->setFrameShadow(QFrame::Sunken);
  QFont negrito = PanelImprimindo->font();
  negrito.setBold(true);
  PanelImprimindo->setFont(negrito);
  PanelImprimindo->setFixedHeight(24);

  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));
  ButtonCancelar->setDefault(true);

  ProgressBarImprimindo = new QProgressBar(this);
  ProgressBarImprimindo->setObjectName(QStringLiteral("ProgressBarImprimindo"));
  ProgressBarImprimindo->setTextVisible(false);
  ProgressBarImprimindo->setFixedHeight(16);

  PanelStatusEfeitos = new QLabel(this);
  PanelStatusEfeitos->setObjectName(QStringLiteral("PanelStatusEfeitos"));
  PanelStatusEfeitos->setFont(negrito);
  // Without this fill the label would not paint its Window colour and the yellow would not show.
  PanelStatusEfeitos->setAutoFillBackground(true);
  PanelStatusEfeitos->setWordWrap(true);
  PanelStatusEfeitos->setFixedHeight(36);
  QPalette amarelo = PanelStatusEfeitos->palette();
  amarelo.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
  amarelo.setColor(QPalette::WindowText, Qt::black);
  PanelStatusEfeitos->setPalette(amarelo);

  auto* linha = new QHBoxLayout;
  linha->addWidget(PanelImprimindo, 1);
  linha->addWidget(ButtonCancelar);
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(MargemEfeitos, MargemEfeitos, MargemEfeitos, MargemEfeitos);
  coluna->addLayout(linha);
  coluna->addWidget(ProgressBarImprimindo);
  coluna->addWidget(PanelStatusEfeitos);
  coluna->addStretch();

  connect(ButtonCancelar, &QPushButton::clicked, this, &TFormImprimindo::PerguntarCancelar);
  // Set before AjustarAltura, which fixes the window's size from it.
  largura_ = Largura;
  AjustarAltura(0);
  ProcRestaurarPosicaoJanela(this);
}

TFormImprimindo::~TFormImprimindo() {
  ProcGravarPosicaoJanela(this);
}

void TFormImprimindo::Iniciar(int primeiro, int ultimo) {
  inicio_ = QDateTime::currentDateTime();
  ProgressBarImprimindo->setRange(primeiro, qMax(primeiro, ultimo));
  // Enabling the button also withdraws the last run's cancel, since Cancelado looks at nothing
  // else.
  ButtonCancelar->setEnabled(true);
  setWindowTitle(QString::fromUtf8(TituloJanela));
  mostrada_.invalidate();
  largura_ = Largura;
}

// A true answer restarts the timer, so the caller should draw whenever it gets one. With a record
// every 30 ms on one side, the one at 0 ms is shown, those at 30, 60 and 90 ms are skipped and the
// one at 120 ms is shown.
bool TFormImprimindo::AtualizacaoDevida(int valor, int lado) {
  constexpr qint64 IntervaloMs = 100;
  if (mostrada_.isValid() && lado == ladoMostrado_ && valor < ProgressBarImprimindo->maximum() &&
      !mostrada_.hasExpired(IntervaloMs))
    return false;
  mostrada_.start();
  ladoMostrado_ = lado;
  return true;
}

void TFormImprimindo::Atualizar(int valor, int lado, int pagina, const QString& previsaoPaginas) {
  const int minimo = ProgressBarImprimindo->minimum();
  const int maximo = ProgressBarImprimindo->maximum();
  // QProgressBar ignores a value outside its range, so an overshoot is clamped.
  ProgressBarImprimindo->setValue(qBound(minimo, valor, maximo));
  const double segundos = inicio_.isValid() ? double(inicio_.msecsTo(QDateTime::currentDateTime())) / 1000.0 : 0.0;
  // The window is as wide as the line at the run's last record, whose
  // counters are the widest they get, so it does not grow at every digit
  // (and never past the screen).
  PanelImprimindo->setText(FuncTextoImprimindo(maximo, minimo, maximo, lado, segundos, pagina, previsaoPaginas));
  const QMargins margens = layout()->contentsMargins();
  // sizeHint measures the text the label holds now, so the real line is set only after this.
  int largura = margens.left() + PanelImprimindo->sizeHint().width() + layout()->spacing() +
                ButtonCancelar->sizeHint().width() + margens.right();
  if (const QScreen* tela = screen()) largura = std::min(largura, tela->availableGeometry().width());
  // Within a run the width never shrinks: after a line needing 610 pixels, one needing 590 leaves
  // the window at 610.
  largura_ = std::max(largura_, largura);
  PanelImprimindo->setText(FuncTextoImprimindo(valor, minimo, maximo, lado, segundos, pagina, previsaoPaginas));
  PanelImprimindo->repaint();
  const int lentos = FuncComponentesLentos();
  if (lentos > 0)
    PanelStatusEfeitos->setText(
        QStringLiteral("%1 componentes com \"efeitos/método\" que pode causar lentidão ou travamento ! (caso ocorra "
                       "tente outra opção)")
            .arg(lentos)
            .toLower());
  AjustarAltura(lentos);
}

// The height is 6 + 24 + 6 + 16 + 6 = 58 without the notice and 42 more, 100, with it. The 24, 16
// and 36 repeat the fixed heights set in the constructor, so both places must change together.
void TFormImprimindo::AjustarAltura(int lentos) {
  PanelStatusEfeitos->setVisible(lentos > 0);
  // The window's height follows the notice: it ends 6 pixels below it, or
  // just above where it would be.
  const int altura = MargemEfeitos + 24 + MargemEfeitos + 16 + (lentos > 0 ? MargemEfeitos + 36 : 0) + MargemEfeitos;
  setFixedSize(largura_, altura);
}

// Disabling the button for any other reason would read as a cancel.
bool TFormImprimindo::Cancelado() const { return !ButtonCancelar->isEnabled(); }

void TFormImprimindo::PerguntarCancelar() {
  if (Cancelado()) return;
  if (!FuncConfirmar(QStringLiteral("DESEJA CANCELAR IMPRESSÃO ?"), 1)) return;
  setWindowTitle(QStringLiteral("Cancelando ..."));
  ButtonCancelar->setEnabled(false);
}

// QDialog::reject is not called, because it would hide the window while the run goes on.
void TFormImprimindo::reject() { PerguntarCancelar(); }

void TFormImprimindo::closeEvent(QCloseEvent* evento) {
  evento->ignore();
  PerguntarCancelar();
}
