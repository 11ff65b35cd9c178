#pragma once
// Names of pictures: the five placeholder pictures that stand in for a
// picture that cannot be shown, the reason each stands for, and the
// extensions the picture search tries. The placeholders are files of the
// program folder, drawn for this program and shipped beside it.

#include <QString>

enum class TImagemSubstituta {
  Vazia,       // "VQ_VAZIA.BMP": the name is empty
  Campo,       // "VQ_CAMPO.BMP": the name still begins with a reference sign
  Nomes,       // "VQ_NOMES.BMP": the name holds characters no file name may hold
  Falta,       // "VQ_FALTA.BMP": no such file
  Danificada,  // "VQ_DANIF.BMP": the file cannot be read
};

// "VQ_VAZIA.BMP" ... and the same in the program folder.
QString FuncNomeImagemSubstituta(TImagemSubstituta qual);
QString FuncArquivoImagemSubstituta(TImagemSubstituta qual);

// True when the path is not blank and is none of the five placeholders
// (letter case ignored).
bool FuncNomeImagemReal(const QString& caminho);

// Why a placeholder stands where a picture should be: "NOME DA IMAGEM VAZIO !",
// "NOME DA IMAGEM DESCONECTADO !", "NOME DA IMAGEM INVÁLIDO !", "ARQUIVO DA
// IMAGEM AUSENTE !" or "ARQUIVO DA IMAGEM DANIFICADO !"; empty for any path
// that is not a placeholder.
QString FuncMensagemImagem(const QString& caminho);

// A name with a ".." part ("../fotos/ana", "a\..\b"): looked up in a
// picture folder it would reach outside it, so it is looked up in none.
bool FuncNomeImagemForaDaPasta(const QString& nome);
// The reason told for such a name.
QString FuncMensagemImagemForaDaPasta();

// The name as it is when it already ends in ".bmp" or ".jpg" (any case,
// blanks around ignored) and forcar is off; otherwise the trimmed name with
// a final ".bmp" or ".jpg" removed and the wanted extension appended.
QString FuncExtensaoBmp(const QString& nome, bool forcar);
QString FuncExtensaoJpg(const QString& nome, bool forcar);
