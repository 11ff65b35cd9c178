/*
 * Answers questions about a report kind from its row in one table: dialog item, title, whether it
 * can be chosen now and which entries it takes. The functions that take a kind check its range
 * before touching the table, so a bad number gives an empty title or false. The title is cut from
 * the dialog item and the file name is built from the title, so a changed item text also changes
 * the names of the files.
 */
#include "production/relatorios/TiposRelatorio.h"

#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EstadoDados.h"
#include "production/relatorios/GanchosRelatorio.h"

namespace {

bool Vivos() { return FuncDadosConectados(); }
bool ComControle() { return FuncDadosConectados() && Projeto.CtlImpExe; }
bool ComRejeitados() { return EstadoDados.QtdRegistrosRejeitados > 0; }

struct TipoRelatorio {
  const char* item;
  bool (*habilitado)();
  bool (*seleciona)(int n, int quantidade);  // n counted from 1
};
// A row's position is its kind number, so RelatorioRejeitados (4) must stay the index of the
// rejected records' row.
constexpr TipoRelatorio Tipos[QtdTiposRelatorio] = {
    {"&1  Barra de Navegação", Vivos, [](int, int) { return true; }},
    {"&2  Acompanhamento de Produção", Vivos,
     [](int n, int quantidade) { return n == 1 || n == quantidade || n % 50 == 0 || n % 50 == 1; }},
    {"&3  Registros Não Impressos", ComControle, [](int, int) { return !FuncRegistroImpressoRelatorio(); }},
    {"&4  Registros Já Impressos", ComControle, [](int, int) { return FuncRegistroImpressoRelatorio(); }},
    // The rejected records come from their own file, not from the list.
    {"&5  Registros Rejeitados", ComRejeitados, [](int, int) { return false; }},
};

bool TipoValido(int tipo) { return tipo >= 0 && tipo < QtdTiposRelatorio; }

}  // namespace

const QStringList& FuncItensRelatorio() {
  static const QStringList itens = [] {
    QStringList l;
    for (const TipoRelatorio& t : Tipos) l << QString::fromUtf8(t.item);
    return l;
  }();
  return itens;
}

QString FuncTituloRelatorio(int tipo) {
  if (!TipoValido(tipo)) return {};
  // "&1  Barra de Navegação" becomes "1  Barra de Navegação", and mid(3) then drops the digit and
  // both spaces.
  return QString(FuncItensRelatorio()[tipo]).remove(u'&').mid(3);
}

bool FuncTipoRelatorioHabilitado(int tipo) { return TipoValido(tipo) && Tipos[tipo].habilitado(); }

// In a list of 120 entries, kind 1 takes numbers 1, 50, 51, 100, 101 and 120.
bool FuncRelatorioSeleciona(int tipo, int i, int quantidade) {
  return TipoValido(tipo) && Tipos[tipo].seleciona(i + 1, quantidade);
}

QString FuncArquivoRelatorio(int tipo, bool csv) {
  const QFileInfo projeto(InformacoesSistema.EditArqProjeto);
  // completeBaseName drops only the last extension, so "lote.v2.ext" keeps "lote.v2".
  const QString base = projeto.path() + u'/' + projeto.completeBaseName();
  return QStringLiteral("%1 (%2).%3").arg(base, FuncTituloRelatorio(tipo), csv ? QStringLiteral("csv") : QStringLiteral("txt"));
}
