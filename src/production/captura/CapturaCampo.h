#pragma once
// The capture of a picture field for the current record and the commit of
// the captures over the record's pictures.
//
// A capture lands in the task work folder (ArquivosCaptura.h) after the
// field's correction, rotation, crop to its proportion and size; the record's
// pictures change only on a commit.

#include <QString>
#include <QStringList>

#include "production/captura/JanelasCaptura.h"

// The picture fields (Imagem.Captura on), in field order.
QStringList FuncCamposCaptura();

// Captures one field (FuncCapturarCampo), again while the treatment asks to
// recapture; true when a capture was saved. The data-images folder is
// checked first, as "Capturar" does.
bool FuncCapturarCampo(const QString& campo);

// The treatment window on the field's current picture; its target is the
// field's capture file with the picture's extension. Cancel when the field
// shows no picture.
TResultadoTratamento FuncTratarCaptura(const QString& campo);

// Commits the captures of every field (FuncAplicarCapturas): false, with
// nothing committed, while a field still waits for its crop (the treatment
// is opened on it) or the data-images folder fails its check, and false when a picture could not be written (that
// field's old pictures and its capture stay as they were).
bool FuncAplicarCapturas();

// Every capture of the work folder is deleted (undo of all, Cancel, OK).
void ProcApagarTodasCapturas();
// Pending captures are dropped when the current record is no longer the
// one they were taken for.
void ProcConferirRegistroCapturas();
// "Remover Imagem" for these fields: each field's capture when it has one,
// else both of the record's picture files; those only after the data-images
// folder passed its check (one notice when it does not).
void ProcRemoverImagensCampos(const QStringList& campos);

// Asks for the current record to be read again and refreshes the windows
// (everything reset when the picture filter is on), then checks the project.
void ProcRecarregarRegistroCaptura();
