#pragma once
// Starting a program without waiting for it (the administrator tools, the
// editors the preferences name): the program gets its arguments as a list,
// so no shell reads them and no value inside them can add an argument or a
// command. A program that cannot be started is always told.

#include <QString>
#include <QStringList>

// The program is a path, or a bare name looked up on the PATH. A missing
// program gives the error "PROGRAMA NÃO EXISTE !\r\r" with its name, one that
// does not start the error of ProcErroInicioPrograma; both return false.
bool FuncIniciarPrograma(const QString& programa, const QStringList& argumentos);

// "FALHA EXECUTAR PROGRAMA !\r\rPROGRAMA: %S\r\rERRO: %S", upper-cased.
void ProcErroInicioPrograma(const QString& programa, const QString& erro);
