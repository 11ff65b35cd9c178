#include "designer/provisorias/JanelasProvisorias.h"

#include <memory>
#include <vector>

#include "designer/PosicaoJanela.h"
#include "designer/captura/InstalacaoCaptura.h"
#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "designer/navegacao/FormVisualizarDados.h"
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
  ProcRestaurarPosicaoJanela(this);
}

TJanelaProvisoria::~TJanelaProvisoria() { ProcGravarPosicaoJanela(this); }

void TJanelaProvisoria::Exibir() {
  show();
  raise();
}

void TJanelaProvisoria::ExibirPagina(const QString& pagina) {
  PaginaPedida = pagina;
  Exibir();
}

int TJanelaProvisoria::ExibirModal() {
  ++QtdModal;
  return QDialog::Rejected;
}

namespace {
struct Longa {
  TJanelaProvisoria** janela;
  const char* nome;
  const char* titulo;
};
const Longa JanelasLongas[] = {
    {&FormCaminhosPastas, "FormCaminhosPastas", "Caminhos das Pastas"},
    {&FormControleSmartCard, "FormControleSmartCard", "Controle do SmartCard"},
    {&FormExibirCamposVariaveis, "FormExibirCamposVariaveis", "Exibir Campos e Variáveis"},
    {&FormInformacoesSistema, "FormInformacoesSistema", "Informações do Sistema"},
    {&FormPropriedadesCampos, "FormPropriedadesCampos", "Propriedades dos Campos de Dados"},
    {&FormPropriedadesComponentes, "FormPropriedadesComponentes", "Propriedades dos Componentes"},
    {&FormPropriedadesDados, "FormPropriedadesDados", "Propriedades dos Dados"},
    {&FormPropriedadesPapel, "FormPropriedadesPapel", "Propriedades do Papel"},
    {&FormPropriedadesProjeto, "FormPropriedadesProjeto", "Propriedades do Projeto"},
    {&FormPropriedadesVariaveis, "FormPropriedadesVariaveis", "Propriedades das Variáveis do Projeto"},
};

std::vector<std::unique_ptr<TJanelaProvisoria>>& Criadas() {
  static std::vector<std::unique_ptr<TJanelaProvisoria>> janelas;
  return janelas;
}
}  // namespace

void ProcCriarJanelasProvisorias() {
  if (!Criadas().empty()) return;
  for (const Longa& l : JanelasLongas) {
    Criadas().push_back(std::make_unique<TJanelaProvisoria>(QLatin1String(l.nome), QString::fromUtf8(l.titulo)));
    *l.janela = Criadas().back().get();
  }
  Criadas().push_back(std::make_unique<TFormPropriedadesSmartCard>());
  FormPropriedadesSmartCard = Criadas().back().get();
  // Print control cleans up its empty files only while the data properties
  // dialog is not in use.
  DefinirDialogoDadosVisivel([] { return FormPropriedadesDados && FormPropriedadesDados->isVisible(); });
  ProcCriarJanelasNavegacao();
  ProcCriarJanelasCaptura();
}

void ProcLiberarJanelasProvisorias() {
  DefinirDialogoDadosVisivel(nullptr);
  ProcLiberarJanelasNavegacao();
  ProcLiberarJanelasCaptura();
  for (const Longa& l : JanelasLongas) *l.janela = nullptr;
  Criadas().clear();
}

int FuncExibirJanelaModal(const QString& nome, const QString& titulo) {
  TJanelaProvisoria janela(nome, titulo);
  return janela.ExibirModal();
}
