#pragma once
// The standard sizes of sheets, labels and cards, read from "tamanhos.ini"
// beside the program: sections "Modelo1".."Modelo99" in order while they
// exist, each with the entry's name (CodMod) and its width and height in
// whole millimetres (LarFis, AltFis). A width of 0 keeps the current size;
// entry 1 names a size that matches no entry.

#include <QList>
#include <QString>

struct TTamanhoPadrao {
  QString CodMod;
  int LarFis = 0;
  int AltFis = 0;
};

constexpr int MaxTamanhosPadroes = 99;

// The table in memory, as last read.
const QList<TTamanhoPadrao>& TamanhosPadroes();
// Reads the table again from the file beside the program (or the one
// given). No file or no "Modelo1": an empty table and the internal-error box
// "TamPdr.DefFim=0".
void ProcLerTamanhosPadroes(const QString& arquivo = QString());
QString FuncArquivoTamanhosPadroes();

// The name of the last entry of exactly that size; entry 1's name when none
// matches (empty with an empty table).
QString FuncNomeTamanhoPadrao(double largura, double altura);
// The size's name is not entry 1's (the panel shows it lime, else red).
bool FuncTamanhoPadraoEncontrado(double largura, double altura);
