#pragma once
// The files of a picture field: its captures in the task work folder
// ("<FIELD>.bmp" or "<FIELD>.jpg", the field name upper-cased) and the
// record's picture, the field's value for the current record in the
// data-images folder, kept with both extensions ".jpg" and ".bmp".
//
// A value that would place the record's picture outside the data-images
// folder (a ".." step, a path from the root, a Windows drive) is refused
// with "IMAGEM FORA DA PASTA IMAGENS DADOS !" and the value: data can never
// make a capture write or delete a file elsewhere. Nor can a data-images
// folder that is blank or missing: no record picture is named then, and the
// commands that need one check the folder first and say why they stop.

#include <QString>

struct TPropriedadesCampo;

// Capture files of a field in the task work folder.
QString FuncArquivoCaptura(const QString& campo, const QString& extensao);  // extensao ".bmp" / ".jpg"
// The capture that exists with something in it, ".bmp" first; empty when none.
QString FuncCapturaExistente(const QString& campo);
void ProcApagarCapturas(const QString& campo);

// The field's value for the current record: the content expansion of
// "<FIELD>", trimmed; empty when the expansion leaves the reference as it was.
QString FuncValorImagemRegistro(const QString& campo);

struct TImagemRegistro {
  QString valor;   // as above
  QString jpg;     // record picture with ".jpg"; empty when there is none
  QString bmp;     // the same with ".bmp"
  bool recusado = false;  // refused (with avisar, the value's message was shown)
  bool Vazio() const { return jpg.isEmpty(); }
};
// The record's picture of a field. With avisar a refused value shows its
// message; without the data-images folder it is refused without a word.
TImagemRegistro FuncImagemRegistro(const QString& campo, bool avisar);
// The message, or empty when the value may be used.
QString FuncRecusaValorImagem(const QString& valor);

// The field's picture shown in the preview: its capture when there is one,
// else what the picture search finds for the record's value.
QString FuncImagemAtualCampo(const QString& campo);

// The data field of that name (case ignored), or null.
TPropriedadesCampo* FuncCampoCaptura(const QString& nome);
