#pragma once
// Where raw output goes, by the names the program's settings use: printers
// ("PDF" or a CUPS queue) and the Windows output ports. The ports "LPT1" to
// "LPT4" and the print file "C:\VQP.PRN" are settings of the file
// "Portas.ini" in the "Impressoras" folder, section "Portas": the key is the
// port's own name ("LPT1".."LPT4") or "Arquivo" for the print file, and its
// value is
//   - a path beginning with "/": a device or a file, written as it is;
//   - any other name: a printer, as below.
// A missing or blank key gives the parallel port's device ("/dev/lp0" for
// "LPT1" ... "/dev/lp3" for "LPT4"), and for the print file "VQP.PRN" in
// the user's documents folder (created when missing), written anew each
// time.
//
// A printer named "PDF" (the built-in file printer, when the printer list
// offers it) takes raw output into a print file: the one DRAVELT_BRUTO
// names, else a new file named after the job with the extension "prn" in
// the user's documents folder, which takes its name when the job ends and
// never over another file (another instance's job that chose the same
// name). Every other printer name is a CUPS queue.

#include <QString>
#include <QStringList>

#include "platform/SaidaBruta.h"

// "LPT1", "LPT2", "LPT3", "LPT4", "C:\VQP.PRN", as the PCL dialog offers them.
const QStringList& FuncPortasSaida();
// The ports settings file ("Impressoras/Portas.ini").
QString FuncArquivoPortas();

DestinoBruto FuncDestinoImpressora(const QString& impressora, const QString& trabalho);
// A port by its name (letter case ignored); any other name is a printer's.
DestinoBruto FuncDestinoPorta(const QString& porta, const QString& trabalho);
