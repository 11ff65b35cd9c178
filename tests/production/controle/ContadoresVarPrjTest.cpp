// The project variables' counters: how a value steps by its increment,
// repeat, batch and limit, INTEIRO against TEXTO, the 64-bit bounds, the event
// groups of the print run, and values that go on from one run to the next.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/VarPrjEventos.h"
#include "production/controle/ContadoresVarPrj.h"
#include "production/controle/ProjetoControle.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

// The TipoClasse of a variable decides what a step does: Inteiro adds to a 64-bit number, Texto
// moves the code of the first character.
constexpr quint8 Texto = 0, Inteiro = 1;

// Sets up slot n for one event and returns a reference into Projeto, so what a test changes
// afterwards is what the counters see. Call it after ProcZerarProjeto, not before. VarPrjFinal is
// only raised, so a lower slot set later does not hide a higher one.
TVarPrj& Variavel(int n, quint8 tipo, const QString& valor, int incremento = IncrementoDocumento) {
  if (Projeto.VarPrjFinal < n) Projeto.VarPrjFinal = n;
  TVarPrj& v = Projeto.VarPrj[n];
  // Clears the whole slot, its repeat and batch counters included. The event-group test reuses
  // slots 1 to 3 without zeroing the project and depends on this.
  v = TVarPrj{};
  v.Nome = QStringLiteral("V%1").arg(n);
  v.TipoClasse = tipo;
  v.ConteudoAtual = valor;
  v.ConteudoIncremento = 1;
  v.ConteudoReutilizar = 1;
  v.PrcsIncremento = quint8(incremento);
  return v;
}

}  // namespace

TEST(ContadoresVarPrj, PassoPelaTabela) {
  struct {
    const char* caso;
    quint8 tipo;
    const char* valor;
    // A limit of 0 means none. Above the limit the direction of the step decides: 999 + 1 passes
    // 999 and goes back to 1, while 1 - 1 falls below a limit of 1 and stays at 1.
    qint64 incremento, limite;
    // With repetir 3 only each third event adds. With lote 3 and bloco 5 the third event adds the
    // step and the batch amount together: 0, 1, 2, then 2 + 1 + 5 = 8, and three events later 10 +
    // 1 + 5 = 16.
    qint32 repetir, lote, bloco;
    // Its length is also the number of events fired. For TEXTO the code wraps at 256: "A" is 65,
    // and 65 - 66 = -1 becomes 255, "ÿ". Text that is not a number spends one event becoming 0,
    // but an empty value counts as 0 and steps at once.
    QStringList valores;  // the value after each event, in turn
  } casos[] = {
      {"zeros à esquerda se perdem", Inteiro, "0009", 1, 0, 1, 0, 0, {"10", "11"}},
      {"acima do limite volta a 1", Inteiro, "998", 1, 999, 1, 0, 0, {"999", "1", "2"}},
      {"abaixo do limite para no limite", Inteiro, "2", -1, 1, 1, 0, 0, {"1", "1"}},
      {"repetir 3: soma a cada 3 eventos", Inteiro, "0", 1, 0, 3, 0, 0, {"0", "0", "1", "1", "1", "2"}},
      {"repetir 0 conta como 1", Inteiro, "0", 1, 0, 0, 0, 0, {"1", "2"}},
      {"o limite vale em todo evento", Inteiro, "5", 1, 3, 3, 0, 0, {"1"}},
      {"lote de 3 soma 5", Inteiro, "0", 1, 0, 1, 3, 5, {"1", "2", "8", "9", "10", "16"}},
      {"até o maior de 64 bits",
       Inteiro,
       "9223372036854775805",
       1,
       0,
       1,
       0,
       0,
       {"9223372036854775806", "9223372036854775807"}},
      {"não é número: zero, passo perdido", Inteiro, "12a", 1, 0, 1, 0, 0, {"0", "1"}},
      {"vazio conta zero", Inteiro, "", 1, 0, 1, 0, 0, {"1"}},
      {"<Não> conta zero", Inteiro, "<Não>", 1, 0, 1, 0, 0, {"1"}},
      {"TEXTO: próximo caractere", Texto, "Z", 1, 0, 1, 0, 0, {"[", "\\"}},
      {"TEXTO: só o primeiro fica", Texto, "AB", 1, 0, 1, 0, 0, {"B"}},
      {"TEXTO: módulo 256", Texto, "A", -66, 0, 1, 0, 0, {"ÿ"}},
      {"TEXTO vazio parte de \"0\"", Texto, "", 1, 0, 1, 0, 0, {"1"}},
  };
  for (const auto& c : casos) {
    RoteiroMensagens roteiro;
    ProcZerarProjeto();
    TVarPrj& v = Variavel(1, c.tipo, QString::fromUtf8(c.valor));
    v.ConteudoIncremento = c.incremento;
    v.ConteudoLimite = c.limite;
    v.ConteudoReutilizar = c.repetir;
    v.ConteudoLote = c.lote;
    v.ConteudoBloco = c.bloco;
    QStringList obtidos;
    for (qsizetype i = 0; i < c.valores.size(); ++i) {
      ProcIncrementarVarPrjEvento(IncrementoDocumento);
      obtidos << v.ConteudoAtual;
    }
    EXPECT_EQ(obtidos, c.valores) << c.caso;
    // Going back to 1, stopping at the limit and replacing a value that is not a number are all
    // ordinary steps: none of them shows a message.
    EXPECT_TRUE(roteiro->caixas.isEmpty()) << c.caso;
  }
}

