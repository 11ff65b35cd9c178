#include "platform_ui/MensagensJanela.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace {
// The windows last active, the latest at the end: when the window a box
// comes from has just closed (a file chooser), the one before it is where
// the user is.
QList<QPointer<QWidget>>& Ativas() {
  static QList<QPointer<QWidget>> janelas;
  return janelas;
}

void Ativada(QWidget* w) {
  QList<QPointer<QWidget>>& a = Ativas();
  a.removeIf([w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
  a.append(w);
  if (a.size() > 16) a.removeFirst();
}

bool Modal(const QWidget* w) {
  if (w->windowModality() != Qt::NonModal) return true;
  const auto* d = qobject_cast<const QDialog*>(w);
  return d && d->isModal();
}

bool FicaPorCima(const QWidget* w) {
  return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
         (w->windowHandle() && w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// The window the user works in, other than the one opening.
QWidget* JanelaUsuarioExceto(const QWidget* excluida) {
  for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (w && w != excluida && w->isVisible()) return w->window();
  const QList<QPointer<QWidget>>& a = Ativas();
  for (auto it = a.crbegin(); it != a.crend(); ++it)
    if (*it && *it != excluida && (*it)->isVisible()) return *it;
  return nullptr;
}

// True when `procurada` is `janela` or one of the windows `janela` is
// transient for, however far up: a window shown transient for one of these
// would close a loop that Qt's walks up the chain (the blocking of the
// windows under a modal one) never leave.
bool NaCadeiaTransitoria(const QWindow* janela, const QWindow* procurada) {
  QList<const QWindow*> vistas;
  for (const QWindow* j = janela; j && !vistas.contains(j); j = j->transientParent()) {
    if (j == procurada) return true;
    vistas.append(j);
  }
  return false;
}

// A box or a modal dialog about to be mapped (the show event comes before
// its window is shown on the screen): transient for the window the user
// works in, unless that one is transient for it (a window of its own shown
// over it and given back by the window manager after a minimise: the window
// keeps the parent it had), and kept on top while a window that stays on top
// is shown. Hidden, it gives up the hint it was lent.
class ModaisPorCima : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* e) override {
    const QEvent::Type tipo = e->type();
    if (tipo != QEvent::WindowActivate && tipo != QEvent::Show && tipo != QEvent::Hide) return false;
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w || !w->isWindow()) return false;
    switch (tipo) {
      case QEvent::WindowActivate: Ativada(w); break;
      case QEvent::Show:
        if (Modal(w)) Preparar(w);
        break;
      case QEvent::Hide:
        if (w->property(Emprestado).toBool()) {
          w->setProperty(Emprestado, false);
          if (QWindow* j = w->windowHandle()) j->setFlags(j->flags() & ~Qt::WindowStaysOnTopHint);
        }
        break;
      default: break;
    }
    return false;
  }

 private:
  static constexpr const char* Emprestado = "dravelt_porCimaEmprestado";

  static void Preparar(QWidget* w) {
    QWindow* janela = w->windowHandle();
    if (!janela) return;
    if (QWidget* usuario = JanelaUsuarioExceto(w);
        usuario && usuario->windowHandle() && !NaCadeiaTransitoria(usuario->windowHandle(), janela))
      janela->setTransientParent(usuario->windowHandle());
    if (FicaPorCima(w)) return;
    for (QWidget* outra : QApplication::topLevelWidgets())
      if (outra != w && outra->isVisible() && FicaPorCima(outra)) {
        w->setProperty(Emprestado, true);
        janela->setFlags(janela->flags() | Qt::WindowStaysOnTopHint);
        return;
      }
  }
};
}  // namespace

QWidget* FuncJanelaUsuario() { return JanelaUsuarioExceto(nullptr); }

static QMessageBox::StandardButton Padrao(BotaoMensagem b) {
  switch (b) {
    case BotaoMensagem::Ok: return QMessageBox::Ok;
    case BotaoMensagem::Sim: return QMessageBox::Yes;
    case BotaoMensagem::Nao: return QMessageBox::No;
    case BotaoMensagem::Cancelar: return QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

static QString Rotulo(BotaoMensagem b) {
  switch (b) {
    case BotaoMensagem::Ok: return QStringLiteral("OK");
    case BotaoMensagem::Sim: return QStringLiteral("&Sim");
    case BotaoMensagem::Nao: return QStringLiteral("&Não");
    case BotaoMensagem::Cancelar: return QStringLiteral("Cancelar");
  }
  return {};
}

static QMessageBox::Icon Icone(IconeMensagem i) {
  switch (i) {
    case IconeMensagem::Nenhum: return QMessageBox::NoIcon;
    case IconeMensagem::Pergunta: return QMessageBox::Question;
    case IconeMensagem::Erro: return QMessageBox::Critical;
    case IconeMensagem::Aviso: return QMessageBox::Warning;
    case IconeMensagem::Informacao: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

BotaoMensagem ServicoMensagensJanela::Mostrar(const CaixaMensagem& caixa) {
  if (caixa.bipe) QApplication::beep();
  QMessageBox box(Icone(caixa.icone), caixa.titulo, caixa.texto, QMessageBox::NoButton, FuncJanelaUsuario());
  box.setWindowModality(Qt::ApplicationModal);
  for (BotaoMensagem b : caixa.botoes) box.addButton(Padrao(b))->setText(Rotulo(b));
  box.setDefaultButton(Padrao(caixa.botaoPadrao()));
  box.setEscapeButton(box.button(Padrao(caixa.botaoEscape())));
  box.exec();
  QAbstractButton* clicado = box.clickedButton();
  for (BotaoMensagem b : caixa.botoes)
    if (clicado == box.button(Padrao(b))) return b;
  return caixa.botaoEscape();
}

void InstalarServicoMensagensPrograma() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    static ModaisPorCima* filtro = nullptr;
    if (!filtro) app->installEventFilter(filtro = new ModaisPorCima(app));
  }
  if (ModoMensagensAutomatico())
    DefinirServicoMensagens(CriarServicoMensagensAutomatico());
  else
    DefinirServicoMensagens(std::make_unique<ServicoMensagensJanela>());
}
