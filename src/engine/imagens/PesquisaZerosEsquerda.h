#pragma once
// Pictures named with leading zeros: a record that holds "123" for a photo
// saved as "000123.jpg" finds no file. In edit mode the program offers, once
// per project, to look for the name padded with zeros to every length up to
// 22 characters, and tells where a similar file is and how to make the
// component find it. It only advises: the placeholder stays.

#include <QString>

// Asks on the project's first missing picture (Projeto.RespostaZerosEsquerda:
// 0 not asked, 1 on, 2 off), then searches when on.
void ProcPesquisarZerosEsquerda(const QString& nome);
