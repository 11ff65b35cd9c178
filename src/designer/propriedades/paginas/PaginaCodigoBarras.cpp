// "Código de &Barras": "Padrão" (the standard, the fixed content, the bar
// height, the bar proportion where the standard takes one, where the
// human-readable text goes and the two colours) and "EAN-14" (the framed
// style's text and bearer bars).
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <vector>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/CaixaInteira.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/barras/GeracaoCodigoBarras.h"
#include "engine/barras/PadroesCodigoBarras.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// Two pages edit the same TComponenteCodigoBarras record of a component: one its general settings,
// the other the fields of the EAN-14 frame. In both, Preencher opens a Preenchendo guard, then
// copies the record into the controls, and Aplicar copies the controls back field by field. Lists
// are stored by position, so the order of their entries is part of the stored data. The general
// page also shows or locks controls according to the stored standard, so these follow a change at
// the next fill.
constexpr quint8 LarguraProporcional = 1;

// Wraps the engine's listing, which fills a list passed to it, so that the result can go straight
// into Combo. The position of a standard in this list is what Padrao stores.
QStringList PadroesCodigoBarras() {
  QStringList l;
  ProcListarPadroesCodigoBarras(l);
  return l;
}

class TPaginaCodigoBarras : public TPaginaComponentes {
 public:
  TPaginaCodigoBarras() : TPaginaComponentes(QStringLiteral("Padrão"), PaginaCodigoBarras) {
    ComboBoxCodigoBarrasPadrao = Combo("ComboBoxCodigoBarrasPadrao", PadroesCodigoBarras());
    EditCodigoBarrasConteudo = Edit("EditCodigoBarrasConteudo");
    EditCodigoBarrasAlturaBarras = Edit("EditCodigoBarrasAlturaBarras");
    // Kept as a member, unlike the other captions, because it has to disappear together with its
    // list.
    LabelCodigoBarrasProporBarras = Rotulo("LabelCodigoBarrasProporBarras", QStringLiteral("Proporção Barras"));
    ComboBoxCodigoBarrasProporBarras =
        Combo("ComboBoxCodigoBarrasProporBarras", {QStringLiteral("2 x 1"), QStringLiteral("3 x 1")});
    // Stored by position, from 0 for Não to 6 for Topo Centralizada; a new entry belongs at the
    // end to keep stored values valid.
    ComboBoxCodigoBarrasLeituraHumana = Combo(
        "ComboBoxCodigoBarrasLeituraHumana",
        {QStringLiteral("Não"), QStringLiteral("Base Esquerda"), QStringLiteral("Base Direita"),
         QStringLiteral("Base Centralizada"), QStringLiteral("Topo Esquerda"), QStringLiteral("Topo Direita"),
         QStringLiteral("Topo Centralizada")});
    PanelCodigoBarrasCorBG = PainelCor("PanelCodigoBarrasCorBG");
    PanelCodigoBarrasCorBG->setToolTip(QStringLiteral("Clique para mudar a cor de fundo"));
    PanelCodigoBarrasCorFG = PainelCor("PanelCodigoBarrasCorFG");
    PanelCodigoBarrasCorFG->setToolTip(QStringLiteral("Clique para mudar a cor das barras"));
    auto* f = new QFormLayout(this);
    f->addRow(QStringLiteral("Padrão"), ComboBoxCodigoBarrasPadrao);
    f->addRow(QStringLiteral("Conteúdo"), EditCodigoBarrasConteudo);
    // CaixaInteira puts the edit inside a container; Preencher relies on that when it locks the
    // height through parentWidget.
    f->addRow(QStringLiteral("Simetria Altura"),
              CaixaInteira(EditCodigoBarrasAlturaBarras, 1, 999, 10));
    f->addRow(LabelCodigoBarrasProporBarras, ComboBoxCodigoBarrasProporBarras);
    f->addRow(QStringLiteral("Leitura Humana"), ComboBoxCodigoBarrasLeituraHumana);
    f->addRow(QStringLiteral("Cor de Fundo"), PanelCodigoBarrasCorBG);
    f->addRow(QStringLiteral("Cor das Barras"), PanelCodigoBarrasCorFG);
  }

