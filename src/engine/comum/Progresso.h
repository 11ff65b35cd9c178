#pragma once
// The one progress service of the program. A long operation shows the small
// progress window with a caption and sets a percentage that every registered
// bar mirrors (the progress window's own, the main window's, the template
// preview's and the smart-card control's). The windows register their bars
// and the progress window here; the engine itself has no widgets.

#include <QString>

#include <functional>

class BarraProgresso {
 public:
  virtual ~BarraProgresso() = default;
  virtual int Posicao() const = 0;
  virtual void DefinirPosicao(int percentual) = 0;
  virtual int Minimo() const { return 0; }
};

class JanelaProgresso {
 public:
  virtual ~JanelaProgresso() = default;
  // Centres the window on the screen, sets its caption and shows or hides it.
  virtual void Exibir(const QString& titulo, bool visivel) = 0;
  // Moves the window off the screen and hides it.
  virtual void Ocultar() = 0;
  // A step that can be stopped: with cancelar the window shows its
  // "&Cancelar" and is shown (over the main window too, which it keeps from
  // input meanwhile); the button calls cancelar once. Without it the button
  // goes.
  virtual void DefinirCancelar(std::function<void()> cancelar) { (void)cancelar; }
};

void ProcRegistrarBarraProgresso(BarraProgresso* barra);
void ProcRemoverBarraProgresso(BarraProgresso* barra);
void ProcDefinirJanelaProgresso(JanelaProgresso* janela);
// Whether the main window (or the print dialog) is visible: then the progress
// window stays hidden unless forced, since the main window's bar shows it.
void ProcDefinirJanelaPrincipalVisivel(std::function<bool()> visivel);
bool FuncJanelaPrincipalVisivel();

void ProcProgressoExibir(const QString& titulo, bool forcar);
// done x 100 / total (integer division), 0 when total is 0 or below. A stop
// asked for from outside ends the program here (engine/comum/PedidoTermino.h).
void ProcProgressoPercentual(qint64 feito, qint64 total);
// Sets every bar whose position differs; a bar already there is not touched.
void ProcProgressoPosicao(int percentual);
void ProcProgressoReiniciar();
void ProcProgressoOcultar();
// The progress window's "&Cancelar" for the step that runs (JanelaProgresso::
// DefinirCancelar); an empty function takes it away.
void ProcProgressoCancelar(std::function<void()> cancelar);
