#pragma once
// "&Posicionar Dados" of the smart-card control: the record of the record
// list whose data field MfrLocReg holds the value of the card field
// MfrLocCrd becomes the current one.

#include <functional>

// The data viewer's pages are hidden while the records are walked, so it
// shows none of the records passed over, and shown again after; the viewer
// installs this when it is created (empty: no viewer).
void DefinirPaginasVisualizarDados(std::function<void(bool exibir)> paginas);

// It can run: a card OK, MfrLocCrd and MfrLocReg set, records to walk and
// no print run.
bool FuncPosicionarHabilitado();
// With the viewer's pages hidden, walks the record list (with progress) until the field's edited value
// equals the card's (trimmed, any case): found, the record is made current
// and lime "REGISTRO OK : %S"; else red "REGISTRO AUSENTE : %S". False when
// nothing matched or the card field has no value.
bool FuncPosicionarDadosSmartCard(bool manual);
