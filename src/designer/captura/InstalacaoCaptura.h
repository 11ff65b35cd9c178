#pragma once
// The capture windows (capture, treatment, image adjustments), created with
// the other long-lived windows, and the routines the capture asks of them.

class TFormCapturarImagens;
class TFormTratarImagem;

void ProcCriarJanelasCaptura();
void ProcLiberarJanelasCaptura();

TFormCapturarImagens* JanelaCapturarImagens();
TFormTratarImagem* JanelaTratarImagem();
