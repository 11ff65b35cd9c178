// The placement, size, repetition and rotation pages of the component
// properties window, each built alone from its factory over the badge
// fixture with its picture marked: the fields each page writes (and one it
// must leave alone), the fill's enable rules, the canvas following an edit
// after a refresh, an origin change keeping the component where it was, the
// width and height swap of a quarter turn, and the origin lists.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <memory>
#include <stdexcept>

#include "designer/support/JanelaTeste.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
constexpr int Cartao = 1;
constexpr int Nome = 2;   // a text
constexpr int Setor = 3;  // a text
constexpr int Foto = 4;   // a picture

using Fabrica = TPaginaComponentes* (*)();

class PaginasDisposicaoTest : public JanelaPrincipalTeste {
 protected:
  void SetUp() override {
    JanelaPrincipalTeste::SetUp();
    AbrirCracha();
    Comp(Nome).AlinhamentoX.Valor = 15;
    Comp(Nome).AlinhamentoY.Valor = 8;
    // The picture sized by hand on both axes, 45 x 12 mm into the card.
    TPropriedadesComponente& f = Comp(Foto);
    f.Altura.Estilo = 0;
    f.Largura.Valor = 18;
    f.Altura.Valor = 24;
    f.AlinhamentoX.Valor = 45;
    f.AlinhamentoY.Valor = 12;
    Marcar({Foto});
  }
  void TearDown() override {
    pagina.reset();
    JanelaPrincipalTeste::TearDown();
  }
  static TPropriedadesComponente& Comp(int n) { return Projeto.Lados[1].Componentes[n]; }
  // The components marked, the first one current, and the side drawn.
  void Marcar(std::initializer_list<int> marcados) {
    ProcSelecionarComponente(*marcados.begin(), true);
    for (int n : marcados) ProcMarcarComponenteLista(n, true);
    Atualizar();
  }
  TContextoPagina Contexto(int n = Foto) const { return {1, n, FuncComponenteAtual(), ListaComponentes.QtdMarcados()}; }
  void Abrir(Fabrica criar, int n = Foto) {
    pagina.reset(criar());
    pagina->AplicarAgora = [this] { ++aplicados; };
    pagina->resize(420, 300);
    pagina->show();
    pagina->Preencher(Contexto(n));
  }
  void AplicarPagina(int n = Foto) { pagina->Aplicar(Contexto(n)); }
  template <class T>
  T* Filho(const QString& nome) const {
    T* controle = pagina->findChild<T*>(nome);
    if (!controle) throw std::runtime_error(("no control " + nome).toStdString());
    return controle;
  }
  QLineEdit* Edit(const QString& nome) const { return Filho<QLineEdit>(nome); }
  QComboBox* Combo(const QString& nome) const { return Filho<QComboBox>(nome); }
  QAbstractButton* Opcao(const QString& grupo, int id) const { return Filho<QButtonGroup>(grupo)->button(id); }
  static QStringList Itens(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
  // The page refilled from the component, as the window shows it.
  void Guardar(const QString& nome) {
    pagina->Preencher(Contexto());
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(pagina->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/%1.png").arg(nome)));
  }

  std::unique_ptr<TPaginaComponentes> pagina;
  int aplicados = 0;
};

struct CasoEixo {
  Fabrica criar;
  const char* letra;
  const char* tela;  // screenshot name
  TComponenteAlinhaX& (*escrito)(TPropriedadesComponente&);
  bool& (*travar)(TPropriedadesComponente&);
};
const CasoEixo Eixos[] = {
    {CriarPaginaX, "X", "pagina-x", [](TPropriedadesComponente& c) -> TComponenteAlinhaX& { return c.AlinhamentoX; },
     [](TPropriedadesComponente& c) -> bool& { return c.TravarComponente.X; }},
    {CriarPaginaY, "Y", "pagina-y", [](TPropriedadesComponente& c) -> TComponenteAlinhaX& { return c.AlinhamentoY; },
     [](TPropriedadesComponente& c) -> bool& { return c.TravarComponente.Y; }},
};
}  // namespace

TEST_F(PaginasDisposicaoTest, PaginasXeYGravamSeusCampos) {
  for (const CasoEixo& e : Eixos) {
    SCOPED_TRACE(e.letra);
    Abrir(e.criar);
    const QString base = QStringLiteral("Alinha") + QLatin1String(e.letra);
    EXPECT_EQ(pagina->Titulo, QLatin1String(e.letra));
    EXPECT_EQ(Itens(Combo(QStringLiteral("ComboBox%1Componente").arg(base))),
              QStringList({Comp(Cartao).Nome, Comp(Nome).Nome, Comp(Setor).Nome}));
    // Every field but the page's stays as it was (the other axis is
    // another page's).
    TPropriedadesComponente esperado = Comp(Foto);
    TComponenteAlinhaX& a = e.escrito(esperado);
    a.Valor = 12.5;
    a.Somar = 10;
    a.Lado = 1;
    a.Estilo = 0;
    a.Componente = Comp(Cartao).Nome;
    e.travar(esperado) = true;
    Edit(QStringLiteral("Edit%1Valor").arg(base))->setText(QStringLiteral("12,5"));
    Edit(QStringLiteral("Edit%1Somar").arg(base))->setText(QStringLiteral("1cm"));
    Opcao(QStringLiteral("RadioGroup%1Lado").arg(base), 1)->setChecked(true);
    Filho<QCheckBox>(QStringLiteral("CheckBoxTravar") + QLatin1String(e.letra))->setChecked(true);
    AplicarPagina();
    EXPECT_TRUE(Comp(Foto) == esperado);
    EXPECT_DOUBLE_EQ(e.escrito(Comp(Foto)).Valor, 12.5);
    EXPECT_EQ(e.escrito(Comp(Foto)).Componente, Comp(Cartao).Nome);
    Guardar(QLatin1String(e.tela));
  }
}

// A rule other than "Informado" shows where the last drawing put the
// component and locks the box; "Dentro"/"Fora" only against an edge of a
// component other than the card.
TEST_F(PaginasDisposicaoTest, PreenchimentoDaPosicaoSegueOEstilo) {
  const struct {
    quint8 estilo;
    const char* origem;
    bool valor, travar, lados;
  } casos[] = {
      {0, "", true, true, false},       // Informado
      {1, "", false, false, false},     // Centralizado
      {3, "", false, false, false},     // Direita on the card
      {3, "Nome", false, false, true},  // Direita on the text
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.origem);
    SCOPED_TRACE(c.estilo);
    Comp(Foto).AlinhamentoX.Estilo = c.estilo;
    Comp(Foto).AlinhamentoX.Componente = QLatin1String(c.origem);
    Atualizar();
    Abrir(CriarPaginaX);
    QLineEdit* valor = Edit(QStringLiteral("EditAlinhaXValor"));
    EXPECT_EQ(valor->isEnabled(), c.valor);
    EXPECT_EQ(valor->text(), QStringLiteral("%1mm").arg(Comp(Foto).AlinhamentoX.Calculado, 0, 'f', 2).replace(u'.', u','));
    EXPECT_EQ(Filho<QCheckBox>(QStringLiteral("CheckBoxTravarX"))->isEnabled(), c.travar);
    EXPECT_EQ(Opcao(QStringLiteral("RadioGroupAlinhaXLado"), 1)->isEnabled(), c.lados);
    EXPECT_TRUE(Opcao(QStringLiteral("RadioGroupAlinhaXEstilo"), c.estilo)->isChecked());
  }
}