// A counter at the end of what 64 bits hold never comes back at the other
// end, where it would print numbers already printed: it stays, says so once
// however many events follow, and the run counts as failed. So does a value
// too long for 64 bits that the companion file held.
TEST(ContadoresVarPrj, PassoAlemDos64BitsEDitoENaoDaAVolta) {
  const QString maximo = QStringLiteral("9223372036854775807"), minimo = QStringLiteral("-9223372036854775808");
  const struct {
    const char* caso;
    QString valor;
    // The sign of the step chooses the bound named in the message. The smallest step, -2^63, is a
    // case of its own because it has no positive counterpart in 64 bits; added to -1 it passes the
    // lower bound by one.
    qint64 incremento;
    qint32 lote, bloco;
    // In the batch case each event adds its 1 and then drops the batch amount, so
    // 9223372036854775800 ends in 803 after three events. A number too long for 64 bits keeps its
    // text, unlike "12a", which becomes 0.
    QString depois;  // after three events
    const char* aviso;
  } casos[] = {
      {"máximo + 1", maximo, 1, 0, 0, maximo,
       "FALHA INCREMENTAR VARIÁVEL ! (V1)\r\rCONTEÚDO INCREMENTO (+ OU -) = 1\r\rO VALOR PASSARIA DO LIMITE DE "
       "9223372036854775807 E NÃO FOI ALTERADO !"},
      {"mínimo - 1", minimo, -1, 0, 0, minimo,
       "FALHA INCREMENTAR VARIÁVEL ! (V1)\r\rCONTEÚDO INCREMENTO (+ OU -) = -1\r\rO VALOR PASSARIA DO LIMITE DE "
       "-9223372036854775808 E NÃO FOI ALTERADO !"},
      {"passo mínimo", QStringLiteral("-1"), std::numeric_limits<qint64>::min(), 0, 0, QStringLiteral("-1"),
       "FALHA INCREMENTAR VARIÁVEL ! (V1)\r\rCONTEÚDO INCREMENTO (+ OU -) = -9223372036854775808\r\rO VALOR PASSARIA "
       "DO LIMITE DE -9223372036854775808 E NÃO FOI ALTERADO !"},
      // The batch add fails at every event, the increment still adds.
      {"lote passa do máximo", QStringLiteral("9223372036854775800"), 1, 1, 2147483647,
       QStringLiteral("9223372036854775803"),
       "FALHA INCREMENTAR VARIÁVEL ! (V1)\r\rLOTE SOMAR = 2147483647\r\rO VALOR PASSARIA DO LIMITE DE "
       "9223372036854775807 E NÃO FOI ALTERADO !"},
      {"valor longo demais", QStringLiteral("99999999999999999999"), 1, 0, 0, QStringLiteral("99999999999999999999"),
       "FALHA INCREMENTAR VARIÁVEL ! (V1)\r\rCONTEÚDO INCREMENTO (+ OU -) = 1\r\rO VALOR PASSARIA DO LIMITE DE "
       "9223372036854775807 E NÃO FOI ALTERADO !"},
      {"negativo longo demais", QStringLiteral("-99999999999999999999"), -1, 0, 0,
       QStringLiteral("-99999999999999999999"),
       "FALHA INCREMENTAR VARIÁVEL ! (V1)\r\rCONTEÚDO INCREMENTO (+ OU -) = -1\r\rO VALOR PASSARIA DO LIMITE DE "
       "-9223372036854775808 E NÃO FOI ALTERADO !"},
  };
  for (const auto& c : casos) {
    RoteiroMensagens roteiro;
    ProcZerarProjeto();
    // The mark of a failed run is read before the case and put back after it, so the failure
    // provoked here is not left standing for later cases and tests.
    const bool falhouAntes = FuncExecucaoFalhou();
    TVarPrj& v = Variavel(1, Inteiro, c.valor);
    v.ConteudoIncremento = c.incremento;
    v.ConteudoLote = c.lote;
    v.ConteudoBloco = c.bloco;
    for (int i = 0; i < 3; ++i) ProcIncrementarVarPrjEvento(IncrementoDocumento);
    EXPECT_EQ(v.ConteudoAtual, c.depois) << c.caso;
    EXPECT_EQ(roteiro.Textos(), QStringList{QString::fromUtf8(c.aviso)}) << c.caso;
    EXPECT_TRUE(FuncExecucaoFalhou()) << c.caso;
    ProcRestaurarFalhaExecucao(falhouAntes);
  }
}

