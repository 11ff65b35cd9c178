/*
 * Finds the entries that match typed items. The text is split and converted once, then each entry
 * is tested against the items in list order, so the indices come out ascending.
 */
#include "production/navegacao/PosicionarDados.h"

#include "engine/comum/Maiusculas.h"
#include "production/dados/EntradaNavegacao.h"

namespace {

struct Item {
  // Kept with its spaces: "A, B" gives the items "A" and " B", and the text modes look for that
  // space. Only the number conversion trims.
  QString texto;      // upper case
  qint64 numero = -1; // modes 2..4; -1 when not a number
};

QList<Item> Itens(const QString& texto) {
  QList<Item> itens;
  for (const QString& parte : FuncMaiusculas(texto).split(QLatin1Char(','))) {
    if (parte.isEmpty()) continue;
    bool ok = false;
    const qint64 n = parte.trimmed().toLongLong(&ok);
    itens.append({parte, ok ? n : -1});
  }
  return itens;
}

bool Combina(const Item& item, const QString& entrada, const QString& maiusculas, int ordem, int modo,
             qint32 primeira) {
  switch (modo) {
    case TextoQualquerParte: return maiusculas.contains(item.texto);
    case TextoInicio: return maiusculas.startsWith(item.texto);
    case OrdemNavegacao: return item.numero == ordem;
    case LinhaDados: return item.numero == qint64(FuncLinhaNavegacao(entrada)) - primeira + 1;
    case LinhaArquivo: return item.numero == FuncLinhaNavegacao(entrada);
    default: return false;
  }
}

}  // namespace

QStringList FuncModosPosicionar() {
  return {QStringLiteral("1 : TEXTO DA BARRA DE NAVEGAÇÃO : QUALQUER PARTE"),
          QStringLiteral("2 : TEXTO DA BARRA DE NAVEGAÇÃO : PARTE INÍCIO"),
          QStringLiteral("3 : NÚMERO DA ORDEM DE NAVEGAÇÃO"), QStringLiteral("4 : NÚMERO DA LINHA DE DADOS"),
          QStringLiteral("5 : NÚMERO DA LINHA DO ARQUIVO")};
}

// Relies on the three numeric modes being consecutive in TModoPosicionar.
bool FuncModoPosicionarNumerico(int modo) { return modo >= OrdemNavegacao && modo <= LinhaArquivo; }

QList<int> FuncPosicionarEntradas(const TEntradasNavegacao& entradas, const QString& texto, int modo, bool todos,
                                  qint32 primeiraLinhaContada) {
  QList<int> achadas;
  const QList<Item> itens = Itens(texto);
  // Empty text, or only commas, finds nothing rather than everything.
  if (itens.isEmpty()) return achadas;
  const bool porTexto = !FuncModoPosicionarNumerico(modo);
  for (int i = 0; i < entradas.size(); ++i) {
    const QString entrada = entradas[i];
    // Upper-casing is done once per entry, and not at all in the numeric modes, which never read
    // it.
    const QString maiusculas = porTexto ? FuncMaiusculas(entrada) : QString();
    for (const Item& item : itens) {
      if (!Combina(item, entrada, maiusculas, i + 1, modo, primeiraLinhaContada)) continue;
      achadas.append(i);
      if (!todos) return achadas;
      // One matching item is enough; going on could list the same entry twice.
      break;
    }
  }
  return achadas;
}
