#pragma once
// The companion settings file: what belongs to this workstation's use of a
// project (the data file or database it connects to and with which login,
// search history, print counters and print-dialog options, the current values
// of the project variables, the capture commands of picture fields, tool
// settings), kept in a second INI file beside the project file.
//
// The file is never rewritten whole: it is loaded, the keys below are set and
// it is saved, so keys written by others (a printer's calibration section)
// and keys this run does not write stay as they were. The connection keys
// ("Conexao.*") are written only in the interactive modes, and the data file,
// its text-file memory and the database name only when no data file was given
// with "/A:", so a command-line print never replaces the workstation's data
// source. The database password is stored sealed for this user
// (platform/Protecao.h); an older file's password as typed is still read and
// is sealed at the next write. A sealed password that does not open here
// (another user's, or its key lost) reads as empty and stays in the file as it
// was unless the password is changed in this run.

#include <QString>

#include <functional>
#include <optional>

#include "engine/comum/Descritor.h"

class IniFile;

// The companion file of the open project: the project file with the extension
// ".ini", or, when the project names a group (GrupoProj), the group's name
// with ".ini" in the project folder, shared by every project of the group.
// Empty when no project file is named.
QString FuncArquivoIniProjeto();

// The companion file's lock (flock), held while it is read, changed and
// saved, so that instances of the project side by side save one after the
// other, each over what the one before saved. Taken again when a save
// renamed a new file over the one locked; the file is created empty when it
// is missing. An invalid descriptor where it cannot be taken (no file and a
// folder that takes none, a file system without locks).
Descritor FuncTravarIniProjeto(const QString& arquivo);

// Writes the companion file: salvando is true when the project is being saved,
// false when it or the program is closing. False when nothing was written: no
// project open, its folder missing, the companion file read-only (an error box
// says so) or the file could not be read or saved (an error box gives the
// reason). The pages printed and the project variables' values are counters
// that instances of one project step side by side: under the file's lock
// each is written as the value the file holds then plus what this run
// stepped since it last read or wrote the file, so no instance's count is
// lost. A variable's value set in this run (typed by the user, initialised
// by its event, folded back by its limit) is written as it is instead: a
// set replaces, only steps add up.
bool FuncSalvarIniProjeto(bool salvando);

// The project variables' values shared with the other instances of the
// project while a print run steps them (production/controle/ReservaVarPrj.h).
// Under the companion file's lock the file is read as it is now and given to
// mudar, which reads and sets keys of it; when mudar returns true the file is
// saved. False with the reason (its text not yet upper-cased) when the file
// is read-only or could not be locked, read or saved.
bool FuncAtualizarVarPrjIniProjeto(const std::function<bool(IniFile& ini)>& mudar, QString& erro);
// The companion file may be saved: it is named, its folder is there and the
// file, when there is one, is not read-only. A read-only file gives the
// reason in motivo (its text not yet upper-cased); the others leave it as
// it was.
bool FuncIniProjetoGravavel(const QString& arquivo, QString& motivo);
// Variable n's value in the companion file (blank when it holds none), and
// the value written there.
QString FuncVarPrjIniProjeto(const IniFile& ini, int n);
void ProcGravarVarPrjIniProjeto(IniFile& ini, int n, const QString& valor);
// A variable's value as the steps count it: blank is 0, and a text that is
// no integer none.
std::optional<qint64> FuncValorInteiroVarPrj(const QString& valor);
// Variable n's value as the next save would write it, given the value the
// file holds now (the rule above: a value set in this run as it is,
// otherwise the file's value plus this run's steps since it last read or
// wrote it).
QString FuncVarPrjMesclada(int n, const QString& noArquivo);
// What this run last read of variable n from the file or wrote there, the
// base the next save adds this run's steps to, becomes valor; the variable's
// value then counts as stepped, not set, in this run.
void ProcBaseVarPrjIniProjeto(int n, const QString& valor);

// Reads the companion file into the project record, then selects the
// project's printer. A missing file leaves every key at its default; a file
// that cannot be read is reported and changes nothing. The same failure to
// read is reported once, not again at the next reads and saves of the same
// opening (ProcNovaLeituraIniProjeto starts an opening).
void ProcLerIniProjeto();
void ProcNovaLeituraIniProjeto();
// The capture keys of data fields 1..CampoFinal, and the current values of
// variables 1..VarPrjFinal.
void ProcLerImagemCampos(const IniFile& ini);
void ProcLerConteudoAtualVarPrj(const IniFile& ini);

// Counters the project does not keep go back to their start before the
// companion file is written: the start position to 1 unless
// Imprimir.SalvarPosicao, the copies and full-sheet copies to 1 unless
// Imprimir.SalvarVezes.
void ProcReiniciarPosicaoVezes();

// Makes the project's printer (Imprimir.NomeImpressora) current through the
// selector the program installs; the selector falls back to the printer that
// was the default at start-up when the name is not a printer. Without a
// selector nothing happens.
void ProcSelecionarImpressora();
void DefinirSelecaoImpressora(std::function<void(const QString&)> selecionar);

// The data panels' state word while the file is written ("Salvando" or
// "Fechando"); the main window installs it.
void DefinirStatusDadosIniProjeto(std::function<void(const QString&)> mostrar);