// Typing a place or a size moves the component on the canvas once the
// windows are refreshed.
TEST_F(PaginasDisposicaoTest, EdicaoMudaOComponenteEALona) {
  const double escala = janela->PaintBoxPrincipal->Escala();
  const int esquerda = LayoutComponentes[Foto].Left;
  const int topo = LayoutComponentes[Foto].Top;
  const struct {
    Fabrica criar;
    const char* caixa;
    const char* texto;
  } edicoes[] = {
      {CriarPaginaX, "EditAlinhaXValor", "30"},
      {CriarPaginaY, "EditAlinhaYValor", "4"},
      {CriarPaginaLargura, "EditLarguraValor", "40"},
      {CriarPaginaAltura, "EditAlturaValor", "12"},
  };
  for (const auto& e : edicoes) {
    Abrir(e.criar);
    Edit(QLatin1String(e.caixa))->setText(QLatin1String(e.texto));
    AplicarPagina();
    Atualizar();
  }
  EXPECT_DOUBLE_EQ(Comp(Foto).AlinhamentoX.Valor, 30);
  EXPECT_DOUBLE_EQ(Comp(Foto).Largura.Valor, 40);
  EXPECT_NEAR(LayoutComponentes[Foto].X, 30, 1e-9);
  EXPECT_NEAR(LayoutComponentes[Foto].Y, 4, 1e-9);
  EXPECT_NEAR(LayoutComponentes[Foto].Left - esquerda, -15 * escala, 1.5);
  EXPECT_NEAR(LayoutComponentes[Foto].Top - topo, -8 * escala, 1.5);
  EXPECT_NEAR(LayoutComponentes[Foto].Width, 40 * escala, 1.5);
  EXPECT_NEAR(LayoutComponentes[Foto].Height, 12 * escala, 1.5);
}

