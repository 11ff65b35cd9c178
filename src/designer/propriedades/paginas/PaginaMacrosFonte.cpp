// "Macros de Fonte" of "&Texto": three inline font macros, one per tab. A
// span of the text between the macro's opening and closing marks is drawn in
// its styles and colour while the macro is on.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/projeto/Componente.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// The check boxes of a macro and the flags they write.
struct TCaixaMacro {
  const char* nome;
  const char* legenda;
  bool TMacFon::*campo;
};
constexpr TCaixaMacro CaixasMacro[] = {
    {"CheckBoxMacFonExe", "Ativar Macro", &TMacFon::Exe},  {"CheckBoxMacFonNeg", "Negrito", &TMacFon::Neg},
    {"CheckBoxMacFonIta", "Itálico", &TMacFon::Ita},       {"CheckBoxMacFonSub", "Sublinhado", &TMacFon::Sub},
    {"CheckBoxMacFonRis", "Riscado", &TMacFon::Ris},
};

class TPaginaMacrosFonte : public TPaginaComponentes {
 public:
  TPaginaMacrosFonte() : TPaginaComponentes(QStringLiteral("Macros de Fonte"), PaginaMacrosFonte) {
    TabControlMacFon = new QTabBar(this);
    TabControlMacFon->setObjectName(QStringLiteral("TabControlMacFon"));
    for (const char* aba : {"&1", "&2", "&3"}) TabControlMacFon->addTab(QLatin1String(aba));
    Linha(QString(), TabControlMacFon, TabControlMacFon->objectName());
    // Another tab shows another macro: the page is filled again.
    connect(TabControlMacFon, &QTabBar::currentChanged, this, [this] {
      if (MudouAba)
        AvisarMudouAba();
      else if (Ctx.Componente > 0)
        Preencher(Ctx);
    });
    for (const TCaixaMacro& c : CaixasMacro) Caixas.append(Linha(QString(), Caixa(c.nome, c.legenda)));
    PanelMacFonCor = Linha("Cor", PainelCor("PanelMacFonCor"));
    EditMacFonIni = Linha("Ativar com", Edit("EditMacFonIni"));
    EditMacFonFim = Linha("Desativar com", Edit("EditMacFonFim"));
  }

  void Preencher(const TContextoPagina& ctx) override {
    const Preenchendo guarda(this, ctx);
    const TMacFon& m = Macro(ctx);
    for (int i = 0; i < Caixas.size(); ++i) {
      const QSignalBlocker quieto(Caixas[i]);
      Caixas[i]->setChecked(m.*CaixasMacro[i].campo);
    }
    ProcCorMarcadaCheckBox(Caixas.front());
    ProcCorPainel(PanelMacFonCor, m.Cor);
    EditMacFonIni->setText(m.Ini);
    EditMacFonFim->setText(m.Fim);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TMacFon& m = Macro(ctx);
    for (int i = 0; i < Caixas.size(); ++i) m.*CaixasMacro[i].campo = Caixas[i]->isChecked();
    m.Cor = FuncCorPainel(PanelMacFonCor);
    m.Ini = EditMacFonIni->text();
    m.Fim = EditMacFonFim->text();
  }

 private:
  // The macro of the tab shown, 1..3.
  TMacFon& Macro(const TContextoPagina& ctx) {
    return Componente(ctx).MacFon[std::clamp(TabControlMacFon->currentIndex() + 1, 1, 3)];
  }

  QTabBar* TabControlMacFon = nullptr;
  QList<QCheckBox*> Caixas;
  QLabel* PanelMacFonCor = nullptr;
  QLineEdit* EditMacFonIni = nullptr;
  QLineEdit* EditMacFonFim = nullptr;
};

}  // namespace

TPaginaComponentes* CriarPaginaMacrosFonte() { return new TPaginaMacrosFonte; }
