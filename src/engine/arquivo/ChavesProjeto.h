#pragma once
// The keys of the project file: one table per record (and per part of
// [Geral] that some reader reads on its own), each in the order of writing,
// shared by the reader and the writer (engine/arquivo/ChaveProjeto.h says
// what an entry holds). The reader and the writer add what is not a key of a
// record: which sections a file holds, how many of each, and the older keys'
// rules (engine/arquivo/RegrasLegadas.h).
//
// [Geral] is written as ChavesIdentificacao, ChavesQtdVarTexto with the lines
// ChavesLinhaVarTexto, ChavesCores, ChavesTravasECartao, ChavesImpressaoEDados,
// ChavesLeiauteDados, ChavesQtdVarPrj, ChavesPapel and ChavesSenhaEOpcoes.
// Keys listed with an index (the lines, an edit function, a macro step, a
// write-back command) throw std::out_of_range for an index outside the
// record's room.
//
// Project files. A save builds the whole document in memory and replaces the
// old file atomically; a length beyond the file's 32-bit thousandths refuses
// the save with a message. The project password is stored as a salted hash
// (libsodium argon2id); a reversible scramble from older files is still read
// and becomes a hash at the next save. Components are read for every section
// up to the record's 200 per side, skipping one without a name. The reader and
// the writer share one table of the keys (engine/arquivo/ChavesProjeto.h): for
// each key its name, the record member, how the value is held, when it is
// written and what an absent key reads as; the older keys' rules stay in
// engine/arquivo/RegrasLegadas.h. A line break of any kind in a text (CR LF,
// or LF or CR alone, as Qt's editors give) is stored as "^", never lost to a
// space. A failed opening closes the project and writes nothing.

#include <vector>

#include "engine/arquivo/ChaveProjeto.h"

struct TLado;
struct TMacPrd;
struct TMfrBlc;
struct TMfrCpo;
struct TMfrSet;
struct TProjeto;
struct TPropriedadesCampo;
struct TPropriedadesComponente;
struct TPropriedadesPapel;
struct TVarPrj;

// [Geral]
const TabelaChaves<TProjeto>& ChavesIdentificacao();       // version, stamp, group, style, unique-key fields
const TabelaChaves<TProjeto>& ChavesQtdVarTexto();         // "VarTxtQtd"
const TabelaChaves<TProjeto>& ChavesLinhaVarTexto(int i);  // "VarTxtLin<i>", i = 0..99
const TabelaChaves<TProjeto>& ChavesCores();               // "Cor01".."Cor10"
const TabelaChaves<TProjeto>& ChavesTravasECartao();       // locks, folders, smart-card reader, "MfrCpoFim"
const TabelaChaves<TProjeto>& ChavesImpressaoEDados();     // print, breaks, print control, data connection
const TabelaChaves<TProjeto>& ChavesLeiauteDados();        // text data layout, "CampoFinal"
const TabelaChaves<TProjeto>& ChavesQtdVarPrj();           // "VarPrjFinal"
const TabelaChaves<TPropriedadesPapel>& ChavesPapel();     // "Papel.*": paper, grid, cut marks
const TabelaChaves<TProjeto>& ChavesSenhaEOpcoes();        // password, after-opening options, details

// Sections of records.
const TabelaChaves<TMfrCpo>& ChavesMfrCpo();                  // [MfrCpoDef<n>]
const TabelaChaves<TMfrBlc>& ChavesMfrBlc();                  // [MfrBlcDef<n>]
const TabelaChaves<TMfrSet>& ChavesMfrSet();                  // [MfrSetDef<n>]
const TabelaChaves<TPropriedadesCampo>& ChavesCampo();        // [Campo<n>]
const TabelaChaves<TPropriedadesCampo>& ChavesFuncaoEdicao(int j);  // its edit function j = 1..10
const TabelaChaves<TVarPrj>& ChavesVarPrj();                  // [VarPrj<n>]
const TabelaChaves<TLado>& ChavesLado();                      // [Lado<s>]
const TabelaChaves<TMacPrd>& ChavesMacPrd();                  // [MacPrd<m>]
const TabelaChaves<TMacPrd>& ChavesPassoMacPrd(int i);        // its step i = 1..99
const TabelaChaves<TProjeto>& ChavesAtuDad(int n);            // [AtuDad<n>], n = 1, 2

// [Lado<s>Componente<k>]: groups of keys in the order of writing. The writer
// writes a group for the kinds that use it; the reader reads every group.
struct GrupoChavesComponente {
  bool (*usado)(quint8 tipo);
  TabelaChaves<TPropriedadesComponente> chaves;
};
const std::vector<GrupoChavesComponente>& GruposChavesComponente();
