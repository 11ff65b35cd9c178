#pragma once
// The main window's state as a function of the project's: from what the
// project, the run mode, the record list, the component list and the file
// system say (the situation), the caption, the enabled, visible, checked
// and caption state of every action, menu and item, the texts and colours of
// the status panels and the page buttons. Nothing here touches a widget;
// the window applies the result (AtualizarPrincipal.cpp).

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "designer/comum/CoresControles.h"
#include "production/dados/EntradasNavegacao.h"

struct TProjeto;

struct TSituacaoPrincipal {
  const TProjeto* projeto = nullptr;
  // Run mode and command line.
  bool modoEditar = false;
  bool modoOperar = false;
  bool parametroDados = false;  // /A: was given
  QString tituloAplicacao;
  QString tituloProjeto;        // the project's file, or the new-document caption for one never saved
  bool novoProjetoPrimeiroPasso = false;
  // Paper and data.
  bool papelValido = false;
  bool dadosLegiveis = false;   // the data source is connected and can be read
  bool arquivoDadosExiste = false;
  TEntradasNavegacao navegacao;  // the record list
  int navegacaoSelecionada = -1;
  qint32 primeiraLinhaContada = 999999;
  qint32 ultimaLinhaContada = 0;
  QString dicaConfigurarCampos; // the first column of a record without navigation fields
  QString resumoFiltros;        // one line per active filter
  int rejeitados = 0;
  bool camposCaptura = false;
  bool camposImportaveis = false;
  bool digitarGravar = false;
  bool reprocessar = false;     // some field uses a converter that caches its results
  bool tarja = false;
  bool tarjaValida = false;
  bool campoComponenteExiste = false;  // the current component's Campo names a data field
  QString chaveControleImpressao;
  bool registroImpresso = false;
  QString arquivoControleImpressao;
  bool arquivoControleExiste = false;
  bool bancoArquivoExiste = false;     // the database file (or the dBase folder)
  QString detalhesExpandidos;          // DetPrjTxt through the content expansion
  bool senhaConfere = false;           // the password typed in this run matches
  // Folders that exist.
  bool pastaProjeto = false;
  bool pastaImagensFixas = false;
  bool pastaImagensDados = false;
  bool pastaArquivoDados = false;
  bool pastaBancoDados = false;
  bool pastaExemplos = false;
  bool pastaTarefa = false;
  // The component list and the component properties window.
  QVector<bool> marcados;  // one per item of the list
  int focoLista = -1;
  quint16 paginas = 0;     // page mask of the current component
  bool dialogoComponentesVisivel = false;
  QString paginaComponentesAtiva;
  // The main window's own controls.
  bool limitesComponentes = false;        // "&Limites Componentes" checked
  bool medidasProjetoImpressora = false;  // "&Medidas Projeto/Impressora" checked
  QStringList reabrir;                    // the nine captions of the reopen list
};

struct TEstadoAcao {
  bool visivel = true;
  bool habilitada = false;
  bool marcada = false;
  QString legenda;
  QString dica;
  QStringList atalhos;  // Qt's portable texts; empty for none
};

struct TEstadoPainel {
  bool visivel = true;
  QString texto;
  QString dica;
  CorEstado cor = CorEstado::FaceBotao;
};

struct TEstadoPrincipal {
  QString titulo;
  QMap<QString, TEstadoAcao> acoes;       // actions, menus and items by name
  QMap<QString, TEstadoPainel> paineis;   // status panels by name
  QMap<QString, TEstadoAcao> botoesPagina;  // the 21 page buttons
  bool barraComponentes = false;          // ToolBarComponentes1
  bool barraFiltros = false;              // ToolBarFiltrosDados
  bool reprocessarVisivel = false;        // ButtonReprocessar
  bool limitesHabilitado = false;         // CheckBoxExbMldCom
  bool limparNavegacao = false;           // fixed data: the record list is emptied
  CorEstado corNavegacao = CorEstado::FaceBotao;
};

TEstadoPrincipal FuncEstadoPrincipal(const TSituacaoPrincipal& s);
// The situation of the program as it is now.
TSituacaoPrincipal FuncLerSituacaoPrincipal();

// The caption: the application's title; then " [project]" when a project is
// open or being created; then " [data file]" when data can be read.
QString FuncTituloJanelaPrincipal(const TSituacaoPrincipal& s);

// Parts of the state used by the window's own steps.
void ProcEstadoAcoes(const TSituacaoPrincipal& s, TEstadoPrincipal& e);
void ProcEstadoItens(const TSituacaoPrincipal& s, TEstadoPrincipal& e);
void ProcEstadoPaineis(const TSituacaoPrincipal& s, TEstadoPrincipal& e);
void ProcEstadoBotoesPagina(const TSituacaoPrincipal& s, TEstadoPrincipal& e);
