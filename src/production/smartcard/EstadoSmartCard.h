#pragma once
// The run state of the smart-card control: which card was selected, read,
// failed and processed, whether the next poll reads the card again, whether
// a card is in the printer, and the log's line counter. Kept for the
// program's run; never stored.

#include <QString>

struct TEstadoSmartCard {
  QString IdLido;        // the card read completely
  QString IdSelecionado;  // the reply of the latest "S"
  QString IdFalhou;      // a card whose reading failed, until another is selected
  QString IdProcessado;  // the last card the print run took
  bool LerNovamente = true;
  bool CartaoNaImpressora = false;
  int ContadorRegistro = 0;  // the last log line's number, 1..999
};
extern TEstadoSmartCard EstadoSmartCard;

// An id is a card's when it has 8 characters.
bool FuncIdCartao(const QString& id);
