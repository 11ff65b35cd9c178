/*
 * Lets the user crop a picture with the mouse, turn it and change its contrast and brightness,
 * then writes the result to the destination path. Each slider change rebuilds trabalho_ from the
 * source file and then lays out the fitted box, crop frame, labels and buttons again. During a
 * drag, recorte_ keeps its value from the press; the frame on show is worked out from it and the
 * mouse travel, and only the release stores the new one. Crop coordinates are box pixels and
 * become picture pixels only for the size label and for saving. Preparar has to run before the
 * window is shown, because it sets the paths and field settings the rest reads.
 */
#include "designer/captura/FormTratarImagem.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "engine/comum/Dialogos.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/ErroImagem.h"
#include "production/captura/CarregarCaptura.h"
#include "production/captura/EstadoCaptura.h"
#include "production/captura/TratamentoImagem.h"

namespace {

// Side of a handle in box pixels. Pintar and Alca both build their squares from it, so what is
// drawn and what can be grabbed stay the same.
constexpr int LadoAlca = 8;
const QColor Lima(0, 255, 0);

// Passes paint and mouse events on to the window, which holds all the state. Mouse tracking is on
// so that Mover also hears moves with no button down, which it needs to change the cursor.
class CaixaTratamento : public QWidget {
 public:
  CaixaTratamento(TFormTratarImagem* janela, QWidget* pai) : QWidget(pai), janela_(janela) { setMouseTracking(true); }

 protected:
  void paintEvent(QPaintEvent*) override { janela_->Pintar(this); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) janela_->Pressionar(e->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    janela_->Mover(e->position().toPoint(), e->buttons() & Qt::LeftButton);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) janela_->Soltar();
  }
  // The second press of a double-click arrives here and not in mousePressEvent, so it starts no
  // drag, and the release after it finds arrasto_ at -1 and does nothing.
  void mouseDoubleClickEvent(QMouseEvent*) override { janela_->ButtonOkClick(); }

 private:
  TFormTratarImagem* janela_;
};

QSlider* Barra(int minimo, int maximo, QWidget* pai) {
  auto* b = new QSlider(Qt::Horizontal, pai);
  b->setRange(minimo, maximo);
  // A click on the groove or a Page key moves one unit, as the arrow keys do.
  b->setPageStep(1);
  return b;
}

// The '&' is removed because a plain label would show it. Position 5 of "Co&ntraste" reads
// "Contraste +5" in yellow, and 0 reads "Contraste 0" in lime; a negative number brings its own
// sign.
void Legenda(QLabel* rotulo, const char* titulo, int posicao) {
  rotulo->setText(QString::fromUtf8(titulo).remove(u'&') + u' ' + (posicao > 0 ? QStringLiteral("+") : QString()) +
                  QString::number(posicao));
  rotulo->setStyleSheet(posicao == 0 ? QStringLiteral("color: lime") : QStringLiteral("color: yellow"));
}

}  // namespace

