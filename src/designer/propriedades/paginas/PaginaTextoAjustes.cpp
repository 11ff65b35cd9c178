// "Ajustes" of "&Texto": drawing the text as a picture (which opens the
// "Efeitos" page), the regions that wrap its lines and abbreviate its names,
// its justification and the extra spacing between characters and lines.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "designer/comum/CoresControles.h"
#include "designer/comum/CaixaPasso.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Medidas.h"
#include "engine/projeto/Componente.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// Edits the text's adjustments. Preencher sets the colours itself after loading, since the check
// box's signals are blocked meanwhile, and Aplicar reads the same controls back into the
// component.
class TPaginaTextoAjustes : public TPaginaComponentes {
 public:
  TPaginaTextoAjustes() : TPaginaComponentes(QStringLiteral("Ajustes"), PaginaTexto) {
    CheckBoxFonteSimMet = Linha(
        QString(),
        Caixa("CheckBoxFonteSimMet", "Ativar Guia Efeitos (exibe o texto como imagem para permitir distorcer)"));
    // Recolours the box when the user clicks it. Preencher blocks this signal and makes the same
    // call by hand.
    connect(CheckBoxFonteSimMet, &QCheckBox::toggled, this, [this] { ProcCorMarcadaCheckBox(CheckBoxFonteSimMet); });
    ComboBoxTextoQuebra = Linha("Quebrar Linhas", Combo("ComboBoxTextoQuebra", {}));
    ComboBoxAbreviarNomes = Linha("Abreviar Nomes", Combo("ComboBoxAbreviarNomes", {}));
    ComboBoxFonteJustificar =
        Linha("Justificar", Combo("ComboBoxFonteJustificar", {QStringLiteral("Esquerda"), QStringLiteral("Direita"),
                                                              QStringLiteral("Centralizado")}));
    EditFonteEspHor = Medida("EditFonteEspHor", "Espaçamento Horizontal", &TComponenteFonte::EspHor);
    EditFonteEspVer = Medida("EditFonteEspVer", "Espaçamento Vertical", &TComponenteFonte::EspVer);
  }

  void Preencher(const TContextoPagina& ctx) override {
    const Preenchendo guarda(this, ctx);
    const TPropriedadesComponente& c = Componente(ctx);
    {
      // Without the blocker, setChecked would emit toggled and loading a component would look like
      // an edit by the user. The inner braces end the block as soon as the value is set.
      const QSignalBlocker quieto(CheckBoxFonteSimMet);
      CheckBoxFonteSimMet->setChecked(c.Fonte.SimMet);
    }
    ProcCorMarcadaCheckBox(CheckBoxFonteSimMet);
    ProcListarComponentesAnteriores(ComboBoxTextoQuebra, c.TextoQuebra, true, 0, false);
    ProcListarComponentesAnteriores(ComboBoxAbreviarNomes, c.AbreviarNomes, true, 0, false);
    // The lists are filled first because the colour is taken from the combo's resulting choice,
    // not from the stored name.
    ProcCorLigadoCombo(ComboBoxTextoQuebra, !FuncTextoOrigem(ComboBoxTextoQuebra).isEmpty());
    ProcCorLigadoCombo(ComboBoxAbreviarNomes, !FuncTextoOrigem(ComboBoxAbreviarNomes).isEmpty());
    {
      const QSignalBlocker quieto(ComboBoxFonteJustificar);
      // The three entries have indexes 0 to 2. A stored 5 shows as "Esquerda", and the next
      // Aplicar then stores 0.
      ComboBoxFonteJustificar->setCurrentIndex(c.Fonte.Justificar < 3 ? c.Fonte.Justificar : 0);
    }
    EditFonteEspHor->setText(FuncMedidaTexto(c.Fonte.EspHor));
    EditFonteEspVer->setText(FuncMedidaTexto(c.Fonte.EspVer));
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TPropriedadesComponente& c = Componente(ctx);
    c.Fonte.SimMet = CheckBoxFonteSimMet->isChecked();
    c.TextoQuebra = FuncTextoOrigem(ComboBoxTextoQuebra);
    c.AbreviarNomes = FuncTextoOrigem(ComboBoxAbreviarNomes);
    // currentIndex is -1 when nothing is selected. Without the max, the cast to quint8 would store
    // 255.
    c.Fonte.Justificar = quint8(std::max(0, ComboBoxFonteJustificar->currentIndex()));
    // The present spacing is passed along as the value to keep when the typed text cannot be read.
    c.Fonte.EspHor = FuncLerMedida(EditFonteEspHor->text(), c.Fonte.EspHor);
    c.Fonte.EspVer = FuncLerMedida(EditFonteEspVer->text(), c.Fonte.EspVer);
  }

 private:
  // A spacing box with its up-down, the stored spacing standing in for an
  // unreadable text.
  QLineEdit* Medida(const char* nome, const char* legenda, double TComponenteFonte::*campo) {
    QLineEdit* edit = Edit(nome);
    // The member pointer lets one routine serve both spacings. The first lambda reads Atual() at
    // each call, so the step starts from the component being edited then, not from the one present
    // at construction.
    QWidget* conjunto = FuncCaixaComPasso(
        edit, PassoCaixa::Medida, [this, campo] { return Atual().Fonte.*campo; }, [this] { PedirAplicar(); });
    // The row holds the box together with its up-down, but is registered under the name of the
    // edit inside it.
    Linha(QString::fromUtf8(legenda), conjunto, edit->objectName());
    return edit;
  }

  QCheckBox* CheckBoxFonteSimMet = nullptr;
  QComboBox* ComboBoxTextoQuebra = nullptr;
  QComboBox* ComboBoxAbreviarNomes = nullptr;
  QComboBox* ComboBoxFonteJustificar = nullptr;
  QLineEdit* EditFonteEspHor = nullptr;
  QLineEdit* EditFonteEspVer = nullptr;
};

}  // namespace

// Returns a new page that nothing here keeps, so the caller has to give it an owner.
TPaginaComponentes* CriarPaginaTextoAjustes() { return new TPaginaTextoAjustes; }
