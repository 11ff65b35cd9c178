#pragma once
// The data source as the engine sees it. Making a record current, resetting
// the source and normalising the data settings belong to production, which
// sits above the engine: the engine calls them through these entry points
// and production installs its routines at start-up (the program's
// initialisation, and the test suites that need them). Until then the
// renewal does nothing, the reset only forgets the current record and the
// normalisation leaves the settings as they are.

#include <QString>
#include <QStringList>

#include <functional>

struct TRotinasDados {
  std::function<void(const QString& chave, bool exibir)> Renovar;
  std::function<void()> Reiniciar;
  std::function<void()> Normalizar;
  std::function<void()> Fechar;
};

// Installs the routines; an empty member puts the stand-in back.
void ProcInstalarRotinasDados(TRotinasDados rotinas);

// Makes the record of a navigation entry current (its field values then sit
// in the project's data fields, where the content expansion finds them).
void ProcRenovarDados(const QString& chave, bool exibir);
// Forgets the loaded record and asks the next renewal to prepare the source
// again and rebuild the record lists.
void ProcReiniciarDados();
// The project is being closed: its source is reset and its record lists,
// which name its records, are dropped, so that nothing of them is taken for
// the next project's (without the routine, only the reset).
void ProcFecharDados();
// Brings the data settings of the open project into their canonical form
// (after opening a project and after the data dialog writes them).
void ProcNormalizarPropriedadesDados();

// The group-control list of the last rebuild, one "KEY=value;value;..." line
// per counted record, which the group-control edit function searches.
extern QStringList ListaControleGrupo;
