// The enabled, visible, checked and caption state of the main window's
// actions.
#include <QSet>

#include "designer/principal/EstadoPrincipal.h"
#include "designer/comum/TabelaAcoes.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
// Shown only in edit mode, and only in the modes that operate (edit and
// operate); everything else is shown in every mode.
const QSet<QString> SoEdicao = {
    "ActionNovoProjeto", "ActionAbrirProjetoDesconectar", "ActionExibirCamposVariaveis", "ActionSalvarProjeto",
    "ActionSalvarComoProjeto", "ActionTravarTodosComponentes", "ActionAssistenteCamposDados", "ActionPropriedadesCampos",
    "ActionPropriedadesVariaveis", "ActionPropriedadesProjeto", "ActionPropriedadesPapel", "ActionIncluirComponente",
    "ActionExcluirComponente", "ActionRenomearComponente", "ActionVincularXYComponente", "ActionDestravarXY",
    "ActionDestravarLarguraAltura", "ActionMoverSobreComponente", "ActionIncluirDesenhoCorte",
    "ActionIncluirRegiaoTexto", "ActionExibirCamposDados", "ActionAssistenteComponentes",
    "ActionPropriedadesComponentes", "ActionPropriedadesDados", "ActionPropriedadesSmartCard"};
// A name in neither set is shown in every mode. No name is in both sets; one that was would need
// both flags, because Padroes joins the two tests with "and".
const QSet<QString> SoOperacao = {
    "ActionCapturarImagens", "ActionAjustarImagens", "ActionAbrirArquivoDados", "ActionAbrirBancoDados",
    "ActionDigitarGravarCampos", "ActionSelecionarArquivoDados", "ActionSelecionarNomeTabela",
    "ActionSelecionarBancoDados", "ActionCaminhosPastas"};

// "Etiqueta" -> "E&tiqueta": the hotkey on the first lower-case "t".
QString LegendaMidia(const QString& palavra) {
  // "Documento" becomes "Documen&to" and "Cartão" becomes "Car&tão". A word with no lower-case "t"
  // comes back unchanged, with no hotkey.
  QString r = palavra;
  const qsizetype t = r.indexOf(QLatin1Char('t'));
  if (t >= 0) r.insert(t, QLatin1Char('&'));
  return r;
}

// 0 and 2 have words of their own and every other value falls to "Cartão", so an unexpected number
// still gives a readable caption.
QString PalavraMidia(int midia) {
  return midia == 0 ? QStringLiteral("Etiqueta") : midia == 2 ? QStringLiteral("Documento") : QStringLiteral("Cartão");
}
// The article agrees in gender with PalavraMidia: only "Etiqueta" is feminine. A new feminine word
// there needs its number here as well.
QString ArtigoMidia(int midia) { return midia == 0 ? QStringLiteral(" da ") : QStringLiteral(" do "); }

// The rules' working view of one ProcEstadoAcoes call: it reads the situation and the project and
// writes into the state. It holds references only, so it must not outlive the three objects it was
// built from.
struct Regras {
  const TSituacaoPrincipal& s;
  const TProjeto& p;
  TEstadoPrincipal& e;

