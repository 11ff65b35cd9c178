#pragma once
// The card reader of the smart-card control on serial slot 1: opening and
// closing it, one command and its reply (logged without key digits), the
// card's presence, the sector login, a block read and clearing the reading.
//
// Reader commands: "S" selects the card in the field (its 8-character id,
// "N" when none), "L" + sector (2 hexadecimal digits) + key logs in ("L"
// when the key opens the sector), "R" + block reads 16 bytes (32 digits),
// "W" + block + 32 digits writes them (echoed back).

#include <QString>

// "&Abrir Leitor": the failed card forgotten, the reading cleared, the port
// opened with MfrCanLei and MfrVelCom (8 data bits, no parity, one stop
// bit) and "S" sent once without waiting; "LEITOR SMARTCARD NÃO ABRE !
// (PORTA %S : BAUDRATE %D)" when it does not open.
bool FuncAbrirLeitor();
void ProcFecharLeitor();
bool FuncLeitorAberto();

// One transaction (production/cartao/TransacaoLeitor.h), logged.
QString FuncComandoSmartCard(const QString& comando);

// "S": an 8-character reply is true; otherwise red "CARTÃO REMOVIDO : ID %S"
// (the last selected id) with pause and beep, the reading cleared, false.
bool FuncCartaoPresente();
// The card read completely is the one selected and has not failed.
bool FuncCartaoOk();

// Logs in to the block's sector: up to MfrMaxLog attempts 1 second apart,
// each trying the keys "Login Chave A" and "Login Chave B" allow, in order,
// until one gets "L". A login that does not succeed makes the selected card
// the failed one.
bool FuncLoginSetor(int bloco);
// "R" + block: 32 digits kept as the block's data; else a red error.
bool FuncLerBloco(int bloco);

// "&Limpar Leitura": aqua "%S (%S)" ("MANUAL" or "AUTO"), the card read
// forgotten (and by hand the failed one too), every field's value and every
// block's data emptied, the windows refreshed unless printing.
void ProcLimparLeitura(bool manual);

// "LEITOR FECHADO : PORTA %S : BAUDRATE %D".
QString FuncTextoLeitorFechado();
