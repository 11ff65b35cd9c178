#pragma once
// In an unattended run (DRAVELT_MENSAGENS) nobody is there to press OK or
// Cancelar, so the window is answered as a message box is: it is written to
// the log as a box with the window's caption, its status text and the buttons
// "OK, Cancelar", and answered with its default button, OK, or with the next
// scripted answer (DRAVELT_RESPOSTAS). OK then captures as the button does;
// when that does not end the program (not live, or the photo not saved), the
// program ends as by Cancelar, since nobody could try again.

namespace fenwisp {

class TFormPrincipal;

void ProcResponderSemOperador(TFormPrincipal& janela);

}  // namespace fenwisp
