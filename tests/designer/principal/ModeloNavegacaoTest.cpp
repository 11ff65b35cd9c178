// The main window's record-list model shares the record list: shown again
// as the same list or the same text, the views are not reset; a changed list
// resets them, and a change made to the list after it was shown reaches the
// model only when it is shown again.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "designer/principal/ModeloNavegacao.h"
#include "production/dados/EntradasNavegacao.h"

namespace {

TEST(ModeloNavegacao, SoReiniciaQuandoOTextoMuda) {
  TModeloNavegacao modelo;
  QSignalSpy reinicios(&modelo, &QAbstractItemModel::modelReset);
  TEntradasNavegacao lista{"Ana : 00002", "Bárbara : 00003"};
  modelo.Mostrar(lista);
  ASSERT_EQ(reinicios.count(), 1);
  ASSERT_EQ(modelo.rowCount(), 2);
  EXPECT_EQ(modelo.data(modelo.index(1)).toString(), QStringLiteral("Bárbara : 00003"));

  modelo.Mostrar(lista);                                                 // the same shared list
  modelo.Mostrar(TEntradasNavegacao{"Ana : 00002", "Bárbara : 00003"});  // the same text, another copy
  EXPECT_EQ(reinicios.count(), 1);

  lista.replace(0, QStringLiteral("Ângela : 00002"));
  EXPECT_EQ(modelo.data(modelo.index(0)).toString(), QStringLiteral("Ana : 00002"));  // its own copy until shown
  lista.append(QStringLiteral("Caio : 00004"));
  modelo.Mostrar(lista);
  EXPECT_EQ(reinicios.count(), 2);
  ASSERT_EQ(modelo.rowCount(), 3);
  EXPECT_EQ(modelo.data(modelo.index(0)).toString(), QStringLiteral("Ângela : 00002"));
  EXPECT_FALSE(modelo.data(modelo.index(3)).isValid());
}

}  // namespace
