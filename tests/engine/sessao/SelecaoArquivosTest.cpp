// The data-file picker starts where the user expects and remembers the choice.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/ambiente/DialogoArquivo.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SelecaoArquivos.h"

TEST(SelecaoArquivos, PastaInicialELembranca) {
  ProcZerarProjeto();
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("dados"));
  QList<PedidoArquivo> pedidos;
  std::optional<QString> resposta;
  auto anterior = DefinirDialogoAbrirArquivo([&](const PedidoArquivo& p) {
    pedidos << p;
    return resposta;
  });

  QString arquivo = dir.filePath("dados/lista.txt");
  EXPECT_FALSE(FuncSelecionarArquivoDados(arquivo));  // cancelled
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].pasta, dir.filePath("dados"));
  EXPECT_EQ(pedidos[0].nome, "lista.txt");
  EXPECT_EQ(pedidos[0].titulo, "Arquivo de Dados");

  resposta = dir.filePath("dados/outra.csv");
  EXPECT_TRUE(FuncSelecionarArquivoDados(arquivo));
  EXPECT_EQ(arquivo, dir.filePath("dados/outra.csv"));
  EXPECT_EQ(Projeto.Conexao.LocTxt, arquivo);

  // A given file whose folder is gone: the last chosen file's folder.
  QString falta = dir.filePath("sumiu/lista.txt");
  FuncSelecionarArquivoDados(falta);
  EXPECT_EQ(pedidos.last().pasta, dir.filePath("dados"));
  EXPECT_EQ(pedidos.last().nome, "outra.csv");
  DefinirDialogoAbrirArquivo(anterior);
  ProcZerarProjeto();
}
