#include "designer/comum/PosicaoJanela.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "designer/comum/LayoutNatural.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Tarefa.h"
#include "platform/IniFile.h"

// Pixels a maximised window's stored bounds may lie outside the desktop.
constexpr int ToleranciaOrigem = 4;
constexpr int ToleranciaTamanho = 8;
// Room left for the desktop's task bar under a window maximised by default.
constexpr int AlturaBarraTarefas = 28;
constexpr int SemPosicao = -999;

QString FuncSecaoJanela(const QWidget* janela) { return ModoLinhaComando + QLatin1Char(':') + janela->objectName(); }

bool FuncJanelaDimensionavel(const QWidget* janela) {
  const bool fixa = janela->minimumSize() == janela->maximumSize();
  return !fixa && janela->windowType() != Qt::Tool;
}

bool FuncJanelaMaximizadaPadrao(const QWidget* janela) {
  return FuncJanelaDimensionavel(janela) && (!qobject_cast<const QDialog*>(janela) || FuncLayoutCresce(janela));
}

static void PosicaoPadrao(QWidget* janela) {
  QScreen* tela = QGuiApplication::primaryScreen();
  const QRect r = tela ? tela->geometry() : QRect(0, 0, 1024, 768);
  if (FuncJanelaMaximizadaPadrao(janela)) {
    janela->setGeometry(0, 0, r.width(), r.height() - AlturaBarraTarefas);
    janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
    return;
  }
  // A dialog whose controls keep their natural size opens at that size.
  if (qobject_cast<QDialog*>(janela) && FuncJanelaDimensionavel(janela) && janela->layout() &&
      janela->sizeHint().isValid())
    janela->resize(janela->sizeHint().expandedTo(janela->minimumSizeHint()));
  janela->move(r.x() + (r.width() - janela->width()) / 2, r.y() + (r.height() - janela->height()) / 2);
}

namespace {
struct PosicaoGravada {
  int esquerda, topo, largura, altura;
  bool cabe;
};

PosicaoGravada LerPosicao(const QWidget* janela) {
  const IniFile ini(FuncArquivoIniTarefa(TarefaSolicitada));
  const QString secao = FuncSecaoJanela(janela);
  PosicaoGravada p{ini.ReadInteger(secao, QStringLiteral("PosLef"), SemPosicao),
                   ini.ReadInteger(secao, QStringLiteral("PosTop"), SemPosicao),
                   ini.ReadInteger(secao, QStringLiteral("PosWid"), janela->width()),
                   ini.ReadInteger(secao, QStringLiteral("PosHei"), janela->height()), false};
  QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->virtualGeometry() : QRect(0, 0, 1024, 768);
  p.cabe = p.esquerda != SemPosicao && p.topo != SemPosicao && p.esquerda >= area.left() - ToleranciaOrigem &&
           p.topo >= area.top() - ToleranciaOrigem && p.esquerda + p.largura <= area.width() + ToleranciaTamanho &&
           p.topo + p.altura <= area.height() + ToleranciaTamanho && p.largura <= area.width() + ToleranciaTamanho &&
           p.altura <= area.height() + ToleranciaTamanho;
  return p;
}
}  // namespace

bool FuncPosicaoJanelaGravada(const QWidget* janela) { return LerPosicao(janela).cabe; }

void ProcRestaurarPosicaoJanela(QWidget* janela) {
  if (qobject_cast<QDialog*>(janela)) ProcConteudoNatural(janela);
  const PosicaoGravada p = LerPosicao(janela);
  if (!p.cabe) {
    PosicaoPadrao(janela);
    return;
  }
  janela->move(p.esquerda, p.topo);
  if (FuncJanelaDimensionavel(janela)) janela->resize(p.largura, p.altura);
}

void ProcGravarPosicaoJanela(const QWidget* janela) {
  // A window that is maximised writes the bounds it has over the screen; its
  // state is not stored, so it comes back as a normal window that covers it.
  IniFile ini(FuncArquivoIniTarefa(TarefaSolicitada));
  const QString secao = FuncSecaoJanela(janela);
  const QRect g = janela->geometry();
  ini.WriteInteger(secao, QStringLiteral("PosLef"), janela->x());
  ini.WriteInteger(secao, QStringLiteral("PosTop"), janela->y());
  ini.WriteInteger(secao, QStringLiteral("PosWid"), g.width());
  ini.WriteInteger(secao, QStringLiteral("PosHei"), g.height());
  // Nothing is written for a window that has not moved (a print mode ends
  // twenty windows at once), and a settings file that cannot be written is
  // left as it was.
  if (ini.Modified()) ini.UpdateFile();
}
