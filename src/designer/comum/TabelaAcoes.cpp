/*
 * Holds the fixed description of the commands as one constant table and finds an entry in it by
 * name. FuncDefinicaoAcao walks the same table that TabelaAcoes hands out, so a lookup and a walk
 * over the list see the same entries. Nothing here creates an action or refuses a command: the
 * gate is data that the code running the commands has to honour. FuncDicaLegenda stands apart from
 * the table and works on whatever caption it is given.
 */
#include "designer/comum/TabelaAcoes.h"

#include "engine/comum/Textos.h"
#include "engine/sessao/RegistrosEdicao.h"

using P = PortaoAcao;

// The table is a local static, built on the first call and kept from then on, so a call made while
// other globals are still being initialised finds it complete. Being const, it never grows or
// moves its entries, which is what lets FuncDefinicaoAcao hand out pointers into it.
const std::vector<TDefinicaoAcao>& TabelaAcoes() {
  // The fields go by position: name, caption, shortcut, gate, menu shortcut. Write "" where there
  // is no shortcut: leaving out the last field would compile and leave a null pointer there.
  // ActionErrosProjeto has only a menu shortcut, Ctrl+E, while ActionAbrirBancoDados has Shift+F9
  // of its own and Ctrl+F9 in its menu entry. A key does not identify one entry: Ctrl+F5 stands on
  // both ActionSelecionarArquivoDados and ActionSelecionarBancoDados. Captions hold accented
  // letters, so they must not be read as plain ASCII.
  static const std::vector<TDefinicaoAcao> tabela = {
      {"ActionNovoProjeto", "&Novo Projeto ...", "Ctrl+N", P::Sim, ""},
      {"ActionAbrirProjeto", "&Abrir Projeto ...", "Ctrl+A", P::Sim, ""},
      {"ActionAbrirProjetoDesconectar", "Abrir Projeto Dados &Desconectados ...", "", P::Sim, ""},
      {"ActionFecharProjeto", "&Fechar Projeto", "Ctrl+F", P::Sim, ""},
      {"ActionSalvarProjeto", "&Salvar Projeto", "Ctrl+S", P::Sim, ""},
      {"ActionSalvarComoProjeto", "Salvar Como &Projeto ...", "Ctrl+Alt+S", P::Sim, ""},
      {"ActionSalvarComoImagem", "Salvar Como I&magem ...", "Ctrl+Alt+I", P::Nao, ""},
      {"ActionImprimir", "&Imprimir ...", "Ctrl+P", P::NoComando, ""},
      {"ActionImprimirAtual", "Imprimir At&ual ...", "F7", P::NoComando, ""},
      {"ActionImprimirSpoolPCL", "Imprimir Spool PC&L ...", "Ctrl+F7", P::Nao, ""},
      {"ActionVisualizarModelo", "&Visualizar Modelo ...", "Ctrl+Alt+P", P::Nao, ""},
      {"ActionConfigurarImpressao", "&Configurar Impressão ...", "", P::Nao, ""},
      {"ActionMedidasProjetoImpressora", "&Medidas Projeto/Impressora", "", P::Nao, ""},
      {"ActionSair", "Sai&r", "Ctrl+Q", P::Nao, ""},
      {"ActionCaminhosPastas", "&Caminhos das Pastas ...", "F6", P::Nao, ""},
      {"ActionErrosProjeto", "&Erros do Projeto ...", "", P::Nao, "Ctrl+E"},
      {"ActionPropriedadesProjeto", "&Propriedades do Projeto ...", "", P::Sim, ""},
      {"ActionPropriedadesPapel", "&Propriedades do Cartão ...", "", P::Sim, ""},
      {"ActionIncluirComponente", "&Incluir Componente ...", "Ctrl+Ins", P::Sim, ""},
      {"ActionExcluirComponente", "&Excluir Componente ...", "Ctrl+Del", P::Sim, ""},
      {"ActionRenomearComponente", "&Renomear Componente ...", "Ctrl+R", P::Sim, ""},
      {"ActionIncluirRegiaoTexto", "Incluir Região de Te&xto ...", "", P::Nao, ""},
      {"ActionIncluirDesenhoCorte", "Incluir Desen&ho de Corte ...", "", P::Nao, ""},
      {"ActionDestravarXY", "De&stravar X/Y do Componente ...", "", P::Nao, ""},
      {"ActionDestravarLarguraAltura", "Destravar &Largura/Altura do Componente ...", "", P::Nao, ""},
      {"ActionMoverSobreComponente", "Mo&ver Sobre Outro Componente ...", "", P::Nao, ""},
      {"ActionVincularXYComponente", "Vincular X/Y Outro &Componente ...", "", P::Nao, ""},
      {"ActionExibirCamposDados", "Exibir Camp&o do Componente ...", "Shift+F11", P::Nao, ""},
      {"ActionAbrirImagemComponente", "A&brir Imagem do Componente ...", "", P::Sim, ""},
      {"ActionCopiarImagemComponente", "&Copiar Imagem do Componente", "", P::Sim, ""},
      {"ActionMarcarTodosComponentes", "&Marcar Todos Componentes", "Ctrl+M", P::Sim, ""},
      {"ActionDesmarcarTodosComponentes", "&Desmarcar Todos Componentes", "Ctrl+D", P::Sim, ""},
      {"ActionTravarTodosComponentes", "&Travar Todos Componentes ...", "Ctrl+T", P::Sim, ""},
      {"ActionAssistenteComponentes", "&Assistente de Componentes ...", "Ctrl+Shift+F11", P::Nao, ""},
      {"ActionPropriedadesComponentes", "&Propriedades dos Componentes ...", "F11", P::Sim, ""},
      {"ActionImportarCamposDados", "&Importar Campos de Dados ...", "", P::Nao, ""},
      {"ActionAssistenteCamposDados", "&Assistente de Campos de Dados ...", "", P::Nao, ""},
      {"ActionPropriedadesCampos", "&Propriedades dos Campos de Dados ...", "Ctrl+F11", P::Sim, ""},
      {"ActionPropriedadesVariaveis", "&Propriedades das Variáveis do Projeto ...", "Ctrl+F12", P::Sim, ""},
      {"ActionPrimeiroRegistro", "Pri&meiro Registro", "Ctrl+F3", P::Sim, ""},
      {"ActionRegistroAnterior", "Registro A&nterior", "F3", P::Sim, ""},
      {"ActionRegistroPosterior", "Registro Po&sterior", "F4", P::Sim, ""},
      {"ActionUltimoRegistro", "Úl&timo Registro", "Ctrl+F4", P::Sim, ""},
      {"ActionUltimoImpresso", "Último &Impresso", "Shift+F4", P::Nao, ""},
      {"ActionPosicionarDados", "P&osicionar Dados ...", "F8", P::Nao, ""},
      {"ActionLocalizarDados", "Locali&zar Dados ...", "Ctrl+F8", P::Nao, ""},
      {"ActionVisualizarDados", "&Visualizar Dados ...", "Shift+F8", P::Sim, ""},
      {"ActionCapturarImagens", "&Capturar Imagens ...", "F9", P::Sim, ""},
      {"ActionAjustarImagens", "A&justar Imagens ...", "Ctrl+J", P::Sim, ""},
      {"ActionDigitarVariaveisProjeto", "&Digitar Variáveis do Projeto ...", "F12", P::Nao, ""},
      {"ActionDigitarGravarCampos", "Digitar e &Gravar Campos ...", "Shift+F12", P::Nao, ""},
      {"ActionSelecionarArquivoDados", "Selecionar Arq&uivo de Dados ...", "Ctrl+F5", P::Nao, ""},
      {"ActionSelecionarBancoDados", "Selecionar Banco d&e Dados ...", "Ctrl+F5", P::Nao, ""},
      {"ActionSelecionarNomeTabela", "Selecionar Nome da Tabe&la ...", "Shift+F5", P::Nao, ""},
      {"ActionAbrirArquivoDados", "Abrir &Arquivo de Dados ...", "Ctrl+F9", P::Sim, ""},
      {"ActionAbrirBancoDados", "Abrir &Banco de Dados ...", "Shift+F9", P::Sim, "Ctrl+F9"},
      {"ActionRenovarDados", "&Renovar Dados", "F5", P::ProprioTeste, ""},
      {"ActionPropriedadesDados", LegendaPropriedadesDados, "", P::Sim, ""},
      {"ActionGerarRelatorios", "&Gerar Relatórios ...", "Ctrl+G", P::Nao, ""},
      {"ActionODBCAdministrator", "&ODBC Administrator ...", "", P::Sim, ""},
      {"ActionBDEAdministrator", "&BDE Administrator ...", "", P::Sim, ""},
      {"ActionExibirCamposVariaveis", "&Exibir Campos e Variáveis ...", "F2", P::Nao, ""},
      {"ActionPreferenciasAplicativo", "&Preferências do Aplicativo ...", "", P::Sim, ""},
      {"ActionTopicosAjuda", "&Tópicos da Ajuda ...", "F1", P::Nao, ""},
      {"ActionInformacoesSistema", "&Informações do Sistema ...", "", P::Nao, ""},
      {"ActionControleSmartCard", "&Controle do SmartCard ...", "", P::Nao, ""},
      {"ActionPropriedadesSmartCard", "&Propriedades do SmartCard ...", "", P::Sim, ""},
  };
  // Returned by reference: callers share this one table and need no copy of it.
  return tabela;
}

// The match is exact and case-sensitive: "ActionSair" finds its entry, "actionsair" gives null, so
// a caller must test the result before using it. The pointer belongs to the table: it stays valid
// after the call and must not be deleted.
const TDefinicaoAcao* FuncDefinicaoAcao(const QString& nome) {
  // A linear search in table order that stops at the first match; a second entry under the same
  // name would never be found. The names are plain ASCII, so comparing them as Latin-1 is exact.
  for (const TDefinicaoAcao& a : TabelaAcoes())
    if (nome == QLatin1String(a.nome)) return &a;
  return nullptr;
}

// Takes the caption itself rather than an action's name, so a caption changed at run time gets a
// hint from its new text, not from the one in the table.
QString FuncDicaLegenda(const QString& legenda) { return FuncTextoCaption(legenda); }
