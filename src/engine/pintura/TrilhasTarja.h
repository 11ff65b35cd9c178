#pragma once
// The tracks of a magnetic-stripe component: what each one holds for the
// current record and whether a track can hold it. Track 1 takes the
// characters 32..95 (space to "_"), tracks 2 and 3 only 48..62 (the digits
// and ": ; < = >").

#include <QString>

// The track's reference (Cpo of kind Tpo, or its fixed Cnt), expanded for
// the current record, "¤" turned back into "^", filled to Tam by Fmt,
// without accents and upper-cased; with Lmp every character the track does
// not take is removed.
QString FuncConteudoTrilha(int lado, int k, int trilha);

// Why the content cannot go on the track, empty when it can: "FALTA CAMPO OU
// VARIÁVEL", "CONTEÚDO VAZIO", "TAMANHO INVÁLIDO, MÁXIMO %D CARACTERES" or
// "\"%S\" INVÁLIDO NA POSIÇÃO %D".
QString FuncValidarConteudoTrilha(int trilha, const QString& conteudo);

bool FuncCaractereTrilha(int trilha, QChar caractere);
