#pragma once
// Starting a program without waiting for it (the administrator tools, the
// editors the preferences name): the program gets its arguments as a list,
// so no shell reads them and no value inside them can add an argument or a
// command. A program that cannot be started is always told.
//
// Opening a file with its program. "Padrão Windows" opens it through
// QDesktopServices; "Comando Específico" (or Ctrl and Shift held) runs the
// configured program with its parameters split into arguments first and every
// "%1" replaced by the file inside its argument, so a file name is always one
// argument; when either way fails the default program runs with the file as
// its one argument. A program that cannot start is always told
// (engine/ambiente/IniciarPrograma.h).

#include <QString>
#include <QStringList>

// The program is a path, or a bare name looked up on the PATH. A missing
// program gives the error "PROGRAMA NÃO EXISTE !\r\r" with its name, one that
// does not start the error of ProcErroInicioPrograma; both return false.
bool FuncIniciarPrograma(const QString& programa, const QStringList& argumentos);

// "FALHA EXECUTAR PROGRAMA !\r\rPROGRAMA: %S\r\rERRO: %S", upper-cased.
void ProcErroInicioPrograma(const QString& programa, const QString& erro);
