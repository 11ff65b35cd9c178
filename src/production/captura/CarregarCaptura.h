#pragma once
// Reading and writing the capture bitmap of a field.

#include <QImage>
#include <QString>

// Loads a result file: an empty name gives "ARQUIVO NÃO INFORMADO !" with the
// field, a missing or empty file "CAPTURA CANCELADA OU FOTO NÃO EXISTE !" with
// the path, another extension than ".bmp" or ".jpg" "IMAGEM DESCONHECIDA !
// (path)", a read failure "FALHA LEITURA !" with the path. False after any
// of these.
bool FuncCarregarCaptura(const QString& arquivo, const QString& campo, QImage& imagem);

// Writes the picture as a bitmap (".bmp") or JPEG (".jpg") through a
// temporary file beside the target; false with the reason in *erro.
bool FuncGravarImagem(const QImage& imagem, const QString& arquivo, QString* erro);

// "FALHA GRAVAR IMAGEM !" with the file and the reason, upper-cased.
void ProcErroGravarImagem(const QString& arquivo, const QString& erro);
