// The binding tables of the windows' plain fields: one table fills the
// controls from a record and applies them back.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <array>

#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/VinculosControles.h"

namespace {

// Sends a record through one static table of control and member pairs in both directions:
// ProcPreencherControles writes the members into the controls, ProcAplicarControles reads the
// controls back. TRegistro has members of the types the table binds, TJanela a control for each,
// and the defaulted comparison lets a whole round trip be checked at once. The later tests cover
// values the controls cannot hold, and tables that must stop the program.
struct TRegistro {
  qint32 Numero = 0;
  qint64 Grande = 0;
  quint8 Pequeno = 0;
  QString Nome;
  QString Aparado;
  QString Caminho;
  quint8 Escolha = 0;
  qint32 Modelo = 0;
  bool Ligado = false;
  bool Outro = false;
  QString Itens;
  quint8 Ordem = 0;
  bool operator==(const TRegistro&) const = default;
};

// The controls sit inside a page, as a window's do.
struct TJanela : QWidget {
  TJanela() {
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    const QStringList itens{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    EditNumero = FuncNovoEdit(QStringLiteral("EditNumero"));
    EditGrande = FuncNovoEdit(QStringLiteral("EditGrande"));
    EditPequeno = FuncNovoEdit(QStringLiteral("EditPequeno"));
    EditNome = FuncNovoEdit(QStringLiteral("EditNome"));
    EditAparado = FuncNovoEdit(QStringLiteral("EditAparado"));
    EditCaminho = FuncNovoEdit(QStringLiteral("EditCaminho"));
    ComboBoxEscolha = FuncNovoCombo(QStringLiteral("ComboBoxEscolha"), itens);
    ComboBoxModelo = FuncNovoCombo(QStringLiteral("ComboBoxModelo"), itens);
    CheckBox = {new QCheckBox(QStringLiteral("Ligado")), new QCheckBox(QStringLiteral("Outro"))};
    MemoItens = FuncNovoMemo(QStringLiteral("MemoItens"));
    // A button group is no widget and cannot go into the layout, so it gets the page as its parent
    // here.
    RadioGroupOrdem = new QButtonGroup(pagina);
    // The controls are made without a parent; adding them to the layout hands them to the page,
    // which is deleted with the window.
    for (QWidget* w :
         std::initializer_list<QWidget*>{EditNumero, EditGrande, EditPequeno, EditNome, EditAparado, EditCaminho,
                                         ComboBoxEscolha, ComboBoxModelo, CheckBox[0], CheckBox[1], MemoItens})
      layout->addWidget(w);
    for (int i = 0; i < 3; ++i) {
      auto* b = new QRadioButton(itens[i]);
      // The ids are given outright because the table stores the checked id in Ordem; left to
      // itself, Qt would assign negative ones.
      RadioGroupOrdem->addButton(b, i);
      layout->addWidget(b);
    }
  }
  QLineEdit *EditNumero, *EditGrande, *EditPequeno, *EditNome, *EditAparado, *EditCaminho;
  QComboBox *ComboBoxEscolha, *ComboBoxModelo;
  std::array<QCheckBox*, 2> CheckBox;
  QPlainTextEdit* MemoItens;
  QButtonGroup* RadioGroupOrdem;
  // Stays null on purpose: the death test binds it as a control not yet created.
  QLineEdit* EditAusente = nullptr;
};

using F = TJanela;

// The table holds only member pointers, so one copy, built on the first call, serves every window
// and record in the tests.
const TabelaVinculos<F, TRegistro>& Vinculos() {
  static const TabelaVinculos<F, TRegistro> t = {
      {&F::EditNumero, &TRegistro::Numero},
      {&F::EditGrande, &TRegistro::Grande},
      {&F::EditPequeno, &TRegistro::Pequeno},
      {&F::EditNome, &TRegistro::Nome},
      {&F::EditAparado, &TRegistro::Aparado, FormaTexto::Aparado},
      {&F::EditCaminho, &TRegistro::Caminho, FormaTexto::OuNao},
      {&F::ComboBoxEscolha, &TRegistro::Escolha},
      {&F::ComboBoxModelo, &TRegistro::Modelo, FormaLista::Exata},
      {{&F::CheckBox, 0}, &TRegistro::Ligado},
      {{&F::CheckBox, 1}, &TRegistro::Outro},
      {&F::MemoItens, &TRegistro::Itens},
      {&F::RadioGroupOrdem, &TRegistro::Ordem},
  };
  return t;
}

}  // namespace

TEST(VinculosControles, PreencherEAplicarDevolvemORegistro) {
  TJanela j;
  // Grande needs more than 32 bits, 200 more than a signed byte, and the outer blanks of Nome must
  // survive the trip.
  const TRegistro r{-42,
                    123456789012345,
                    200,
                    QStringLiteral(" Nome com espaços "),
                    QStringLiteral("aparado"),
                    QStringLiteral("/dados/a.txt"),
                    2,
                    1,
                    true,
                    false,
                    QStringLiteral("um^dois^^três"),
                    1};
  ProcPreencherControles(&j, Vinculos(), r);
  EXPECT_EQ(j.EditNumero->text(), QStringLiteral("-42"));
  EXPECT_EQ(j.EditGrande->text(), QStringLiteral("123456789012345"));
  EXPECT_EQ(j.ComboBoxEscolha->currentIndex(), 2);
  EXPECT_TRUE(j.CheckBox[0]->isChecked());
  EXPECT_FALSE(j.CheckBox[1]->isChecked());
  // Each "^" in the member is a line break in the memo, so "^^" keeps an empty line between "dois"
  // and "três".
  EXPECT_EQ(j.MemoItens->toPlainText(), QStringLiteral("um\ndois\n\ntrês"));
  EXPECT_EQ(j.RadioGroupOrdem->checkedId(), 1);
  // Starts from the defaults, which differ from r in every member but Outro, so a row that is not
  // applied shows in the comparison.
  TRegistro lido;
  ProcAplicarControles(&j, Vinculos(), lido);
  EXPECT_EQ(lido, r);
}

TEST(VinculosControles, ValoresForaDosControles) {
  TJanela j;
  TRegistro r;
  r.Escolha = 9;
  r.Modelo = 9;
  r.Ordem = 7;
  ProcPreencherControles(&j, Vinculos(), r);
  // An index beyond the list shows its last item, or none for an exact list;
  // a radio group without that id shows none.
  EXPECT_EQ(j.ComboBoxEscolha->currentIndex(), 2);
  EXPECT_EQ(j.ComboBoxModelo->currentIndex(), -1);
  EXPECT_EQ(j.RadioGroupOrdem->checkedId(), -1);
  // A blank text shows "<Não>".
  EXPECT_EQ(j.EditCaminho->text(), QStringLiteral("<Não>"));
  j.EditNumero->setText(QStringLiteral("doze"));
  j.EditGrande->setText(QStringLiteral(" 77 "));
  j.EditAparado->setText(QStringLiteral("  meio  "));
  j.EditNome->setText(QStringLiteral("  meio  "));
  ProcAplicarControles(&j, Vinculos(), r);
  // A text that is no number applies as 0, while blanks around a number are allowed, as " 77 "
  // shows.
  EXPECT_EQ(r.Numero, 0);
  EXPECT_EQ(r.Grande, 77);
  // Applying takes what the controls show and not what the record held: 9 comes back as the last
  // index, 2, and the two controls with no selection, at -1, give 0.
  EXPECT_EQ(r.Escolha, 2);
  EXPECT_EQ(r.Modelo, 0);
  EXPECT_EQ(r.Ordem, 0);
  // Both edits held the same text; only the row marked FormaTexto::Aparado trims it.
  EXPECT_EQ(r.Aparado, QStringLiteral("meio"));
  EXPECT_EQ(r.Nome, QStringLiteral("  meio  "));
}

// A number beyond a small member's type is no number: it applies as 0, not
// as what is left of it.
TEST(VinculosControles, NumeroAlemDoTipoDoMembroAplicaZero) {
  TJanela j;
  // 255 is the most a quint8 holds. Cut down to a byte, 300 would leave 44 and -1 would leave 255,
  // so these cases tell a refused number from a truncated one.
  for (const auto& [texto, esperado] :
       {std::pair{"255", 255}, std::pair{"256", 0}, std::pair{"300", 0}, std::pair{"-1", 0}, std::pair{" 7 ", 7}}) {
    TRegistro r;
    // Begins at 99 so that a 0 can only come from applying.
    r.Pequeno = 99;
    ProcPreencherControles(&j, Vinculos(), r);
    j.EditPequeno->setText(QString::fromLatin1(texto));
    ProcAplicarControles(&j, Vinculos(), r);
    EXPECT_EQ(r.Pequeno, esperado) << texto;
  }
}

// What the types cannot check stops the program the first time the table
// meets a window, in the optimised build as well.
TEST(VinculosControlesDeathTest, TabelaErradaParaOPrograma) {
  // This style runs the test program afresh for each expected death instead of carrying on from a
  // fork, which matters once threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto usar = [](const TabelaVinculos<F, TRegistro>& t) {
    TJanela j;
    TRegistro r;
    ProcPreencherControles(&j, t, r);
  };
  // Rows count from 1 in the messages. TJanela declares no Q_OBJECT, so Qt knows it by its base's
  // name, QWidget.
  EXPECT_DEATH(usar({{&F::EditNome, &TRegistro::Nome}, {&F::EditAusente, &TRegistro::Caminho}}),
               "Vínculos QWidget / .*TRegistro: a linha 2 liga um controle ainda não criado");
  // Two members on one control could not both be shown, and applying would give them the same
  // text.
  EXPECT_DEATH(usar({{&F::EditNome, &TRegistro::Nome}, {&F::EditNome, &TRegistro::Caminho}}),
               "as linhas 1 e 2 ligam o mesmo controle EditNome");
  // Two controls on one member would overwrite each other's text on applying.
  EXPECT_DEATH(usar({{&F::EditNome, &TRegistro::Nome}, {&F::EditAparado, &TRegistro::Nome}}),
               "a linha 2 liga um membro que outra linha já liga");
}
