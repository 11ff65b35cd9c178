#pragma once
// The print run's job: its passes (one, or one per side with the
// opposite-side method), each a loop of documents on the open printer job,
// with its pages and further jobs. ExecucaoImpressao.cpp runs it after the
// dialog and its checks.

struct TResultadoPassagens {
  bool Cancelado = false;
  // Something printed was not delivered, or its marks not kept (told in
  // its box); the run was stopped there (Cancelado is set too).
  bool Falhou = false;
  // The position after the last document printed on each side; 0 none.
  int ProximaPosicaoFrente = 0;
  int ProximaPosicaoVerso = 0;
};

// controleCartao: the smart-card control is left running at each pass end.
TResultadoPassagens FuncExecutarPassagens(bool controleCartao);
