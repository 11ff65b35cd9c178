#include "designer/janelas/JanelasLongas.h"

#include <utility>

#include "designer/comum/LayoutNatural.h"
#include "designer/comum/PosicaoJanela.h"
#include "engine/comum/Gancho.h"

TJanelaLonga* FormAjustarImagens = nullptr;
TJanelaLonga* FormCaminhosPastas = nullptr;
TJanelaLonga* FormCapturarImagens = nullptr;
TJanelaLonga* FormControleSmartCard = nullptr;
TJanelaLonga* FormExibirCamposVariaveis = nullptr;
TJanelaLonga* FormInformacoesSistema = nullptr;
TJanelaLonga* FormPropriedadesCampos = nullptr;
TJanelaLonga* FormPropriedadesComponentes = nullptr;
TJanelaLonga* FormPropriedadesDados = nullptr;
TJanelaLonga* FormPropriedadesPapel = nullptr;
TJanelaLonga* FormPropriedadesProjeto = nullptr;
TJanelaLonga* FormPropriedadesSmartCard = nullptr;
TJanelaLonga* FormPropriedadesVariaveis = nullptr;
TJanelaLonga* FormTratarImagem = nullptr;

namespace {
// Only the print modes make the property windows on demand.
Gancho<void()> CriacaoPendente{"CriacaoJanelasLongas", TipoGancho::Ocasiao};
}  // namespace

void DefinirCriacaoJanelasLongas(std::function<void()> criar) { CriacaoPendente.Definir(std::move(criar)); }

void ProcGarantirJanelasLongas() {
  // Taken before it runs: a window made now that asks again finds nothing
  // left to make.
  if (const std::function<void()> criar = CriacaoPendente.Definir(nullptr)) criar();
}

TJanelaLonga* FuncJanelaFeita(TJanelaLonga* const& janela) {
  ProcGarantirJanelasLongas();
  return janela;
}

TJanelaLonga::TJanelaLonga(const QString& nome, const QString& titulo, QWidget* pai) : QDialog(pai) {
  setObjectName(nome);
  setWindowTitle(titulo);
  resize(480, 360);
}

void TJanelaLonga::setVisible(bool visivel) {
  if (visivel && !posicionada_) {
    posicionada_ = true;
    const bool gravada = FuncPosicaoJanelaGravada(this);
    ProcRestaurarPosicaoJanela(this);
    if (!gravada) PosicaoInicial();
  } else if (visivel && !isVisible()) {
    // Shown again, maybe in a project of another style: at the size of the
    // pages it shows for this one.
    ProcAjustarAoConteudoNatural(this);
  }
  QDialog::setVisible(visivel);
}

TJanelaLonga::~TJanelaLonga() { ProcGravarPosicaoJanela(this); }

void TJanelaLonga::Exibir() {
  show();
  raise();
}

void TJanelaLonga::ExibirPagina(const QString& pagina) {
  SelecionarPagina(pagina);
  Exibir();
}

int TJanelaLonga::ExibirModal() {
  ++QtdModal;
  return QDialog::Rejected;
}
