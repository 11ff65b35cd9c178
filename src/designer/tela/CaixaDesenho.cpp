/*
 * Shows the finished side bitmap with the marking overlay on top, and turns mouse input into a
 * drag held in the shared EstadoArraste. A press chooses the component and the grip, moves update
 * the provisional rectangle, and the release hands the result to ProcSoltarArraste and refreshes
 * the windows. During a drag only the overlay's old and new areas are repainted, and areaAnterior_
 * remembers the old one. When the bitmap has been redrawn, ProcRedesenharAreaTrabalho must follow,
 * so that the rectangle and grips match it.
 */
#include "designer/tela/CaixaDesenho.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "designer/comum/ListaComponentes.h"
#include "designer/tela/DuploCliqueTela.h"
#include "designer/tela/EscolhaPendente.h"
#include "designer/tela/EventosTela.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Predicados.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/FlagErguida.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Fontes.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/ArrasteComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

// The flags are indexed from 0 and components numbered from 1: flags true, false, true give 1 and
// 3.
QVector<int> FuncComponentesMarcados() {
  QVector<int> marcados;
  for (int i = 0; i < ListaComponentes.Marcados.size(); ++i)
    if (ListaComponentes.Marcados[i]) marcados.append(i + 1);
  return marcados;
}

TCaixaDesenho::TCaixaDesenho(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("PaintBoxPrincipal"));
  // Qt no longer clears the background, so paintEvent must cover every exposed pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Delivers moves with no button held, which lets the cursor change while hovering over a grip.
  setMouseTracking(true);
  setMinimumSize(40, 40);
  // The filter takes this view as its QObject parent and is deleted with it.
  new TFiltroDuploCliqueTela(this);
}

double TCaixaDesenho::Escala() const { return FuncEscalaAreaTrabalho(width(), height()); }

void TCaixaDesenho::ProcRedesenharAreaTrabalho() {
  TEstadoArraste& e = EstadoArraste;
  // The current rectangle is read before the grips are positioned, so the grips do not follow the
  // previous component.
  ProcLerRetanguloAtual(e, Projeto.Lados[FuncLadoAtual()].ComponenteAtual);
  ProcPosicionarAlcas(e, FuncTravasMarcados(FuncLadoAtual(), FuncComponentesMarcados()));
  // The full update below erases any old overlay, so there is no earlier area left to repaint.
  areaAnterior_ = QRegion();
  update();
}

void TCaixaDesenho::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  emit Redimensionada();
}

void TCaixaDesenho::paintEvent(QPaintEvent* evento) {
  QPainter p(this);
  p.setClipRegion(evento->region());
  if (BitmapDesenho.isNull()) {
    p.fillRect(rect(), palette().color(QPalette::Window));
    return;
  }
  // Source and target use the same coordinates: the bitmap is copied unscaled, and only where the
  // view was exposed.
  for (const QRect& r : evento->region()) p.drawImage(r.topLeft(), BitmapDesenho, r);
  // After the view grows, the bitmap can be smaller than it until the side is drawn again. The
  // strip left over takes the colour of the bitmap's top left pixel.
  const QRect fora = QRect(QPoint(0, 0), BitmapDesenho.size());
  if (!fora.contains(rect())) {
    const QRegion resto = QRegion(rect()) - fora;
    for (const QRect& r : resto) p.fillRect(r, BitmapDesenho.pixelColor(0, 0));
  }
  if (FuncProjetoAberto() && FuncLadoTemComponentes(FuncLadoAtual()))
    ProcDesenharSobreposicao(p, EstadoArraste, FuncComponentesMarcados(), Opcoes);
}

bool TCaixaDesenho::Recusado(Qt::MouseButtons botoes) const {
  return !FuncProjetoAberto() || FuncImprimindo() || (botoes & Qt::RightButton);
}

// Both areas are needed: without the old one, frames and grips would leave trails behind the drag.
void TCaixaDesenho::AtualizarSobreposicao() {
  const QRegion nova = FuncAreaSobreposicao(EstadoArraste, FuncComponentesMarcados(), Opcoes);
  update(areaAnterior_ + nova);
  areaAnterior_ = nova;
}

// The order matters: the rectangle moves first, the grips follow it, and then the overlay and
// status line show the result. The locks are read once so that both steps obey the same ones.
void TCaixaDesenho::ArrastarPara(const QPoint& ponto) {
  const int lado = FuncLadoAtual();
  const QVector<int> marcados = FuncComponentesMarcados();
  const TTravasMarcados travas = FuncTravasMarcados(lado, marcados);
  ProcArrastarPara(EstadoArraste, lado, ponto.x(), ponto.y(), travas, Escala());
  ProcPosicionarAlcas(EstadoArraste, travas);
  AtualizarSobreposicao();
  ProcStatusArraste();
}

