#pragma once
// The project variables a print run steps, shared with the other instances
// of the project that print at the same time: two instances never print the
// same value of a counter.
//
// A counter whose values only go one way (an INTEIRO variable stepped by a
// print event, with an increment, no "Valor Limitar", no "Valor Repetir"
// above 1, a batch add of the increment's sign and no initialisation event)
// is reserved in the companion file: as each printer job begins, before it
// draws, under the file's lock, the value the file holds now is taken (this
// run's own value when the file still holds what this run wrote there), and
// the value after the most documents the job's pass may still print is
// written back, so another instance's job starts after it. A job that
// reprints values its run already reserved (the back of a sheet shows its
// front's values) reserves nothing more. As the run ends, while no other
// instance reserved after it, the file gets back the value after the last
// one delivered: whatever a job cancelled, refused or failed left unprinted
// is given back, and an over-estimated pass takes no more than it printed;
// otherwise the unprinted rest stays a gap, never a value printed twice.
//
// Counters that cannot be reserved so (text, a limit that folds the value
// back, values used several times, values set again during the run), or a
// companion file that cannot be written, are stepped by one instance at a
// time: its run holds the project file locked, and another instance's run
// that would step the same counters is refused with a box before it prints
// anything. Such a run takes the file's values as it begins and writes them
// back as it ends.

#include <QString>

#include <vector>

#include "engine/comum/Descritor.h"

// The most events the rest of a pass may raise from the job that begins: the
// document and page events at most once per normal document of the pass, the
// break and page-break events once per document of any kind.
struct TEventosTrabalho {
  qint64 Documentos = 0;
  qint64 Todos = 0;
};

class TReservaVarPrj {
 public:
  // As the run begins: false, after the box that says so, when another
  // instance's run steps the same counters in a way this one cannot share.
  bool IniciarExecucao();
  // As each printer job begins, before it draws: false, after the box that
  // says why, when its values could not be reserved (the job is not begun).
  bool IniciarTrabalho(const TEventosTrabalho& eventos);
  // The job was delivered: its values count as printed.
  void TrabalhoEntregue();
  // As the run ends, delivered or not: the unprinted rest is given back
  // where no other instance reserved after it, and the project file let go.
  void TerminarExecucao();

 private:
  // One variable's values reserved by this run: from Inicio to Fim (the
  // value the file was given), Alcancado the value after the last one
  // delivered.
  struct TFaixa {
    int Variavel = 0;
    qint64 Inicio = 0, Fim = 0, Alcancado = 0;
    bool Crescente = true;
  };
  enum class Modo { Nenhum, Reserva, Exclusivo };

  TFaixa* Faixa(int variavel);
  // Exclusive mode: the file's values merged into the run's, written back.
  void Sincronizar();

  Modo modo_ = Modo::Nenhum;
  Descritor trava_;             // the project file, locked for the run
  std::vector<int> variaveis_;  // the variables the run steps
  std::vector<TFaixa> faixas_;
};