  void Preencher(const TContextoPagina& ctx) override {
    // Declared first so that it spans the whole fill, down to the last control.
    const Preenchendo guarda(this, ctx);
    const TPropriedadesComponente& c = Componente(ctx);
    const TComponenteCodigoBarras& b = c.CodigoBarras;
    Selecionar(ComboBoxCodigoBarrasPadrao, b.Padrao);
    EditCodigoBarrasConteudo->setText(b.Conteudo);
    ProcMostrarInteiro(EditCodigoBarrasAlturaBarras, b.AlturaBarras);
    Selecionar(ComboBoxCodigoBarrasProporBarras, b.ProporBarras);
    Selecionar(ComboBoxCodigoBarrasLeituraHumana, b.LeituraHumana);
    ProcCorPainel(PanelCodigoBarrasCorBG, b.CorBG);
    ProcCorPainel(PanelCodigoBarrasCorFG, b.CorFG);
    // Decided from the stored standard, not from the list. Caption and list are hidden together,
    // or a caption would be left without its control.
    const bool proporcao = FuncCodigoBarrasAceitaProporcao(b.Padrao);
    LabelCodigoBarrasProporBarras->setVisible(proporcao);
    ComboBoxCodigoBarrasProporBarras->setVisible(proporcao);
    // The height counts only where the bitmap is not stretched to the box.
    EditCodigoBarrasAlturaBarras->parentWidget()->setEnabled(
        FuncCodigoBarrasAlturaHabilitada(b.Padrao, b.LeituraHumana, c.Largura.Estilo == LarguraProporcional));
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TComponenteCodigoBarras& b = Componente(ctx).CodigoBarras;
    // The current value goes along as the one to fall back on, here and for the other lists.
    b.Padrao = Indice(ComboBoxCodigoBarrasPadrao, b.Padrao);
    b.Conteudo = EditCodigoBarrasConteudo->text();
    // Unlike the lists, the height is read without handing over the stored value.
    b.AlturaBarras = FuncLerInteiro(EditCodigoBarrasAlturaBarras);
    // Written even while the list is hidden. Preencher has put the stored proportion there, so
    // changing to a standard without one does not by itself reset it.
    b.ProporBarras = Indice(ComboBoxCodigoBarrasProporBarras, quint8(b.ProporBarras));
    b.LeituraHumana = Indice(ComboBoxCodigoBarrasLeituraHumana, b.LeituraHumana);
    // The panels themselves carry the colours: ProcCorPainel puts them there on fill and they are
    // read back here.
    b.CorBG = FuncCorPainel(PanelCodigoBarrasCorBG);
    b.CorFG = FuncCorPainel(PanelCodigoBarrasCorFG);
  }

 private:
  QComboBox* ComboBoxCodigoBarrasPadrao;
  QLineEdit *EditCodigoBarrasConteudo, *EditCodigoBarrasAlturaBarras;
  QLabel* LabelCodigoBarrasProporBarras;
  QComboBox *ComboBoxCodigoBarrasProporBarras, *ComboBoxCodigoBarrasLeituraHumana;
  QLabel *PanelCodigoBarrasCorBG, *PanelCodigoBarrasCorFG;
};

