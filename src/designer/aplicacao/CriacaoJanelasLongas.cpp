/*
 * Creates the long-lived windows, keeps them and destroys them together. One list owns them, while
 * global pointers give the rest of the program access without ownership. The property windows are
 * made either at once or later through a hook, so their pointers can be null while the program
 * runs. Release undoes this in order: hooks, then pointers, then the windows.
 */
#include "designer/aplicacao/CriacaoJanelasLongas.h"

#include <memory>
#include <vector>

#include "designer/captura/InstalacaoCaptura.h"
#include "designer/cartao/FormControleSmartCard.h"
#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "designer/projeto/FormCaminhosPastas.h"
#include "designer/comandos/FormInformacoesSistema.h"
#include "designer/dados/FormPropriedadesCampos.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/navegacao/FormVisualizarDados.h"
#include "designer/projeto/FormExibirCamposVariaveis.h"
#include "designer/projeto/FormPropriedadesPapel.h"
#include "designer/projeto/FormPropriedadesProjeto.h"
#include "designer/projeto/FormPropriedadesVariaveis.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "production/controle/ArquivoControleImpressao.h"

namespace {
// Built on first use. As a static it outlives main, so the windows are destroyed earlier only if
// ProcLiberarJanelasLongas empties it.
std::vector<std::unique_ptr<TJanelaLonga>>& Criadas() {
  static std::vector<std::unique_ptr<TJanelaLonga>> janelas;
  return janelas;
}
}  // namespace

namespace {
// The property windows, each filled from the project as it is made.
void CriarPropriedades() {
  // Each global takes its address from back() straight after its own push. Later pushes may move
  // the unique_ptrs but not the windows, so these addresses stay valid.
  Criadas().push_back(std::make_unique<TFormPropriedadesComponentes>());
  FormPropriedadesComponentes = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormInformacoesSistema>());
  FormInformacoesSistema = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormCaminhosPastas>());
  FormCaminhosPastas = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormPropriedadesSmartCard>());
  FormPropriedadesSmartCard = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormPropriedadesDados>());
  FormPropriedadesDados = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormPropriedadesCampos>());
  FormPropriedadesCampos = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormPropriedadesPapel>());
  FormPropriedadesPapel = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormPropriedadesProjeto>());
  FormPropriedadesProjeto = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormPropriedadesVariaveis>());
  FormPropriedadesVariaveis = Criadas().back().get();
  Criadas().push_back(std::make_unique<TFormExibirCamposVariaveis>());
  FormExibirCamposVariaveis = Criadas().back().get();
}
}  // namespace

void ProcCriarJanelasLongas(bool propriedadesSobDemanda) {
  // A second call does nothing. This holds on demand too, because the smart-card control window is
  // added to the list in either case.
  if (!Criadas().empty()) return;
  if (propriedadesSobDemanda)
    DefinirCriacaoJanelasLongas(CriarPropriedades);
  else
    CriarPropriedades();
  // The smart-card control window takes the card's messages during a print
  // run, so it is there from the start in every mode.
  Criadas().push_back(std::make_unique<TFormControleSmartCard>());
  FormControleSmartCard = Criadas().back().get();
  // Print control cleans up its empty files only while the data properties
  // dialog is not in use.
  DefinirDialogoDadosVisivel([] { return FormPropriedadesDados && FormPropriedadesDados->isVisible(); });
  ProcCriarJanelasNavegacao();
  ProcCriarJanelasCaptura();
}

void ProcLiberarJanelasLongas() {
  // Withdrawn first, so that no request can create property windows while the release is under
  // way.
  DefinirCriacaoJanelasLongas(nullptr);
  DefinirDialogoDadosVisivel(nullptr);
  ProcLiberarJanelasNavegacao();
  ProcLiberarJanelasCaptura();
  // The pointers are cleared before the windows are destroyed, so code that runs during
  // destruction and tests them finds null, not a window already gone.
  FormPropriedadesComponentes = nullptr;
  FormPropriedadesSmartCard = FormControleSmartCard = FormPropriedadesDados = FormPropriedadesCampos = nullptr;
  FormCaminhosPastas = nullptr;
  FormInformacoesSistema = nullptr;
  for (TJanelaLonga** j : {&FormPropriedadesPapel, &FormPropriedadesProjeto, &FormPropriedadesVariaveis,
                                &FormExibirCamposVariaveis}) *j = nullptr;
  // Destroys the windows and leaves the list empty, which lets ProcCriarJanelasLongas create them
  // again.
  Criadas().clear();
}