// A new origin keeps the component where it was drawn: the value becomes
// its place relative to the new origin.
TEST_F(PaginasDisposicaoTest, NovaOrigemMantemAPosicao) {
  for (const CasoEixo& e : Eixos) {
    SCOPED_TRACE(e.letra);
    const auto posicao = e.letra[0] == 'X' ? &TLayoutComponente::X : &TLayoutComponente::Y;
    const double antes = LayoutComponentes[Foto].*posicao;
    Abrir(e.criar);
    QComboBox* origem = Combo(QStringLiteral("ComboBoxAlinha%1Componente").arg(QLatin1String(e.letra)));
    origem->setCurrentIndex(origem->findText(QStringLiteral("Nome")));
    AplicarPagina();
    EXPECT_EQ(e.escrito(Comp(Foto)).Componente, QStringLiteral("Nome"));
    EXPECT_NEAR(e.escrito(Comp(Foto)).Valor, antes - LayoutComponentes[Nome].*posicao, 1e-9);
    Atualizar();
    EXPECT_NEAR(LayoutComponentes[Foto].*posicao, antes, 1e-9);
  }
  EXPECT_GT(LayoutComponentes[Nome].X, 0);
}

// A single component given a rule against the card takes the other axis's
// origin; with two marked the card stays.
TEST_F(PaginasDisposicaoTest, EstiloNovoSobreOCartaoTomaAOrigemDoOutroEixo) {
  for (const int marcados : {1, 2}) {
    SCOPED_TRACE(marcados);
    Comp(Foto).AlinhamentoX = TComponenteAlinhaX{};
    Comp(Foto).AlinhamentoX.Valor = 45;
    Comp(Foto).AlinhamentoY.Componente = QStringLiteral("Nome");
    marcados == 1 ? Marcar({Foto}) : Marcar({Foto, Setor});
    Abrir(CriarPaginaX);
    Opcao(QStringLiteral("RadioGroupAlinhaXEstilo"), 1)->setChecked(true);
    AplicarPagina();
    EXPECT_EQ(Comp(Foto).AlinhamentoX.Estilo, 1);
    EXPECT_EQ(Comp(Foto).AlinhamentoX.Componente, marcados == 1 ? QStringLiteral("Nome") : Comp(Cartao).Nome);
  }
  // Only a change of rule does it: applying again keeps the card.
  Marcar({Foto});
  Comp(Foto).AlinhamentoX.Componente = Comp(Cartao).Nome;
  Abrir(CriarPaginaX);
  AplicarPagina();
  EXPECT_EQ(Comp(Foto).AlinhamentoX.Componente, Comp(Cartao).Nome);
}