  // A project counts as open once side 1 has a component; side 2 is not looked at.
  bool aberto() const { return p.Lados[1].ComponenteFinal > 0; }
  // Any style other than 0 counts as having data, while texto() and banco() each accept one value,
  // so they are never true together.
  bool dados() const { return p.EstiloProjetoDados != 0; }
  bool fixos() const { return p.EstiloProjetoDados == 0; }
  bool texto() const { return p.EstiloProjetoDados == 1; }
  bool banco() const { return p.EstiloProjetoDados == 2; }
  // Anything but 2 is read as side 1, which keeps the index into Lados at 1 or 2.
  int lado() const { return p.LadoAtual == 2 ? 2 : 1; }
  const TLado& atual() const { return p.Lados[lado()]; }
  // Components are numbered from 1 to ComponenteFinal. A current number outside that range gives
  // null, so callers test the pointer before they read through it.
  const TPropriedadesComponente* componente() const {
    const TLado& l = atual();
    return l.ComponenteAtual >= 1 && l.ComponenteAtual <= l.ComponenteFinal ? &l.Componentes[l.ComponenteAtual] : nullptr;
  }
  // With no current component the type is -1, which lets the rules compare types without a null
  // test of their own.
  int tipo() const { return componente() ? componente()->Tipo : -1; }
  bool registros() const { return !s.navegacao.isEmpty(); }
  int marcados() const { return int(s.marcados.count(true)); }
  // The index counts list items from 0. One outside the list reads as not marked, so marcado(0) is
  // simply false for an empty list.
  bool marcado(int i) const { return i >= 0 && i < s.marcados.size() && s.marcados[i]; }
  // Every bit of the mask has to be present, not just one of them.
  bool paginas(quint16 m) const { return (s.paginas & m) == m; }

  // A name not yet in the map is inserted with the defaults, visible and disabled. A misspelt name
  // therefore raises no error: it adds an entry and leaves the intended action as it was.
  TEstadoAcao& acao(const char* nome) { return e.acoes[QLatin1String(nome)]; }
  // Reads what Padroes stored, so the visibility of all actions must be settled before any rule
  // asks for it.
  bool visivel(const char* nome) { return acao(nome).visivel; }
  void habilitar(const char* nome, bool sim) { acao(nome).habilitada = sim; }
  // Open and visible, and the rest of the rule.
  void aberta(const char* nome, bool resto = true) { habilitar(nome, aberto() && visivel(nome) && resto); }
};

// Fills in visibility, caption, hint and shortcuts from the command table and leaves the enabled
// flag at its default, off. Shortcuts are appended, so the state passed in should be a fresh one:
// a second pass would list them twice.
void Padroes(const TSituacaoPrincipal& s, TEstadoPrincipal& e) {
  for (const TDefinicaoAcao& d : TabelaAcoes()) {
    TEstadoAcao& a = e.acoes[QLatin1String(d.nome)];
    const QString nome = QLatin1String(d.nome);
    // For example, with modoEditar on and modoOperar off, "ActionSalvarProjeto" is shown,
    // "ActionCapturarImagens" is hidden and "ActionSair", which is in neither set, is shown.
    a.visivel = (!SoEdicao.contains(nome) || s.modoEditar) && (!SoOperacao.contains(nome) || s.modoOperar);
    a.legenda = QString::fromUtf8(d.legenda);
    a.dica = FuncDicaLegenda(a.legenda);
    // The table marks "no shortcut" with an empty text, not a null pointer: the first character is
    // read without a null test.
    if (*d.atalho) a.atalhos.append(QLatin1String(d.atalho));
    if (*d.atalhoMenu) a.atalhos.append(QLatin1String(d.atalhoMenu));
  }
}

