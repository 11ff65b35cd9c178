// Components entering and leaving a side, their names and places, the
// references between them, the origin lists and the drawing order.
#include <gtest/gtest.h>

#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/componentes/OrdemComponentes.h"
#include "engine/componentes/ReferenciasComponente.h"
#include "support/TestSupport.h"

namespace {
// A card of 86 x 54 mm with only its base component on the front.
class ComponentesLadoTest : public ::testing::Test {
 protected:
  // Projeto and the layout are globals, so both are emptied before the side is built; emptying
  // them later would wipe the base set up here. Components count from 1, and ComponenteFinal is
  // the index of the last one in use.
  void SetUp() override {
    ProcZerarProjeto();
    ProcLimparLayoutComponentes();
    Projeto.Papel.TamanhoPerfil = {86, 54};
    TLado& l = Projeto.Lados[1];
    l.ComponenteFinal = 1;
    l.Componentes[1] = FuncNovoComponente(TipoComponenteBase, 86, 54, 86, 54);
    l.Componentes[1].Nome = QStringLiteral("Cartão");
    l.ComponenteAtual = 1;
  }
  // Leaves the global project empty, so the next test in the same process doesn't find this card's
  // components.
  void TearDown() override { ProcZerarProjeto(); }

  // Gives a place on the side, not a lasting hold on one component: after a delete or a move
  // another component may stand at the same index, so call it again then.
  TPropriedadesComponente& C(int n) { return Projeto.Lados[1].Componentes[n]; }
  // Returns the index of the new component, or 0 when the project has no room left. Unless told
  // otherwise, the origin is component 1, the base.
  int Criar(quint8 tipo, int origem = 1) { return ProcCriarComponente(1, origem, tipo); }
  // Every X, Y, width and height origin of the side comes before its component.
  bool OrigensAntes() {
    // The search starts at 2 because the base is component 1 and hangs on nothing. The comparison
    // is ">=", so a component that names itself as its origin fails too, not just one that names a
    // later component.
    const TLado& l = Projeto.Lados[1];
    for (int n = 2; n <= l.ComponenteFinal; ++n) {
      const TPropriedadesComponente& c = l.Componentes[n];
      // A size follows its origin only with the rule "Origem".
      for (const QString& o : {c.AlinhamentoX.Componente, c.AlinhamentoY.Componente,
                               c.Largura.Estilo == 2 ? c.Largura.Componente : QString(),
                               c.Altura.Estilo == 2 ? c.Altura.Componente : QString()})
        if (!o.isEmpty() && FuncIndiceComponente(1, o) >= n) return false;
    }
    return true;
  }
  // Takes the message boxes for as long as the test runs, so none waits for a user.
  RoteiroMensagens mensagens;
};
}  // namespace

// The group lands at 2 and the texts at 3, 4 and 5. Each new text on the same origin gets the next
// free number in its name and stands one unit further in X and Y (1, 2, 3), so they don't cover
// each other exactly. The last one created becomes the current component.
TEST_F(ComponentesLadoTest, TresTextosNaMesmaOrigemGanhamNomesEPosicoesSeguidos) {
  const int grupo = Criar(TipoComponenteGrupo);
  ASSERT_EQ(grupo, 2);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Criar(TipoComponenteTexto, grupo), grupo + i);
  const char* nomes[] = {"Texto", "Texto 2", "Texto 3"};
  for (int i = 0; i < 3; ++i) {
    const TPropriedadesComponente& t = C(grupo + 1 + i);
    EXPECT_EQ(t.Nome, QString::fromUtf8(nomes[i]));
    EXPECT_EQ(t.Tipo, TipoComponenteTexto);
    EXPECT_EQ(t.AlinhamentoX.Componente, QStringLiteral("Grupo"));
    EXPECT_EQ(t.AlinhamentoY.Componente, QStringLiteral("Grupo"));
    EXPECT_DOUBLE_EQ(t.AlinhamentoX.Valor, i + 1);
    EXPECT_DOUBLE_EQ(t.AlinhamentoY.Valor, i + 1);
  }
  EXPECT_EQ(Projeto.Lados[1].ComponenteAtual, 5);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
}

