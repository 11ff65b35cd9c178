#pragma once
// The data source as the engine sees it. Making a record current, resetting
// the source and normalising the data settings belong to production, which
// sits above the engine: the engine calls them through these entry points,
// a table of hooks (engine/comum/Gancho.h) that production installs at
// start-up (ProcInstalarDados, production/dados/InstalacaoDados.h; the test
// suites that need them too). A call with nothing installed is reported and
// does nothing.

#include <QString>
#include <QStringList>

#include "engine/comum/Gancho.h"

struct TRotinasDados {
  RotinaGancho<"RotinasDados", void(const QString& chave, bool exibir)> Renovar;
  RotinaGancho<"RotinasDados", void()> Reiniciar;
  RotinaGancho<"RotinasDados", void()> Normalizar;
  RotinaGancho<"RotinasDados", void()> Fechar;
};

// Installs the routines; gives back the ones they replace.
TRotinasDados ProcInstalarRotinasDados(TRotinasDados rotinas);
// The project without a data source, for a run of the engine alone: the
// renewal does nothing, the reset and the closing forget the current record
// (ProcEsquecerRegistroDados) and the normalisation leaves the settings as
// they are.
TRotinasDados FuncRotinasDadosSemFonte();
void ProcEsquecerRegistroDados();

// Makes the record of a navigation entry current (its field values then sit
// in the project's data fields, where the content expansion finds them).
void ProcRenovarDados(const QString& chave, bool exibir);
// Forgets the loaded record and asks the next renewal to prepare the source
// again and rebuild the record lists.
void ProcReiniciarDados();
// The project is being closed: its source is reset and its record lists,
// which name its records, are dropped, so that nothing of them is taken for
// the next project's.
void ProcFecharDados();
// Brings the data settings of the open project into their canonical form
// (after opening a project and after the data dialog writes them).
void ProcNormalizarPropriedadesDados();

// The group-control list of the last rebuild, one "KEY=value;value;..." line
// per counted record, which the group-control edit function searches.
extern QStringList ListaControleGrupo;
