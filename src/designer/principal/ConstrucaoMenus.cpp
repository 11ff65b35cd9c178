// The main window's actions, its main menu and its two popups, built from
// the command and menu tables.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "designer/principal/ExecucaoAcoes.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/principal/Icones.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/principal/TabelaMenus.h"

namespace {
// Checked states belong to the state table: a click does not toggle them by
// itself, the command does.
const char* const AcoesMarcaveis[] = {"ActionTravarTodosComponentes", "ActionMoverSobreComponente",
                                      "ActionVincularXYComponente", "ActionMedidasProjetoImpressora"};
}  // namespace

void TFormPrincipal::CriarAcoes() {
  const auto criar = [this](const QString& nome, const QString& legenda, const QList<QKeySequence>& atalhos) {
    auto* a = new QAction(legenda, this);
    a->setObjectName(nome);
    a->setShortcuts(atalhos);
    a->setIcon(FuncIconeAcao(nome));
    addAction(a);
    acoes_.insert(nome, a);
    connect(a, &QAction::triggered, this, [a, nome](bool marcada) {
      if (a->isCheckable()) a->setChecked(!marcada);
      FuncExecutarAcao(nome);
    });
    return a;
  };
  for (const TDefinicaoAcao& d : TabelaAcoes()) {
    QList<QKeySequence> atalhos;
    for (const char* t : {d.atalho, d.atalhoMenu})
      if (*t) atalhos.append(QKeySequence(QLatin1String(t)));
    QAction* a = criar(QLatin1String(d.nome), QString::fromUtf8(d.legenda), atalhos);
    a->setToolTip(FuncDicaLegenda(a->text()));
  }
  for (const char* n : AcoesMarcaveis) acoes_.value(QLatin1String(n))->setCheckable(true);
  // The items with handlers of their own, from every menu.
  const auto itens = [&](const std::vector<TEntradaMenu>& entradas) {
    for (const TEntradaMenu& e : entradas)
      if (e.tipo == TipoEntradaMenu::Item)
        criar(QLatin1String(e.nome), QString::fromUtf8(e.legenda),
              *e.atalho ? QList<QKeySequence>{QKeySequence(QLatin1String(e.atalho))} : QList<QKeySequence>{});
  };
  for (const TDefinicaoMenu& m : TabelaMenus()) itens(m.entradas);
  itens(EntradasPopupArquivo());
}

void TFormPrincipal::PreencherMenu(QMenu* menu, const std::vector<TEntradaMenu>& entradas) {
  QList<QMenu*> pilha{menu};
  for (const TEntradaMenu& e : entradas) {
    QMenu* atual = pilha.last();
    switch (e.tipo) {
      case TipoEntradaMenu::Acao:
      case TipoEntradaMenu::Item:
        atual->addAction(acoes_.value(QLatin1String(e.nome)));
        break;
      case TipoEntradaMenu::AcaoOculta: {
        // An entry of its own that stays hidden: Qt switches off the
        // shortcut of a hidden action, and the command must stay live. The
        // entry has no shortcut, so the command's keys reach one action;
        // it is named as a menu item ("ActionX" -> "MenuItemX").
        QAction* acao = acoes_.value(QLatin1String(e.nome));
        QAction* entrada = atual->addAction(acao->text());
        entrada->setObjectName(QStringLiteral("MenuItem") + acao->objectName().mid(6));
        entrada->setVisible(false);
        connect(entrada, &QAction::triggered, acao, &QAction::trigger);
        break;
      }
      case TipoEntradaMenu::Separador:
        atual->addSeparator();
        break;
      case TipoEntradaMenu::Submenu: {
        QMenu* sub = atual->addMenu(QString::fromUtf8(e.legenda));
        sub->setObjectName(QLatin1String(e.nome));
        sub->menuAction()->setObjectName(QLatin1String(e.nome));
        menus_.insert(QLatin1String(e.nome), sub);
        pilha.append(sub);
        break;
      }
      case TipoEntradaMenu::FimSubmenu:
        pilha.removeLast();
        break;
    }
  }
}

void TFormPrincipal::CriarMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu"));
  for (const TDefinicaoMenu& m : TabelaMenus()) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.legenda));
    menu->setObjectName(QLatin1String(m.nome));
    menu->menuAction()->setObjectName(QLatin1String(m.nome));
    menus_.insert(QLatin1String(m.nome), menu);
    PreencherMenu(menu, m.entradas);
  }
  PopupMenuArquivo = new QMenu(this);
  PopupMenuArquivo->setObjectName(QStringLiteral("PopupMenuArquivo"));
  PreencherMenu(PopupMenuArquivo, EntradasPopupArquivo());
  PopupMenuComponentes = new QMenu(this);
  PopupMenuComponentes->setObjectName(QStringLiteral("PopupMenuComponentes"));
  PreencherMenu(PopupMenuComponentes, EntradasPopupComponentes());
}
