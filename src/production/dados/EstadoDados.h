#pragma once
// Run state of the data source between renewals (never stored): what is
// loaded, what the next renewal must do again, and what the last rebuild
// of the record lists counted. The line index of the data file lives here
// too, in memory, for as long as the file does not change.

#include <QString>

#include "production/dados/IndiceDados.h"

struct TEstadoDados {
  bool FlagDadosPreparados = false;    // import command and database import done since the last reset
  QString RegistroCarregado;           // the navigation entry now loaded
  bool FlagRecarregarRegistro = false; // read the current record again (after a capture)
  bool FlagReconstruirListas = true;   // rebuild the record lists
  // Our own import command has just written the data file: the index is
  // built again whatever its stamps say.
  bool FlagReindexar = false;
  qint32 LinhaDadosAtual = 0;          // data line of the current record; 0 none
  qint32 OrdemNavegacaoAtual = 0;      // 1-based place of its entry in the record list; 0 none
  qint32 PrimeiraLinhaContada = 999999;
  qint32 UltimaLinhaContada = 0;
  qint32 QtdRegistrosRejeitados = 0;
  // The data file as it was when the record lists were built from it (its
  // size, time and identity); not there while no list was built.
  TCarimboDados CarimboListas;
  // During a print run the renewal found the data file changed under the
  // lists and read no record of it.
  bool FlagLeituraRecusada = false;
  // The stop of the print run for that has been told.
  bool FlagTrocaAvisada = false;
};
extern TEstadoDados EstadoDados;
extern TIndiceDados IndiceAtual;

// The data reset: forgets the loaded record and both requests, asks for the
// source to be prepared again and the lists rebuilt.
void ProcReiniciarEstadoDados();
// A project closes: everything of its source is forgotten, the record list
// of the main window included.
void ProcFecharEstadoDados();
