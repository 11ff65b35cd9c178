/*
 * Points the global project at a private copy of the fixture, then resets the data state and
 * renews, a step that reads the settings made before it.
 */
#include "production/navegacao/ApoioNavegacao.h"

#include <gtest/gtest.h>

#include <QFile>

#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "support/TestSupport.h"

ListaPessoas::ListaPessoas() {
  FuncPastaTarefa();  // a test before may have released the slot
  arquivo_ = dir_.filePath("pessoas.txt");
  EXPECT_TRUE(QFile::copy(CaminhoFixture("navegacao/pessoas.txt"), arquivo_));
  ProjetoDadosTexto({"ID", "NOME", "CIDADE"});
  Projeto.Lados[1].ComponenteFinal = 1;
  Projeto.Lados[1].Componentes[1].Nome = "Cartão";
  Projeto.Estilo = 0;
  Projeto.Separador = ";";
  Projeto.Delimitador = "\"";
  Projeto.Conexao.Arquivo = arquivo_;
  Projeto.Conexao.Selecao = "NOME";
  // Campos counts from 1, so a field's order is its own index.
  for (int i = 1; i <= 3; ++i) Projeto.Campos[i].Ordem = i;
  ProcReiniciarDados();
  ProcRenovarDados(QString(), true);
}