TEST(ContadoresVarPrj, PassoZeroEDesligado) {
  RoteiroMensagens roteiro;
  ProcZerarProjeto();
  TVarPrj& v = Variavel(1, Inteiro, "7");
  v.Nome = "Número";
  // A step of 0 leaves the value alone and is reported, with the variable's name in capitals.
  v.ConteudoIncremento = 0;
  ProcIncrementarVarPrjEvento(IncrementoDocumento);
  EXPECT_EQ(v.ConteudoAtual, "7");
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].texto, QStringLiteral("CONTEÚDO INCREMENTO (+ OU -) = 0 ! (NÚMERO)"));

  // "Não incrementar as variáveis do projeto": nothing steps, nothing is said.
  Projeto.OffIncVar = true;
  // With the switch on, both variables would give it away if it were ignored: the first would go
  // from 7 to 8, and the second, with its step of 0, would add another message to the one already
  // counted.
  v.ConteudoIncremento = 1;
  Variavel(2, Inteiro, "1").ConteudoIncremento = 0;
  ProcIncrementarVarPrjEvento(IncrementoDocumento);
  EXPECT_EQ(v.ConteudoAtual, "7");
  EXPECT_EQ(roteiro->caixas.size(), 1);
}

TEST(ContadoresVarPrj, GruposDeEventosDoLado) {
  ProcZerarProjeto();
  struct {
    void (*grupo)(int);
    // The event that steps on either side, then the events of the front (side 1) and of the back
    // (side 2) alone.
    int todos, frente, verso;
  } grupos[] = {
      {ProcIncrementarVarPrjDocumento, IncrementoDocumento, IncrementoDocumentoFrente, IncrementoDocumentoVerso},
      {ProcIncrementarVarPrjPagina, IncrementoPagina, IncrementoPaginaFrente, IncrementoPaginaVerso},
      {ProcIncrementarVarPrjQuebra, IncrementoQuebra, IncrementoQuebraFrente, IncrementoQuebraVerso},
      {ProcIncrementarVarPrjSaltoPagina, IncrementoSaltoPagina, IncrementoSaltoPaginaFrente, IncrementoSaltoPaginaVerso},
  };
  for (const auto& g : grupos) {
    TVarPrj& todos = Variavel(1, Inteiro, "0", g.todos);
    TVarPrj& frente = Variavel(2, Inteiro, "0", g.frente);
    TVarPrj& verso = Variavel(3, Inteiro, "0", g.verso);
    // One front, two backs and one call without a side: the event of both sides fires in all four,
    // the front's once and the back's twice. Each variable listens to one event, so its value is
    // the count of that event.
    g.grupo(1);
    g.grupo(2);
    g.grupo(2);
    g.grupo(0);  // no side: only the event of both
    EXPECT_EQ(todos.ConteudoAtual, "4") << g.todos;
    EXPECT_EQ(frente.ConteudoAtual, "1") << g.todos;
    EXPECT_EQ(verso.ConteudoAtual, "2") << g.todos;
  }
}

