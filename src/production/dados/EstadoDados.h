#pragma once
// Run state of the data source between renewals (never stored): what is
// loaded, what the next renewal must do again, and what the last rebuild
// of the record lists counted. The line index of the data file lives here
// too, in memory, for as long as the file does not change.

#include <QList>
#include <QString>
#include <QStringList>

#include "production/dados/IndiceDados.h"
#include "production/dados/LeitorLinhas.h"

// What a print run read of its data file, kept while the file is the very
// version it was read from (the same stamp): the header line's column
// names (the fields were given their columns from them) and the last lines
// read, each as it was split into columns. The look ahead reads a record a
// few documents before it is drawn; the drawing's own renewal takes it from
// here instead of reading it again; the file itself stays open for the
// next records. Kept for one print run only.
struct TLeiturasGuardadas {
  struct Linha {
    qint32 Numero = 0;
    QString Texto;
    QStringList Colunas;
    qint32 MaiorColuna = 0;
  };
  static constexpr int Capacidade = 64;
  TCarimboDados Carimbo;     // the file they were read from; not there when nothing is kept
  TLeitorLinhas Leitor;      // that file, open (its stamp when it was opened was Carimbo)
  bool Cabecalho = false;    // the header's names are kept
  QStringList NomesColunas;  // the header's columns, from the first
  QList<Linha> Linhas;       // at most Capacidade, the oldest replaced first
  int Proxima = 0;           // the entry replaced next once full
  void Limpar() { *this = TLeiturasGuardadas{}; }
  const Linha* Procurar(qint32 numero) const {
    for (const Linha& l : Linhas)
      if (l.Numero == numero) return &l;
    return nullptr;
  }
};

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
  TLeiturasGuardadas Guardadas;
};
extern TEstadoDados EstadoDados;
extern TIndiceDados IndiceAtual;

// The data reset: forgets the loaded record and both requests, asks for the
// source to be prepared again and the lists rebuilt.
void ProcReiniciarEstadoDados();
// A project closes: everything of its source is forgotten, the record list
// of the main window included.
void ProcFecharEstadoDados();
