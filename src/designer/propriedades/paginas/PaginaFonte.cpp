// "&Fonte": the font of a text or barcode — taken from an earlier component
// of the same kind, or its own face, size, styles and colour (or a colour
// source). "Configurar" edits them in the main window's font dialog, and the
// sample shows the font as chosen. A font taken from a source is not edited
// here unless several components are marked, which all take the page's font.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <array>

#include "designer/comum/ControlesListas.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/DialogoFonte.h"
#include "designer/comum/EstiloFonteDialogo.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/CaixaInteira.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/projeto/Componente.h"
#include "engine/componentes/PaginasComponente.h"
#include "platform/FontesSistema.h"

namespace {

constexpr int TamanhoFontePadrao = 10;  // points, for a size box that holds no number

// The style boxes in the order of the font dialog's style bits.
struct TEstiloFonte {
  // nome becomes the object name of the check box and legenda its caption.
  const char* nome;
  const char* legenda;
  bool TComponenteFonte::*campo;
};
// The row number is passed to ProcEstiloFonteDialogo and FuncEstiloFonteDialogo as the style's
// number. Swapping two rows would make the dialog show one style for another.
constexpr std::array<TEstiloFonte, 4> EstilosFonte = {{
    {"CheckBoxFonteNegrito", "Negrito", &TComponenteFonte::Negrito},
    {"CheckBoxFonteItalico", "Itálico", &TComponenteFonte::Italico},
    {"CheckBoxFonteSublinhado", "Sublinhado", &TComponenteFonte::Sublinhado},
    {"CheckBoxFonteRiscado", "Riscado", &TComponenteFonte::Riscado},
}};

// The screen's font families, sorted as the machine's lists are.
QStringList FontesInstaladas() {
  QStringList fontes = FuncFamiliasFontesSistema();
  fontes.sort(Qt::CaseInsensitive);
  return fontes;
}

// Edits the Fonte of a component. Preencher fills the lists of sources and the font controls, then
// locks what a source supplies; Aplicar stores the controls. FonteControles gathers the font as it
// stands on the page, both for the sample and for the font dialog, so the two show changes not yet
// applied. A font confirmed in the dialog goes into the controls first and reaches the component
// through PedirAplicar.
class TPaginaFonte : public TPaginaComponentes {
 public:
  TPaginaFonte() : TPaginaComponentes(QStringLiteral("&Fonte"), PaginaFonte) {
    ComboBoxFonteOrigem = Linha("Origem da Fonte", Combo("ComboBoxFonteOrigem", {}));
    ComboBoxFontePintar = Linha("Colar Cor", Combo("ComboBoxFontePintar", {}));
    PanelFonteCor = Linha("Cor", PainelCor("PanelFonteCor"));
    ComboBoxFonteNome = Linha("Nome", Combo("ComboBoxFonteNome", FontesInstaladas(), true));
    EditFonteTamInfo = LinhaInteira("EditFonteTamInfo", "Tamanho", 1, 999);
    UpDownFonteTamInfo = FuncUpDownCaixa(EditFonteTamInfo);
    // The label is made along with the row, so it is looked up by object name once LinhaInteira
    // has run. Renaming the edit without this text would give a null pointer, which Preencher
    // uses.
    LabelFonteTamInfo = findChild<QLabel*>(QStringLiteral("LabelFonteTamInfo"));
    ComboBoxFonteTamComp = Linha("Diminuir Fonte", Combo("ComboBoxFonteTamComp", {}));
    for (size_t i = 0; i < EstilosFonte.size(); ++i) {
      Estilos[i] = Linha(QString(), Caixa(EstilosFonte[i].nome, EstilosFonte[i].legenda));
      // The slot takes no argument; Qt drops the bool that toggled carries. The same holds for the
      // texts sent by the name and size boxes.
      connect(Estilos[i], &QCheckBox::toggled, this, &TPaginaFonte::AtualizarExemplo);
    }
    ButtonFonteConfigurar = Linha(QString(), Botao("ButtonFonteConfigurar", "Configurar"));
    connect(ButtonFonteConfigurar, &QPushButton::clicked, this, &TPaginaFonte::ButtonFonteConfigurarClick);
    PanelFonteExemplo = new QLabel(this);
    PanelFonteExemplo->setObjectName(QStringLiteral("PanelFonteExemplo"));
    PanelFonteExemplo->setAlignment(Qt::AlignCenter);
    PanelFonteExemplo->setMinimumHeight(48);
    PanelFonteExemplo->setFrameShape(QFrame::Panel);
    PanelFonteExemplo->setFrameShadow(QFrame::Sunken);
    Linha(QString(), PanelFonteExemplo, PanelFonteExemplo->objectName());
    // An editable combo emits this for typed text as well as for a picked entry, so the sample
    // follows the name letter by letter.
    connect(ComboBoxFonteNome, &QComboBox::editTextChanged, this, &TPaginaFonte::AtualizarExemplo);
    connect(EditFonteTamInfo, &QLineEdit::textChanged, this, &TPaginaFonte::AtualizarExemplo);
  }

