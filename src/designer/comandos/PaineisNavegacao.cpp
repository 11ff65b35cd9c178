// The two navigation panels: a click asks for an entry number or a data
// line and makes that record current.
#include <QApplication>
#include <QCursor>

#include "designer/comum/AuxiliaresComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/navegacao/Navegacao.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/navegacao/EntradaPorLinha.h"

namespace {

// Asks a whole number until it lies in 1..maximo and escolher accepts it;
// escolher warns itself when it refuses.
template <typename Escolher>
void PerguntarNumero(const QString& dica, qint64 maximo, Escolher escolher) {
  QString texto;
  for (;;) {
    const std::optional<QString> r = FuncPerguntarComando(dica, dica, texto);
    if (!r) return;
    texto = r->trimmed();
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    if (!ok || n < 1 || n > maximo) {
      ProcAviso(QStringLiteral("INFORME DE %1 A %2 !").arg(1).arg(maximo));
      continue;
    }
    if (escolher(n)) return;
  }
}

void TomarEntrada(int i) {
  ProcPosicionarNavegacao(i);
  ProcNavegarDados();
}

}  // namespace

void PanelNavegaDadosOrdClick() {
  if (ListaNavegacao.Entradas.isEmpty()) return;
  PerguntarNumero(QStringLiteral("Ordem de Navegação"), ListaNavegacao.Entradas.size(), [](qint64 n) {
    TomarEntrada(int(n - 1));
    return true;
  });
}

void PanelNavegaDadosLinClick() {
  if (ListaNavegacao.Entradas.isEmpty()) return;
  const qint32 primeira = EstadoDados.PrimeiraLinhaContada;
  const qint64 maximo = qint64(EstadoDados.UltimaLinhaContada) - primeira + 1;
  PerguntarNumero(QStringLiteral("Linha de Dados"), maximo, [primeira](qint64 n) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int i = FuncIndiceEntradaLinhaContada(ListaNavegacao.Entradas, n, primeira);
    if (i >= 0) TomarEntrada(i);
    QApplication::restoreOverrideCursor();
    if (i < 0) ProcAviso(FuncMaiusculas(QStringLiteral("%1 NÃO EXISTE !").arg(n)));
    return i >= 0;
  });
}
