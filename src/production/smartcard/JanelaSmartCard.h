#pragma once
// What the smart-card control asks of its window, TFormControleSmartCard,
// through a table of hooks the window fills when the program makes it
// (engine/comum/Gancho.h): the status panel, the two log memos, showing and
// ending the control, the enabled state of its buttons and the record chosen
// by "&Posicionar Dados". A run of production alone installs the control
// without a window (FuncJanelaSmartCardSemJanela).

#include <QChar>
#include <QString>

#include "engine/comum/Gancho.h"

enum class CorSmartCard { Cinza, Amarelo, Aqua, Lima, Vermelho };

struct TJanelaSmartCard {
  RotinaGancho<"JanelaSmartCard", void(const QString& texto, CorSmartCard cor)> Status;
  // One log line; erro for the lines of red statuses (the error memo too).
  RotinaGancho<"JanelaSmartCard", void(const QString& linha, bool erro)> Registro;
  RotinaGancho<"JanelaSmartCard", void()> Exibir;    // shows the window: the reader opens, the poll starts
  RotinaGancho<"JanelaSmartCard", void()> Terminar;  // "&Terminar Controle": hidden, the poll stops, the port closes
  RotinaGancho<"JanelaSmartCard", bool()> Visivel;
  RotinaGancho<"JanelaSmartCard", void()> AtualizarBotoes;
  // Makes entry n (0-based) of the record list current, as if chosen there.
  RotinaGancho<"JanelaSmartCard", void(int n)> NavegarRegistro;
  // Stops the poll timer (pausar) and starts it again when it ran before.
  RotinaGancho<"JanelaSmartCard", void(bool pausar)> PausarConsulta;
};
void DefinirJanelaSmartCard(TJanelaSmartCard janela);
// The control without a window: the status and the log are only kept here,
// showing the control opens the reader, ending it closes the reader, it is
// visible while the reader is open, and nothing else is shown.
TJanelaSmartCard FuncJanelaSmartCardSemJanela();

// The status: the text without hotkey marks, upper-cased, in its colour; the
// buttons refreshed, the text logged, a beep when asked, and with pausa a
// 1-second wait. While it runs a poll does nothing (FuncSmartCardOcupado).
void ProcStatusSmartCard(const QString& texto, CorSmartCard cor, bool pausa = false, bool bipe = false);
QString FuncTextoStatusSmartCard();
CorSmartCard FuncCorStatusSmartCard();

// A log line "%3.3D %S %S": the counter (1..999, then 1 again), the
// direction ('>' sent, '<' received, '=' a status) and the text, a carriage
// return shown as "<CR>". Written only while the reader's port is open.
void ProcRegistrarSmartCard(QChar sentido, const QString& texto, bool erro = false);

void ProcExibirControleSmartCard();
bool FuncControleSmartCardVisivel();
void ProcAtualizarBotoesSmartCard();
void ProcNavegarRegistroSmartCard(int n);
// "&Terminar Controle": the window hidden (without one, the reader closed).
void ProcTerminarControleSmartCard();

// A question of the control (Yes/No, the default button as FuncConfirmar
// takes it), asked with the poll timer stopped, so no tick polls the reader
// or asks again while the box is open; the timer runs again afterwards
// when it ran before.
bool FuncPerguntarSmartCard(const QString& texto, int botaoPadrao);
// The poll timer stopped for one scope (nested scopes restart it once, at
// the end of the outermost).
class PausaConsultaSmartCard {
 public:
  PausaConsultaSmartCard();
  ~PausaConsultaSmartCard();
  PausaConsultaSmartCard(const PausaConsultaSmartCard&) = delete;
  PausaConsultaSmartCard& operator=(const PausaConsultaSmartCard&) = delete;
};

// A long operation of the control runs (a status, a poll, a write, the
// card cycle): the poll timer skips its turn, so nothing runs twice.
bool FuncSmartCardOcupado();
class OcupacaoSmartCard {
 public:
  OcupacaoSmartCard();
  ~OcupacaoSmartCard();
  OcupacaoSmartCard(const OcupacaoSmartCard&) = delete;
  OcupacaoSmartCard& operator=(const OcupacaoSmartCard&) = delete;
};
