// The data-file picker starts where the user expects and remembers the choice.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/ambiente/DialogoArquivo.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SelecaoArquivos.h"

// Each test swaps the open-file dialog for a lambda that records the PedidoArquivo it is given and
// returns a prepared answer, so no window is needed. The path passed to the function under test
// works both ways: it gives the folder and name to start from and receives the chosen file. The
// swap returns the handler that was in place, which is put back at the end because the lambda
// refers to the test's local variables.
TEST(SelecaoArquivos, PastaInicialELembranca) {
  ProcZerarProjeto();
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("dados"));
  QList<PedidoArquivo> pedidos;
  // Empty means cancelled; the lambda reads it by reference, so later assignments change the next
  // answer.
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
  // Projeto.Conexao.LocTxt still holds the outra.csv chosen above, so both the folder and the name
  // come from it and not from sumiu/lista.txt.
  FuncSelecionarArquivoDados(falta);
  EXPECT_EQ(pedidos.last().pasta, dir.filePath("dados"));
  EXPECT_EQ(pedidos.last().nome, "outra.csv");
  DefinirDialogoAbrirArquivo(anterior);
  ProcZerarProjeto();
}

TEST(SelecaoArquivos, ProgramaComecaNoComandoAtual) {
  QList<PedidoArquivo> pedidos;
  std::optional<QString> resposta = QStringLiteral("/usr/bin/gimp");
  auto anterior = DefinirDialogoAbrirArquivo([&](const PedidoArquivo& p) {
    pedidos << p;
    return resposta;
  });
  // The blanks around the command must go before it is split into /opt/editor and mspaint.exe.
  QString programa = QStringLiteral(" /opt/editor/mspaint.exe ");
  EXPECT_TRUE(FuncSelecionarPrograma(programa));
  EXPECT_EQ(programa, "/usr/bin/gimp");
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].titulo, "Programa");
  EXPECT_EQ(pedidos[0].pasta, "/opt/editor");
  EXPECT_EQ(pedidos[0].nome, "mspaint.exe");
  EXPECT_EQ(pedidos[0].extensaoPadrao, "exe");
  // Programs here have no extension: every file can be chosen too.
  EXPECT_EQ(pedidos[0].filtro, "Programa (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|Todos Arquivos (*)|*");
  resposta.reset();
  // This text names no folder, so the request starts without one, and cancelling leaves the text
  // as it was.
  programa = QStringLiteral("<Não>");
  EXPECT_FALSE(FuncSelecionarPrograma(programa));
  EXPECT_TRUE(pedidos.last().pasta.isEmpty());
  EXPECT_EQ(programa, QStringLiteral("<Não>"));
  DefinirDialogoAbrirArquivo(anterior);
}

TEST(SelecaoArquivos, BibliotecaComecaNaAtualEOfereceObjetosCompartilhados) {
  QList<PedidoArquivo> pedidos;
  auto anterior = DefinirDialogoAbrirArquivo([&](const PedidoArquivo& p) {
    pedidos << p;
    return std::optional<QString>(QStringLiteral("/usr/lib/odbc/libsqlite3odbc.so"));
  });
  // The shared-object filter comes first even when the current library is a .dll.
  QString biblioteca = QStringLiteral("/opt/odbc/driver.dll");
  EXPECT_TRUE(FuncSelecionarBiblioteca(biblioteca));
  EXPECT_EQ(biblioteca, "/usr/lib/odbc/libsqlite3odbc.so");
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].titulo, "Biblioteca");
  EXPECT_EQ(pedidos[0].pasta, "/opt/odbc");
  EXPECT_EQ(pedidos[0].nome, "driver.dll");
  EXPECT_EQ(pedidos[0].filtro, "Biblioteca (*.so;*.so.*)|*.so;*.so.*|Biblioteca (*.dll)|*.dll");
  DefinirDialogoAbrirArquivo(anterior);
}
