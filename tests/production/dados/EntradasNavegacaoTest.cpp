// The record list's entries in one block: every text comes back exactly as
// it went in (accents, other scripts, surrogates, an empty entry), a search
// finds a text as QStringList's does, copies share until one changes, and
// the list orders are the ones the entries had as a QStringList.
#include <gtest/gtest.h>

#include <QCollator>
#include <QStringList>

#include <algorithm>

#include "engine/comum/Numeros.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EntradasNavegacao.h"
#include "production/dados/ListasRegistros.h"

namespace {

// Latin-1 and wider texts side by side, an odd-length Latin-1 entry before a
// wider one (the wider entries start at an even byte), the first character
// past Latin-1, a pair and a lone surrogate, an empty entry and a NUL.
QStringList Textos() {
  return {QStringLiteral("Ana : 00001"),
          QStringLiteral("João Conceição : 00002"),
          QString(),
          QStringLiteral("Ελληνικά : 00003"),
          QStringLiteral("ÿ"),
          QStringLiteral("Ā"),
          QStringLiteral("日本語 : 00004"),
          QStringLiteral("😀 : 00005"),
          QString(QChar(0xD800)) + QStringLiteral("x"),
          QString(QChar(0)) + QStringLiteral(" : 00006"),
          QStringLiteral("São Paulo : 00007")};
}

TEST(EntradasNavegacao, DevolveCadaTextoComoEntrou) {
  const QStringList textos = Textos();
  TEntradasNavegacao acrescentadas;
  for (const QString& t : textos) acrescentadas.append(t);
  const TEntradasNavegacao daLista(textos);
  EXPECT_EQ(acrescentadas, daLista);
  ASSERT_EQ(acrescentadas.size(), textos.size());
  QString lido = QStringLiteral("a reused buffer longer than any entry");
  for (qsizetype i = 0; i < textos.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(acrescentadas.at(i), textos[i]);
    EXPECT_EQ(acrescentadas[i].size(), textos[i].size());
    acrescentadas.Ler(i, lido);
    EXPECT_EQ(lido, textos[i]);
    EXPECT_TRUE(acrescentadas.Igual(i, textos[i]));
    EXPECT_EQ(acrescentadas.indexOf(textos[i]), i);
  }
  EXPECT_EQ(acrescentadas.Lista(), textos);
  EXPECT_EQ(acrescentadas.join(u"|"), textos.join(u'|'));
  EXPECT_EQ(acrescentadas.first(), textos.first());
  EXPECT_EQ(acrescentadas.last(), textos.last());
  EXPECT_EQ(acrescentadas.value(-1), QString());
  EXPECT_EQ(acrescentadas.value(textos.size()), QString());
  EXPECT_TRUE(std::equal(acrescentadas.cbegin(), acrescentadas.cend(), textos.cbegin(), textos.cend()));
}

TEST(EntradasNavegacao, ProcuraComoQStringList) {
  const QStringList textos{"Ana : 00001", "ana : 00001", "João : 00002", "Ana : 00001", "", "Ā : 00003"};
  const TEntradasNavegacao e(textos);
  struct {
    const char* texto;
    qsizetype de;
  } casos[] = {
      {"Ana : 00001", 0},   // the first of two
      {"Ana : 00001", 1},   // from an index on
      {"ANA : 00001", 0},   // case counts
      {"Joao : 00002", 0},  // accents count
      {"João : 00002", 0},
      {"João : 0000", 0},  // a whole entry, not a part
      {"", 0},             // the empty entry
      {"Ā : 00003", 0},
      {"A : 00003", 0},
      {"Ana : 00001", 9},  // past the end
  };
  for (const auto& c : casos) {
    const QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(e.indexOf(texto, c.de), textos.indexOf(texto, c.de)) << c.texto << " from " << c.de;
    EXPECT_EQ(e.contains(texto), textos.contains(texto)) << c.texto;
  }
}

TEST(EntradasNavegacao, CopiasCompartilhamAteMudar) {
  const TEntradasNavegacao original{"Ana : 00001", "Ā : 00002", "Bia : 00003"};
  struct {
    const char* caso;
    void (*mudar)(TEntradasNavegacao&);
    QStringList esperadas;
  } casos[] = {
      {"append",
       [](TEntradasNavegacao& l) { l.append(QStringLiteral("Caio : 00004")); },
       {"Ana : 00001", "Ā : 00002", "Bia : 00003", "Caio : 00004"}},
      {"append a list",
       [](TEntradasNavegacao& l) {
         l.append(TEntradasNavegacao{"Ω", "b"});
       },
       {"Ana : 00001", "Ā : 00002", "Bia : 00003", "Ω", "b"}},
      {"append itself",
       [](TEntradasNavegacao& l) { l.append(l); },
       {"Ana : 00001", "Ā : 00002", "Bia : 00003", "Ana : 00001", "Ā : 00002", "Bia : 00003"}},
      {"replace",
       [](TEntradasNavegacao& l) { l.replace(1, QStringLiteral("B")); },
       {"Ana : 00001", "B", "Bia : 00003"}},
      {"removeAt", [](TEntradasNavegacao& l) { l.removeAt(0); }, {"Ā : 00002", "Bia : 00003"}},
      {"reordered",
       [](TEntradasNavegacao& l) {
         l = l.Reordenada({2, 0, 1});
       },
       {"Bia : 00003", "Ana : 00001", "Ā : 00002"}},
      {"clear", [](TEntradasNavegacao& l) { l.clear(); }, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TEntradasNavegacao copia = original;
    EXPECT_TRUE(copia.Compartilha(original));
    c.mudar(copia);
    EXPECT_FALSE(copia.Compartilha(original));
    EXPECT_EQ(copia.Lista(), c.esperadas);
    EXPECT_EQ(copia, TEntradasNavegacao(c.esperadas));
    EXPECT_EQ(original.Lista(), (QStringList{"Ana : 00001", "Ā : 00002", "Bia : 00003"}));
  }
  // Equal entries built apart are equal without being one copy; the same
  // characters split otherwise are other entries.
  const TEntradasNavegacao outra{"Ana : 00001", "Ā : 00002", "Bia : 00003"};
  EXPECT_EQ(outra, original);
  EXPECT_FALSE(outra.Compartilha(original));
  EXPECT_NE((TEntradasNavegacao{"ab", "c"}), (TEntradasNavegacao{"a", "bc"}));
  EXPECT_NE((TEntradasNavegacao{"a", "Ā"}), (TEntradasNavegacao{"aĀ"}));
  EXPECT_EQ(TEntradasNavegacao(), TEntradasNavegacao(QStringList{}));
  TEntradasNavegacao esvaziada{"x"};
  esvaziada.removeAt(0);
  EXPECT_EQ(esvaziada, TEntradasNavegacao());
  EXPECT_TRUE(esvaziada.isEmpty());
}

// The list orders of the record list: data-line order kept; ascending and
// descending by the system's collation, case ignored, a stable sort (the
// entries that differ only in case keep their order), as the QStringList
// was sorted.
TEST(EntradasNavegacao, OrdensDaLista) {
  const QStringList textos{"bia : 00001",   "Ana : 00002", "álvaro : 00003", "ANA : 00002", "Zé : 00004",
                           "ébano : 00005", "Eva : 00006", "ana : 00002",    "Ω : 00007",   "Ἀθῆναι : 00008"};
  QCollator collator(LocaleSistema());
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  QStringList crescente = textos, decrescente = textos;
  std::stable_sort(crescente.begin(), crescente.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  std::stable_sort(decrescente.begin(), decrescente.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(b, a) < 0; });
  const QStringList esperadas[] = {textos, crescente, decrescente};
  const int crescenteAntes = Projeto.Conexao.Crescente;
  for (int ordem = 0; ordem <= 2; ++ordem) {
    SCOPED_TRACE(ordem);
    Projeto.Conexao.Crescente = ordem;
    ListaNavegacao.Entradas = textos;
    ListaNavegacao.Selecionada = 3;
    ProcOrdenarListasDados();
    EXPECT_EQ(ListaNavegacao.Entradas.Lista(), esperadas[ordem]);
    EXPECT_EQ(ListaNavegacao.Selecionada, 3);  // the index is kept, not its text
  }
  Projeto.Conexao.Crescente = crescenteAntes;
  ListaNavegacao = TListaNavegacao{};
}

}  // namespace
