// The data viewer's texts for a fixture record: fields edited and raw,
// the record's columns, text variables, components and the field details,
// each aligned at its "|" marks and sorted; fixed columns by position and
// size; the panel of an empty record.
#include <gtest/gtest.h>

#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/navegacao/ApoioNavegacao.h"
#include "production/navegacao/TextosVisualizarDados.h"
#include "production/navegacao/TrilhasVisualizadas.h"
#include "support/GanchosDispensados.h"

TEST(TextosVisualizarDados, RegistroDaFixtureAlinhadoEOrdenado) {
  const GanchosDispensados dispensados{"CargaControleImpressao"};  // the program's, not there
  RoteiroMensagens r;
  ListaPessoas pessoas;
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 7);
  Projeto.Campos[4].Nome = "LOCAL";
  // A copying field shows its source's value under both names, "LOCAL (CIDADE)", and shares the
  // source's variable number 3.
  Projeto.Campos[4].CopiarDe = "CIDADE";
  Projeto.CampoFinal = 4;
  Projeto.VarTxtQtd = 3;
  // Of the three lines, the list keeps the one with a name before "=". Its value is expanded with
  // the current record, so the 9 characters counted are those of "Olá Carla".
  Projeto.VarTxtLin[0] = QStringLiteral("SAUDACAO=Olá <NOME>");
  Projeto.VarTxtLin[1] = "=sem nome";
  Projeto.VarTxtLin[2] = "sem igual";
  TLado& frente = Projeto.Lados[1];
  // Component 1 is the card and 3 a drawing; the component list is expected to hold the text
  // component 2 alone.
  frente.ComponenteFinal = 3;
  frente.Componentes[2].Tipo = TipoComponenteTexto;
  frente.Componentes[2].Nome = "Nome";
  frente.Componentes[2].TipoDados = TipoCampoDados;
  frente.Componentes[2].Campo = "NOME";
  frente.Componentes[3].Tipo = TipoComponenteDesenho;
  frente.Componentes[3].Nome = "Caixa";
  // The fixture renewed its data before these fields and components were set, so the state is
  // reset and the record read again; index 2 is the third entry, "Carla : 00003".
  ProcReiniciarDados();
  ProcRenovarDados(ListaNavegacao.Entradas[2], false);
  Projeto.Conexao.NavegaDados = ListaNavegacao.Entradas[2];

  EXPECT_EQ(FuncAlinharColunas(FuncLinhasCamposEditados()),
            QStringList({QStringLiteral("| CIDADE         |   9 caracteres = \"São Paulo\" |"),
                         QStringLiteral("| ID             |   4 caracteres = \"0003\"      |"),
                         QStringLiteral("| LOCAL (CIDADE) |   9 caracteres = \"São Paulo\" |"),
                         QStringLiteral("| NOME           |   5 caracteres = \"Carla\"     |")}));
  EXPECT_EQ(FuncAlinharColunas(FuncLinhasCamposOriginais()), FuncAlinharColunas(FuncLinhasCamposEditados()));
  // These are the data line's own columns, so the copy LOCAL is absent. The leading number keeps
  // the sorted list in column order, where names alone would put CIDADE first.
  EXPECT_EQ(FuncAlinharColunas(FuncLinhasColunasRegistro()),
            QStringList({QStringLiteral("|   1 | ID     |   4 caracteres = \"0003\"      |"),
                         QStringLiteral("|   2 | NOME   |   5 caracteres = \"Carla\"     |"),
                         QStringLiteral("|   3 | CIDADE |   9 caracteres = \"São Paulo\" |")}));
  EXPECT_EQ(FuncLinhasVariaveisTexto(), QStringList({QStringLiteral("| SAUDACAO |   9 caracteres = \"Olá Carla\" |")}));
  EXPECT_EQ(FuncLinhasComponentes(1), QStringList({"| Nome (<NOME>) |   5 caracteres = \"Carla\" |"}));
  EXPECT_EQ(FuncAlinharColunas(FuncLinhasDetalhesCampos(TDetalhesCampos::PorNome)),
            QStringList({"| CIDADE         | V:    3 |", "| ID             | V:    1 |", "| LOCAL (CIDADE) | V:    3 |",
                         "| NOME           | V:    2 |"}));
  // CIDADE and LOCAL tie on variable 3, and the name after it decides.
  EXPECT_EQ(FuncAlinharColunas(FuncLinhasDetalhesCampos(TDetalhesCampos::PorVariavel)),
            QStringList({"| V:    1 | ID             |", "| V:    2 | NOME           |", "| V:    3 | CIDADE         |",
                         "| V:    3 | LOCAL (CIDADE) |"}));
  // Starts at the opposite of the expected value, so the check proves the call wrote it. The 20
  // characters are 4 + 5 + 9 for the three values plus two separators.
  bool lido = false;
  EXPECT_EQ(FuncTextoRegistroLido(&lido), "DADOS CONECTADOS - LINHA ATUAL = 3 - TOTAL CARACTERES = 20");
  EXPECT_TRUE(lido);
}

