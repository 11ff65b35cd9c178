#pragma once
// The encoder component's messages. They are English, as the component has
// always reported, and name the component's class where the text has a "%s".

#include <QString>

QString FuncMsgBarcodeNumerico();              // "Barcode must be numeric"
QString FuncMsgTipoBarcodeErrado();            // "TKpBarcode: wrong BarcodeType"
QString FuncMsgTipoErradoCode128();            // "TKpBarcode: wrong BarcodeType in Code_128"
QString FuncMsgErroInterno();                  // "TKpBarcode: internal Error"
QString FuncMsgFaixaLarguras();                // a width class outside a signed byte
// "TKpBarcode:Code93 bad Data <x>" for the character x that the symbology
// cannot hold; `simbologia` is "Code39", "Code93", "Code128" or "Codebar".
QString FuncMsgDadosInvalidos(const char* simbologia, QChar caractere);
// "Invalid Text len (EAN13)", with the type's display name.
QString FuncMsgTamanhoTexto(const char* nomeExibicao);
