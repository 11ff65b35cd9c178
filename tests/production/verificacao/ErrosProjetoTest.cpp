// The project check over fixture projects, one with fixed data and one with
// a text data file, each setting wrong in its own way: the numbered lines it
// stores, the font question that decides an opening, the error window and
// action, "Desativar Temporariamente", and the cap of 99 lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/controle/ProjetoControle.h"
#include "production/verificacao/InstalacaoVerificacao.h"
#include "support/TestSupport.h"

namespace {

// Every test works on the global Projeto and on process-wide hooks, so the fixture installs its
// own in SetUp and takes them out again in TearDown. The two hooks turn what the check does to the
// interface into plain members: janelas counts the times the error window is asked for, and acao
// keeps the last state given to the action.
class ErrosProjetoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcInstalarProducaoTeste();
    ProcInstalarVerificacaoProjeto();
    // The hook stands in for the window and checks that FlagErrosProjetoAberto is still clear when
    // it is called. The check refuses to run while that flag is set, as SemProjetoNadaAVerificar
    // shows.
    DefinirJanelaErrosProjeto([this] {
      ++janelas;
      EXPECT_FALSE(FlagErrosProjetoAberto);
    });
    DefinirAcaoErrosProjeto([this](bool habilitada) { acao = habilitada; });
    // The current folder belongs to the whole process, so it is remembered here and put back in
    // TearDown; a test that leaves it changed would move the starting point of the next one.
    pastaAtual = QDir::currentPath();
  }
  void TearDown() override {
    // The project is cleared while the hooks are still in place, since closing runs the check
    // again. The hooks must then be emptied because their lambdas hold this fixture's pointer,
    // which dies after the test.
    ProcLimparProjeto();
    DefinirItensVerificacao({});
    DefinirJanelaErrosProjeto({});
    DefinirAcaoErrosProjeto({});
    QDir::setCurrent(pastaAtual);
  }
  // Opens a fixture project copied into the test's folder; its missing
  // companion file is reported first (answered OK).
  bool Abrir(const QString& nome, BotaoMensagem respostaFontes = BotaoMensagem::Sim) {
    const QString projeto = dir.filePath(nome);
    QFile::copy(CaminhoFixture("verificacao/" + nome), projeto);
    // Answers are queued in the order the boxes come up: first the notice about the companion
    // file, then the font question. Swapping them would give the font answer to the wrong box.
    roteiro->Responder(BotaoMensagem::Ok);
    roteiro->Responder(respostaFontes);
    return FuncAbrirProjeto(projeto, false, false);
  }
  // ErrosLinhas is read from 1 up to ErrosQtd, so index 0 and anything beyond the count stay out
  // of the comparison.
  static QStringList Linhas() {
    QStringList l;
    for (int i = 1; i <= Projeto.ErrosQtd; ++i) l << Projeto.ErrosLinhas[i];
    return l;
  }

  RoteiroMensagens roteiro;
  QTemporaryDir dir;
  QString pastaAtual;
  int janelas = 0;
  bool acao = false;
};

// A card with n text components in a font that is not installed.
void CartaoComFontesAusentes(int n) {
  // Component 1 is the card itself, so the n texts take places 2 to n + 1 and are named after
  // their place: n = 1 gives only "T2", n = 120 gives "T2" to "T121".
  ProcZerarProjeto();
  TLado& l = Projeto.Lados[1];
  l.ComponenteFinal = n + 1;
  l.Componentes[1].Nome = "Cartao";
  for (int i = 2; i <= n + 1; ++i) {
    l.Componentes[i].Tipo = TipoComponenteTexto;
    l.Componentes[i].Nome = QString("T%1").arg(i);
    l.Componentes[i].Fonte.Nome = "Fonte Inexistente XYZ";
  }
}

}  // namespace

