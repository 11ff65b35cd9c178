#pragma once
// Run state of the picture capture (never stored): the record the pending
// captures belong to, the fields still waiting for a crop, the switch that
// silences the minimum-height warning for the run, and the scanner chosen.

#include <QSet>
#include <QString>

struct TEstadoCaptura {
  QString RegistroCapturado;       // navigation entry the captures were made for
  QSet<QString> RecortePendente;   // upper-cased names of fields captured without auto-crop
  bool AvisoAlturaMinimaDesligado = false;
  QString Scanner;                 // the device chosen last; empty: the first one
};
extern TEstadoCaptura EstadoCaptura;

bool FuncRecortePendente(const QString& campo);
void ProcDefinirRecortePendente(const QString& campo, bool pendente);
