#pragma once
// Where the program finds things: its own folder and the installation around
// it, the folders that stored Windows paths name, the environment as it was
// when the program started, and the program's identity texts.
//
// The program finds everything relative to its executable, so the tree can
// be copied anywhere:
//
//   program folder        folder of the executable (no final "/")
//   installation folder   parent of the program folder
//   "Impressoras", "Modelos", "Pgm", "Exemplos", "Funcoes",
//   "ESTRUTURAS DE DADOS" inside the installation folder
//
// The Windows folders that stored paths and path macros name are mapped once,
// here, to their nearest Linux counterparts:
//
//   Windows name          macro  here
//   Windows folder        [WD]   $XDG_CONFIG_HOME (absolute), else ~/.config
//   "COMMAND" in it       [WC]   that folder + "/COMMAND"
//   system folder         [WS]   /usr/share (the system's shared data)
//   temporary folder      [WT]   QDir::tempPath() ($TMPDIR, else /tmp), no final "/"
//   command interpreter   [CS]   $COMSPEC when set and not empty, else /bin/sh;
//                                read once, from the environment taken at start
//
// Folders. The program folder is the executable's; the installation folder is
// its parent. The Windows folders of the path macros map once: "[WD]" →
// $XDG_CONFIG_HOME (else ~/.config), "[WC]" → its "COMMAND" sub-folder, "[WS]"
// → /usr/share, "[WT]" → the temporary folder, "[CS]" → $COMSPEC, else /bin/sh
// (read once). Compressing a path replaces a folder only where a separator or
// the end of the text follows it, so "/home/ana" is never taken out of
// "/home/anabela".

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The value of the environment variable whose name equals nome, case
// ignored, in the environment taken when the program started (later changes
// are not seen); empty when absent. Only the first 16,385 bytes of the block
// of "NAME=value\0" strings are searched: a variable beyond them reads as
// absent.
QString FuncVariavelAmbiente(const QString& nome);
// The same search on a given block ("NAME=value\0" strings ended by an
// empty one).
QString FuncProcurarVariavelBloco(const QByteArray& bloco, const QString& nome);

// The names, upper-cased, of the variables of the environment taken when
// the program started (within the same first 16,385 bytes).
QStringList FuncNomesVariaveisAmbiente();

// A block read once for many lookups: the strings grouped by their upper-cased
// text before the first "=", so a lookup compares only the strings that can
// match, with the results of the search above.
class IndiceAmbiente {
 public:
  explicit IndiceAmbiente(const QByteArray& bloco);
  QString Valor(const QString& nome) const;
  // The names found, upper-cased, in no particular order.
  QStringList Nomes() const { return variaveis_.keys(); }

 private:
  QHash<QString, QStringList> variaveis_;  // in block order within each name
};

// The executable's file name without extension, upper-cased ("DRAVELT").
QString FuncNomePrograma();
// The executable's path without its extension ("/opt/Dravelt/Programas/dravelt").
QString FuncArquivoProgramaSemExtensao();

QString FuncPastaPrograma();
QString FuncPastaInstalacao();
QString FuncPastaImpressoras();
QString FuncPastaModelos();
QString FuncPastaPgm();
QString FuncPastaExemplos();
QString FuncPastaFuncoes();
QString FuncPastaEstruturasDados();
// Puts the program folder somewhere else (tests, or a tree run from another
// place); an empty text goes back to the executable's folder. The program's
// name stays the executable's.
void DefinirPastaPrograma(const QString& pasta);

// The project folder that the system information shows (the open
// project's, the one chosen for a new project, else the last one), or the
// examples folder when that folder does not exist.
QString FuncPastaProjeto();

// The Windows folders and the command interpreter (table above).
QString FuncPastaWindows();
QString FuncPastaWindowsCommand();
QString FuncPastaSystem();
QString FuncPastaTemp();
QString FuncComspec();

// The user's own settings folder ($XDG_CONFIG_HOME/dravelt): where files that
// belong beside the program go when the program folder is not writable.
QString FuncPastaConfiguracaoUsuario();

// Identity.
QString FuncVersaoPrograma();      // "2.0.27"
// The first six characters of a version ("2.0.27"), the part that two
// versions are compared by and that the catalogue files carry.
QString FuncVersaoCurta(const QString& versao);
QString FuncProdutoVersaoCurta();  // "Dravelt 2.0"
QString FuncProdutoVersao();       // "Dravelt 2.0.27"

// A file or folder of the installation is missing or damaged: tells the user
// what to remove before reinstalling ("A PASTA", "O ARQUIVO" or "?").
void ProcAmbienteCorrompido(const QString& caminho, const QString& erro);
