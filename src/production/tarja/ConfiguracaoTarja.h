#pragma once
// The stripe settings of a card printer whose driver takes the stripe's data
// from the page: a settings file per printer model in the "Impressoras"
// folder, named after the stripe's compatible printer (TarMagImp), with one
// section per track ("Trilha1" .. "Trilha3") and the keys
//   MagFun  1: the driver takes the text written in the font MagFon (which
//              the printer must have); 2: it takes the text between the
//              start and end sequences; anything else is invalid
//   MagFon  the font's name ("Arial" when blank and MagFun is 2)
//   MagIni  start sequence in hexadecimal digit pairs, required with MagFun 2
//   MagFim  end sequence in hexadecimal digit pairs
// A missing file reads as empty (MagFun 0, invalid).

#include <QString>

struct TConfiguracaoTrilha {
  QString Secao;   // "Trilha%d"
  int MagFun = 0;
  QString MagFon;
  QString MagIni;  // decoded; an odd number of digits decodes to empty
  QString MagFim;
};

// "<Impressoras>/<TarMagImp>.ini", the name looked up in any letter case.
QString FuncArquivoImpressoraTarja(const QString& impressora);
TConfiguracaoTrilha FuncLerConfiguracaoTrilha(const QString& arquivo, int trilha);
// Why these settings cannot write a track ("Chave \"MagFun\" não definida ou
// inválida", "FONTE \"X\" NÃO SUPORTADA"); empty when they can.
QString FuncErroConfiguracaoTrilha(const TConfiguracaoTrilha& c);
// The font the track's text is written in.
QString FuncFonteTrilha(const TConfiguracaoTrilha& c);
