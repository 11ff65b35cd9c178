// The binding tables of the windows' plain fields: one table fills the
// controls from a record and applies them back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/VinculosControles.h"

namespace {

struct TRegistro {
  qint32 Numero = 0;
  qint64 Grande = 0;
  QString Nome;
  quint8 Escolha = 0;
  qint32 Modelo = 0;
  bool Ligado = false;
  QString Itens;
  bool operator==(const TRegistro&) const = default;
};

const TabelaVinculos<TRegistro>& Vinculos() {
  using enum TipoVinculo;
  static const TabelaVinculos<TRegistro> t = {
      {"EditNumero", &TRegistro::Numero, Inteiro},     {"EditGrande", &TRegistro::Grande, Inteiro},
      {"EditNome", &TRegistro::Nome, Texto},           {"ComboBoxEscolha", &TRegistro::Escolha, Indice},
      {"ComboBoxModelo", &TRegistro::Modelo, IndiceExato}, {"CheckBoxLigado", &TRegistro::Ligado, Marca},
      {"MemoItens", &TRegistro::Itens, Linhas},
  };
  return t;
}

// The controls sit inside a page, as a window's do.
struct Janela {
  Janela() {
    auto* pagina = new QWidget(&janela);
    auto* layout = new QVBoxLayout(pagina);
    const QStringList itens{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (QWidget* w : std::initializer_list<QWidget*>{
             FuncNovoEdit(QStringLiteral("EditNumero")), FuncNovoEdit(QStringLiteral("EditGrande")),
             FuncNovoEdit(QStringLiteral("EditNome")), FuncNovoCombo(QStringLiteral("ComboBoxEscolha"), itens),
             FuncNovoCombo(QStringLiteral("ComboBoxModelo"), itens),
             FuncNovaCaixa(QStringLiteral("CheckBoxLigado"), QStringLiteral("Ligado")),
             FuncNovoMemo(QStringLiteral("MemoItens"))})
      layout->addWidget(w);
  }
  template <typename C>
  C* Controle(const char* nome) {
    return janela.findChild<C*>(QLatin1String(nome));
  }
  QWidget janela;
};

}  // namespace

TEST(VinculosControles, PreencherEAplicarDevolvemORegistro) {
  Janela j;
  const TRegistro r{-42, 123456789012345, QStringLiteral(" Nome com espaços "), 2, 1, true,
                    QStringLiteral("um^dois^^três")};
  ProcPreencherControles(&j.janela, Vinculos(), r);
  EXPECT_EQ(j.Controle<QLineEdit>("EditNumero")->text(), QStringLiteral("-42"));
  EXPECT_EQ(j.Controle<QLineEdit>("EditGrande")->text(), QStringLiteral("123456789012345"));
  EXPECT_EQ(j.Controle<QComboBox>("ComboBoxEscolha")->currentIndex(), 2);
  EXPECT_TRUE(j.Controle<QCheckBox>("CheckBoxLigado")->isChecked());
  EXPECT_EQ(j.Controle<QPlainTextEdit>("MemoItens")->toPlainText(), QStringLiteral("um\ndois\n\ntrês"));
  TRegistro lido;
  ProcAplicarControles(&j.janela, Vinculos(), lido);
  EXPECT_EQ(lido, r);
}

TEST(VinculosControles, ValoresForaDosControles) {
  Janela j;
  TRegistro r;
  r.Escolha = 9;
  r.Modelo = 9;
  ProcPreencherControles(&j.janela, Vinculos(), r);
  // An index beyond the list shows its last item, or none for an exact list.
  EXPECT_EQ(j.Controle<QComboBox>("ComboBoxEscolha")->currentIndex(), 2);
  EXPECT_EQ(j.Controle<QComboBox>("ComboBoxModelo")->currentIndex(), -1);
  j.Controle<QLineEdit>("EditNumero")->setText(QStringLiteral("doze"));
  j.Controle<QLineEdit>("EditGrande")->setText(QStringLiteral(" 77 "));
  ProcAplicarControles(&j.janela, Vinculos(), r);
  EXPECT_EQ(r.Numero, 0);
  EXPECT_EQ(r.Grande, 77);
  EXPECT_EQ(r.Escolha, 2);
  EXPECT_EQ(r.Modelo, 0);
}
