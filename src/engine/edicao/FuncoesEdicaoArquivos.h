#pragma once
// The edit functions that read files: the INI table (13), the bisecting search
// in a file of fixed-length lines "PSQBIN" (30), the picture file (46), the
// text file (62) and the group control "CTLGRP" (68).

#include <QString>
#include <QStringList>

// True while the data renewal walks every record to build its lists; the
// picture file function then skips its search unless the image filter is on.
extern bool FlagRenovandoListas;

// Registers the handlers of codes 13, 30, 46, 62 and 68. Calling it again
// replaces them with the same.
void ProcRegistrarFuncoesEdicaoArquivos();

// The group control on a given list of "key=value;value;..." lines: what
// function 68 computes once group control is on. P1 empty counts as
// "Indefinido".
QString FuncControleGrupo(const QString& valor, const QString& campo, qint64 deslocamento,
                          const QStringList& linhas);
