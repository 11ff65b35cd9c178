/*
 * Holds the single shared state object and tests card ids by length alone.
 */
#include "production/smartcard/EstadoSmartCard.h"

TEstadoSmartCard EstadoSmartCard;

bool FuncIdCartao(const QString& id) { return id.size() == 8; }
