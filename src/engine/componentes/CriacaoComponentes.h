#pragma once
// Components entering and leaving a side. A new component goes to the end
// of the side with a name unique in it, 1 mm further right and down than the
// last one placed on the same origin; a deleted one leaves the others where
// they were drawn, its references relinked to its own origins. A project
// holds at most 200 components on both sides together.

#include <QString>

// "Grupo", "Texto", "Imagem", "Desenho", "Código de Barras",
// "Tarja Magnética", "Região"; "?" for any other kind.
QString FuncNomeTipoComponente(int tipo);
// Texts, pictures and barcodes take a data reference.
bool FuncComponenteVinculaDados(int tipo);
// How many components may still be added to the project.
int FuncVagasComponentes();

// A component of the side bears that name (trimmed, letter case ignored).
bool FuncNomeComponenteExiste(int lado, const QString& nome);
// The first component 1..last of the side with that name (trimmed, letter
// case ignored); 0 when none.
int FuncIndiceComponente(int lado, const QString& nome);
// The base (the kind's name when empty; "prefix - base" with a prefix), else
// "base 2", "base 3" ... the first that the side does not hold.
QString FuncNomeUnicoComponente(int lado, int tipo, const QString& base, const QString& prefixo);

// Creates a component of a kind at the end of a side, placed on component
// origem of that side, and makes it current. With vincular, a kind that takes
// data and a reference other than empty or "<Não>", it is bound to that data
// field and its name base defaults to "Campo"; the reference prefixes the
// name either way. Returns its number; 0 when the apply gate refused or the
// project is full. The project is marked modified.
int ProcCriarComponente(int lado, int origem, quint8 tipo, bool vincular = false,
                        const QString& referencia = QString(), const QString& base = QString());

// Deletes the component named exactly nome from a side; false when there is
// none. Later components that took their position or size from it keep
// where and how large they were last drawn (LayoutComponentes must hold the
// side's last drawing): their X and Y origins become its own origins with
// the position "Informado", sizes taken from it become "Informado" at their
// drawn size, repetitions counted by it are dropped; every other reference to
// it is removed. The base component is never deleted.
bool ProcExcluirComponente(int lado, const QString& nome);
