#pragma once
// "Propriedades dos Componentes - " + side: the long-lived, modeless dialog
// in which the components of the current side are edited. On the left the
// side's components, whose selection is the program's marking; on the right
// a tree of pages (top pages, some with sub-pages), of which only those of
// the current component's kind are shown. The fill loads the current
// component into every page; the apply writes the active page, and every
// page typed into since the last apply, into every marked component whose
// kind has that page. Controls that apply when clicked go through
// "&Aplicar". What is typed stays through changes of page until it is
// applied or cancelled; before another component becomes current the user
// is asked whether to apply it.

#include <QString>

#include <array>
#include <vector>

#include "designer/janelas/DialogoPropriedades.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class TPaginaComponentes;
class TPaginaDados;
class TPaginaImagem;
class TPaginaPreferenciasImagem;

class TFormPropriedadesComponentes : public TDialogoPropriedades {
  Q_OBJECT
 public:
  explicit TFormPropriedadesComponentes(QWidget* pai = nullptr);
  ~TFormPropriedadesComponentes() override;

  // The fill and the apply of the dialog protocol.
  void ProcAtualizarPropriedadesComponentes();
  void ProcAplicarPropriedadesComponentes();
  bool FuncAplicarComponentes();
  void Atualizar() override;
  // Opens on the page of that caption: a top page or a sub-page (the fill
  // page also by its caption for the current kind).
  void ExibirPagina(const QString& pagina) override;
  // The same without showing the window; false when no page has it.
  bool AtivarPagina(const QString& pagina);
  // The list and the buttons that follow the marking, after a refresh that
  // refills nothing (a click on the canvas marks components).
  void ProcAtualizarListaMarcados();

  void ListBoxComponentesClick();
  void PageControlPropriedadesComponentesChange();
  void SpeedButtonMovComClick(int passo);
  void ButtonAgruparComponentesClick();
  void ButtonMarcarComponentesClick();
  void ButtonTransformarImagemFundoClick();
  void PanelTipoDadosDblClick();
  void ButtonExibirCamposVariaveisClick();
  void ButtonAbrirImagemClick();
  void ButtonAbrirPastaImagemClick();
  void ButtonDetalhesImagemClick();
  void SpeedButtonImagemSelecionarClick();

  // The leaf page shown: the active sub-page of the active top page, or the
  // top page itself.
  TPaginaComponentes* PaginaAtiva() const;
  // The caption of that page as the page buttons of the main window name it.
  QString LegendaPaginaAtiva() const;
  // The pages typed into and not applied.
  std::vector<TPaginaComponentes*> PaginasPendentes() const;
  // Before another component becomes current: the question whether the
  // edits not applied go into the component(s) they were typed for.
  void PerguntarEdicoesPendentes();

  QListWidget* ListBoxComponentes;
  QTabWidget* PageControlPropriedadesComponentes;
  QToolButton *SpeedButtonMovComAnt, *SpeedButtonMovComPos;
  QPushButton *ButtonAgruparComponentes, *ButtonMarcarComponentes;
  QLabel* PanelTipoDados;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAplicar;
  QLabel* StatusBarComponentes;
  // Every leaf page, in tree order.
  std::vector<TPaginaComponentes*> Paginas;
  TPaginaDados* PaginaDadosComponente = nullptr;
  TPaginaImagem* PaginaImagemComponente = nullptr;
  TPaginaPreferenciasImagem* PaginaPreferenciasImagem = nullptr;

 protected:
  bool Aplicar() override { return FuncAplicarComponentes(); }
  void DescartarEdicoes() override;
  // Opens at its own size beside the side drawn on the canvas, so what it
  // applies shows on the canvas it edits.
  void PosicaoInicial() override;
  void showEvent(QShowEvent* e) override;
  // Esc is "&Cancelar".
  void reject() override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  // A top page of the tree and its leaves (itself when it has no sub-pages).
  struct TPaginaTopo {
    QWidget* pagina = nullptr;
    QTabWidget* subpaginas = nullptr;
    std::vector<TPaginaComponentes*> folhas;
    int escolhida = 0;  // the sub-page last chosen, shown again whenever the kind has it
  };
  void MontarPaginas();
  void AdicionarTopo(const QString& legenda, std::vector<TPaginaComponentes*> folhas);
  void LigarEventos();
  void LigarPagina(TPaginaComponentes* p);
  void ExibirPaginasMascara(quint16 mascara, int tipo);
  void VoltarPrimeirasPaginas();
  void PreencherLista();
  void PreencherBotoes();
  void AtivarFolha(TPaginaComponentes* folha);
  TPaginaComponentes* Folha(const QString& legenda) const;
  bool FolhaVisivel(const TPaginaComponentes* folha) const;
  void AvisarAjustarImagens();
  void ReajustarFonte(int n);

  std::vector<TPaginaTopo> topos_;
  // The top page last used for each kind (0..9).
  std::array<int, 10> paginaTipo_{};
  quint16 mascara_ = 0;
  bool listando_ = false;
  // The component the pages were last filled from.
  int ladoPreenchido_ = 0, componentePreenchido_ = 0;
};

// The page of the window for a kind (a group its frame, a text its text, a
// picture its picture, a drawing its contour, a barcode and the stripe
// theirs, others "&Geral"), activated with its page-change handler run.
QString FuncPaginaTipo(int tipo);
void ProcExibirPaginaTipo(int tipo);