TEST_F(ErrosProjetoTest, ProjetoSemFonteDeDados) {
  ASSERT_TRUE(Abrir("sem-dados.vqp"));
  // The whole list is compared, so a finding that is added, lost or moved breaks the test, and so
  // does its three-digit number.
  EXPECT_EQ(Linhas(), (QStringList{
      QStringLiteral("001 -> Variável do Projeto \"Numero\" -> Guia \"Edição\" -> Caixa \"Completar Conteúdo Tamanho\" -> Não Informada"),
      QStringLiteral("002 -> Variável do Projeto \"Turno\" -> Guia \"Seleção\" -> Não Informada (Ativado em \"Estilo da Caixa\")"),
      QStringLiteral("003 -> Componente \"Titulo\" (Frente) -> Fonte Não Instalada (Fonte Inexistente XYZ)"),
      QStringLiteral("004 -> Componente \"AB\" (Frente) -> Guia \"Edição/Máscara\" -> Caixa \"Formato da Máscara\" -> Mal Configurada (999)"),
      QStringLiteral("005 -> Componente \"Barras\" (Frente) -> Guia \"Edição/Básica\" -> Caixa \"Completar Conteúdo Tamanho\" -> Informe Tamanho Par (Code128-C)"),
      QStringLiteral("006 -> Componente \"Logo\" (Frente) -> Guia \"Imagem\" -> Caixa \"Fixo ou Mesclado\" -> Não Existe (falta.jpg)"),
      QStringLiteral("007 -> Guia \"Controle de Impressão\" -> Caixa \"Campo do Controle de Impressão\" -> Não Informado"),
      QStringLiteral("008 -> Guia \"Campos Únicos\" -> Caixa \"Campos Únicos\" -> Não Existe (Nada)"),
  }));
  EXPECT_EQ(Projeto.FontesNaoInstaladas, 1);
  EXPECT_EQ(janelas, 1);
  EXPECT_TRUE(acao);
  EXPECT_TRUE(roteiro.Textos().contains(QStringLiteral("EXISTEM FONTES NÃO INSTALADAS ! (1)\r\rDESEJA CONTINUAR ASSIM MESMO ?")));
}

TEST_F(ErrosProjetoTest, FonteAusenteRecusadaNaoAbreOProjeto) {
  // Same fixture as above, but the font question is answered No, which makes the opening itself
  // fail.
  EXPECT_FALSE(Abrir("sem-dados.vqp", BotaoMensagem::Nao));
  EXPECT_FALSE(FuncProjetoAberto());
  // Closing checks again, with no project: the list is empty and the action off.
  EXPECT_EQ(Projeto.ErrosQtd, 0);
  EXPECT_FALSE(acao);
}

TEST_F(ErrosProjetoTest, ProjetoComArquivoDeDados) {
  ASSERT_TRUE(Abrir("com-dados.vqp"));
  EXPECT_EQ(Linhas(), (QStringList{
      QStringLiteral("001 -> Guia \"Arquivo de Dados Texto\" -> Caixa \"Separador de Campos\" -> Não Informada"),
      QStringLiteral("002 -> Campo de Dados \"NOME\" -> Inclua \"Funções de Edição\" ou Desmarque \"Executar Edição de Conteúdo\""),
      QStringLiteral("003 -> Campo de Dados \"NOME\" -> Guia \"Digitação e Gravação\" -> Caixa \"Ordem Digitação\" -> Repetido em Outro Campo (DOC)"),
      QStringLiteral("004 -> Campo de Dados \"NOME\" -> Guia \"Geral\" -> Caixa \"Variável\" -> Não Informada"),
      QStringLiteral("005 -> Campo de Dados \"DOC\" -> Guia \"Geral\" -> Caixa \"Variável\" -> Não Informada"),
      QStringLiteral("006 -> Campo de Dados \"COPIA\" -> Guia \"Geral\" -> Caixa \"Colar do Campo\" -> Não Existe (FANTASMA)"),
      QStringLiteral("007 -> Todos Campos de Dados -> Caixa \"Variável\" -> Não Informada"),
      QStringLiteral("008 -> Componente \"Texto\" (Frente) -> Caixa \"Campo ou Variável\" -> Não Existe (FALTA)"),
      QStringLiteral("009 -> Componente \"Tarja\" (Frente) -> Guia \"Trilha 1\" -> Caixa \"Campo ou Variável\" -> Não Existe (SUMIU)"),
      QStringLiteral("010 -> Componente \"Tarja\" (Frente) -> Guia \"Trilha 1\" -> Caixa \"Completar Conteúdo Tamanho\" -> Não Informada"),
      QStringLiteral("011 -> Componente \"Tarja\" (Frente) -> Guia \"Trilha 2\" -> Caixa \"Fixo ou Mesclado\" -> Não Informada"),
      QStringLiteral("012 -> Campo do SmartCard \"CARTAO\" -> Caixa \"Campo ou Variável\" -> Não Existe (NENHUM)"),
      QStringLiteral("013 -> Guia \"Barra de Navegação\" -> Caixa \"Campos de Navegação\" -> Não Existe (NAVEGA)"),
  }));
  EXPECT_EQ(Projeto.FontesNaoInstaladas, 0);
}

