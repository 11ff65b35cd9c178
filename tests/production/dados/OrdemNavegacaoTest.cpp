// The record list's order of an entry, as a search of the list gives it,
// through the index beside the list: it follows every way the list changes
// (a new order, a rebuild, an entry written in place, an empty list), and of
// entries that share a data line the one whose text matches is found, as
// the first place or the last.
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

#include "production/dados/ListasRegistros.h"
#include "production/dados/OrdemNavegacao.h"

namespace {

TEST(OrdemNavegacao, SegueALista) {
  const QStringList inicial{"Ana : 00002", "Bia : 00003", "Caio : 00004", "Davi : 00005"};
  struct {
    const char* caso;
    std::function<void(TEntradasNavegacao&)> mudar;  // what is done to the list before the questions
    QStringList perguntas;
  } casos[] = {
      {"as built", [](TEntradasNavegacao&) {}, {"Ana : 00002", "Davi : 00005", "Eva : 00006", ""}},
      {"a new order",
       [](TEntradasNavegacao& l) {
         l = l.Reordenada({3, 2, 1, 0});
       },
       {"Ana : 00002", "Caio : 00004"}},
      {"an entry written in place",
       [](TEntradasNavegacao& l) { l.replace(1, QStringLiteral("Bianca : 00003")); },
       {"Bia : 00003", "Bianca : 00003"}},
      {"rebuilt from another file",
       [](TEntradasNavegacao& l) {
         l = {"Zeca : 00009", "Ana : 00002"};
       },
       {"Ana : 00002", "Bia : 00003", "Zeca : 00009"}},
      // Read from an older file: two entries of one line, and the same entry twice.
      {"one line, two texts",
       [](TEntradasNavegacao& l) {
         l = {"Ana : 00002", "Ana Maria : 00002", "Ana : 00002"};
       },
       {"Ana Maria : 00002", "Ana : 00002", "Ana Paula : 00002"}},
      {"emptied", [](TEntradasNavegacao& l) { l.clear(); }, {"Ana : 00002"}},
      {"an entry appended", [](TEntradasNavegacao& l) { l.append(QStringLiteral("Eva : 00006")); }, {"Eva : 00006"}},
  };
  ListaNavegacao.Entradas = inicial;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    FuncOrdemNavegacao(QStringLiteral("Ana : 00002"));  // the index made from the list before the change
    c.mudar(ListaNavegacao.Entradas);
    const QStringList lista = ListaNavegacao.Entradas.Lista();
    for (const QString& p : c.perguntas) {
      EXPECT_EQ(FuncOrdemNavegacao(p), int(lista.indexOf(p)) + 1) << p.toStdString();
      EXPECT_EQ(FuncUltimaOrdemNavegacao(p), int(lista.lastIndexOf(p)) + 1) << p.toStdString();
    }
  }
  ListaNavegacao = TListaNavegacao{};
}

}  // namespace
