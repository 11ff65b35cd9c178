// A picture component included through "Incluir Componente" shows the
// example picture that the installation ships in its examples folder,
// where the picture search looks for "Exemplo..." names first: no
// missing-picture notice, no search for similar names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTimer>

#include "designer/comandos/ApoioComandos.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/componentes/ComandosComponentes.h"
#include "designer/componentes/FormIncluirComponente.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "production/dados/ListasRegistros.h"

TEST_F(ComandosTeste, ImagemIncluidaMostraAFiguraDeExemplo) {
  // The installation's examples folder, beside the program folder.
  QDir().mkpath(PastaTeste("Exemplos"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_TREE_DIR "/Exemplos/Exemplo1.bmp"), PastaTeste("Exemplos/Exemplo1.bmp")));
  AbrirCracha();
  ASSERT_FALSE(ListaNavegacao.Entradas.isEmpty());  // records: picture notices are shown
  ProcSelecionarComponente(1, true);
  (*roteiro)->caixas.clear();
  QTimer::singleShot(0, [] {
    auto* dialogo = qobject_cast<TFormIncluirComponente*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    dialogo->RadioGroupSelTpoInc[1]->setChecked(true);  // "&2  Imagem"
    dialogo->accept();
  });
  Acao("ActionIncluirComponente")->trigger();
  const int nova = FuncComponenteFinal(1);
  ASSERT_EQ(Projeto.Lados[1].Componentes[nova].Tipo, TipoComponenteImagem);
  Atualizar();
  EXPECT_EQ(QFileInfo(Projeto.Lados[1].Componentes[nova].Imagem.ArquivoCarregado).canonicalFilePath(),
            QFileInfo(PastaTeste("Exemplos/Exemplo1.bmp")).canonicalFilePath());
  EXPECT_TRUE(roteiro->Textos().isEmpty()) << roteiro->Textos().join(" | ").toStdString();
}