TEST(ContadoresVarPrj, InicializacaoDoDocumento) {
  ProcZerarProjeto();
  // Slot n is initialised by event n and starts at n times 10, so the values read back tell which
  // events ran; "velho" marks a slot left alone.
  for (int evento = 1; evento <= 8; ++evento) {
    TVarPrj& v = Variavel(evento, Inteiro, "velho");
    v.PrcsInicializacao = quint8(evento);
    v.ConteudoInicio = QString::number(evento * 10);
    // Initialising must also restart the batch and repeat counts. Starting from 2 tells a counter
    // that was reset (slot 2) from one that was not touched (slot 1).
    v.ContadorLote = v.ContadorReutilizar = 2;
  }
  ProcInicializarVarPrjDocumento(true);  // a print run works: 4, 2, 6 and 5 only
  QStringList valores;
  for (int n = 1; n <= 8; ++n) valores << Projeto.VarPrj[n].ConteudoAtual;
  EXPECT_EQ(valores, (QStringList{"velho", "20", "velho", "40", "50", "60", "velho", "velho"}));
  EXPECT_EQ(Projeto.VarPrj[2].ContadorLote, 0);
  EXPECT_EQ(Projeto.VarPrj[1].ContadorLote, 2);
  // Outside a print run events 1, 7 and 8 initialise as well. Event 3 does so in neither call, so
  // its slot keeps the old value throughout.
  ProcInicializarVarPrjDocumento(false);
  valores.clear();
  for (int n = 1; n <= 8; ++n) valores << Projeto.VarPrj[n].ConteudoAtual;
  EXPECT_EQ(valores, (QStringList{"10", "20", "velho", "40", "50", "60", "70", "80"}));
}

TEST(ContadoresVarPrj, ValoresContinuamNaProximaExecucao) {
  const GanchosDispensados dispensados{"ItensVerificacao"};  // opening checks the project
  ProcInstalarProducaoTeste();
  RoteiroMensagens roteiro;
  QTemporaryDir dir;
  const QString projeto = dir.filePath("contadores.vqp");
  // The test works on a copy in the temporary folder because it saves the project's values and
  // opens the same path again.
  ASSERT_TRUE(QFile::copy(CaminhoFixture("controle/contadores.vqp"), projeto));
  // Kept so that the test can leave the process in the folder where it found it, whatever the
  // openings do to it.
  const QString pastaAtual = QDir::currentPath();

  ASSERT_TRUE(FuncAbrirProjeto(projeto, false, false));
  EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, "");
  // "DEPOIS DE ABRIR PROJETO": the initial content, expanded.
  EXPECT_EQ(Projeto.VarPrj[2].ConteudoAtual, "L-");
  // The counter starts out empty, which counts as zero, so three documents bring it to 3.
  for (int i = 0; i < 3; ++i) ProcIncrementarVarPrjDocumento(1);
  EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, "3");
  ASSERT_TRUE(FuncSalvarIniProjeto(false));
  // Clearing the project here makes the second opening depend on what was saved: a 3 found
  // afterwards cannot be left over in memory.
  ProcLimparProjeto();

  ASSERT_TRUE(FuncAbrirProjeto(projeto, false, false));
  // The saved values have to be in place before the initial contents are expanded: the second
  // variable takes in the counter, "L-" while it was empty and "L-3" now.
  EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, "3");
  EXPECT_EQ(Projeto.VarPrj[2].ConteudoAtual, "L-3");  // initialised again after this opening
  ProcIncrementarVarPrjDocumento(1);
  EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, "4");
  ProcLimparProjeto();
  QDir::setCurrent(pastaAtual);
}
