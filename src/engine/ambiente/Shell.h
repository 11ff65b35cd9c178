#pragma once
// The desktop around the program: opening documents and addresses with
// their programs, the keyboard's modifier keys, and the command line as the
// diagnostic switches read it.

#include <QString>
#include <QStringList>

// Opens a document, folder or address with the desktop's program for it, or
// starts a program (a path or a name on PATH) with the parameters split into
// arguments. False only when nothing by that name exists or nothing can open
// it; with relatar set that is told in the error box (for a file that is
// there, in the words of FuncTextoSemPrograma).
bool FuncShellExecute(const QString& arquivo, const QString& parametros, bool relatar);
// "NENHUM PROGRAMA DESTE COMPUTADOR ABRE ARQUIVOS ".PDF" !" and where the
// file is: the desktop has no program for that kind of file.
QString FuncTextoSemPrograma(const QString& arquivo);
void ProcAbrirShell(const QString& caminho);

// Keyboard: true only while this application is the active one.
bool FuncTeclaCtrl();
bool FuncTeclaShift();
bool FuncTeclasCtrlShift();  // the abort gesture of long operations

// The command line searched by the diagnostic switches: the program's
// arguments without the program name, unless a test defined its own.
QStringList ArgumentosLinhaComando();
void DefinirArgumentosLinhaComando(const QStringList& argumentos);
void RestaurarArgumentosLinhaComando();  // back to the real command line
// True when the command line holds "/D:" + chave (case ignored); then a
// non-empty texto is shown in the diagnostic box.
bool FuncChaveDiagnostico(const QString& chave, const QString& texto);

