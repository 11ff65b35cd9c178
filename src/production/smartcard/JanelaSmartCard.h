#pragma once
// What the smart-card control asks of its window, TFormControleSmartCard,
// through hooks the designer fills: the status panel, the two log memos,
// showing and ending the control, the enabled state of its buttons and the
// record chosen by "&Posicionar Dados". Without a window (tests, the print
// run alone) the status and the log are only kept here, showing the control
// opens the reader, and nothing else is shown.

#include <QChar>
#include <QString>

#include <functional>

enum class CorSmartCard { Cinza, Amarelo, Aqua, Lima, Vermelho };

struct TJanelaSmartCard {
  std::function<void(const QString& texto, CorSmartCard cor)> Status;
  // One log line; erro for the lines of red statuses (the error memo too).
  std::function<void(const QString& linha, bool erro)> Registro;
  std::function<void()> Exibir;    // shows the window: the reader opens, the poll starts
  std::function<void()> Terminar;  // "&Terminar Controle": hidden, the poll stops, the port closes
  std::function<bool()> Visivel;
  std::function<void()> AtualizarBotoes;
  // Makes entry n (0-based) of the record list current, as if chosen there.
  std::function<void(int n)> NavegarRegistro;
  // Stops the poll timer (pausar) and starts it again when it ran before.
  std::function<void(bool pausar)> PausarConsulta;
};
void DefinirJanelaSmartCard(TJanelaSmartCard janela);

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
// "&Terminar Controle": the window hidden, or without one the reader closed.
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