struct CasoDimensao {
  Fabrica criar;
  const char* nome;
  TComponenteDimensao& (*escrito)(TPropriedadesComponente&);
  TComponenteDimensao& (*outro)(TPropriedadesComponente&);
  bool& (*travar)(TPropriedadesComponente&);
};
const CasoDimensao Dimensoes[] = {
    {CriarPaginaLargura, "Largura", [](TPropriedadesComponente& c) -> TComponenteDimensao& { return c.Largura; },
     [](TPropriedadesComponente& c) -> TComponenteDimensao& { return c.Altura; },
     [](TPropriedadesComponente& c) -> bool& { return c.TravarComponente.Largura; }},
    {CriarPaginaAltura, "Altura", [](TPropriedadesComponente& c) -> TComponenteDimensao& { return c.Altura; },
     [](TPropriedadesComponente& c) -> TComponenteDimensao& { return c.Largura; },
     [](TPropriedadesComponente& c) -> bool& { return c.TravarComponente.Altura; }},
};

TEST_F(PaginasDisposicaoTest, PaginasLarguraEAlturaGravamSeusCampos) {
  for (const CasoDimensao& d : Dimensoes) {
    SCOPED_TRACE(d.nome);
    Abrir(d.criar);
    const QString nome = QLatin1String(d.nome);
    EXPECT_EQ(pagina->Titulo, nome);
    EXPECT_EQ(Edit(QStringLiteral("Edit%1Fator").arg(nome))->text(),
              QString::number(d.escrito(Comp(Foto)).Fator, 'f', 3).replace(u'.', u','));
    TPropriedadesComponente esperado = Comp(Foto);
    TComponenteDimensao& e = d.escrito(esperado);
    e.Valor = 22;
    e.Fator = 1.5;
    e.Somar = 0.5;
    e.Estilo = 0;
    e.Componente.clear();  // "<Não>"
    d.travar(esperado) = true;
    Edit(QStringLiteral("Edit%1Valor").arg(nome))->setText(QStringLiteral("22"));
    Edit(QStringLiteral("Edit%1Fator").arg(nome))->setText(QStringLiteral("1,5"));
    Edit(QStringLiteral("Edit%1Somar").arg(nome))->setText(QStringLiteral("0,5"));
    Opcao(QStringLiteral("RadioGroup%1Estilo").arg(nome), 0)->setChecked(true);
    Filho<QCheckBox>(QStringLiteral("CheckBoxTravar") + nome)->setChecked(true);
    AplicarPagina();
    EXPECT_TRUE(Comp(Foto) == esperado);
    EXPECT_DOUBLE_EQ(d.escrito(Comp(Foto)).Fator, 1.5);
    // A text that is no measure keeps the stored value (after the error box).
    Edit(QStringLiteral("Edit%1Valor").arg(nome))->setText(QStringLiteral("abc"));
    AplicarPagina();
    EXPECT_DOUBLE_EQ(d.escrito(Comp(Foto)).Valor, 22);
    Guardar(QStringLiteral("pagina-") + nome.toLower());
  }
}

// "Origem" chosen for one component starts from the other axis's origin;
// any rule but "Informado" stores the size of the last drawing.
TEST_F(PaginasDisposicaoTest, TamanhoQueViraOrigemTomaAOrigemDoOutroEixo) {
  for (const CasoDimensao& d : Dimensoes) {
    SCOPED_TRACE(d.nome);
    // The other axis already sized by the text.
    d.outro(Comp(Foto)).Estilo = 2;
    d.outro(Comp(Foto)).Componente = QStringLiteral("Setor");
    Atualizar();
    const double calculado = d.escrito(Comp(Foto)).Calculado;
    Abrir(d.criar);
    QComboBox* origem = Combo(QStringLiteral("ComboBox%1Componente").arg(QLatin1String(d.nome)));
    EXPECT_FALSE(origem->isEnabled());
    Opcao(QStringLiteral("RadioGroup%1Estilo").arg(QLatin1String(d.nome)), 2)->setChecked(true);
    AplicarPagina();
    EXPECT_EQ(d.escrito(Comp(Foto)).Estilo, 2);
    EXPECT_EQ(d.escrito(Comp(Foto)).Componente, QStringLiteral("Setor"));
    EXPECT_DOUBLE_EQ(d.escrito(Comp(Foto)).Valor, calculado);
    Comp(Foto).Largura.Estilo = Comp(Foto).Altura.Estilo = 0;
    Atualizar();
  }
}

