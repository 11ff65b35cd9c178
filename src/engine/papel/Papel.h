#pragma once
// The paper and the label grid. The project designs one label and prints it
// at the cells of a grid on a sheet; these routines turn the project's paper
// record into what the painter and the print run use: a paper that is always
// valid, a copy of it per side with the side's orientation applied, the
// number of labels per sheet and the top-left corner of every label, indexed
// by the label's number in the sheet's fill order. Lengths are millimetres;
// files hold them as integer thousandths.
//
// A paper model is any project file in the models folder; the project's
// Papel.Papel names it, and its paper replaces the project's whenever the
// chosen model changes (ModeloPapelLido remembers the model read last).

#include <QString>

class IniFile;
struct TProjeto;

// Reads the paper from [Geral] of a project file already loaded into the
// record, then rebuilds both sides.
void ProcLerPapel(TProjeto& projeto, const IniFile& ini);

// The open project's paper: reloaded from the chosen model when the model
// changed, given its defaults and limits, and both sides rebuilt.
void ProcNormalizarPapel();
// ProcNormalizarPapel, then each side's base component put at the origin with
// the size of that side's label.
void ProcAjustarPapelLados();

// The side copies, label counts and label positions of both sides, from the
// record's paper, orientations, fill order and print method. Nothing else in
// the record changes (the back may take the front's orientation).
void ProcReconstruirLados(TProjeto& projeto);

// The model file of the open project's paper name: models folder, the name and
// ".vqp" (an existing file whose name differs only in letter case is found).
QString FuncArquivoModelo();