// The rows share one side, so their order matters: the first row takes the name "NOME - Campo",
// and the bar code, which has the same suffix, has to become "NOME - Campo 2". A drawing takes the
// reference into its name but gets no link even when asked, and "<Não>" counts as no reference at
// all, leaving the plain "Texto".
TEST_F(ComponentesLadoTest, ReferenciaDeDadosDaNomeEVinculoSoAQuemTomaDados) {
  struct Caso {
    quint8 tipo;
    bool vincular;
    const char* referencia;
    const char* nome;
    quint8 tipoDados;
  } casos[] = {
      {TipoComponenteTexto, true, "NOME", "NOME - Campo", 1},
      {TipoComponenteTexto, true, "<Não>", "Texto", 0},
      {TipoComponenteDesenho, true, "NOME", "NOME - Desenho", 0},
      {TipoComponenteImagem, false, "FOTO", "FOTO - Imagem", 0},
      {TipoComponenteCodigoBarras, true, "NOME", "NOME - Campo 2", 1},
  };
  for (const Caso& c : casos) {
    const int n = ProcCriarComponente(1, 1, c.tipo, c.vincular, QString::fromUtf8(c.referencia));
    ASSERT_GT(n, 0);
    EXPECT_EQ(C(n).Nome, QString::fromUtf8(c.nome));
    EXPECT_EQ(C(n).TipoDados, c.tipoDados) << c.nome;
    EXPECT_EQ(C(n).Campo, c.tipoDados ? QString::fromUtf8(c.referencia) : QString());
  }
  // The lookup ignores outer spaces and letter case. It finds 2 because the base holds 1 and the
  // first row of the table came next.
  EXPECT_EQ(FuncIndiceComponente(1, QStringLiteral("  nome - campo ")), 2);
  EXPECT_EQ(FuncNomeTipoComponente(9), QStringLiteral("?"));
}

// The limit is on both sides together: 198 on the front and 1 on the back leave one place, so 200
// is the total. The counts are set directly, without filling the components. A refused creation
// returns 0 and must leave ComponenteFinal as it was.
TEST_F(ComponentesLadoTest, ProjetoCheioNaoRecebeComponente) {
  Projeto.Lados[2].ComponenteFinal = 1;
  Projeto.Lados[1].ComponenteFinal = 198;
  EXPECT_EQ(FuncVagasComponentes(), 1);
  EXPECT_EQ(Criar(TipoComponenteTexto), 199);
  EXPECT_EQ(FuncVagasComponentes(), 0);
  EXPECT_EQ(Criar(TipoComponenteTexto), 0);
  EXPECT_EQ(Projeto.Lados[1].ComponenteFinal, 199);
}

// Every reference of a component to another one follows a rename; a delete
// removes them, but leaves a fixed text that only reads like the name.
TEST_F(ComponentesLadoTest, RenomearTrocaTodaReferenciaEExcluirSoAsReferencias) {
  Criar(TipoComponenteRegiao);  // 2 "Região"
  const int t = Criar(TipoComponenteTexto, 2);
  TPropriedadesComponente& c = C(t);
  // The fields through which one component can name another. A new field of that kind belongs in
  // this list as well, or a rename that forgets it goes unnoticed here.
  QString* refs[] = {&c.AlinhamentoX.Componente, &c.AlinhamentoY.Componente, &c.TextoQuebra, &c.AbreviarNomes,
                     &c.ComponenteLimitador, &c.Largura.Componente, &c.Altura.Componente,
                     &c.RepeticaoX.Componente, &c.RepeticaoY.Componente, &c.Cor.Pintar, &c.Contorno.Pintar,
                     &c.Moldura.Pintar, &c.Fonte.Pintar, &c.Fonte.Origem, &c.Fonte.TamanhoComponente, &c.Texto};
  for (QString* r : refs) *r = QStringLiteral("Região");
  c.Campo = QStringLiteral("Região");  // a data field of that name is no component reference

  // The rename covers the component's own name too, as the next check shows; nothing else sets it.
  ProcRenomearReferenciasLado(1, QStringLiteral("Região"), QStringLiteral("Caixa"));
  EXPECT_EQ(C(2).Nome, QStringLiteral("Caixa"));
  for (QString* r : refs) EXPECT_EQ(*r, QStringLiteral("Caixa"));
  EXPECT_EQ(c.Campo, QStringLiteral("Região"));

  // Deleting re-anchors the components that hung on the deleted one by their laid-out places, so
  // both need a layout entry first.
  LayoutComponentes[2].X = LayoutComponentes[t].X = 1;
  ASSERT_TRUE(ProcExcluirComponente(1, QStringLiteral("Caixa")));
  // The text moved from 3 down to 2 when the region left, so c and the pointers in refs no longer
  // stand for it and it is fetched again.
  TPropriedadesComponente& depois = C(2);
  EXPECT_EQ(depois.Nome, QStringLiteral("Texto"));
  EXPECT_EQ(depois.Texto, QStringLiteral("Caixa"));
  // An alignment is not blanked like the other references: it falls back to the base, so the
  // component still has something to be placed from.
  EXPECT_EQ(depois.AlinhamentoX.Componente, QStringLiteral("Cartão"));
  for (const QString* r : {&depois.TextoQuebra, &depois.AbreviarNomes, &depois.ComponenteLimitador,
                           &depois.Largura.Componente, &depois.RepeticaoX.Componente, &depois.Cor.Pintar,
                           &depois.Fonte.Origem, &depois.Fonte.TamanhoComponente})
    EXPECT_TRUE(r->isEmpty());
}

