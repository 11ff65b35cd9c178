// The block of print-control keys gives back every entry exactly as it went
// in (empty entries, accents, a lone surrogate and a pair), in its order,
// through appends, removals and reorderings, and copies stay apart once one
// of them changes.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

#include "production/controle/ChavesControle.h"

namespace {

// "A1" and "a1" differ only in case and " 7" starts with a blank, so a search or removal that
// folded case or trimmed would part from the model. So few values also make equal entries common.
const QStringList Amostras = {QStringLiteral("12345678"),
                              QString(),
                              QStringLiteral("Jos\u00E9 da Silva"),
                              QString(QChar(0xD800)),
                              QStringLiteral("\U0001F600x"),
                              QStringLiteral("A1"),
                              QStringLiteral("a1"),
                              QStringLiteral(" 7")};

}  // namespace

TEST(ChavesControle, GuardaCadaEntradaComoVeioAtravesDasAlteracoes) {
  // The fixed seed draws the same operations on every run, so the round and step a failure prints
  // can be reached again.
  QRandomGenerator g(20261218);
  for (int rodada = 0; rodada < 200; ++rodada) {
    QStringList modelo;
    for (int i = g.bounded(10); i > 0; --i) modelo << Amostras.at(g.bounded(int(Amostras.size())));
    TChavesControle chaves(modelo);
    for (int passo = 0; passo < 30; ++passo) {
      const QString e = Amostras.at(g.bounded(int(Amostras.size())));
      switch (g.bounded(5)) {
        case 0:
          chaves.append(e);
          modelo << e;
          break;
        case 1:
          if (!modelo.isEmpty()) {
            const int i = g.bounded(int(modelo.size()));
            chaves.removeAt(i);
            modelo.removeAt(i);
          }
          break;
        case 2:
          chaves.removeAll(e);
          modelo.removeAll(e);
          break;
        case 3: {
          // The copy is taken before the list grows and is itself what gets appended. From 3
          // entries the list must reach 6 while the copy stays at 3; storage still shared after
          // the append would change both.
          const TChavesControle copia = chaves;
          chaves.append(copia);
          modelo += QStringList(modelo);
          EXPECT_EQ(copia.size() * 2, chaves.size()) << "the copy changed with the list";
          break;
        }
        default: {
          // Positions in the current list, last one first: {2, 1, 0} for three entries, nothing
          // for an empty list.
          std::vector<int> inversa;
          for (int i = int(modelo.size()) - 1; i >= 0; --i) inversa.push_back(i);
          chaves = chaves.Reordenada(inversa);
          std::reverse(modelo.begin(), modelo.end());
        }
      }
      ASSERT_EQ(chaves.Lista(), modelo) << rodada << " " << passo;
      // Right after removeAll both sides must answer -1.
      ASSERT_EQ(chaves.indexOf(e), modelo.indexOf(e)) << rodada << " " << passo;
      for (qsizetype i = 0; i < modelo.size(); ++i) ASSERT_EQ(chaves.at(i), modelo.at(i));
    }
    EXPECT_EQ(chaves, TChavesControle(modelo));
  }
}
