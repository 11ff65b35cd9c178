#pragma once
// The run state chosen on the command line, read once at start-up and asked
// everywhere through the mode predicates.
//
//   /C:mode   EDT, PRC, VSL, INI, IE1, IE2, IE3 (or the words EDITAR, OPERAR,
//             IMPRIMIR, RESTAURAR as a whole argument)
//   /P:file   project to open          /A:file  data file to use
//   /R:file   parameter file: one argument per line, read before the real
//             arguments so that those win; only a regular file of at most
//             TamanhoMaximoArquivoParametros bytes is read, anything else is
//             reported as a missing file
//   /T:n      task slot (read by the task-slot code)
//   /D:key    diagnostics (read where they are needed)
//
// Command line. A switch is read only at the start of an argument (a path
// holding "t:1" is no task number). Its paths are looked up as stored paths
// are ("\" → "/", names in any case). The /R: parameter file is read only when
// it is a regular file of at most 1 MiB, opened without blocking; a FIFO, a
// device, a folder, an unreadable or too large file is reported as missing.

#include <QString>
#include <QStringList>

// The largest parameter file read (bytes): far more than any list of
// arguments, small enough that a wrong file cannot exhaust the memory.
constexpr qint64 TamanhoMaximoArquivoParametros = 1024 * 1024;

extern QString ModoLinhaComando;   // "/C:" + mode, empty until read
extern QString ParametroProjeto;   // "/P:" + path, macros expanded; empty when not given
extern QString ParametroDados;     // "/A:" + path
extern QString ParametroArquivo;   // "/R:" + path
extern bool FlagModoEditar;        // only in /C:EDT
extern bool FlagModoOperar;        // in /C:EDT and /C:PRC
extern bool FlagFinalizarPrograma; // cleared only by a successful interactive start-up

bool FuncModoImprimirIE23();
bool FuncModoImprimir();
bool FuncModoInterativo();
// The design view of the editor (paint mode 0 in edit mode), not an output pass.
bool FuncDesenhoEdicao(int modoPintura);
bool FuncParametroDadosInformado();

// The path of a stored parameter: its first three characters dropped, its
// folder macros expanded again and the file looked up as stored paths are
// ("\\" turned into "/", names matched ignoring case, platform/Caminhos.h);
// empty for values shorter than four characters.
QString FuncCaminhoParametro(const QString& parametro);

// Reads the command line (ArgumentosLinhaComando()) into the run state; false
// when an error box was shown.
bool FuncLerLinhaComando();
// Clears the run state (tests, and a fresh start).
void ProcLimparLinhaComando();

// "%S - %S [%D:%D]": product and version, the mode's title word, the task in
// use and the task asked for.
QString FuncTituloAplicacao();
