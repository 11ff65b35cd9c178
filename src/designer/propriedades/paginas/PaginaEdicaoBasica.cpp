// "Básica" of "&Edição": how the content is treated before it is shown — the
// check digit, the fill to a length and the clean-ups before and after.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/CaixaInteira.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/projeto/Componente.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// The clean-up boxes and the flags they write.
struct TLimpeza {
  const char* nome;
  const char* legenda;
  // A pointer to member, so the loops can read and write the flag as c.*campo without naming it.
  bool TPropriedadesComponente::*campo;
};
// One row is enough for one more clean-up: the constructor makes its box, Preencher shows its flag
// and Aplicar stores it, all three by walking this table.
constexpr TLimpeza Limpezas[] = {
    {"CheckBoxSomenteNumeros", "Antes remover -> não numéricos", &TPropriedadesComponente::SomenteNumeros},
    {"CheckBoxLimparZerosEsq", "Antes remover -> zeros esquerda", &TPropriedadesComponente::LimparZerosEsq},
    {"CheckBoxLimparLinhas", "Depois remover -> vazias extremos", &TPropriedadesComponente::LimparLinhas},
    {"CheckBoxLmpLinInt", "Depois remover -> vazias internas", &TPropriedadesComponente::LmpLinInt},
};

// Edits the check digit and fill settings in the component's CodigoBarras and the clean-up flags
// in the component itself. The constructor builds the rows, Preencher shows the stored values and
// Aplicar writes the controls back. The combos store list positions, and the clean-up boxes are
// tied to their flags by their position in Limpezas.
class TPaginaEdicaoBasica : public TPaginaComponentes {
 public:
  TPaginaEdicaoBasica() : TPaginaComponentes(QString::fromUtf8("Básica"), PaginaDados) {
    ComboBoxDV_Calculo =
        Linha("Dígito Verificador - Cálculo", Combo("ComboBoxDV_Calculo", FuncListaTiposDigitoVerificador()));
    ComboBoxDV_Retorno = Linha("Dígito Verificador - Tratamento",
                               Combo("ComboBoxDV_Retorno", FuncListaTratamentosDigitoVerificador()));
    // The position in this list is the stored value: "Não" is 0 and "Zeros Direita" is 2. A new
    // choice belongs at the end, or stored numbers would change meaning.
    ComboBoxCmpCntEst = Linha("Completar Conteúdo - Caracter",
                              Combo("ComboBoxCmpCntEst", {QStringLiteral("Não"), QStringLiteral("Zeros Esquerda"),
                                                          QStringLiteral("Zeros Direita"),
                                                          QString::fromUtf8("Espaços Esquerda"),
                                                          QString::fromUtf8("Espaços Direita")}));
    EditCmpCntTam = LinhaInteira("EditCmpCntTam", "Completar Conteúdo - Tamanho", 0, 999);
    for (const TLimpeza& l : Limpezas) Caixas.append(Linha(QString(), Caixa(l.nome, l.legenda)));
  }

  void Preencher(const TContextoPagina& ctx) override {
    const TPropriedadesComponente& c = Componente(ctx);
    const TComponenteCodigoBarras& cb = c.CodigoBarras;
    const std::pair<QComboBox*, int> combos[] = {{ComboBoxDV_Calculo, cb.DigitoVerificador},
                                                 {ComboBoxDV_Retorno, cb.DigitoTratamento},
                                                 {ComboBoxCmpCntEst, cb.FormatarConteudo}};
    for (const auto& [combo, valor] : combos) {
      // Changing the index from code emits the same signal as a pick by the user; the blocker
      // holds it back for this pass of the loop.
      const QSignalBlocker quieto(combo);
      // A value past the end of its list is shown as the first entry: a FormatarConteudo of 7 with
      // five entries selects 0, and the next Aplicar stores that 0.
      combo->setCurrentIndex(valor < combo->count() ? valor : 0);
      // Tests the index on show, not the stored value, so a number that fell back to 0 is not
      // coloured as switched on.
      ProcCorLigadoCombo(combo, combo->currentIndex() != 0);
    }
    ProcMostrarInteiro(EditCmpCntTam, cb.FormatarTamanho);
    for (int i = 0; i < Caixas.size(); ++i) {
      const QSignalBlocker quieto(Caixas[i]);
      Caixas[i]->setChecked(c.*Limpezas[i].campo);
    }
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TPropriedadesComponente& c = Componente(ctx);
    TComponenteCodigoBarras& cb = c.CodigoBarras;
    // currentIndex is -1 when nothing is selected. Without the lower limit the conversion to
    // quint8 would store 255.
    cb.DigitoVerificador = quint8(std::max(0, ComboBoxDV_Calculo->currentIndex()));
    cb.DigitoTratamento = quint8(std::max(0, ComboBoxDV_Retorno->currentIndex()));
    cb.FormatarConteudo = quint8(std::max(0, ComboBoxCmpCntEst->currentIndex()));
    cb.FormatarTamanho = FuncLerInteiroFaixa(EditCmpCntTam, 0);
    for (int i = 0; i < Caixas.size(); ++i) c.*Limpezas[i].campo = Caixas[i]->isChecked();
  }

 private:
  QComboBox* ComboBoxDV_Calculo = nullptr;
  QComboBox* ComboBoxDV_Retorno = nullptr;
  QComboBox* ComboBoxCmpCntEst = nullptr;
  QLineEdit* EditCmpCntTam = nullptr;
  // Same order and length as Limpezas, since the loops use one index for both.
  QList<QCheckBox*> Caixas;
};

}  // namespace

TPaginaComponentes* CriarPaginaEdicaoBasica() { return new TPaginaEdicaoBasica; }
