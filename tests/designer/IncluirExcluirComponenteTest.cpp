// "Incluir Componente" and "Excluir Componente" on the main window: three
// texts through the include dialog, then two of them deleted, with the
// questions and closing notices the commands show.
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

#include "designer/JanelaTeste.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/componentes/ComandosComponentes.h"
#include "designer/componentes/FormIncluirComponente.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/CriacaoComponentes.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
// Each test starts with the badge project open, side 1 selected and its component 1 current. The
// include dialog is modal and blocks the command that opens it, so its answer has to be queued
// beforehand; the message boxes are answered through the script in the same way.
class IncluirExcluirComponenteTest : public JanelaPrincipalTeste {
 protected:
  void SetUp() override {
    JanelaPrincipalTeste::SetUp();
    AbrirCracha();
    ProcSelecionarLado(1);
    ProcSelecionarComponente(1, true);
  }
  // Answers the include dialog once it is open: the kind's radio index, the
  // copies, OK.
  void ResponderInclusao(int tipo, int copias) {
    // The zero timer fires when the dialog's own event loop runs. The values are captured by copy
    // because this method has returned by then.
    QTimer::singleShot(0, [tipo, copias] {
      auto* dialogo = qobject_cast<TFormIncluirComponente*>(QApplication::activeModalWidget());
      ASSERT_NE(dialogo, nullptr);
      EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Incluir Componente - Frente"));
      dialogo->RadioGroupSelTpoInc[tipo]->setChecked(true);
      // The box's first entry, index 0, stands for one copy, so 3 copies select index 2.
      dialogo->ComboBoxQtdVezInc->setCurrentIndex(copias - 1);
      dialogo->accept();
    });
  }
  const TPropriedadesComponente& Comp(int n) { return Projeto.Lados[1].Componentes[n]; }
};
}  // namespace

TEST_F(IncluirExcluirComponenteTest, TresTextosIncluidosEDoisExcluidos) {
  // Counts are taken relative to this one, so the test does not depend on how many components the
  // fixture has.
  const int antes = FuncComponenteFinal(1);
  (*roteiro)->Responder(BotaoMensagem::Sim);  // INCLUIR "TEXTO" 3 VEZES ?
  ResponderInclusao(0, 3);
  ActionIncluirComponenteExecute();
  ASSERT_EQ(FuncComponenteFinal(1), antes + 3);
  const char* nomes[] = {"Texto", "Texto 2", "Texto 3"};
  for (int i = 0; i < 3; ++i) {
    const TPropriedadesComponente& c = Comp(antes + 1 + i);
    EXPECT_EQ(c.Nome, QString::fromUtf8(nomes[i]));
    EXPECT_EQ(c.AlinhamentoX.Componente, QStringLiteral("Cartão"));
    // Each copy is shifted one unit further on both axes: 1, 2 and 3, so they do not lie exactly
    // on top of each other.
    EXPECT_DOUBLE_EQ(c.AlinhamentoX.Valor, i + 1);
    EXPECT_DOUBLE_EQ(c.AlinhamentoY.Valor, i + 1);
  }
  EXPECT_EQ(FuncComponenteAtual(), antes + 3);
  QStringList textos = roteiro->Textos();
  // Guards the size() - 2 index below: the question comes last but one, the closing notice last.
  ASSERT_GE(textos.size(), 2);
  EXPECT_EQ(textos[textos.size() - 2], QStringLiteral("INCLUIR \"TEXTO\" 3 VEZES ?"));
  EXPECT_EQ(textos.last(), QStringLiteral("INCLUIR COMPONENTE - CONCLUÍDO !"));

  // Clears the marks left by the inclusion, so that the deletion takes just the two marked next,
  // "Texto 2" and "Texto 3".
  ProcDesmarcarTodosComponentes();
  ProcMarcarComponenteLista(antes + 2, true);
  ProcMarcarComponenteLista(antes + 3, true);
  (*roteiro)->Responder(BotaoMensagem::Sim);
  ActionExcluirComponenteExecute();
  // Of the three added, two are gone: antes + 3 - 2, and the first copy keeps its place.
  EXPECT_EQ(FuncComponenteFinal(1), antes + 1);
  EXPECT_EQ(Comp(antes + 1).Nome, QStringLiteral("Texto"));
  textos = roteiro->Textos();
  EXPECT_TRUE(textos[textos.size() - 2].startsWith(QStringLiteral("COMPONENTES SELECIONADOS:\r\rTEXTO 2\rTEXTO 3\r")));
  EXPECT_TRUE(textos[textos.size() - 2].endsWith(QStringLiteral("EXCLUIR \"2\" COMPONENTES ? (FRENTE)")));
  EXPECT_EQ(textos.last(), QStringLiteral("EXCLUIR COMPONENTE - CONCLUÍDO !"));
}
