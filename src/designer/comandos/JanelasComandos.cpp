/*
 * Keeps one table of callbacks through which commands open the program's dialogs. The table is
 * built on first use, read through JanelasComandos and swapped through DefinirJanelasComandos,
 * which fills empty entries from a freshly built default table. Entries can therefore be called
 * without checking that they are set. The default dialog entries return true only when the dialog
 * ends as Accepted, so a window that could not be obtained counts as cancelled.
 */
#include "designer/comandos/JanelasComandos.h"

#include <QAction>
#include <QDialog>

#include "designer/projeto/FormCaminhosPastas.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/comandos/Comandos.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/RegistroGanchos.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"

namespace {

// The page request is written before the window is shown, and on every call, so an omitted page
// clears the one left by an earlier call.
bool Modal(TJanelaLonga* const& global, const QString& pagina = QString()) {
  TJanelaLonga* janela = FuncJanelaFeita(global);
  if (!janela) return false;
  janela->PaginaPedida = pagina;
  return janela->ExibirModal() == QDialog::Accepted;
}

// Which pages the data dialog shows for the project's source.
bool PaginaExibida(const QString& pagina) {
  const QString p = pagina;
  if (p == QString::fromUtf8(PaginaDadosTexto)) return FuncDadosArquivoTexto();
  if (p == QString::fromUtf8(PaginaDadosBanco) || p == QString::fromUtf8(PaginaDadosConsulta))
    return FuncDadosBancoDados();
  if (p == QString::fromUtf8(SubpaginaDadosOdbc)) return FuncPaginasOdbcExibidas();
  // Pages not listed above, such as PaginaDadosNavegacao, get false.
  return false;
}

// The lambdas capture nothing: each reads its window pointer when called, so the table may be
// built before the windows exist.
TJanelasComandos Programa() {
  TJanelasComandos j;
  j.PropriedadesProjeto = [] { return Modal(FormPropriedadesProjeto, QStringLiteral("0")); };
  j.CaminhosPastas = [] {
    TJanelaLonga* janela = FuncJanelaFeita(FormCaminhosPastas);
    return janela && janela->ExibirModal() == QDialog::Accepted;
  };
  j.PropriedadesPapel = [](int pagina) { return Modal(FormPropriedadesPapel, QString::number(pagina)); };
  j.PropriedadesDados = [](const QString& pagina, const QString& sub) {
    // A sub-page replaces the page: PaginaDadosAutomatica with SubpaginaDadosOdbc requests only
    // "Criar Conexão ODBC".
    return Modal(FormPropriedadesDados, sub.isEmpty() ? pagina : sub);
  };
  j.PaginaDadosExibida = PaginaExibida;
  j.ImportarCamposHabilitado = FuncCamposDadosImportaveis;
  j.ImportarCampos = ActionImportarCamposDadosExecute;
  j.PropriedadesCampos = [] { return Modal(FormPropriedadesCampos); };
  j.AssistenteComponentes = [] {
    QAction* a = JanelaPrincipal ? JanelaPrincipal->Acao(QStringLiteral("ActionAssistenteComponentes")) : nullptr;
    if (a && a->isEnabled()) ActionAssistenteComponentesExecute();
  };
  j.ControleSmartCard = [] {
    if (FormControleSmartCard) FormControleSmartCard->Exibir();
  };
  return j;
}

TJanelasComandos& Atual() {
  static TJanelasComandos janelas = Programa();
  return janelas;
}
// The program's windows stand behind every command; tests put their own.
const EntradaGancho EntradaJanelas("JanelasComandos", TipoGancho::Costura, [] { return true; });

template <typename F>
void Completar(F& entrada, const F& padrao) {
  if (!entrada) entrada = padrao;
}

}  // namespace

const TJanelasComandos& JanelasComandos() { return Atual(); }

TJanelasComandos DefinirJanelasComandos(TJanelasComandos janelas) {
  // A new field in the table needs its own Completar line here, or a caller that leaves it empty
  // installs an empty entry.
  const TJanelasComandos p = Programa();
  Completar(janelas.PropriedadesProjeto, p.PropriedadesProjeto);
  Completar(janelas.CaminhosPastas, p.CaminhosPastas);
  Completar(janelas.PropriedadesPapel, p.PropriedadesPapel);
  Completar(janelas.PropriedadesDados, p.PropriedadesDados);
  Completar(janelas.PaginaDadosExibida, p.PaginaDadosExibida);
  Completar(janelas.ImportarCamposHabilitado, p.ImportarCamposHabilitado);
  Completar(janelas.ImportarCampos, p.ImportarCampos);
  Completar(janelas.PropriedadesCampos, p.PropriedadesCampos);
  Completar(janelas.AssistenteComponentes, p.AssistenteComponentes);
  Completar(janelas.ControleSmartCard, p.ControleSmartCard);
  // The old table is moved out before the new one takes its place; references from JanelasComandos
  // stay valid but now see the new entries.
  TJanelasComandos antiga = std::move(Atual());
  Atual() = std::move(janelas);
  return antiga;
}
