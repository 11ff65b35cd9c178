#pragma once
// The project style and the paper of a project file: the style bytes say
// what the project is (label, card or document; one or two sides; fixed
// data, a text file or a database) and older files that lack them take
// defaults worked out from the file itself and its data-structure file.

#include <QString>

class IniFile;
struct TProjeto;

// Reads the style bytes and/or the paper from [Geral] of a project file into
// the record when the file exists and either is asked for, then rebuilds both
// sides. Reading the style of a file outside the models folder that has no
// "EstiloProjetoMidia" key shows the note about the project style.
void ProcLerEstiloPapel(TProjeto& projeto, const QString& arquivo, bool lerEstilo, bool lerPapel);
// The same on a file already loaded (its FileName() tells whether it lies in
// the models folder).
void ProcLerEstiloPapel(TProjeto& projeto, const IniFile& ini, bool lerEstilo, bool lerPapel);

