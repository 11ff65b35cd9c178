#pragma once
// One command to the card reader on serial slot 1 and its reply.
//
// The port is drained first (read again and again, without waiting, until a
// read gets nothing or the 4096 bytes of its input queue were read); the
// command goes out in lower case, and the reply is read up to its carriage
// return, cut there and upper-cased. While no byte
// of the reply has come, the command is sent again each time 2 seconds pass
// without one; once part of it has come the rest is awaited without
// resending. A command the line did not take whole counts as not sent, and
// goes out again at the next 2-second mark. A command has 6 seconds for its
// whole reply, the time of three such waits, and a reply more than 64
// characters long is no reader's: when either is passed (a mute reader, or a
// noisy line or another device sending bytes without a carriage return) the
// operator is asked "LEITOR SMARTCARD NÃO RESPONDE ! ..." (Yes preselected).
// Yes counts again (an over-long reply is dropped and the command sent
// again), No closes the port and the transaction ends with what it has, cut
// to the 64 characters.

#include <QString>

#include <functional>

constexpr int SlotLeitorSmartCard = 1;
// Milliseconds a command has for its whole reply before the question.
constexpr qint64 PrazoComandoLeitor = 6000;
// The longest reply taken: a block is 32 hexadecimal digits.
constexpr qsizetype TamanhoMaximoRespostaLeitor = 64;

struct TGanchosLeitor {
  std::function<qint64()> Relogio;  // milliseconds; a steady clock when empty
  std::function<void()> Esperar;    // a short wait that keeps the events running when empty
  // The question; true to try again. FuncConfirmar when empty.
  std::function<bool(const QString& texto)> PerguntarNovamente;
  // Each command sent ('>') and reply ('<'), without key digits (RegistroLeitor.h).
  std::function<void(QChar sentido, const QString& texto)> Registrar;
};

// The reply, without its carriage return; empty when nothing came.
QString FuncComandoLeitor(const QString& comando, const TGanchosLeitor& ganchos = {});