TEST_F(ErrosProjetoTest, SemProjetoNadaAVerificar) {
  ProcZerarProjeto();
  // Set to true beforehand so that the false expected below can only come from the check, not from
  // the member's initial value.
  acao = true;
  EXPECT_FALSE(FuncVerificarErrosProjeto(true, false));
  EXPECT_EQ(Projeto.ErrosQtd, 0);
  EXPECT_FALSE(acao);
  EXPECT_EQ(janelas, 0);
  // Nor while the window is open or a new project is being made.
  CartaoComFontesAusentes(1);
  // Each flag is raised alone and lowered before the next turn. The project now has a missing
  // font, so the empty list is due to the flag and not to a lack of findings.
  for (bool* bandeira : {&FlagErrosProjetoAberto, &Projeto.FlagNovoProjeto}) {
    *bandeira = true;
    EXPECT_FALSE(FuncVerificarErrosProjeto(true, false));
    EXPECT_EQ(Projeto.ErrosQtd, 0);
    *bandeira = false;
  }
}

TEST_F(ErrosProjetoTest, NoventaENoveLinhasNoMaximo) {
  CartaoComFontesAusentes(120);
  roteiro->Responder(BotaoMensagem::Sim);
  EXPECT_TRUE(FuncVerificarErrosProjeto(false, true));
  EXPECT_EQ(Projeto.ErrosQtd, 99);
  // The cap limits only the stored lines; the font count goes on to 120, and the question shows
  // that full number.
  EXPECT_EQ(Projeto.FontesNaoInstaladas, 120);
  EXPECT_TRUE(Projeto.ErrosLinhas[1].startsWith("001 -> Componente \"T2\""));
  // Line i names component i + 1, as the card in place 1 gives no line; the 99th line is therefore
  // "T100".
  EXPECT_TRUE(Projeto.ErrosLinhas[99].startsWith("099 -> Componente \"T100\""));
  EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("EXISTEM FONTES NÃO INSTALADAS ! (120)\r\rDESEJA CONTINUAR ASSIM MESMO ?")});
  // No is the default button, so a hasty Enter does not go on with missing fonts.
  EXPECT_EQ(roteiro->caixas[0].botaoPadrao(), BotaoMensagem::Nao);
}

TEST_F(ErrosProjetoTest, DesativarTemporariamente) {
  CartaoComFontesAusentes(1);
  // Must come after the helper, which empties the project first.
  Projeto.ErrosDesativados = true;
  // Opening and printing go on without the window or the question...
  EXPECT_TRUE(FuncVerificarErrosProjeto(false, true));
  EXPECT_EQ(janelas, 0);
  EXPECT_TRUE(roteiro->caixas.isEmpty());
  EXPECT_TRUE(acao);
  // ...while the main window's action still shows the list.
  EXPECT_TRUE(FuncVerificarErrosProjeto(true, false));
  EXPECT_EQ(janelas, 1);
  EXPECT_TRUE(roteiro->caixas.isEmpty());
}

TEST_F(ErrosProjetoTest, TamanhoParDoCodigoDeBarras) {
  // Standards 4, 0 and 17 need an even size because they encode digits in pairs. Size 0 is even
  // too, yet it must be told as not informed rather than pass.
  struct {
    int padrao, tamanho;
    const char* achado;  // empty: no line
  } casos[] = {
      {4, 7, "Informe Tamanho Par (Code128-C)"},
      {4, 8, ""},
      {4, 0, "Não Informada"},
      {0, 5, "Informe Tamanho Par (2 de 5 Intercalado (Code25i, ITF))"},
      {17, 3, "Informe Tamanho Par (EAN128-C)"},
      {3, 7, ""},  // Code 39 takes any length
  };
  for (const auto& c : casos) {
    // Emptied for each case, so a line left by the case before cannot count and the numbering
    // starts at 001 again.
    ProcZerarProjeto();
    TLado& l = Projeto.Lados[1];
    l.ComponenteFinal = 2;
    l.Componentes[2].Tipo = TipoComponenteCodigoBarras;
    // The doubled "&" is stored in the name and comes out as a single one in the line: "B&C".
    l.Componentes[2].Nome = "B&&C";
    l.Componentes[2].CodigoBarras.Padrao = quint8(c.padrao);
    l.Componentes[2].CodigoBarras.FormatarConteudo = 1;
    l.Componentes[2].CodigoBarras.FormatarTamanho = c.tamanho;
    FuncVerificarErrosProjeto(false, false);
    const QString achado = QString::fromUtf8(c.achado);
    EXPECT_EQ(Linhas(), achado.isEmpty() ? QStringList{}
                                         : QStringList{QStringLiteral("001 -> Componente \"B&C\" (Frente) -> Guia \"Edição/Básica\" -> "
                                                                      "Caixa \"Completar Conteúdo Tamanho\" -> ") + achado})
        << c.padrao << " " << c.tamanho;
  }
}