// Decides the enabled flag of each action. aberta() also asks for an open project and a visible
// action; habilitar() takes the condition as it is. An action named by no rule stays disabled, and
// where two rules name the same action the later one wins.
void Habilitacao(Regras& r) {
  const TSituacaoPrincipal& s = r.s;
  const TProjeto& p = r.p;
  for (const char* n : {"ActionFecharProjeto", "ActionSalvarComoProjeto", "ActionSalvarComoImagem",
                        "ActionCaminhosPastas", "ActionPropriedadesProjeto", "ActionPropriedadesPapel",
                        "ActionPropriedadesComponentes", "ActionPropriedadesVariaveis", "ActionPropriedadesDados",
                        "ActionRenovarDados", "ActionVisualizarDados", "ActionTravarTodosComponentes"})
    r.aberta(n);
  r.habilitar("ActionSalvarProjeto", r.visivel("ActionSalvarProjeto") && p.FlagProjetoAlterado);
  for (const char* n : {"ActionImprimir", "ActionImprimirSpoolPCL", "ActionVisualizarModelo", "ActionConfigurarImpressao",
                        "ActionMedidasProjetoImpressora"})
    r.habilitar(n, s.papelValido);
  // Fixed data has no records to choose from, so it can print without any; a project with data
  // needs at least one in the list.
  r.habilitar("ActionImprimirAtual", s.papelValido && r.visivel("ActionImprimirAtual") && (r.fixos() || r.registros()));
  // The limit is for the whole project, so the components of both sides are added together.
  r.aberta("ActionIncluirComponente", p.Lados[1].ComponenteFinal + p.Lados[2].ComponenteFinal < MaxComponentesProjeto);
  // The first item can't be deleted: marking it blocks the command even when others are marked
  // too. With two components, marks {false, true} enable it and {true, true} do not.
  r.aberta("ActionExcluirComponente", r.atual().ComponenteFinal >= 2 && r.marcados() > 0 && !r.marcado(0));
  r.aberta("ActionRenomearComponente", r.atual().ComponenteAtual > 1);
  // The search starts at index 1, so the first item never counts as left to mark: {false, true,
  // true} already reads as all marked.
  bool algumDesmarcado = false;
  for (int i = 1; i < s.marcados.size(); ++i) algumDesmarcado = algumDesmarcado || !s.marcados[i];
  r.aberta("ActionMarcarTodosComponentes", algumDesmarcado);
  // A single mark counts only when the focus is on item 0 and the mark is elsewhere. With {false,
  // true, false}, focus 0 enables the command and focus 1 does not; with two marks the focus no
  // longer matters.
  r.aberta("ActionDesmarcarTodosComponentes",
           r.marcados() > 1 || (r.marcados() == 1 && s.focoLista == 0 && !r.marcado(0)));
  const TPropriedadesComponente* c = r.componente();
  // Base, image and barcode components qualify by type; any other needs Fonte.SimMet. The leading
  // test on c guards the reads that follow it.
  r.aberta("ActionCopiarImagemComponente",
           c && (c->Tipo == TipoComponenteBase || c->Tipo == TipoComponenteImagem ||
                 c->Tipo == TipoComponenteCodigoBarras || c->Fonte.SimMet));
  r.aberta("ActionAbrirImagemComponente", r.tipo() == TipoComponenteImagem);
  r.aberta("ActionIncluirDesenhoCorte", r.tipo() == TipoComponenteImagem);
  r.aberta("ActionIncluirRegiaoTexto", r.tipo() == TipoComponenteTexto);
  r.aberta("ActionVincularXYComponente", r.paginas(PaginaDisposicao));
  // The first component can't be the one moved, and the side needs at least three, so with only
  // two the command stays off.
  r.aberta("ActionMoverSobreComponente", r.atual().ComponenteAtual > 1 && r.atual().ComponenteFinal > 2);
  // Offered only when there is something to release: a lock on X or Y, or an alignment style on
  // either axis.
  r.aberta("ActionDestravarXY", r.paginas(PaginaDisposicao) && c &&
                                    (c->TravarComponente.X || c->TravarComponente.Y || c->AlinhamentoX.Estilo ||
                                     c->AlinhamentoY.Estilo));
  r.aberta("ActionDestravarLarguraAltura", r.paginas(PaginaLarguraAltura) && c &&
                                               (c->TravarComponente.Largura || c->TravarComponente.Altura ||
                                                c->Largura.Estilo || c->Altura.Estilo));
  r.aberta("ActionExibirCamposDados", r.dados() && s.campoComponenteExiste);
  r.aberta("ActionAssistenteComponentes", r.dados() && p.CampoFinal > 0);
  r.aberta("ActionAssistenteCamposDados", r.dados());
  r.aberta("ActionPropriedadesCampos", r.dados());
  // The selection counts from 0. With three records, index 0 turns off first and previous, since 0
  // > 0 fails, and index 2 turns off last and next, since 2 < 2 fails.
  r.habilitar("ActionPrimeiroRegistro", s.navegacaoSelecionada > 0);
  r.habilitar("ActionRegistroAnterior", s.navegacaoSelecionada > 0);
  r.habilitar("ActionUltimoRegistro", s.navegacaoSelecionada < s.navegacao.size() - 1);
  r.habilitar("ActionRegistroPosterior", s.navegacaoSelecionada < s.navegacao.size() - 1);
  // The last printed record must still be in the present list, or there would be nowhere to go.
  r.habilitar("ActionUltimoImpresso", r.visivel("ActionUltimoImpresso") && s.navegacao.contains(p.UltRegImp));
  r.habilitar("ActionPosicionarDados", r.registros());
  r.habilitar("ActionLocalizarDados", r.registros());
  r.habilitar("ActionCapturarImagens", r.registros() && r.visivel("ActionCapturarImagens") && s.camposCaptura);
  // Greyed, its hint says why and where that is set.
  TEstadoAcao& capturar = r.acao("ActionCapturarImagens");
  // Runs after the rule above, since it reads the enabled flag that rule has just set. The missing
  // capture field is tested first, so when both the field and the records are lacking the hint
  // names the field.
  if (!capturar.habilitada && capturar.visivel)
    capturar.dica = !s.camposCaptura
                        ? QStringLiteral(
                              "Capturar Imagens: nenhum campo de dados com \"Executar Captura de Imagens\" "
                              "(Propriedades dos Campos)")
                        : QStringLiteral("Capturar Imagens: nenhum registro de dados");
  // This rule needs a text project and the next one a database project, so at most one of the two
  // is enabled. AtalhoCompartilhado relies on that for Ctrl+F9.
  r.habilitar("ActionAbrirArquivoDados", r.texto() && r.visivel("ActionAbrirArquivoDados") && s.arquivoDadosExiste);
  r.habilitar("ActionAbrirBancoDados", r.banco() && r.visivel("ActionAbrirBancoDados") && s.bancoArquivoExiste);
  r.habilitar("ActionAjustarImagens", r.visivel("ActionAjustarImagens") && FuncLadoTemAjusteImagem(p));
  r.habilitar("ActionDigitarVariaveisProjeto",
              r.visivel("ActionDigitarVariaveisProjeto") && FuncVarPrjDigitarIndividual(p));
  r.habilitar("ActionDigitarGravarCampos", r.visivel("ActionDigitarGravarCampos") && s.digitarGravar);
  // A database project alone is not enough to choose a database: it also needs either an active
  // ODBC setting with a non-zero driver, or DBF support, which suffices by itself.
  const bool bancoArquivo = r.banco() && ((p.Conexao.CfgOdbcAtv && p.Conexao.CfgOdbcDrv != 0) || p.Conexao.SuporteDBF);
  // Data given by the /A: parameter switches off this choice and the next two, whatever the
  // project's data style.
  r.aberta("ActionSelecionarArquivoDados", !s.parametroDados && r.texto());
  r.aberta("ActionSelecionarBancoDados", !s.parametroDados && bancoArquivo);
  r.aberta("ActionSelecionarNomeTabela", !s.parametroDados && r.banco() && p.Conexao.BancoConectar);
  r.habilitar("ActionControleSmartCard", !FuncTextoVazio(p.MfrCanLei));
  r.habilitar("ActionPropriedadesSmartCard", r.aberto());
  const bool relatorios = r.aberto() && r.dados();
  r.habilitar("ActionGerarRelatorios", relatorios);
  r.habilitar("ActionImportarCamposDados", s.camposImportaveis);
  // The project check enables its action exactly while its list has lines.
  r.habilitar("ActionErrosProjeto", p.ErrosQtd > 0);
  // Always available.
  for (const char* n : {"ActionNovoProjeto", "ActionAbrirProjeto", "ActionAbrirProjetoDesconectar", "ActionSair",
                        "ActionODBCAdministrator", "ActionBDEAdministrator",
                        "ActionPreferenciasAplicativo", "ActionTopicosAjuda", "ActionInformacoesSistema"})
    r.habilitar(n, true);
  // Only in edit mode even when shown.
  for (const char* n : {"ActionNovoProjeto", "ActionAbrirProjetoDesconectar", "ActionExibirCamposVariaveis"})
    r.habilitar(n, s.modoEditar);
}

