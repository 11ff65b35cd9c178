#pragma once
// The card's layout (16 sectors of 4 blocks of 16 bytes) and the small
// checks of its hexadecimal texts.

#include <QString>
#include <QStringList>

constexpr int UltimoBlocoCartao = 63;
constexpr int UltimoSetorCartao = 15;
constexpr int BytesBlocoCartao = 16;
constexpr int DigitosBlocoCartao = 32;
constexpr int DigitosChaveCartao = 12;

enum class TipoBlocoCartao { Reservado, Chaves, Dados };

inline int FuncSetorBloco(int bloco) { return bloco / 4; }
inline int FuncBlocoTrailer(int setor) { return setor * 4 + 3; }
TipoBlocoCartao FuncTipoBloco(int bloco);
// "Bloco Reservado", "Bloco de Chaves", "Bloco de Dados".
QString FuncNomeTipoBloco(int bloco);

// Blocks as 3 digits, sectors as 2, with leading zeros ("004", "01").
QString FuncTextoBloco(int bloco);
QString FuncTextoSetor(int setor);

// True when every character is 0-9, A-F or a-f (an empty text is).
bool FuncSomenteHex(const QString& texto);

// The 257 items of "Completar Bloco": "NÃO", then each byte as two digits,
// with " : LOW VALUES" for 00, " : ESPAÇO" for 20, " : " and the character
// for 21..7E and " : HIGH VALUES" for FF.
const QStringList& FuncItensCompletarBloco();
