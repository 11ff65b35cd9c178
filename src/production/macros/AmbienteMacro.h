#pragma once
// What the macro runner asks of the windows, through a table of hooks the
// designer fills at start-up (engine/comum/Gancho.h): the main window's
// commands by name and their enabled state, the smart-card control's
// buttons, the capture, folder-paths and project properties windows, the
// side shown, the screen refresh and the editor's check of a step's
// parameter. The rest are production's own services (the sides of the
// project, the abort keys, the message loop and the wait of "AGUARDAR"),
// seams a test may replace: left empty, each takes the service.

#include <QString>

#include "engine/comum/Gancho.h"

struct TAmbienteMacro {
  RotinaGancho<"AmbienteMacro", bool(const QString& nome)> AcaoHabilitada;
  RotinaGancho<"AmbienteMacro", void(const QString& nome)> ExecutarAcao;
  RotinaGancho<"AmbienteMacro", bool(const QString& nome)> BotaoHabilitado;  // of the smart-card control
  RotinaGancho<"AmbienteMacro", void(const QString& nome)> PressionarBotao;
  RotinaGancho<"AmbienteMacro", bool()> CapturaVisivel;
  // Presses "Capturar" (ok false) or "&OK" (ok true) of the capture window
  // when enabled.
  RotinaGancho<"AmbienteMacro", void(bool ok)> BotaoCaptura;
  RotinaGancho<"AmbienteMacro", bool()> CaminhosVisivel;
  // The project properties window's caption while it is visible, else empty.
  RotinaGancho<"AmbienteMacro", QString()> PropriedadesAberta;
  // 1 front, 2 back: the side has components.
  RotinaGancho<"AmbienteMacro", bool(int lado), TipoGancho::Costura> TemLado;
  RotinaGancho<"AmbienteMacro", int(), TipoGancho::Costura> LadoAtual;
  RotinaGancho<"AmbienteMacro", void(int lado)> ExibirLado;
  RotinaGancho<"AmbienteMacro", void()> AtualizarPrincipal;  // the main window's state
  RotinaGancho<"AmbienteMacro", void()> RenovarTela;         // every window, without refilling dialogs
  RotinaGancho<"AmbienteMacro", void()> LimparVariaveis;     // the project variables, without the question
  // The editor's check of a step's parameter.
  RotinaGancho<"AmbienteMacro", bool(int codigo, const QString& parametro)> ParametroValido;
  RotinaGancho<"AmbienteMacro", bool(), TipoGancho::Costura> TeclasAbortar;  // Ctrl and Shift both held
  RotinaGancho<"AmbienteMacro", void(), TipoGancho::Costura> ProcessarMensagens;
  // One poll of a wait: processes messages, sleeping until one comes or the
  // milliseconds pass.
  RotinaGancho<"AmbienteMacro", void(int ms), TipoGancho::Costura> AguardarMensagens;
  // Waits the seconds processing messages, ending early on the abort keys.
  RotinaGancho<"AmbienteMacro", void(int segundos), TipoGancho::Costura> Aguardar;
};

// How often a wait looks at what it waits for and at the abort keys.
constexpr int IntervaloEsperaMacro = 50;  // ms

void DefinirAmbienteMacro(TAmbienteMacro ambiente);
// The hooks in force, each unset service replaced by production's own.
const TAmbienteMacro& FuncAmbienteMacro();
