// The choosers and tool buttons of "Propriedades dos Dados": the data file,
// the import program, the ODBC database file, the driver libraries, the
// dBase/Paradox folder and table, and the database administrators. A choice
// goes into its box and is applied; a cancelled chooser changes nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <type_traits>

#include "designer/dados/EscolhaBancoDados.h"
#include "designer/dados/AdministradoresBanco.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/comum/ComandosPorNome.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SelecaoArquivos.h"

namespace {

// The text of the box as a starting point: "<Não>" is none.
QString Atual(const QString& texto) { return FuncTextoVazio(texto) ? QString() : texto.trimmed(); }

// The caption of a button as a tool's name: without the hotkey mark and the
// dots that announce a window.
QString Dica(const QPushButton* botao) { return FuncTextoCaption(botao->text()); }

// Puts the choice in the box under the apply lock; the caller applies.
template <typename Caixa>
void Colocar(Caixa* caixa, const QString& valor) {
  const TravaAplicar trava;
  if constexpr (std::is_same_v<Caixa, QComboBox>) caixa->setEditText(valor);
  else caixa->setText(valor);
}

}  // namespace

void TFormPropriedadesDados::LigarSelecao() {
  connect(ButtonSelecionarArquivo, &QPushButton::clicked, this, &TFormPropriedadesDados::ButtonSelecionarArquivoClick);
  connect(ButtonSelecionarPrograma, &QPushButton::clicked, this, &TFormPropriedadesDados::ButtonSelecionarProgramaClick);
  connect(ButtonSelecionarCfgOdbcArq, &QPushButton::clicked, this,
          &TFormPropriedadesDados::ButtonSelecionarCfgOdbcArqClick);
  connect(ButtonSelecionarInsOdbcArq, &QPushButton::clicked, this,
          [this] { ButtonSelecionarBibliotecaClick(EditInsOdbcArq); });
  connect(ButtonSelecionarInsOdbcSet, &QPushButton::clicked, this,
          [this] { ButtonSelecionarBibliotecaClick(EditInsOdbcSet); });
  connect(ButtonSelecionarPastaDBF, &QPushButton::clicked, this, &TFormPropriedadesDados::ButtonSelecionarPastaDBFClick);
  connect(ButtonSelecionarTabelaDBF, &QPushButton::clicked, this,
          &TFormPropriedadesDados::ButtonSelecionarTabelaDBFClick);
  connect(ButtonAbrirArquivoDados, &QPushButton::clicked, this,
          [] { FuncExecutarAcaoPrincipal(QStringLiteral("ActionAbrirArquivoDados")); });
  connect(ButtonOdbcAdministrator, &QPushButton::clicked, this,
          [this] { ProcIniciarAdministradorBanco(AdministradorBanco::Odbc, Dica(ButtonOdbcAdministrator)); });
  connect(ButtonBdeAdministrator, &QPushButton::clicked, this,
          [this] { ProcIniciarAdministradorBanco(AdministradorBanco::Bde, Dica(ButtonBdeAdministrator)); });
}

void TFormPropriedadesDados::ButtonSelecionarArquivoClick() {
  QString arquivo = Atual(EditConexaoArquivo->text());
  if (!FuncSelecionarArquivoDados(arquivo)) return;
  Colocar(EditConexaoArquivo, arquivo);
  // The file chosen while a new project is made is the one it reads: it is
  // connected at once.
  if (Projeto.FlagNovoProjeto) {
    const QSignalBlocker quieto(CheckBoxConexaoTextoConectar);
    CheckBoxConexaoTextoConectar->setChecked(true);
  }
  AplicarSeLivre();
}

void TFormPropriedadesDados::ButtonSelecionarProgramaClick() {
  QString programa = Atual(EditConexaoCmdTxtExe->text());
  if (!FuncSelecionarPrograma(programa)) return;
  Colocar(EditConexaoCmdTxtExe, programa);
  AplicarSeLivre();
}

void TFormPropriedadesDados::ButtonSelecionarBibliotecaClick(QLineEdit* edit) {
  QString biblioteca = Atual(edit->text());
  if (!FuncSelecionarBiblioteca(biblioteca)) return;
  Colocar(edit, biblioteca);
  AplicarSeLivre();
}

// The type the box shows decides between a file and a folder.
void TFormPropriedadesDados::ButtonSelecionarCfgOdbcArqClick() {
  const std::optional<QString> arquivo =
      FuncEscolherArquivoBancoDados(ComboBoxCfgOdbcDrv->currentIndex(), Atual(EditCfgOdbcArq->text()));
  if (!arquivo) return;
  Colocar(EditCfgOdbcArq, *arquivo);
  FuncAplicarPropriedadesDados();
}

void TFormPropriedadesDados::ButtonSelecionarPastaDBFClick() {
  const std::optional<QString> pasta = FuncEscolherPastaDBF(Atual(ComboBoxConexaoBancoNome->currentText()),
                                                            ButtonSelecionarPastaDBF->toolTip() + QStringLiteral(" ?"));
  if (!pasta) return;
  Colocar(ComboBoxConexaoBancoNome, *pasta);
  FuncAplicarPropriedadesDados();
}

// The table's folder is the database, its name without extension the table.
void TFormPropriedadesDados::ButtonSelecionarTabelaDBFClick() {
  PedidoArquivo pedido;
  pedido.titulo = ButtonSelecionarTabelaDBF->toolTip();
  pedido.pasta = FuncPastaInicialBanco(Atual(ComboBoxConexaoBancoNome->currentText()));
  pedido.extensaoPadrao = QStringLiteral("dbf");
  pedido.filtro = QStringLiteral("Tabela dBase/Paradox (*.dbf;*.db)|*.dbf;*.db");
  const std::optional<QString> tabela = FuncDialogoAbrirArquivo(pedido);
  if (!tabela) return;
  const QFileInfo info(*tabela);
  Colocar(ComboBoxConexaoBancoNome, info.absolutePath());
  Colocar(ComboBoxConexaoBancoTabela, info.completeBaseName());
  FuncAplicarPropriedadesDados();
}

// A page of the dialog or one inside "Cone&xão Automática" or "&Filtros de
// Dados"; a hidden page is not brought forward.
void TFormPropriedadesDados::IrParaPaginaPedida() {
  if (PaginaPedida.isEmpty()) return;
  const QString pedida = PaginaPedida;
  PaginaPedida.clear();
  if (QWidget* p = Pagina(pedida)) {
    if (PaginaVisivel(pedida)) PageControlPropriedadesDados->setCurrentWidget(p);
    return;
  }
  for (QTabWidget* abas : {PageControlConexaoAutomatica, PageControlFiltros}) {
    for (int i = 0; i < abas->count(); ++i) {
      if (abas->tabText(i) != pedida || !abas->isTabVisible(i)) continue;
      const int pai = PageControlPropriedadesDados->indexOf(abas);
      if (!PageControlPropriedadesDados->isTabVisible(pai)) return;
      PageControlPropriedadesDados->setCurrentIndex(pai);
      abas->setCurrentIndex(i);
      return;
    }
  }
}

void TFormPropriedadesDados::SelecionarPagina(const QString& pagina) {
  PaginaPedida = pagina;
  IrParaPaginaPedida();
}
