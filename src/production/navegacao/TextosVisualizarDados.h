#pragma once
// The texts of the data viewer "Visualizar Dados" for the current record:
// one list of lines per memo, each line made of columns between "|" marks,
// and the alignment that puts every mark of a memo in one column and sorts
// its lines.

#include <QString>
#include <QStringList>

// For the 1st to the 9th "|" in turn, blanks go before it in every line
// where it stands left of its farthest place; then the lines are sorted.
QStringList FuncAlinharColunas(QStringList linhas);

// "| %S | %3D caracteres = "%S" |".
QString FuncLinhaValor(const QString& nome, const QString& valor);
// A field's label: its name, or "%S (%S)" with the field it copies.
QString FuncRotuloCampo(int i);

QStringList FuncLinhasCamposEditados();   // edited values, "¤" as "^"
QStringList FuncLinhasCamposOriginais();  // raw values
QStringList FuncLinhasColunasRegistro();  // the columns of the record read
QStringList FuncLinhasVariaveisProjeto();
QStringList FuncLinhasVariaveisTexto();
// Text, picture and barcode components of side lado with their contents.
QStringList FuncLinhasComponentes(int lado);

enum class TDetalhesCampos { PorNome, PorVariavel, PorPosicao, PorTamanho };
QStringList FuncLinhasDetalhesCampos(TDetalhesCampos ordem);

// PanelVisRegistroLido: the record's state and whether it is read (lime)
// or not (red).
QString FuncTextoRegistroLido(bool* lido = nullptr);