// Which size rules may be picked, by kind and by the other axis's rule.
TEST_F(PaginasDisposicaoTest, PreenchimentoDoTamanhoHabilitaAsRegras) {
  const struct {
    int componente;
    quint8 estilo, outro;
    bool proporcional, origem, outroEixo, combo, valor;
  } casos[] = {
      {Foto, 0, 0, true, true, true, false, true},
      {Foto, 2, 0, true, true, true, true, false},
      {Foto, 0, 1, false, true, false, false, true},   // the height is proportional
      {Foto, 0, 3, false, true, false, false, true},   // the height follows the width
      {Setor, 0, 0, false, true, true, false, true},   // a text keeps no proportion
      {Cartao, 0, 0, false, false, true, false, true}, // the card has no origin
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.componente << " " << int(c.estilo) << "/" << int(c.outro));
    Comp(c.componente).Largura.Estilo = c.estilo;
    Comp(c.componente).Altura.Estilo = c.outro;
    Abrir(CriarPaginaLargura, c.componente);
    EXPECT_EQ(Opcao(QStringLiteral("RadioGroupLarguraEstilo"), 1)->isEnabled(), c.proporcional);
    EXPECT_EQ(Opcao(QStringLiteral("RadioGroupLarguraEstilo"), 2)->isEnabled(), c.origem);
    EXPECT_EQ(Opcao(QStringLiteral("RadioGroupLarguraEstilo"), 3)->isEnabled(), c.outroEixo);
    EXPECT_EQ(Combo(QStringLiteral("ComboBoxLarguraComponente"))->isEnabled(), c.combo);
    EXPECT_EQ(Edit(QStringLiteral("EditLarguraValor"))->isEnabled(), c.valor);
    EXPECT_EQ(Filho<QCheckBox>(QStringLiteral("CheckBoxTravarLargura"))->isEnabled(), c.valor);
  }
}

TEST_F(PaginasDisposicaoTest, PaginasDeRepeticaoGravamSeusCampos) {
  const struct {
    Fabrica criar;
    const char* letra;
    TComponenteRepete& (*escrito)(TPropriedadesComponente&);
  } casos[] = {
      {CriarPaginaRepeteX, "X", [](TPropriedadesComponente& c) -> TComponenteRepete& { return c.RepeticaoX; }},
      {CriarPaginaRepeteY, "Y", [](TPropriedadesComponente& c) -> TComponenteRepete& { return c.RepeticaoY; }},
  };
  for (const auto& r : casos) {
    SCOPED_TRACE(r.letra);
    Abrir(r.criar);
    const QString base = QStringLiteral("Repeticao") + QLatin1String(r.letra);
    EXPECT_EQ(pagina->Titulo, QStringLiteral("Repete ") + QLatin1String(r.letra));
    QComboBox* origem = Combo(QStringLiteral("ComboBox%1Componente").arg(base));
    EXPECT_EQ(Itens(origem), QStringList({QStringLiteral("<Não>"), Comp(Cartao).Nome, Comp(Nome).Nome,
                                          Comp(Setor).Nome}));
    TPropriedadesComponente esperado = Comp(Foto);
    r.escrito(esperado) = TComponenteRepete{3, 2.5, QStringLiteral("Setor"), r.escrito(esperado).Referencia};
    Edit(QStringLiteral("Edit%1Vezes").arg(base))->setText(QStringLiteral("3"));
    Edit(QStringLiteral("Edit%1Somar").arg(base))->setText(QStringLiteral("2,5"));
    origem->setCurrentIndex(origem->findText(QStringLiteral("Setor")));
    AplicarPagina();
    EXPECT_TRUE(Comp(Foto) == esperado);
    // Not a whole number: a single copy.
    Edit(QStringLiteral("Edit%1Vezes").arg(base))->setText(QStringLiteral("dois"));
    AplicarPagina();
    EXPECT_EQ(r.escrito(Comp(Foto)).Vezes, 1);
    r.escrito(Comp(Foto)) = TComponenteRepete{};
    Guardar(QStringLiteral("pagina-repete-") + QString::fromLatin1(r.letra).toLower());
  }
}