// Text position, separators and format have their own controls; the three measures of the frame
// are driven by the table Caixas, which the constructor, Preencher and Aplicar walk in the same
// order.
class TPaginaEan14 : public TPaginaComponentes {
 public:
  TPaginaEan14() : TPaginaComponentes(QStringLiteral("EAN-14"), PaginaEan14) {
    ComboBoxEAN14LeiHum =
        Combo("ComboBoxEAN14LeiHum", {QStringLiteral("Dentro do Requadro"), QStringLiteral("Fora do Requadro")});
    QStringList espacos;
    // Entries run from "0" to "5", so position and number of spaces are the same: choosing "3"
    // stores 3.
    for (int n = 0; n <= 5; ++n) espacos << QString::number(n);
    ComboBoxEAN14SpcSep = Combo("ComboBoxEAN14SpcSep", espacos);
    EditEAN14MskFmt = Edit("EditEAN14MskFmt");
    auto* f = new QFormLayout(this);
    f->addRow(QStringLiteral("Leitura - Posição Texto"), ComboBoxEAN14LeiHum);
    f->addRow(QStringLiteral("Leitura - Espaços Separadores"), ComboBoxEAN14SpcSep);
    f->addRow(QStringLiteral("Leitura - Formato Texto"), EditEAN14MskFmt);
    for (const auto& [objeto, legenda, campo] : Caixas) {
      // Appended in table order, which makes Edits[i] the box for Caixas[i].
      Edits.push_back(Edit(objeto));
      f->addRow(QString::fromUtf8(legenda), CaixaInteira(Edits.back(), 0, 999, 10));
    }
  }

  void Preencher(const TContextoPagina& ctx) override {
    const Preenchendo guarda(this, ctx);
    const TComponenteCodigoBarras& b = Componente(ctx).CodigoBarras;
    Selecionar(ComboBoxEAN14LeiHum, b.EAN14LeiHum);
    Selecionar(ComboBoxEAN14SpcSep, b.EAN14SpcSep);
    EditEAN14MskFmt->setText(b.EAN14MskFmt);
    // The dot binds tighter than .*, so this reads b.*(Caixas[i].campo). For i = 1 the second box
    // shows EAN14TrcVer.
    for (size_t i = 0; i < Caixas.size(); ++i) ProcMostrarInteiro(Edits[i], b.*Caixas[i].campo);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TComponenteCodigoBarras& b = Componente(ctx).CodigoBarras;
    b.EAN14LeiHum = Indice(ComboBoxEAN14LeiHum, b.EAN14LeiHum);
    // The cast brings the stored number of spaces to the quint8 Indice is given, as with the bar
    // proportion on the other page.
    b.EAN14SpcSep = Indice(ComboBoxEAN14SpcSep, quint8(b.EAN14SpcSep));
    // Spaces around the format are dropped, whereas the bar code content on the other page is
    // stored exactly as typed.
    b.EAN14MskFmt = EditEAN14MskFmt->text().trimmed();
    for (size_t i = 0; i < Caixas.size(); ++i) b.*Caixas[i].campo = FuncLerInteiro(Edits[i]);
  }

 private:
  // One row of the form: the object name of its edit, its caption and the field it shows and
  // writes.
  struct CaixaEan14 {
    const char* objeto;
    const char* legenda;
    qint32 TComponenteCodigoBarras::*campo;
  };
  // Adding a measure takes one more row here and the new array size; the constructor and both
  // copies follow. The captions are UTF-8 literals and are decoded when the rows are built.
  static constexpr std::array<CaixaEan14, 3> Caixas{{
      {"EditEAN14TrcHor", "Simetria - Traços Horizontais", &TComponenteCodigoBarras::EAN14TrcHor},
      {"EditEAN14TrcVer", "Simetria - Traços Verticais", &TComponenteCodigoBarras::EAN14TrcVer},
      {"EditEAN14MarLat", "Simetria - Margens Laterais", &TComponenteCodigoBarras::EAN14MarLat},
  }};

  QComboBox *ComboBoxEAN14LeiHum, *ComboBoxEAN14SpcSep;
  QLineEdit* EditEAN14MskFmt;
  // Parallel to Caixas: same length and order once the constructor has run. The pointers are for
  // access only; the widgets sit in the page's form.
  std::vector<QLineEdit*> Edits;
};

}  // namespace

TPaginaComponentes* CriarPaginaCodigoBarrasPadrao() { return new TPaginaCodigoBarras; }
TPaginaComponentes* CriarPaginaEan14() { return new TPaginaEan14; }
