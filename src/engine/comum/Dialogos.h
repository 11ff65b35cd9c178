#pragma once
// The program's standard modal message boxes: every confirmation, error,
// warning, notice and diagnostic goes through one of these, so every box has
// the same captions, icons, buttons and default button.

#include <QString>

#include "platform/Mensagens.h"

// Windows' default-button flags, kept because callers pass box numbers around.
constexpr unsigned BotaoPadrao2 = 0x100;
constexpr unsigned BotaoPadrao3 = 0x200;

// 1 makes the second button the default, 2 the third, anything else the first.
unsigned FuncBotaoPadrao(int numero);

// "Confirme", Yes/No, with a beep; true when Yes was pressed.
bool FuncConfirmar(const QString& texto, int botaoPadrao);
// "Confirme", Yes/No/Cancel, with a beep; closing the box counts as Cancel.
BotaoMensagem FuncConfirmarCancelar(const QString& texto, int botaoPadrao);

void ProcErro(const QString& texto);
void ProcAviso(const QString& texto);
void ProcInformacao(const QString& texto);
void ProcDiagnostico(const QString& texto);
// A file that could not be opened, read or written, with the reason (the
// path and the system's text): "ERRO DE ENTRADA/SAÍDA !\r\r" and the
// reason, upper-cased, in the error box.
void ProcErroEntradaSaida(const QString& motivo);


// "%S\r\rDESEJA EXCLUIR ?" and "JÁ EXISTE !\r\r%S\r\rDESEJA SOBREPOR ?",
// upper-cased, No preselected.
bool FuncConfirmarExclusao(const QString& nome);
bool FuncConfirmarSobrepor(const QString& nome);

// The internal consistency check: "ENTRE EM CONTATO COM SUPORTE TÉCNICO !"
// with the condition that failed; the message alone, and its box.
QString FuncMensagemErroInterno(const QString& texto);
void ProcErroInterno(const QString& condicao);
