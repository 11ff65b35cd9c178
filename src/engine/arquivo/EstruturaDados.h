#pragma once
// Data-structure files. Older projects did not hold their data fields: they
// named, in [Geral] "Conexao.Formato", a separate INI file ("NAME.VQD" in the
// data-structure folder, or "NAME.VQF" in "FORMATOS" for the oldest ones)
// describing the text data file: separator, delimiter, layout style and the
// fields. The program still reads them so such a project opens with its
// fields; it never writes them.

#include <QString>

class IniFile;

// The data-structure file of a name, possibly one that does not exist; empty
// when the name is blank. Sets Projeto.PastaEstDados to the default folder
// when it names no folder. When no file is found, asks whether to go on
// converting (No, the default, ends with the path of the missing ".VQF").
QString FuncArquivoEstruturaDados(const QString& nome);

// [Geral] "Estilo" of the file: 0 manual field order, 1 names in the first
// line, 2 fixed columns, 3 a database; 0 when absent or the file is missing.
int FuncEstiloEstruturaDados(const QString& arquivo);

// Projeto.Separador, Delimitador, Estilo and the data fields := the file's. The
// project opening uses the same routine on the project file itself when
// there is no data-structure file.
void ProcLerEstruturaDados(const QString& arquivo);
void ProcLerEstruturaDados(const IniFile& ini);