TFormTratarImagem::TFormTratarImagem(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormTratarImagem"), QStringLiteral("Tratar Imagem"), pai) {
  setModal(true);
  resize(560, 520);
  auto* raiz = new QVBoxLayout(this);
  PanelTratarImagem = new QWidget(this);
  PanelTratarImagem->setObjectName(QStringLiteral("PanelTratarImagem"));
  PanelTratarImagem->setFixedSize(400, 400);
  PanelTratarImagem->setStyleSheet(QStringLiteral("background: black"));
  PaintBoxTratarImagem = new CaixaTratamento(this, PanelTratarImagem);
  PaintBoxTratarImagem->setObjectName(QStringLiteral("PaintBoxTratarImagem"));
  PaintBoxTratarImagem->move(2, 2);
  // 396 x 396: the panel less a 2-pixel border on each side. It is taken once here because
  // ProcDesenharTratamento later shrinks the panel to fit the picture.
  limite_ = PanelTratarImagem->size() - QSize(4, 4);
  auto* linha = new QHBoxLayout;
  linha->addWidget(PanelTratarImagem);
  auto* botoes = new QVBoxLayout;
  ButtonOk = new QPushButton(QStringLiteral("&OK"), this);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  ButtonCapturar = new QPushButton(QStringLiteral("C&apturar"), this);
  ButtonCapturar->setToolTip(QStringLiteral("Ins"));
  ButtonDesfazer = new QPushButton(QStringLiteral("&Desfazer"), this);
  ButtonDesfazer->setToolTip(QStringLiteral("Shift+Ins"));
  for (QPushButton* b : {ButtonOk, ButtonCancelar, ButtonCapturar, ButtonDesfazer}) botoes->addWidget(b);
  LabelDimCrop = new QLabel(this);
  botoes->addWidget(LabelDimCrop);
  botoes->addStretch();
  linha->addLayout(botoes);
  raiz->addLayout(linha);
  TrackBarRotacao = Barra(-10, 10, this);
  TrackBarContraste = Barra(0, 20, this);
  TrackBarBrilho = Barra(0, 20, this);
  LabelRotacao = new QLabel(this);
  LabelContraste = new QLabel(this);
  LabelBrilho = new QLabel(this);
  for (auto [rotulo, barra] : {std::pair{LabelRotacao, TrackBarRotacao}, std::pair{LabelContraste, TrackBarContraste},
                               std::pair{LabelBrilho, TrackBarBrilho}}) {
    auto* l = new QHBoxLayout;
    rotulo->setMinimumWidth(110);
    l->addWidget(rotulo);
    l->addWidget(barra);
    raiz->addLayout(l);
    connect(barra, &QSlider::valueChanged, this, [this] { ProcAplicarAjustesImagem(); });
  }
  connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  connect(ButtonCancelar, &QPushButton::clicked, this, [this] { Terminar(TResultadoTratamento::Cancelar); });
  connect(ButtonCapturar, &QPushButton::clicked, this, [this] { Terminar(TResultadoTratamento::Recapturar); });
  connect(ButtonDesfazer, &QPushButton::clicked, this, [this] { ButtonDesfazerClick(); });
}

void TFormTratarImagem::Preparar(const QString& origem, const QString& destino, const QString& campo,
                                 const TCampoImagem& imagem) {
  origem_ = origem;
  destino_ = destino;
  campo_ = campo;
  imagem_ = imagem;
  // Closing the window without any of the buttons leaves this value, so it counts as a cancel.
  resultado_ = TResultadoTratamento::Cancelar;
  setWindowTitle(QStringLiteral("Tratar Imagem - ") + campo);
  // Loads the picture from origem_, so the fields above have to be set first.
  ButtonDesfazerClick();
}

TResultadoTratamento TFormTratarImagem::FuncTratarImagem(const QString& origem, const QString& destino,
                                                         const QString& campo, const TCampoImagem& imagem) {
  Preparar(origem, destino, campo, imagem);
  exec();
  return resultado_;
}

// The result is stored before done() ends exec(), since FuncTratarImagem reads it right after. The
// dialog code alone could not tell a cancel from a recapture: both are Rejected.
void TFormTratarImagem::Terminar(TResultadoTratamento r) {
  resultado_ = r;
  done(r == TResultadoTratamento::Ok ? QDialog::Accepted : QDialog::Rejected);
}

// Starts from the source file each time and not from trabalho_, so settings never add up: contrast
// 5 and then 6 gives the source at 6, not at 11.
void TFormTratarImagem::ProcAplicarAjustesImagem() {
  TBitmap origem;
  try {
    ProcCarregarImagemCache(origem, origem_);
  } catch (const ErroImagem& e) {
    ProcErro(e.Mensagem());
  }
  trabalho_ = FuncAjustarImagem(origem.Imagem, TrackBarRotacao->value(), TrackBarContraste->value(),
                                TrackBarBrilho->value());
  ProcDesenharTratamento();
}