  void Preencher(const TContextoPagina& ctx) override {
    const TPropriedadesComponente& c = Componente(ctx);
    const TComponenteFonte& f = c.Fonte;
    // A mask with a single bit, at the position of the type's number: a type numbered 3 would give
    // 8.
    const TiposComponente mesmoTipo = TiposComponente(1) << c.Tipo;
    // The lists are filled before the enabling further down, which reads the chosen sources back
    // from the combos and would otherwise see those of the previous component.
    ProcListarComponentesAnteriores(ComboBoxFonteOrigem, f.Origem, true, mesmoTipo, false);
    ProcListarComponentesAnteriores(ComboBoxFontePintar, f.Pintar, true, mesmoTipo, true);
    ProcListarComponentesAnteriores(ComboBoxFonteTamComp, f.TamanhoComponente, true, 0, false);
    {
      // Keeps the sample from being redrawn with the new name and the old size and styles; the
      // call at the end of the method draws it once the page is complete.
      const QSignalBlocker quieto(ComboBoxFonteNome);
      ProcSelecionarCombo(ComboBoxFonteNome, f.Nome);
    }
    ProcCorPainel(PanelFonteCor, f.Cor);
    ProcMostrarInteiro(EditFonteTamInfo, f.TamanhoInformado);
    for (size_t i = 0; i < Estilos.size(); ++i) {
      const QSignalBlocker quieto(Estilos[i]);
      Estilos[i]->setChecked(f.*EstilosFonte[i].campo);
    }
    // A text drawn as a picture is sized by its resolution.
    LabelFonteTamInfo->setText(f.SimMet ? QString::fromUtf8("Resolução") : QStringLiteral("Tamanho"));
    for (QComboBox* combo : {ComboBoxFonteOrigem, ComboBoxFontePintar, ComboBoxFonteTamComp})
      ProcCorLigadoCombo(combo, !FuncTextoOrigem(combo).isEmpty());

    const bool varios = ctx.QtdMarcados > 1;
    // With a source chosen and one component marked the font controls are locked; with the same
    // source and three marked they are open. Without a source they are open in both cases.
    const bool fontePropria = FuncTextoOrigem(ComboBoxFonteOrigem).isEmpty() || varios;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxFonteNome, EditFonteTamInfo, UpDownFonteTamInfo,
                                                      ButtonFonteConfigurar})
      w->setEnabled(fontePropria);
    for (QCheckBox* caixa : Estilos) caixa->setEnabled(fontePropria);
    // Depends on the colour source, not on the font source, so a component that takes its font
    // from another can still have a colour of its own.
    PanelFonteCor->setEnabled(FuncTextoOrigem(ComboBoxFontePintar).isEmpty() || varios);
    ComboBoxFonteTamComp->setEnabled(c.Tipo == TipoComponenteTexto);
    // The signals of the name and style boxes were blocked above, so the sample has to be
    // refreshed by hand.
    AtualizarExemplo();
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TComponenteFonte& f = Componente(ctx).Fonte;
    f.Origem = FuncTextoOrigem(ComboBoxFonteOrigem);
    f.Pintar = FuncTextoOrigem(ComboBoxFontePintar);
    f.Cor = FuncCorPainel(PanelFonteCor);
    // Spaces around a typed name would make it a different family name; FonteControles trims in
    // the same way.
    f.Nome = ComboBoxFonteNome->currentText().trimmed();
    f.TamanhoInformado = FuncLerInteiroFaixa(EditFonteTamInfo, TamanhoFontePadrao);
    f.TamanhoComponente = FuncTextoOrigem(ComboBoxFonteTamComp);
    for (size_t i = 0; i < Estilos.size(); ++i) f.*EstilosFonte[i].campo = Estilos[i]->isChecked();
  }

 private:
  // The page's font as the font dialog takes it.
  FonteTela FonteControles() const {
    FonteTela f;
    f.Nome = ComboBoxFonteNome->currentText().trimmed();
    // Same fallback as in Aplicar, so the sample and the dialog show the size that would be
    // stored.
    f.Tamanho = FuncLerInteiroFaixa(EditFonteTamInfo, TamanhoFontePadrao);
    f.Cor = FuncCorPainel(PanelFonteCor);
    for (size_t i = 0; i < Estilos.size(); ++i) ProcEstiloFonteDialogo(f, int(i), Estilos[i]->isChecked());
    return f;
  }

  // Reads the controls and not the component, which lets the sample run ahead of an apply.
  void AtualizarExemplo() {
    ProcAmostraFonte(PanelFonteExemplo, FonteControles());
    PanelFonteExemplo->setText(QStringLiteral("ABC abc 123"));
  }

  // The font dialog opens on the page's font; a confirmed font goes back
  // into the page and applies.
  void ButtonFonteConfigurarClick() {
    const std::optional<FonteTela> escolhida = FuncEscolherFonte(FonteControles(), window());
    // A cancelled dialog returns no font; leaving here keeps the page as it was and asks for no
    // apply.
    if (!escolhida) return;
    {
      // The dialog changes several controls at once. Blocking their signals keeps half of the new
      // font from being acted on before the rest is in place.
      const QSignalBlocker quieto(ComboBoxFonteNome);
      ProcSelecionarCombo(ComboBoxFonteNome, escolhida->Nome);
    }
    ProcMostrarInteiro(EditFonteTamInfo, escolhida->Tamanho);
    for (size_t i = 0; i < Estilos.size(); ++i) {
      const QSignalBlocker quieto(Estilos[i]);
      Estilos[i]->setChecked(FuncEstiloFonteDialogo(*escolhida, int(i)));
    }
    ProcCorPainel(PanelFonteCor, escolhida->Cor);
    AtualizarExemplo();
    // Comes last because Aplicar reads the font from the controls, which by now hold the whole of
    // it.
    PedirAplicar();
  }

  QComboBox* ComboBoxFonteOrigem = nullptr;
  QComboBox* ComboBoxFontePintar = nullptr;
  QLabel* PanelFonteCor = nullptr;
  QComboBox* ComboBoxFonteNome = nullptr;
  QLineEdit* EditFonteTamInfo = nullptr;
  QSpinBox* UpDownFonteTamInfo = nullptr;
  QLabel* LabelFonteTamInfo = nullptr;
  QComboBox* ComboBoxFonteTamComp = nullptr;
  // Box i belongs to row i of EstilosFonte. The loops run to this array's size and index that
  // table, so both sizes have to change together.
  std::array<QCheckBox*, 4> Estilos{};
  QPushButton* ButtonFonteConfigurar = nullptr;
  QLabel* PanelFonteExemplo = nullptr;
};

}  // namespace

TPaginaComponentes* CriarPaginaFonte() { return new TPaginaFonte; }