TEST(TextosVisualizarDados, ColunasFixasPorPosicaoETamanho) {
  ProcZerarProjeto();
  Projeto.Estilo = 2;
  // Out of order by name, position and size alike, so the expected order can come from the sorting
  // alone.
  const struct {
    const char* nome;
    int posicao, tamanho;
  } campos[] = {{"NOME", 5, 20}, {"ID", 1, 4}, {"UF", 25, 2}};
  for (int i = 0; i < 3; ++i) {
    Projeto.Campos[i + 1].Nome = campos[i].nome;
    Projeto.Campos[i + 1].Posicao = campos[i].posicao;
    Projeto.Campos[i + 1].Tamanho = campos[i].tamanho;
  }
  Projeto.CampoFinal = 3;
  // F is the field's last column, P + T - 1: 5 + 20 - 1 = 24. Numbers are padded to a fixed width,
  // so text order agrees with numeric order; unpadded, 25 would sort before 5.
  EXPECT_EQ(FuncAlinharColunas(FuncLinhasDetalhesCampos(TDetalhesCampos::PorPosicao)),
            QStringList({"| P:    1 | T:    4 | F:    4 | ID   |", "| P:    5 | T:   20 | F:   24 | NOME |",
                         "| P:   25 | T:    2 | F:   26 | UF   |"}));
  EXPECT_EQ(FuncAlinharColunas(FuncLinhasDetalhesCampos(TDetalhesCampos::PorTamanho)),
            QStringList({"| T:    2 | P:   25 | F:   26 | UF   |", "| T:    4 | P:    1 | F:    4 | ID   |",
                         "| T:   20 | P:    5 | F:   24 | NOME |"}));
  EXPECT_EQ(FuncAlinharColunas(FuncLinhasDetalhesCampos(TDetalhesCampos::PorNome)),
            QStringList({"| ID   | P:    1 | T:    4 | F:    4 |", "| NOME | P:    5 | T:   20 | F:   24 |",
                         "| UF   | P:   25 | T:    2 | F:   26 |"}));
  // No record read: the panel says so.
  bool lido = true;
  EXPECT_EQ(FuncTextoRegistroLido(&lido), "DADOS DESCONECTADOS OU DADOS VAZIOS OU CAMPOS AUSENTES");
  EXPECT_FALSE(lido);
  ProcZerarProjeto();
}

// The second mark of "| b | x |" moves two places right to meet the one after "aaa". In the sorted
// result "s" comes before "|", so the line without marks goes first.
TEST(TextosVisualizarDados, AlinhamentoDasMarcas) {
  // Lines with fewer marks keep what they have; a mark only ever moves right.
  EXPECT_EQ(FuncAlinharColunas({"| b | x |", "| aaa |", "sem marca"}),
            QStringList({"sem marca", "| aaa |", "| b   | x |"}));
}

TEST(TextosVisualizarDados, TrilhasDaTarja) {
  ProcZerarProjeto();
  TLado& frente = Projeto.Lados[1];
  frente.ComponenteFinal = 1;
  TPropriedadesComponente& tarja = frente.Componentes[1];
  tarja.Tipo = TipoComponenteTarjaMagnetica;
  tarja.Nome = "Tarja";
  // Trilhas counts from 1 and the result from 0. Track 3 is left unset, so it is the one reported
  // as not written.
  tarja.TarMag.Trilhas[1] = {true, false, "", "ab cd", 0, 0, 0};
  tarja.TarMag.Trilhas[2] = {true, false, "", "12A", 0, 0, 0};
  // True shows blanks as "·"; the text is in capitals either way, and the blank counts among the 5
  // characters.
  const auto t = FuncTrilhasVisualizadas(true);
  EXPECT_EQ(t[0].Rotulo, QStringLiteral("TRILHA &1 : 5 CARACTERES (MÁXIMO=76) : OK"));
  EXPECT_EQ(t[0].Texto, QStringLiteral("AB·CD"));
  EXPECT_EQ(t[0].Situacao, TTrilhaVisualizada::Valida);
  // The position counts from 1: "A" is the third character of "12A".
  EXPECT_EQ(t[1].Rotulo, QStringLiteral("TRILHA &2 : 3 CARACTERES (MÁXIMO=37) : \"A\" INVÁLIDO NA POSIÇÃO 3"));
  EXPECT_EQ(t[1].Situacao, TTrilhaVisualizada::Invalida);
  EXPECT_EQ(t[2].Rotulo, "TRILHA &3");  // not written
  EXPECT_EQ(t[2].Texto, QStringLiteral("<Não>"));
  EXPECT_EQ(t[2].Situacao, TTrilhaVisualizada::Nao);
  EXPECT_EQ(FuncTrilhasVisualizadas(false)[0].Texto, "AB CD");
  EXPECT_EQ(FuncLegendaEspacosVisiveis(), QStringLiteral("Exibir Espaços com \"·\""));
  ProcZerarProjeto();
}
