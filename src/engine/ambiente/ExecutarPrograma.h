#pragma once
// Runs an external program (capture commands, converters, editors) and waits
// for it, keeping the event loop alive.
//
// Processes: : QProcess with an argument list, never a shell string built from
// data; the program runs in its own folder and session. Waiting polls every
// 100 ms with the event loop running; when a configured signal file appears
// (size above 0) the program is asked to end (SIGTERM to its group, then
// SIGKILL), as the Windows program closed its window.

#include <QString>
#include <QStringList>

// Runs programa with parametros as its argument list (no shell reads them)
// in the program's own folder, and waits for it, processing pending events
// every 100 ms. When tituloJanela is not empty and arquivoSinal exists with
// something in it, the program is asked to end (SIGTERM to it and to what it
// started, SIGKILL after 3 s) and the wait ends; if it had already ended, the
// error "\"%S\" NÃO ESTÁ EXECUTANDO !" with the title. True once the program
// ran; its exit code goes to *codigoSaida when given (-1 when it crashed or
// was ended). A missing program file gives the error
// "PROGRAMA NÃO EXISTE !" and false; a program that cannot start gives false
// after the error "FALHA EXECUTAR PROGRAMA !" with the system's reason.
// Without avisarFalha both failures return false silently: the caller has a
// message of its own for a program that did not run (the capture's "FALHA
// COMANDO !"), and one box is enough. mostrar is the Windows show command of
// the caller; the program's window is its own business here, so it is not
// used. With the diagnostic switch "/D:CMD" the command line is shown first.
bool FuncExecutarPrograma(const QString& programa, const QStringList& parametros, const QString& tituloJanela,
                          int mostrar, const QString& arquivoSinal, int* codigoSaida = nullptr,
                          bool avisarFalha = true);