// "Vezes" is typed only while no origin counts the copies; its up-down
// steps the box and applies; the gap needs two copies.
TEST_F(PaginasDisposicaoTest, RepeticaoVezesESeuUpDown) {
  Comp(Foto).RepeticaoX.Vezes = 1;
  Abrir(CriarPaginaRepeteX);
  QLineEdit* vezes = Edit(QStringLiteral("EditRepeticaoXVezes"));
  EXPECT_TRUE(vezes->isEnabled());
  EXPECT_FALSE(Edit(QStringLiteral("EditRepeticaoXSomar"))->isEnabled());
  EXPECT_EQ(aplicados, 0);
  Filho<QSpinBox>(QStringLiteral("UpDownRepeticaoXVezes"))->stepUp();
  EXPECT_EQ(vezes->text(), QStringLiteral("2"));
  EXPECT_EQ(aplicados, 1);
  AplicarPagina();
  pagina->Preencher(Contexto());
  EXPECT_TRUE(Edit(QStringLiteral("EditRepeticaoXSomar"))->isEnabled());
  EXPECT_EQ(aplicados, 1);  // the fill applies nothing

  Comp(Foto).RepeticaoX.Componente = QStringLiteral("Nome");
  pagina->Preencher(Contexto());
  EXPECT_FALSE(vezes->isEnabled());
  // The measure boxes' up-downs step 1 mm and apply too.
  Filho<QToolButton>(QStringLiteral("UpDownRepeticaoXSomarCima"))->click();
  EXPECT_EQ(Edit(QStringLiteral("EditRepeticaoXSomar"))->text(), QStringLiteral("1,00mm"));
  EXPECT_EQ(aplicados, 2);
}

// The origin lists hold only what is drawn before the marked component; a
// stored origin drawn later is not offered: the X list falls back on the
// card, the lists with "<Não>" on "<Não>".
TEST_F(PaginasDisposicaoTest, ListasDeOrigemSoComAnteriores) {
  Comp(Setor).AlinhamentoX.Componente = QStringLiteral("Foto");
  Comp(Setor).RepeticaoX.Componente = QStringLiteral("Foto");
  Comp(Setor).Largura.Estilo = 2;  // "Origem", which keeps its origin
  Comp(Setor).Largura.Componente = QStringLiteral("Foto");
  Marcar({Setor});
  Abrir(CriarPaginaX, Setor);
  QComboBox* x = Combo(QStringLiteral("ComboBoxAlinhaXComponente"));
  EXPECT_EQ(Itens(x), QStringList({Comp(Cartao).Nome, Comp(Nome).Nome}));
  EXPECT_EQ(x->currentText(), Comp(Cartao).Nome);
  Abrir(CriarPaginaRepeteX, Setor);
  EXPECT_EQ(Itens(Combo(QStringLiteral("ComboBoxRepeticaoXComponente"))),
            QStringList({QStringLiteral("<Não>"), Comp(Cartao).Nome, Comp(Nome).Nome}));
  EXPECT_EQ(Combo(QStringLiteral("ComboBoxRepeticaoXComponente"))->currentText(), QStringLiteral("<Não>"));
  Abrir(CriarPaginaLargura, Setor);
  EXPECT_EQ(Combo(QStringLiteral("ComboBoxLarguraComponente"))->currentText(), QStringLiteral("<Não>"));
}

