#pragma once
// The card printer's feeder: "&Carregar Cartão" (key "InpCrt"), "&Ejetar
// Cartão" ("OutCrt") and "&Rejeitar Cartão" ("RejCrt") send the byte
// sequences of section "Comandos" of the compatible printer's settings file
// (MfrImpCom in the "Impressoras" folder: hexadecimal digit pairs, blanks
// ignored) to the printer port MfrCanImp: "DRIVER" as a raw job on the
// project's printer, the other ports written as a file or device.

#include <QByteArray>
#include <QString>

// The bytes of a command value: each pair of hexadecimal digits one byte
// (an invalid pair 0), blanks ignored.
QByteArray FuncBytesComandoImpressora(const QString& valor);

// Sends a command; false, after an error box, when the key is not set or
// the printer failed. Loading sets the card-in-printer flag, ejecting and
// rejecting clear it.
bool FuncComandoImpressoraCartao(const QString& chave, const QString& legenda);
bool FuncCarregarCartao();
bool FuncEjetarCartao();
bool FuncRejeitarCartao();

// MfrImpCom and MfrCanImp are set: the three buttons can run.
bool FuncImpressoraCartaoConfigurada();
