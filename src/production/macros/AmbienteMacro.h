#pragma once
// What the macro runner asks of the windows, through hooks the designer
// fills: the main window's commands by name and their enabled state, the
// smart-card control's buttons, the capture, folder-paths and project
// properties windows, the sides, the screen refresh, the abort keys and the
// wait of "AGUARDAR". Unset hooks fall back to the program's own services
// (the keys, the message loop, the smart-card control's state) or to
// "nothing there": a disabled command, a hidden window. The sides and the
// screen refresh fall back to the project record and the engine's refresh.

#include <QString>

#include <functional>

struct TAmbienteMacro {
  std::function<bool(const QString& nome)> AcaoHabilitada;
  std::function<void(const QString& nome)> ExecutarAcao;
  std::function<bool(const QString& nome)> BotaoHabilitado;  // of the smart-card control
  std::function<void(const QString& nome)> PressionarBotao;
  std::function<bool()> CapturaVisivel;
  // Presses "Capturar" (ok false) or "&OK" (ok true) of the capture window
  // when enabled.
  std::function<void(bool ok)> BotaoCaptura;
  std::function<bool()> CaminhosVisivel;
  // The project properties window's caption while it is visible, else empty.
  std::function<QString()> PropriedadesAberta;
  std::function<bool(int lado)> TemLado;  // 1 front, 2 back: the side has components
  std::function<int()> LadoAtual;
  std::function<void(int lado)> ExibirLado;
  std::function<void()> AtualizarPrincipal;  // the main window's state
  std::function<void()> RenovarTela;         // every window, without refilling dialogs
  std::function<void()> LimparVariaveis;     // the project variables, without the question
  // The editor's check of a step's parameter.
  std::function<bool(int codigo, const QString& parametro)> ParametroValido;
  std::function<bool()> TeclasAbortar;  // Ctrl and Shift both held
  std::function<void()> ProcessarMensagens;
  // One poll of a wait: processes messages, sleeping until one comes or the
  // milliseconds pass.
  std::function<void(int ms)> AguardarMensagens;
  // Waits the seconds processing messages, ending early on the abort keys.
  std::function<void(int segundos)> Aguardar;
};

// How often a wait looks at what it waits for and at the abort keys.
constexpr int IntervaloEsperaMacro = 50;  // ms

void DefinirAmbienteMacro(TAmbienteMacro ambiente);
// The hooks in force, each unset one replaced by its fallback.
const TAmbienteMacro& FuncAmbienteMacro();