// A quarter turn from upright to lying, or back, swaps the width and
// height given; 90 to 270 degrees does not.
TEST_F(PaginasDisposicaoTest, RotacaoTrocaLarguraEAltura) {
  const struct {
    int de, para;
    bool troca;
  } casos[] = {{0, 1, true}, {1, 3, false}, {3, 2, true}, {2, 0, false}, {0, 3, true}};
  Abrir(CriarPaginaRotacao);
  EXPECT_EQ(pagina->Titulo, QStringLiteral("Rotação"));
  QComboBox* graus = Combo(QStringLiteral("ComboBoxRotacaoGraus"));
  EXPECT_EQ(Itens(graus), QStringList({QStringLiteral("Não"), QStringLiteral("90º"), QStringLiteral("180º"),
                                       QStringLiteral("270º")}));
  EXPECT_EQ(Itens(Combo(QStringLiteral("ComboBoxRotacaoMetodo"))),
            QStringList({QStringLiteral("Padrão"), QStringLiteral("Alternativo")}));
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.de << " -> " << c.para);
    Comp(Foto).Efeitos.Rotacao = quint8(c.de);
    pagina->Preencher(Contexto());
    TPropriedadesComponente esperado = Comp(Foto);
    esperado.Efeitos.Rotacao = quint8(c.para);
    esperado.Efeitos.RotacaoMetodo = 1;
    if (c.troca) std::swap(esperado.Largura.Valor, esperado.Altura.Valor);
    graus->setCurrentIndex(c.para);
    Combo(QStringLiteral("ComboBoxRotacaoMetodo"))->setCurrentIndex(1);
    AplicarPagina();
    EXPECT_TRUE(Comp(Foto) == esperado);
  }
  EXPECT_DOUBLE_EQ(Comp(Foto).Largura.Valor, 24);  // three swaps
  Guardar(QStringLiteral("pagina-rotacao"));
}

// The method is offered once the component is turned, never for a plain
// text (the font turns it).
TEST_F(PaginasDisposicaoTest, MetodoDaRotacaoHabilitado) {
  const struct {
    int componente;
    quint8 rotacao;
    bool simMet, metodo;
  } casos[] = {{Foto, 0, false, false}, {Foto, 1, false, true}, {Setor, 2, false, false}, {Setor, 2, true, true}};
  for (const auto& c : casos) {
    Comp(c.componente).Efeitos.Rotacao = c.rotacao;
    Comp(c.componente).Fonte.SimMet = c.simMet;
    Abrir(CriarPaginaRotacao, c.componente);
    EXPECT_EQ(Combo(QStringLiteral("ComboBoxRotacaoMetodo"))->isEnabled(), c.metodo)
        << c.componente << " " << int(c.rotacao) << " " << c.simMet;
  }
}

// "Restaurar Ajustes Padrões" asks first (No preselected); Yes turns the
// current component back and marks the project modified.
TEST_F(PaginasDisposicaoTest, RestaurarRotacao) {
  Comp(Foto).Efeitos.Rotacao = 1;
  Comp(Foto).Efeitos.RotacaoMetodo = 1;
  Projeto.FlagProjetoAlterado = false;
  Abrir(CriarPaginaRotacao);
  auto* restaurar = Filho<QPushButton>(QStringLiteral("ButtonRestaurarRotacao"));
  (*roteiro)->Responder(BotaoMensagem::Nao);
  restaurar->click();
  ASSERT_FALSE((*roteiro)->caixas.isEmpty());
  EXPECT_EQ((*roteiro)->caixas.last().texto, QStringLiteral("RESTAURAR AJUSTES PADRÕES ?"));
  EXPECT_EQ((*roteiro)->caixas.last().botaoPadrao(), BotaoMensagem::Nao);
  EXPECT_EQ(Comp(Foto).Efeitos.Rotacao, 1);
  (*roteiro)->Responder(BotaoMensagem::Sim);
  restaurar->click();
  EXPECT_EQ(Comp(Foto).Efeitos.Rotacao, 0);
  EXPECT_EQ(Comp(Foto).Efeitos.RotacaoMetodo, 0);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  EXPECT_EQ(aplicados, 0);
}
