/*
 * Loads the stored rows of the last query into a new model and hands it to the grid, the first
 * line as headers. A file that is empty or cannot be opened yields an empty model and 0 columns,
 * which also clears rows shown earlier.
 */
#include "designer/dados/ConsultaDados.h"

#include <QFile>
#include <QStandardItemModel>
#include <QTableView>

#include "platform/Cp1252.h"
#include "production/banco/ImportacaoBanco.h"
#include "production/dados/DivisaoColunas.h"

int ProcMostrarConsultaDados(QTableView* grade) {
  auto* modelo = new QStandardItemModel(grade);
  QFile f(FuncArquivoConsultaDados());
  if (f.open(QIODevice::ReadOnly)) {
    QStringList linhas = DecodificarTextoDados(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const auto colunas = [](const QString& l) { return FuncDividirColunas(l, QStringLiteral(";"), QStringLiteral("\"")); };
    if (!linhas.isEmpty()) {
      modelo->setHorizontalHeaderLabels(colunas(linhas.takeFirst()));
      for (const QString& l : linhas) {
        QList<QStandardItem*> itens;
        for (const QString& v : colunas(l)) itens << new QStandardItem(v);
        modelo->appendRow(itens);
      }
    }
  }
  QAbstractItemModel* anterior = grade->model();
  grade->setModel(modelo);
  // setModel does not delete the former model. It is freed after the swap, when the view no longer
  // uses it, and only if the grid is its parent.
  if (anterior && anterior->parent() == grade) delete anterior;
  return modelo->columnCount();
}
