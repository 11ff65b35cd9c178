#include "designer/PosicaoJanela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

static void PosicaoPadrao(QWidget* janela) {
  QScreen* tela = QGuiApplication::primaryScreen();
  const QRect r = tela ? tela->geometry() : QRect(0, 0, 1024, 768);
  if (FuncJanelaDimensionavel(janela)) {
    janela->setGeometry(0, 0, r.width(), r.height() - AlturaBarraTarefas);
    janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
  } else {
    janela->move(r.x() + (r.width() - janela->width()) / 2, r.y() + (r.height() - janela->height()) / 2);
  }
}

void ProcRestaurarPosicaoJanela(QWidget* janela) {
  const IniFile ini(FuncArquivoIniTarefa(TarefaSolicitada));
  const QString secao = FuncSecaoJanela(janela);
  const int esquerda = ini.ReadInteger(secao, QStringLiteral("PosLef"), SemPosicao);
  const int topo = ini.ReadInteger(secao, QStringLiteral("PosTop"), SemPosicao);
  const int largura = ini.ReadInteger(secao, QStringLiteral("PosWid"), janela->width());
  const int altura = ini.ReadInteger(secao, QStringLiteral("PosHei"), janela->height());

  QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->virtualGeometry() : QRect(0, 0, 1024, 768);
  const bool cabe = esquerda != SemPosicao && topo != SemPosicao && esquerda >= area.left() - ToleranciaOrigem &&
                    topo >= area.top() - ToleranciaOrigem &&
                    esquerda + largura <= area.width() + ToleranciaTamanho &&
                    topo + altura <= area.height() + ToleranciaTamanho && largura <= area.width() + ToleranciaTamanho &&
                    altura <= area.height() + ToleranciaTamanho;
  if (!cabe) {
    PosicaoPadrao(janela);
    return;
  }
  janela->move(esquerda, topo);
  if (FuncJanelaDimensionavel(janela)) janela->resize(largura, altura);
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
  ini.UpdateFile();  // a settings file that cannot be written is left as it was
}
