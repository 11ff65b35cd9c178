#pragma once
// The page-header report of a print run: the header text of every printer
// page, one line per side and page, in "<project path without extension>
// (Cabeçalhos das Páginas).txt". The print run starts and ends it; the side
// painter tells it every header it draws on a printer page.

#include <QString>

constexpr int CabecalhosIniciar = 1;   // start of a print run: forget the last page, delete the file
constexpr int CabecalhosPagina = 2;    // a header drawn on a printer page (side, text)
constexpr int CabecalhosTerminar = 3;  // end of the print run: open the file when there is one

// Operation 2 writes only with ExbLogCab on, and only when the side or the
// job's page counter (Projeto.PaginaAtual) differs from the last ones
// written; on page 1 a block begins with an empty line, "*** PROJETO : %S
// *** LADO : %S" (the project path and the side's name, upper-cased) and an
// empty line. A file that cannot be written is told in the error box.
void ProcRelatorioCabecalhos(int operacao, int lado, const QString& texto);

QString FuncArquivoRelatorioCabecalhos();
