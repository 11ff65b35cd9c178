#pragma once
// The picture file of a picture component as the project stores it and as
// the picture search finds it again: a picture chosen inside the data-image,
// fixed-image or project folder is stored relative to that folder, one
// chosen elsewhere by its file name alone, so the project keeps working when
// its folders move.

#include <QString>
#include <QStringList>

// The path trimmed, a leading "<folder>\" or "<folder>/" of each of the
// given folders removed (ignoring case; a blank folder is skipped, so the
// separators of the path stay), trimmed again; a path still absolute ("x:\"
// or "/") keeps only its file name.
QString FuncCaminhoImagemNormalizado(const QString& caminho, const QStringList& pastas);
// The same with the project's data-image folder, fixed-image folder and the
// project's own folder.
QString FuncCaminhoImagemNormalizado(const QString& caminho);

// The file the picture of component n of the side stands for: its
// Imagem.Arquivo expanded and searched (Imagem.SomenteDados kept); empty for
// a component that is no picture.
QString FuncLocalizarImagemComponente(int lado, int n);
