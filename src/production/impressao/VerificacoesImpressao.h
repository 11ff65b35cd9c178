#pragma once
// The print run's checks after its dialog was applied: the variables that
// would not be stepped, the magnetic stripe's settings and the marking
// options that change what is printed. False sends the run back.

bool FuncVerificarOpcoesImpressao();