// One shortcut for two commands: it belongs to the enabled one.
void AtalhoCompartilhado(Regras& r, const char* primeira, const char* segunda, const QString& atalho) {
  // The enabled flags must be final by now. If both commands are disabled neither keeps the
  // shortcut; if both were enabled both would get it, and Qt runs neither action on an ambiguous
  // shortcut. Callers therefore pass pairs that exclude each other.
  for (const char* n : {primeira, segunda}) {
    TEstadoAcao& a = r.acao(n);
    // Removed first in either case, so a shortcut already taken from the table is not listed
    // twice. A text project whose data file exists ends with Ctrl+F9 on "ActionAbrirArquivoDados"
    // alone.
    a.atalhos.removeAll(atalho);
    if (a.habilitada) a.atalhos.append(atalho);
  }
}

// Replaces table captions that depend on the project, together with the hints made from them, so
// it has to follow Padroes. Media 0 gives "&Propriedades da Etiqueta ...", media 2 "&Propriedades
// do Documento ...".
void Legendas(Regras& r) {
  const int midia = r.p.EstiloProjetoMidia;
  TEstadoAcao& papel = r.acao("ActionPropriedadesPapel");
  papel.legenda = QStringLiteral("&Propriedades") + ArtigoMidia(midia) + PalavraMidia(midia) + QStringLiteral(" ...");
  papel.dica = FuncDicaLegenda(papel.legenda);
  TEstadoAcao& travar = r.acao("ActionTravarTodosComponentes");
  travar.marcada = r.p.TravarComponentes.Todos;
  travar.legenda = (r.p.TravarComponentes.Todos ? QStringLiteral("Des&travar") : QStringLiteral("&Travar")) +
                   QStringLiteral(" Todos Componentes ...");
  travar.dica = FuncDicaLegenda(travar.legenda);
  // This action and the next stay checked for as long as their pending operation is not empty.
  r.acao("ActionMoverSobreComponente").marcada = !r.p.MoverPendente.isEmpty();
  r.acao("ActionVincularXYComponente").marcada = !r.p.VincularPendente.isEmpty();
  r.acao("ActionMedidasProjetoImpressora").marcada = r.s.medidasProjetoImpressora;
  // A menu, not an action, so the command table does not supply this caption. Menus, in the items'
  // step, reads it back from the same map.
  TEstadoAcao& menuPapel = r.e.acoes[QStringLiteral("MenuItemPapel")];
  menuPapel.legenda = LegendaMidia(PalavraMidia(midia));
}
}  // namespace

// The order matters: defaults first, then the enabled flags that read visibility, then the shared
// shortcuts that read those flags, and last the captions that replace defaults. s.projeto must not
// be null.
void ProcEstadoAcoes(const TSituacaoPrincipal& s, TEstadoPrincipal& e) {
  Padroes(s, e);
  Regras r{s, *s.projeto, e};
  Habilitacao(r);
  AtalhoCompartilhado(r, "ActionAbrirArquivoDados", "ActionAbrirBancoDados", QStringLiteral("Ctrl+F9"));
  AtalhoCompartilhado(r, "ActionSelecionarArquivoDados", "ActionSelecionarBancoDados", QStringLiteral("Ctrl+F5"));
  Legendas(r);
}
