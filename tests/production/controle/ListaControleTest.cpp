// The print-control list against the plain reading of what it promises: a
// key is there when some entry equals it without regard to case (both
// upper-cased as the messages are), and a removal takes the first such
// entry of the list. Lists as saved (the field's name over sorted keys),
// sorted, out of order, sorted with keys added after them, and case variants
// (including letters whose case forms differ in code: "ß", the long "ſ",
// the dotless "ı", the Kelvin sign, accented capitals), through random
// turns of every operation.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <optional>

#include "engine/comum/Maiusculas.h"
#include "production/controle/ListaControle.h"

namespace {

struct Modelo {
  QStringList entradas;
  bool Contem(const QString& chave) const {
    for (const QString& e : entradas)
      if (FuncMaiusculas(e) == FuncMaiusculas(chave)) return true;
    return false;
  }
  std::optional<QString> RemoverPrimeira(const QString& chave) {
    for (qsizetype i = 0; i < entradas.size(); ++i)
      if (FuncMaiusculas(entradas.at(i)) == FuncMaiusculas(chave)) return entradas.takeAt(i);
    return std::nullopt;
  }
};

const QStringList Chaves = {QStringLiteral("a1"),        QStringLiteral("A1"),       QStringLiteral("b2"),
                            QStringLiteral("B2"),        QStringLiteral("c"),        QStringLiteral("stra\u00DFe"),
                            QStringLiteral("STRASSE"),   QStringLiteral("\u017Fa"),  QStringLiteral("SA"),
                            QStringLiteral("\u212A9"),   QStringLiteral("k9"),       QStringLiteral("z"),
                            QStringLiteral("\u0131d"),   QStringLiteral("ID"),       QStringLiteral("id"),
                            QStringLiteral("Jos\u00E9"), QStringLiteral("JOS\u00C9")};

QString Sorteada(QRandomGenerator& g) { return Chaves.at(g.bounded(int(Chaves.size()))); }

}  // namespace

TEST(ListaControle, IgualAoModeloEmQualquerOrdem) {
  QRandomGenerator g(20261216);
  for (int rodada = 0; rodada < 300; ++rodada) {
    QStringList inicio;
    for (int i = g.bounded(12); i > 0; --i) inicio << Sorteada(g);
    // As saved (under the field's name, which sorts anywhere), sorted with
    // a few keys added after, sorted alone, and in the order they came.
    if (rodada % 4 != 3) ProcOrdenarSemDuplicatas(inicio);
    if (rodada % 4 == 0) inicio.prepend(Sorteada(g));
    if (rodada % 4 == 1) inicio << Sorteada(g) << Sorteada(g);
    TListaControle lista;
    lista.Definir(inicio);
    Modelo modelo{inicio};
    for (int passo = 0; passo < 40; ++passo) {
      const QString chave = Sorteada(g);
      switch (g.bounded(3)) {
        case 0:
          ASSERT_EQ(lista.Contem(chave), modelo.Contem(chave))
              << rodada << " " << passo << " " << chave.toStdString() << " in " << modelo.entradas.join(',').toStdString();
          break;
        case 1:
          lista.Adicionar(chave);
          modelo.entradas << chave;
          break;
        default:
          ASSERT_EQ(lista.RemoverPrimeira(chave), modelo.RemoverPrimeira(chave))
              << rodada << " " << passo << " " << chave.toStdString();
      }
      ASSERT_EQ(lista.Entradas(), modelo.entradas) << rodada << " " << passo;
    }
  }
}
