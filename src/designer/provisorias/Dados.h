#pragma once
// Routines and state of the data layer that the main window reads and calls
// by their own names: the record list, the counts of the last rebuild, the
// renewal of the current record, navigation, filters and print control. The
// data layer brings the real ones; these least forms keep the windows
// working until then (an empty record list, nothing filtered, nothing
// printed).

#include <QString>
#include <QStringList>

// The record list (the main window's ComboBoxNavegaDados).
struct TListaNavegacao {
  QStringList Entradas;
  int Selecionada = -1;  // index of the selected entry; -1 none
  QString Dica;
  bool Habilitada = false;
};
extern TListaNavegacao ListaNavegacao;

// What the last rebuild of the record lists counted.
struct TEstadoDados {
  qint32 PrimeiraLinhaContada = 999999;
  qint32 UltimaLinhaContada = 0;
  qint32 QtdRegistrosRejeitados = 0;
  QString PalavraEstado;  // what the data source is doing: "Carregando", "Navegando" ...
};
extern TEstadoDados EstadoDados;

// Makes the record of a navigation entry current.
void ProcRenovarDados(const QString& chave, bool exibir);
// The data line after an entry's last " : "; 0 when it is not a number.
qint32 FuncLinhaNavegacao(const QString& entrada);
// "CONFIGURE MENU -> DADOS / PROPRIEDADES DOS DADOS / ...": the first column
// of a record when no navigation field is chosen.
QString FuncDicaMenuNavegacao();
// One line per active filter; empty when none is active.
QString FuncResumoFiltrosDados();
// Project variables initialised by an event (the window refresh is one).
void ProcInicializarVarPrjEvento(int evento);
constexpr int EventoVarPrjAtualizarJanelas = 1;

// Navigation: select entry n (0-based) and take it as current; take the
// selected entry as current.
void ProcNavegarRegistro(int n);
void ProcNavegarDados();
void ProcPosicionarNavegacao(int n);

// The database connection of the data import is open.
bool FuncBaseDadosConectada();

// Print control of the current record.
QString FuncChaveControleImpressao();
bool FuncRegistroImpresso();
QString FuncArquivoControleImpressao();