// Applies the whole travel since the press to the unchanged recorte_. With a 40 x 30 crop at (10,
// 10), a press at (20, 20) and the mouse at (25, 22), the travel is (5, 2): moving puts the crop
// at (15, 12), while handle 4 makes it 45 x 32. The result is raw; FuncAjustarRecorte has yet to
// adjust it.
QRect TFormTratarImagem::RecorteProposto() const {
  if (arrasto_ < 0) return recorte_;
  const QPoint d = ponto_ - inicio_;
  QRect r = recorte_;
  switch (arrasto_) {
    case 0: r.translate(d); break;
    case 1: r.setTopLeft(r.topLeft() + d); break;
    case 2: r.setTopRight(r.topRight() + d); break;
    case 3: r.setBottomLeft(r.bottomLeft() + d); break;
    default: r.setBottomRight(r.bottomRight() + d);
  }
  return r;
}

void TFormTratarImagem::ProcDesenharTratamento() {
  const QSize caixa = FuncTamanhoAjustado(trabalho_.size(), limite_);
  PaintBoxTratarImagem->resize(caixa);
  PanelTratarImagem->setFixedSize(caixa + QSize(4, 4));
  const QRect ajustado =
      FuncAjustarRecorte(recorte_, RecorteProposto(), caixa, FuncProporcaoCampo(imagem_), arrasto_ >= 0);
  // Not stored during a drag: RecorteProposto would then add the full travel again at every move.
  if (arrasto_ < 0) recorte_ = ajustado;
  const QRect px = FuncRecortePixels(ajustado, caixa, trabalho_.size());
  // Minimum height in pixels: AlturaMin 24 gives 240, so a crop 239 high shows red and one of 240
  // lime. Zero turns the check off.
  const int minimo = imagem_.AlturaMin * 10;
  LabelDimCrop->setText(QStringLiteral("%1 x %2").arg(px.width()).arg(px.height()));
  // The minimum is a height: compared with the crop's height.
  LabelDimCrop->setStyleSheet(minimo > 0 && px.height() < minimo ? QStringLiteral("color: red")
                                                                 : QStringLiteral("color: lime"));
  LabelDimCrop->setVisible(existe_ || arrasto_ >= 0);
  Legenda(LabelRotacao, "&Rotação", TrackBarRotacao->value());
  Legenda(LabelContraste, "Co&ntraste", TrackBarContraste->value());
  Legenda(LabelBrilho, "&Brilho", TrackBarBrilho->value());
  // Also serves as the "something changed" flag: ButtonOkClick reads this enabled state to decide
  // whether to write a file.
  ButtonDesfazer->setEnabled(TrackBarRotacao->value() || TrackBarContraste->value() || TrackBarBrilho->value() ||
                             existe_);
  PaintBoxTratarImagem->update();
}

