// "Ajustes" of "&Texto": drawing the text as a picture (which opens the
// "Efeitos" page), the regions that wrap its lines and abbreviate its names,
// its justification and the extra spacing between characters and lines.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/CaixaPasso.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaCampos.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Medidas.h"
#include "engine/projeto/Componente.h"
#include "engine/sessao/PaginasComponente.h"

namespace {

// Edits how a text component is laid out: drawn as a picture or not, the origins for wrapping and
// abbreviating, justification and two spacings. Preencher loads these from the component and keeps
// the context in ctx_, which the up-downs of the spacing boxes use later to find the stored
// spacing. Aplicar writes the controls back, passing the stored spacing along for text that cannot
// be read. Signals of the check box and the justification list are blocked while they are filled,
// so loading does not pass for an edit.
class TPaginaTextoAjustes : public TPaginaCampos {
 public:
  TPaginaTextoAjustes() : TPaginaCampos(QStringLiteral("Ajustes"), PaginaTexto) {
    CheckBoxFonteSimMet =
        NovaCaixa("CheckBoxFonteSimMet", "Ativar Guia Efeitos (exibe o texto como imagem para permitir distorcer)");
    // Only the colour is handled here; it follows the tick each time the user changes it.
    connect(CheckBoxFonteSimMet, &QCheckBox::toggled, this, [this] { ProcCorMarcadaCheckBox(CheckBoxFonteSimMet); });
    // Starts empty, like the list after it: the entries depend on the component and are listed
    // anew in each Preencher.
    ComboBoxTextoQuebra = NovoCombo("ComboBoxTextoQuebra", "Quebrar Linhas", {});
    ComboBoxAbreviarNomes = NovoCombo("ComboBoxAbreviarNomes", "Abreviar Nomes", {});
    // The position in this list is the stored value: 0 Esquerda, 1 Direita, 2 Centralizado.
    // Reordering the entries would change the meaning of stored components.
    ComboBoxFonteJustificar = NovoCombo("ComboBoxFonteJustificar", "Justificar",
                                        {QStringLiteral("Esquerda"), QStringLiteral("Direita"),
                                         QStringLiteral("Centralizado")});
    EditFonteEspHor = Medida("EditFonteEspHor", "Espaçamento Horizontal", &TComponenteFonte::EspHor);
    EditFonteEspVer = Medida("EditFonteEspVer", "Espaçamento Vertical", &TComponenteFonte::EspVer);
  }

  void Preencher(const TContextoPagina& ctx) override {
    // Set before the boxes are filled, so that their up-downs step from this component and not the
    // previous one.
    ctx_ = ctx;
    const TPropriedadesComponente& c = Componente(ctx);
    {
      const QSignalBlocker quieto(CheckBoxFonteSimMet);
      CheckBoxFonteSimMet->setChecked(c.Fonte.SimMet);
    }
    // The blocker above also silences the toggled handler, so the colour has to be brought up to
    // date by hand.
    ProcCorMarcadaCheckBox(CheckBoxFonteSimMet);
    ProcListarComponentesAnteriores(ComboBoxTextoQuebra, c.TextoQuebra, true, 0, false);
    ProcListarComponentesAnteriores(ComboBoxAbreviarNomes, c.AbreviarNomes, true, 0, false);
    // The lists are coloured by what they show after listing, so this must follow
    // ProcListarComponentesAnteriores.
    ProcCorLigadoCombo(ComboBoxTextoQuebra, !FuncTextoOrigem(ComboBoxTextoQuebra).isEmpty());
    ProcCorLigadoCombo(ComboBoxAbreviarNomes, !FuncTextoOrigem(ComboBoxAbreviarNomes).isEmpty());
    {
      const QSignalBlocker quieto(ComboBoxFonteJustificar);
      // A stored value of 3 or more has no entry and is shown as the first one, Esquerda; the next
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
    // currentIndex is -1 when nothing is selected; without the max the cast to quint8 would turn
    // that into 255.
    c.Fonte.Justificar = quint8(std::max(0, ComboBoxFonteJustificar->currentIndex()));
    c.Fonte.EspHor = FuncLerMedida(EditFonteEspHor->text(), c.Fonte.EspHor);
    c.Fonte.EspVer = FuncLerMedida(EditFonteEspVer->text(), c.Fonte.EspVer);
  }

 private:
  // A spacing box with its up-down, the stored spacing standing in for an
  // unreadable text.
  QLineEdit* Medida(const char* nome, const char* legenda, double TComponenteFonte::*campo) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(nome));
    // The member pointer says which spacing this box edits, so both boxes share the code. ctx_ is
    // read at the time of the step, not when the page is built, and gives 0.0 while no component
    // has been filled.
    QWidget* conjunto = FuncCaixaComPasso(
        edit, PassoCaixa::Medida, [this, campo] { return ctx_.Componente > 0 ? Componente(ctx_).Fonte.*campo : 0.0; },
        [this] { PedirAplicar(); });
    Linha(QString::fromUtf8(legenda), conjunto, edit->objectName());
    return edit;
  }

  // The context of the last Preencher; Componente stays below 1 until a component is filled.
  TContextoPagina ctx_;
  QCheckBox* CheckBoxFonteSimMet = nullptr;
  QComboBox* ComboBoxTextoQuebra = nullptr;
  QComboBox* ComboBoxAbreviarNomes = nullptr;
  QComboBox* ComboBoxFonteJustificar = nullptr;
  QLineEdit* EditFonteEspHor = nullptr;
  QLineEdit* EditFonteEspVer = nullptr;
};

}  // namespace

TPaginaComponentes* CriarPaginaTextoAjustes() { return new TPaginaTextoAjustes; }