// The text sits 1 unit inside the group, but was drawn at 11.5 and 2.25. With the group gone it
// hangs on the card, which starts at 0, so its offset has to become 11.5 - 0 = 11.5. Its width
// followed the group by rule 2 and turns into a fixed width of the last calculated size, 12.5. The
// layout values must be in place before the delete, which reads them.
TEST_F(ComponentesLadoTest, ExcluirOrigemDeixaOPosteriorOndeFoiDesenhado) {
  const int grupo = Criar(TipoComponenteGrupo);
  C(grupo).AlinhamentoX.Valor = 10;
  const int texto = Criar(TipoComponenteTexto, grupo);
  C(texto).Largura.Componente = QStringLiteral("Grupo");
  C(texto).Largura.Estilo = 2;
  C(texto).Largura.Calculado = 12.5;
  C(texto).AlinhamentoX.Estilo = 1;
  LayoutComponentes[1].X = 0;
  LayoutComponentes[grupo].X = 10;
  LayoutComponentes[grupo].Y = 1;
  LayoutComponentes[texto].X = 11.5;
  LayoutComponentes[texto].Y = 2.25;
  ASSERT_TRUE(ProcExcluirComponente(1, QStringLiteral("Grupo")));
  const TPropriedadesComponente& t = C(2);
  EXPECT_EQ(Projeto.Lados[1].ComponenteFinal, 2);
  EXPECT_EQ(t.AlinhamentoX.Componente, QStringLiteral("Cartão"));
  // The offset is now a plain distance from the card, so the former alignment rule 1 can't stay.
  EXPECT_EQ(t.AlinhamentoX.Estilo, 0);
  EXPECT_DOUBLE_EQ(t.AlinhamentoX.Valor, 11.5);
  EXPECT_DOUBLE_EQ(t.AlinhamentoY.Valor, 2.25);
  EXPECT_EQ(t.Largura.Estilo, 0);
  EXPECT_DOUBLE_EQ(t.Largura.Valor, 12.5);
  // The base can't be deleted, as every other component may end up anchored to it.
  EXPECT_FALSE(ProcExcluirComponente(1, QStringLiteral("Cartão")));
  EXPECT_FALSE(ProcExcluirComponente(1, QStringLiteral("texto")));  // the exact name only
}