void TFormTratarImagem::Pintar(QWidget* caixa) {
  QPainter p(caixa);
  p.drawImage(caixa->rect(), trabalho_);
  if (!existe_ && arrasto_ < 0) return;
  // Worked out with the same call as in ProcDesenharTratamento, because recorte_ still holds the
  // frame from before the drag.
  const QRect r = arrasto_ >= 0 ? FuncAjustarRecorte(recorte_, RecorteProposto(), caixa->size(),
                                                     FuncProporcaoCampo(imagem_), true)
                                : recorte_;
  p.setPen(Lima);
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel beyond the given width and height, hence the -1.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  for (QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
    p.fillRect(QRect(c - QPoint(LadoAlca / 2, LadoAlca / 2), QSize(LadoAlca, LadoAlca)), Lima);
}

// The corner order gives the numbers 1 to 4 that RecorteProposto and the cursor table in Mover
// rely on; change all three together. Handles are tested before the inside, so the part of a
// handle that lies within the crop resizes instead of moving.
int TFormTratarImagem::Alca(QPoint p) const {
  if (!existe_) return -1;
  const QPoint cantos[] = {recorte_.topLeft(), recorte_.topRight(), recorte_.bottomLeft(), recorte_.bottomRight()};
  for (int i = 0; i < 4; ++i)
    if (QRect(cantos[i] - QPoint(LadoAlca / 2, LadoAlca / 2), QSize(LadoAlca, LadoAlca)).contains(p)) return i + 1;
  return recorte_.contains(p) ? 0 : -1;
}

void TFormTratarImagem::Pressionar(QPoint p) {
  // Both points start equal, so the travel is zero until the first move.
  inicio_ = ponto_ = p;
  arrasto_ = Alca(p);
  if (arrasto_ >= 0) return;
  // A new crop anchored at the press, drawn by its bottom-right handle.
  recorte_ = QRect(p, QSize(0, 0));
  existe_ = false;
  arrasto_ = 4;
}

void TFormTratarImagem::Mover(QPoint p, bool botao) {
  if (!botao || arrasto_ < 0) {
    // Indexed by what Alca returns: 0 moves, and opposite corners share a diagonal.
    static const Qt::CursorShape cursores[] = {Qt::SizeAllCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
    const int a = Alca(p);
    PaintBoxTratarImagem->setCursor(a < 0 ? Qt::ArrowCursor : cursores[a]);
    return;
  }
  ponto_ = p;
  ProcDesenharTratamento();
}

void TFormTratarImagem::Soltar() {
  if (arrasto_ < 0) return;
  // Has to come before arrasto_ is cleared: with -1, RecorteProposto returns the old frame and the
  // drag would be lost.
  recorte_ = FuncAjustarRecorte(recorte_, RecorteProposto(), PaintBoxTratarImagem->size(),
                                FuncProporcaoCampo(imagem_), true);
  arrasto_ = -1;
  // A crop without width counts as no crop.
  existe_ = recorte_.width() > 0;
  ProcDesenharTratamento();
}

void TFormTratarImagem::ButtonOkClick() {
  // A turned picture is accepted only with a crop.
  if (!existe_ && TrackBarRotacao->value() != 0) {
    ProcAviso(QStringLiteral("RECORTE IMAGEM !"));
    return;
  }
  // With sliders at zero and no crop nothing is written, and the window still ends with Ok.
  if (ButtonDesfazer->isEnabled()) {
    QImage resultado = trabalho_.copy();
    if (existe_) {
      ProcDefinirRecortePendente(campo_, false);
      resultado = resultado.copy(FuncRecortePixels(recorte_, PaintBoxTratarImagem->size(), trabalho_.size()));
      ProcAplicarTamanho(resultado, imagem_.Tamanho, imagem_.LarAlt);
    }
    QString erro;
    // A failed save leaves the window open with the work intact, so the user can try again or
    // cancel.
    if (!FuncGravarImagem(resultado, destino_, &erro)) {
      ProcErroGravarImagem(destino_, erro);
      return;
    }
  }
  Terminar(TResultadoTratamento::Ok);
}

void TFormTratarImagem::ButtonDesfazerClick() {
  recorte_ = {};
  existe_ = false;
  arrasto_ = -1;
  for (QSlider* b : {TrackBarRotacao, TrackBarContraste, TrackBarBrilho}) {
    // Blocked so that three resets do not rebuild the picture three times; the single call below
    // does it once.
    const QSignalBlocker bloqueio(b);
    b->setValue(0);
  }
  ProcAplicarAjustesImagem();
}

void TFormTratarImagem::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Insert) {
    if (evento->modifiers() & Qt::ShiftModifier)
      ButtonDesfazerClick();
    else
      Terminar(TResultadoTratamento::Recapturar);
    return;
  }
  TJanelaLonga::keyPressEvent(evento);
}
