// Window placement in the per-task settings file: a window comes back where
// it was, and a placement off the desktop falls back to the default.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>

#include "designer/comum/PosicaoJanela.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Tarefa.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

namespace {
class PosicaoJanelaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirPastaPrograma(dir.filePath("Programas"));
    QDir().mkpath(dir.filePath("Programas"));
    ModoLinhaComando = "/C:EDT";
    TarefaSolicitada = 0;
  }
  void TearDown() override {
    DefinirPastaPrograma(QString());
    ModoLinhaComando.clear();
  }
  void Gravar(const QString& secao, int l, int t, int w, int h) {
    IniFile ini(FuncArquivoIniTarefa(0));
    ini.WriteInteger(secao, "PosLef", l);
    ini.WriteInteger(secao, "PosTop", t);
    ini.WriteInteger(secao, "PosWid", w);
    ini.WriteInteger(secao, "PosHei", h);
    ASSERT_TRUE(ini.UpdateFile());
  }
  QTemporaryDir dir;
};
}  // namespace

TEST_F(PosicaoJanelaTest, VoltaOndeEstavaNaProximaExecucao) {
  QPoint posicao;
  {
    QMainWindow w;
    w.setObjectName("FormPrincipal");
    ProcRestaurarPosicaoJanela(&w);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);  // first start: sizeable windows maximised
    w.show();
    w.setWindowState(Qt::WindowNoState);
    w.setGeometry(40, 50, 500, 400);
    posicao = w.pos();  // the frame's corner, as it is written
    ProcGravarPosicaoJanela(&w);
  }
  QWidget nomeada;
  nomeada.setObjectName("FormPrincipal");
  EXPECT_EQ(FuncSecaoJanela(&nomeada), "/C:EDT:FormPrincipal");
  QMainWindow w;
  w.setObjectName("FormPrincipal");
  ProcRestaurarPosicaoJanela(&w);
  EXPECT_EQ(w.pos(), posicao);
  EXPECT_EQ(w.size(), QSize(500, 400));

  // Another mode keeps its own placement.
  ModoLinhaComando = "/C:PRC";
  QMainWindow outro;
  outro.setObjectName("FormPrincipal");
  ProcRestaurarPosicaoJanela(&outro);
  EXPECT_TRUE(outro.windowState() & Qt::WindowMaximized);
}

// A window made but never shown in a run (the long-lived dialogs are made
// together, and released at the end) keeps the placement the file holds;
// once shown, it writes its own.
TEST_F(PosicaoJanelaTest, JanelaNaoExibidaNaoGravaNada) {
  Gravar("/C:EDT:FormPropriedadesDados", 300, 200, 500, 400);
  const QByteArray antes = LerArquivo(FuncArquivoIniTarefa(0));
  {
    QDialog d;
    d.setObjectName("FormPropriedadesDados");
    ProcGravarPosicaoJanela(&d);
  }
  {
    QDialog d;
    d.setObjectName("FormPropriedadesDados");
    ProcRestaurarPosicaoJanela(&d);
    ProcGravarPosicaoJanela(&d);
  }
  EXPECT_EQ(LerArquivo(FuncArquivoIniTarefa(0)), antes);
  {
    QDialog d;
    d.setObjectName("FormPropriedadesDados");
    ProcRestaurarPosicaoJanela(&d);
    d.show();
    d.move(120, 130);
    d.hide();
    ProcGravarPosicaoJanela(&d);
  }
  EXPECT_EQ(IniFile(FuncArquivoIniTarefa(0)).ReadInteger("/C:EDT:FormPropriedadesDados", "PosLef", 0), 120);
}

TEST_F(PosicaoJanelaTest, ForaDaTelaVoltaAoPadrao) {
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  struct {
    int l, t, w, h;
    bool aceita;
  } casos[] = {
      {-4, -4, 300, 200, true},  // a maximised window's bounds lie a few pixels outside
      {5000, 10, 300, 200, false},
      {-5, 10, 300, 200, false},
      {10, 10, tela.width() + 20, 200, false},
  };
  for (const auto& c : casos) {
    Gravar("/C:EDT:FormFixo", c.l, c.t, c.w, c.h);
    QDialog d;
    d.setObjectName("FormFixo");
    d.setFixedSize(200, 100);
    ProcRestaurarPosicaoJanela(&d);
    if (c.aceita) {
      EXPECT_EQ(d.pos(), QPoint(c.l, c.t)) << c.l;
      EXPECT_EQ(d.size(), QSize(200, 100));  // fixed-size dialogs keep their size
    } else {
      EXPECT_EQ(d.pos(), QPoint((tela.width() - 200) / 2, (tela.height() - 100) / 2)) << c.l;
    }
  }
  // PosTop missing: reads -999, default placement.
  IniFile ini(FuncArquivoIniTarefa(0));
  ini.DeleteKey("/C:EDT:FormFixo", "PosTop");
  ini.WriteInteger("/C:EDT:FormFixo", "PosLef", 10);
  ASSERT_TRUE(ini.UpdateFile());
  QDialog d;
  d.setObjectName("FormFixo");
  d.setFixedSize(200, 100);
  ProcRestaurarPosicaoJanela(&d);
  EXPECT_EQ(d.pos(), QPoint((tela.width() - 200) / 2, (tela.height() - 100) / 2));
}