// Only components drawn before every marked one are offered as an origin.
TEST_F(ComponentesLadoTest, ListaDeOrigensSoOfereceAnteriores) {
  // The four texts are named "Texto", "Texto 2", "Texto 3" and "Texto 4", which is what the
  // expected lists below rely on.
  for (int i = 0; i < 4; ++i) Criar(TipoComponenteTexto);  // 2..5
  Criar(TipoComponenteImagem);                             // 6
  struct Caso {
    // The lowest marked index sets the limit: with 5 and 3 marked only 1 and 2 are offered.
    QVector<int> marcados;
    // One bit for each component type, bit n standing for type n; 0 lets every type through. With
    // only images allowed and 6 marked the list has no component, since 6 is the only image and
    // doesn't come before itself.
    TiposComponente tipos;
    QStringList esperada;
  } casos[] = {
      {{4}, 0, {"<Não>", "Cartão", "Texto", "Texto 2"}},
      {{5, 3}, 0, {"<Não>", "Cartão", "Texto"}},
      {{6}, 1u << TipoComponenteImagem, {"<Não>"}},
      {{2}, 1u << TipoComponenteTexto, {"<Não>"}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncComponentesAnteriores(1, c.marcados, true, c.tipos, false), c.esperada);
  const QStringList lista = FuncComponentesAnteriores(1, {3}, false, 0, false);
  // "Texto 2" is component 3 itself, so it is not in the list and the entry falls back to "<Não>".
  EXPECT_EQ(FuncEntradaComponenteAnterior(lista, QStringLiteral("Texto 2")), QStringLiteral("<Não>"));
  EXPECT_EQ(FuncEntradaComponenteAnterior(lista, QStringLiteral("Texto")), QStringLiteral("Texto"));
  // The last argument adds the project's colours ahead of the components. Cor01 and Cor02 are left
  // at 0xFFFFFF and are not offered, so Cor03 comes first.
  Projeto.Cor03 = 0x0000FF;
  Projeto.Cor01 = Projeto.Cor02 = 0xFFFFFF;
  EXPECT_EQ(FuncComponentesAnteriores(1, {2}, false, 0, true).mid(0, 1), QStringList{"Cor03"});
}

// Moving in the drawing order never leaves a component before its origin:
// the one that would come first is anchored to the card where it was drawn.
TEST_F(ComponentesLadoTest, MoverNaOrdemMantemAsOrigensAntes) {
  const int a = Criar(TipoComponenteDesenho);   // 2
  const int b = Criar(TipoComponenteTexto, a);  // 3, on a
  Criar(TipoComponenteTexto);                   // 4
  // The width follows a by rule 2 and is locked. Both have to go once b no longer has a before it.
  C(b).Largura.Componente = C(a).Nome;
  C(b).Largura.Estilo = 2;
  C(b).TravarComponente.Largura = true;
  LayoutComponentes[a].X = 5;
  LayoutComponentes[a].Y = 6;
  LayoutComponentes[b].X = 7.5;
  LayoutComponentes[b].Y = 9;

  // a goes towards the back past b, which is laid out on it.
  Projeto.Lados[1].ComponenteAtual = a;
  // Moving 2 to 4 shifts the two in between down by one: b becomes 2 and the other text 3. The
  // current component follows a to its new index.
  ProcMoverOrdemComponente(1, 4);
  EXPECT_EQ(Projeto.Lados[1].ComponenteAtual, 4);
  EXPECT_EQ(C(4).Nome, QStringLiteral("Desenho"));
  EXPECT_EQ(C(2).Nome, QStringLiteral("Texto"));
  EXPECT_EQ(C(2).AlinhamentoX.Componente, QStringLiteral("Cartão"));
  // b was drawn at 7.5 and 9 while its offset counted from a; measured from the card, the drawn
  // place is the offset.
  EXPECT_DOUBLE_EQ(C(2).AlinhamentoX.Valor, 7.5);
  EXPECT_DOUBLE_EQ(C(2).AlinhamentoY.Valor, 9);
  EXPECT_EQ(C(2).Largura.Estilo, 0);
  EXPECT_FALSE(C(2).TravarComponente.Largura);
  EXPECT_TRUE(OrigensAntes());

  // And towards the front past its own origin.
  C(4).AlinhamentoX.Componente = C(3).Nome;
  LayoutComponentes[3].X = 2;
  // Place 1 belongs to the base, so 2 is the furthest front a component can go. The move takes a
  // past component 3, its origin since the lines above.
  ProcMoverOrdemComponente(1, 0);  // clamped to 2
  EXPECT_EQ(Projeto.Lados[1].ComponenteAtual, 2);
  EXPECT_EQ(C(2).AlinhamentoX.Componente, QStringLiteral("Cartão"));
  // This 5 was written to LayoutComponentes[2] before the first move, when a stood there. Layout
  // entries therefore have to travel with their components, or the second move would anchor a at
  // another one's place.
  EXPECT_DOUBLE_EQ(C(2).AlinhamentoX.Valor, 5);
  EXPECT_TRUE(OrigensAntes());
}
