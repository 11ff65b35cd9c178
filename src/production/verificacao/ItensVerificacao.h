#pragma once
// The checks of the project check, in the order their lines appear: the data
// source (a notice when every record was rejected, the field separator), the
// project variables, the data fields, the components of each side, the
// options switched on without their field, the unique fields, the smart-card
// fields and, with a data source, every field name the data settings hold.

void ProcVerificarItensProjeto(bool temFonteDados);

// The groups, one file each.
void ProcVerificarFonteDados();
void ProcVerificarVariaveisProjeto();
void ProcVerificarCamposDados();
void ProcVerificarComponentes(bool temFonteDados);
void ProcVerificarReferencias(bool temFonteDados);
