/*
 * Creates the designer's long-lived dialogs once, owns them in a single private list and publishes
 * each one through a global pointer of the common base type. ProcCriarJanelasProvisorias fills the
 * list and the pointers, and until it has run the pointers are null. ProcLiberarJanelasProvisorias
 * undoes this in a fixed order: callback, navigation and capture windows, pointers, then the
 * dialogs themselves. The base class ties a window's life to its saved position, restoring it in
 * the constructor and storing it in the destructor.
 */
#include "designer/provisorias/JanelasProvisorias.h"

#include <memory>
#include <vector>

#include "designer/PosicaoJanela.h"
#include "designer/captura/InstalacaoCaptura.h"
#include "designer/cartao/FormControleSmartCard.h"
#include "designer/comandos/FormCaminhosPastas.h"
#include "designer/comandos/FormInformacoesSistema.h"
#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "designer/dados/FormPropriedadesCampos.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/navegacao/FormVisualizarDados.h"
#include "designer/projeto/FormExibirCamposVariaveis.h"
#include "designer/projeto/FormPropriedadesPapel.h"
#include "designer/projeto/FormPropriedadesProjeto.h"
#include "designer/projeto/FormPropriedadesVariaveis.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "production/controle/ArquivoControleImpressao.h"

TJanelaProvisoria* FormAjustarImagens = nullptr;
TJanelaProvisoria* FormCaminhosPastas = nullptr;
TJanelaProvisoria* FormCapturarImagens = nullptr;
TJanelaProvisoria* FormControleSmartCard = nullptr;
TJanelaProvisoria* FormExibirCamposVariaveis = nullptr;
TJanelaProvisoria* FormInformacoesSistema = nullptr;
TJanelaProvisoria* FormPropriedadesCampos = nullptr;
TJanelaProvisoria* FormPropriedadesComponentes = nullptr;
TJanelaProvisoria* FormPropriedadesDados = nullptr;
TJanelaProvisoria* FormPropriedadesPapel = nullptr;
TJanelaProvisoria* FormPropriedadesProjeto = nullptr;
TJanelaProvisoria* FormPropriedadesSmartCard = nullptr;
TJanelaProvisoria* FormPropriedadesVariaveis = nullptr;
TJanelaProvisoria* FormTratarImagem = nullptr;

TJanelaProvisoria::TJanelaProvisoria(const QString& nome, const QString& titulo, QWidget* pai) : QDialog(pai) {
  setObjectName(nome);
  setWindowTitle(titulo);
  resize(480, 360);
  // Runs after the name, caption and default size are set, so the 480 by 360 default cannot
  // overwrite what is restored.
  ProcRestaurarPosicaoJanela(this);
}

// The derived part is already gone here, but the QDialog base still exists, so its geometry can
// still be read.
TJanelaProvisoria::~TJanelaProvisoria() { ProcGravarPosicaoJanela(this); }

void TJanelaProvisoria::Exibir() {
  show();
  raise();
}

// The page is chosen before the window appears. SelecionarPagina is virtual, so a derived window
// turns its own pages without overriding this method.
void TJanelaProvisoria::ExibirPagina(const QString& pagina) {
  SelecionarPagina(pagina);
  Exibir();
}

// Starts no event loop: it counts the request and returns at once, so a caller must take the
// cancelled path.
int TJanelaProvisoria::ExibirModal() {
  ++QtdModal;
  return QDialog::Rejected;
}

namespace {
// The list owns the dialogs. When it grows, only the unique_ptrs move, so the raw pointers taken
// from it stay valid until the list is cleared.
std::vector<std::unique_ptr<TJanelaProvisoria>>& Criadas() {
  static std::vector<std::unique_ptr<TJanelaProvisoria>> janelas;
  return janelas;
}
}  // namespace

void ProcCriarJanelasProvisorias() {
  // A second call does nothing, which keeps the published pointers from being replaced. After a
  // release the list is empty and creation can run again.
  if (!Criadas().empty()) return;
  Criadas().push_back(std::make_unique<TFormPropriedadesComponentes>());
  // back() is the dialog just added, so each pointer must be taken before the next push_back.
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
  Criadas().push_back(std::make_unique<TFormControleSmartCard>());
  FormControleSmartCard = Criadas().back().get();
  // Print control cleans up its empty files only while the data properties
  // dialog is not in use.
  DefinirDialogoDadosVisivel([] { return FormPropriedadesDados && FormPropriedadesDados->isVisible(); });
  ProcCriarJanelasNavegacao();
  ProcCriarJanelasCaptura();
}

void ProcLiberarJanelasProvisorias() {
  // Removed first, so print control no longer asks about a dialog that is being torn down.
  DefinirDialogoDadosVisivel(nullptr);
  ProcLiberarJanelasNavegacao();
  ProcLiberarJanelasCaptura();
  // The pointers go to null before the dialogs are destroyed, so code running during their
  // destruction finds null and not a dangling pointer.
  FormPropriedadesComponentes = nullptr;
  FormPropriedadesSmartCard = FormControleSmartCard = FormPropriedadesDados = FormPropriedadesCampos = nullptr;
  FormCaminhosPastas = nullptr;
  FormInformacoesSistema = nullptr;
  for (TJanelaProvisoria** j : {&FormPropriedadesPapel, &FormPropriedadesProjeto, &FormPropriedadesVariaveis,
                                &FormExibirCamposVariaveis}) *j = nullptr;
  // Destroys the dialogs, and each destructor stores its window's position. The QApplication must
  // therefore still exist at this point.
  Criadas().clear();
}