// Types 2 to 9 are the eight grips and index the tables from 0, so type 6 uses entry 4, the
// vertical arrow. Inside the component the cursor changes only with the left button down. A lock
// on the current component or on any relevant marked one shows the forbidden cursor.
void TCaixaDesenho::CursorAlca(int tipo, Qt::MouseButtons botoes) {
  const int lado = FuncLadoAtual();
  const TTravasMarcados t = FuncTravasMarcados(lado, FuncComponentesMarcados());
  const bool atualTravado = FuncComponenteAtualTravado(lado);
  static const Qt::CursorShape PorAlca[] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor,
                                            Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeVerCursor,
                                            Qt::SizeHorCursor,   Qt::SizeHorCursor};
  Qt::CursorShape cursor = FuncCursorRestaurado();
  if (tipo == AlcaDentro) {
    if (botoes & Qt::LeftButton) cursor = atualTravado || t.Posicao() ? Qt::ForbiddenCursor : Qt::ClosedHandCursor;
  } else if (tipo >= 2 && tipo <= 9) {
    cursor = EstadoArraste.Alcas[std::size_t(tipo - 2)].Travada || atualTravado || t.Tamanho() ? Qt::ForbiddenCursor
                                                                                          : PorAlca[tipo - 2];
  }
  setCursor(cursor);
}

void TCaixaDesenho::mousePressEvent(QMouseEvent* evento) {
  const QPoint ponto = evento->position().toPoint();
  const Qt::KeyboardModifiers teclas = evento->modifiers();
  if (!FuncProjetoAberto() || FuncImprimindo()) return;
  const bool direito = evento->buttons() & Qt::RightButton;
  const int lado = FuncLadoAtual();
  const int atual = Projeto.Lados[lado].ComponenteAtual;
  // A right click selects as a plain click would; the menu follows.
  const bool alt = !direito && (teclas & Qt::AltModifier);
  const bool ctrl = !direito && (teclas & Qt::ControlModifier);
  const bool shift = !direito && (teclas & Qt::ShiftModifier);
  TEstadoArraste& e = EstadoArraste;
  // Alt keeps the current component as the target even when another one lies under the pointer.
  const int alvo = alt ? atual : FuncComponenteSobPonto(lado, ponto.x(), ponto.y(), shift, atual, e.Ativo());
  const bool temComponentes = FuncLadoTemComponentes(lado);
  if (alvo > 0) {
    if (!ctrl) ProcDesmarcarTodosComponentes();
    // A grip of the current component wins over another component beneath it, so the press resizes
    // and does not change the selection.
    if (FuncAlcaSobPonto(e, ponto.x(), ponto.y(), temComponentes) < 2 && alvo != atual)
      ProcSelecionarComponenteTela(alvo);
  }
  if (direito) return;
  e.X0 = ponto.x();
  e.Y0 = ponto.y();
  // Looked up again because the selection above may have changed which component the grips belong
  // to.
  e.Tipo = FuncAlcaSobPonto(e, ponto.x(), ponto.y(), temComponentes);
  // Needed when the current component was clicked again: the unmarking above cleared it and no new
  // selection marked it back.
  ProcMarcarComponenteLista(Projeto.Lados[lado].ComponenteAtual, true);
  // Added to the old area, not put in its place, so frames of components just unmarked are erased
  // too.
  areaAnterior_ += FuncAreaSobreposicao(e, FuncComponentesMarcados(), Opcoes);
  ArrastarPara(ponto);
  CursorAlca(e.Tipo, evento->buttons());
}

void TCaixaDesenho::mouseMoveEvent(QMouseEvent* evento) {
  FlagErguida movendo(FlagMovendoMouse);
  if (Recusado(evento->buttons())) return;
  const QPoint ponto = evento->position().toPoint();
  const TEstadoArraste& e = EstadoArraste;
  // An active drag keeps the type chosen at the press, so a pointer that runs ahead of the grip
  // does not change the action.
  CursorAlca(e.Ativo() ? e.Tipo : FuncAlcaSobPonto(e, ponto.x(), ponto.y(), FuncLadoTemComponentes(FuncLadoAtual())),
             evento->buttons());
  if (evento->buttons() & Qt::LeftButton) {
    ArrastarPara(ponto);
    if (FuncTravado()) ProcSinalizarTravado();
  }
}

void TCaixaDesenho::mouseReleaseEvent(QMouseEvent* evento) {
  if (!FuncProjetoAberto() || FuncImprimindo() || (evento->buttons() & Qt::RightButton)) return;
  // At a release, buttons() no longer contains the button let go, so the right button needs this
  // second test.
  if (evento->button() == Qt::RightButton) return;
  const QPoint ponto = evento->position().toPoint();
  // Texts sized with the grips are fitted with the fonts of the view's
  // picture, at the resolution its painter draws them.
  MedidorFonte medidor(int(std::nearbyint(Escala() * 25.5)), BitmapDesenho.isNull() ? nullptr : &BitmapDesenho);
  const bool contou =
      ProcSoltarArraste(EstadoArraste, FuncLadoAtual(), FuncComponentesMarcados(), Escala(), &medidor);
  // The drag is over, so the cursor now depends on what lies under the pointer.
  CursorAlca(FuncAlcaSobPonto(EstadoArraste, ponto.x(), ponto.y(), FuncLadoTemComponentes(FuncLadoAtual())),
             evento->buttons());
  ProcAtualizarJanelas(contou);
  // Comes last, once the drag has been applied and the windows refreshed, as it may ask for
  // confirmation and change the current component.
  ProcConcluirEscolhaPendente();
}

// Replaces the QWidget default, which would treat the second click as another press and start a
// drag.
void TCaixaDesenho::mouseDoubleClickEvent(QMouseEvent*) { ProcAbrirPropriedadesTela(); }
