#pragma once
// Writing the card: "&Gravar Campos" writes the data blocks of the fields
// marked "Executar Gravação SmartCard", "Gravar C&ondições" the trailers of
// the sectors that write their access conditions. Each block goes out as
// "W" + block + 32 digits and counts as written only when the reader echoes
// it (a trailer: "U" or 32 digits). Every write makes the next poll read the
// card again.
//
// A write succeeds only when every block it meant to write was written: a
// block that failed is not hidden by a later one that succeeded.

// Some field is written to the card.
bool FuncCamposParaGravar();
// Some sector that holds a card field writes its access conditions.
bool FuncCondicoesParaGravar();
// The block is a sector trailer that "Gravar C&ondições" writes.
bool FuncTrailerGravado(int bloco);

// clicado: the operator pressed the button and is asked first (No
// preselected); the program's own calls are not asked.
bool FuncGravarCamposSmartCard(bool clicado);
bool FuncGravarCondicoesSmartCard(bool clicado);

// The buttons' enabled state: a card OK, the mode "/C:EDT" or "/C:PRC" and
// something to write.
bool FuncGravarCamposHabilitado();
bool FuncGravarCondicoesHabilitado();
