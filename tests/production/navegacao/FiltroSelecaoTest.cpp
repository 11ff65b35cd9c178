// The move-selection filters over record-list entries: start, end (before
// the line number) and anywhere patterns, several patterns, case, and
// filters without a usable pattern.
#include <gtest/gtest.h>

#include "production/navegacao/FiltroSelecao.h"

TEST(FiltroSelecao, PadroesDaListaDeVirgulas) {
  struct Caso {
    const char* filtro;
    const char* entrada;
    bool combina;
  };
  const Caso casos[] = {
      {"AB*,*ZZ", "ABACO : 00012", true},
      {"AB*,*ZZ", "abelha : 00013", true},         // case ignored
      {"AB*,*ZZ", "JAZZ : 00014", true},           // ends with ZZ before the line
      {"AB*,*ZZ", "JAZZ X : 00015", false},
      {"AB*,*ZZ", "CABO : 00016", false},          // AB not at the start
      {"*00016", "CABO : 00016", false},           // the line number is not the text
      {"*ZZ", "FIM ZZ", true},                     // no line number: the whole entry
      {"SP", "Ana : SP : 00002", true},            // anywhere
      {"*sp*", "Ana : SP : 00002", true},
      {"RJ, MG", "Caio : MG : 00004", true},       // blanks around a pattern do not count
      {"RJ,MG", "Davi : SP : 00006", false},
      {"", "Davi : SP : 00006", true},             // an empty filter takes every entry
      {"*,**", "Davi : SP : 00006", true},         // so does one of stars alone
      {"São*", "SÃO PAULO : 00003", true},         // accented capitals
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncFiltroSelecaoCombina(QString::fromUtf8(c.filtro), QString::fromUtf8(c.entrada)), c.combina)
        << c.filtro << " / " << c.entrada;
}
