#pragma once
// What the fields-and-variables browser lists, without its window: the
// seven name spaces a content text may reference, their items as tokens,
// an item's value, the descriptions of "variavel.ini" and the status text.
// The name space shown and the item last made current in each live for the
// whole run, whatever the project.

#include <QString>
#include <QStringList>

#include <array>

constexpr int QtdTiposExibirCampos = 7;
enum TipoExibir {
  ExibirCamposDados, ExibirCamposSmartCard, ExibirVarPrj, ExibirVarTexto, ExibirVarPrograma, ExibirVarWindows,
  ExibirFuncoesEdicao
};

struct TEstadoExibirCampos {
  int TipoExibirCampos = 0;
  std::array<QString, QtdTiposExibirCampos> ItensExibirCampos;
};
extern TEstadoExibirCampos EstadoExibirCampos;

// The radio items' captions, "&1  Campos de Dados" to "&7  Funções de Edição".
QStringList FuncLegendasExibirCampos();
// The name space's items, as tokens ("<NOME>", "=Lote=", "%PATH%", ...).
QStringList FuncItensExibirCampos(int tipo);
// The first four name spaces need something of the project; the others are
// always there.
bool FuncTipoExibirHabilitado(int tipo);
// The token expanded (the escaped caret back to "^"), or for an edit
// function the template of its call "$FE{?;NAME;;}".
QString FuncValorItemExibir(int tipo, const QString& item);
// "%d de %d", then " : %d Caracteres" with the value's length when the item
// names something, then " : %s" with its description from "variavel.ini"
// (sections "VarPgm" and "VarWin" of the program variables and the
// environment).
QString FuncStatusExibirCampos(int tipo, int posicao, int total, const QString& item, const QString& valor);
QString FuncArquivoDescricoesVariaveis();
