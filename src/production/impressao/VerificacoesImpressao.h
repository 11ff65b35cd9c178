#pragma once
// The print run's checks after its dialog was applied: the variables that
// would not be stepped, the magnetic stripe's settings and the marking
// options that change what is printed. Anything but Aceitas sends the run
// back.

enum class TVerificacaoImpressao {
  Aceitas,
  Recusadas,  // the operator answered No
  Invalidas,  // the project's settings cannot be printed (its box said why)
};

TVerificacaoImpressao FuncVerificarOpcoesImpressao();
