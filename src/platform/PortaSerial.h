#pragma once
// A small table of serial ports (slots 1..32) over termios, used to talk to
// the smart-card reader. A port is opened with a fixed raw line setup and
// read without waiting: a read returns at once with what is waiting.
//
// Port names: "COM1".."COM32" name the devices the user's settings file
// "PortasSeriais.ini" (beside the secret key, platform/Protecao.h) maps in
// its section "Portas" ("COM1=/dev/ttyUSB0"); a name not mapped there is
// /dev/ttyS<n - 1>. A device path ("/dev/ttyACM0") is taken as it is. Only a
// terminal device is ever used: any other file is refused.
//
// GUI thread only, like the program's other devices.
//
// Serial ports: (platform/PortaSerial.h): a table of 32 slots over termios,
// raw 8N1 with no flow control, reads that never wait (VMIN 0, VTIME 0) and
// writes that wait for the line to take every byte (2 ms a byte plus 2 ms) and
// report a short count otherwise. "COM1".."COM32" map to the devices named in
// PortasSeriais.ini (section "Portas", beside the secret key), else
// /dev/ttyS<n-1>; only a terminal device is opened, exclusively (flock and
// TIOCEXCL). The speeds termios cannot set by name (7200, 14400, 128000) fail
// the opening. A card-reader command (production/cartao/TransacaoLeitor.h)
// drains at most the 4096 bytes of the input queue, has 6 seconds for its
// whole reply and takes at most 64 characters of it, so a line that keeps
// sending without a carriage return gets the reader's "NÃO RESPONDE" question
// as a mute reader does. Tests drive a pseudo-terminal pair, with
// tests/support/leitor_smartcard.py as the card reader.

#include <QByteArray>
#include <QString>

constexpr int MaxPortasSerial = 32;

// Parity codes and stop-bit codes as the line setup numbers them.
constexpr int ParidadeNenhuma = 0, ParidadeImpar = 1, ParidadePar = 2;
constexpr int UmBitParada = 0, DoisBitsParada = 2;

// Closes the slot, then opens the named device for reading and writing,
// existing only and exclusive (no other program may hold it), sets the raw
// line setup (baud, 5..8 data bits, parity, stop bits, no flow control, DTR
// on, modem lines ignored) and keeps the name. The queue sizes are the
// kernel's own on Linux and are only checked to be positive. Any failure
// leaves the slot closed and returns false; a baud rate the line cannot run
// fails too. Besides the rates termios names, 7200, 14400 and 128000 baud
// are set as free rates (VelocidadeLivre.h). A slot outside 1..32 throws std::out_of_range.
bool FuncAbrirPorta(int slot, const QString& nome, int filaEntrada, int filaSaida, int baud, int bitsDados,
                    int paridade, int bitsParada);
bool FuncPortaAberta(int slot);
// The name the open port was opened with; empty when the slot is closed.
QString FuncNomePorta(int slot);
// The open port's line speed in baud as the kernel holds it; 0 when closed.
int FuncVelocidadePorta(int slot);
void ProcFecharPorta(int slot);
// Closes every slot. At the program's end the table closes what is still
// open by itself.
void ProcFecharPortas();

// Writes every byte, waiting for the line to take the rest after a partial
// write, within 2 ms a byte plus 2 ms; returns the bytes written, fewer than
// the text's only when the line stopped taking them or failed (0 on a closed
// slot). A caller treats a short count as a failed write.
int FuncEscreverPorta(int slot, const QByteArray& texto);
// Reads at most 255 waiting bytes, without waiting; an empty text and 0
// when nothing is waiting, on a failure or on a closed slot.
int FuncLerPorta(int slot, QByteArray& texto);

// The device a port name stands for (see above); empty for a name that is
// neither "COM1".."COM32" nor an absolute path.
QString FuncDispositivoPorta(const QString& nome);
