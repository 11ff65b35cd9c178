// "Fixo ou Mesclado" of "&Texto": the component's text, one memo line per
// text line. The text holds its lines joined with "^", a "^" typed inside a
// line kept as "¤" so it stays a character. The memo is red while the
// component takes its content from data instead; its status line counts the
// lines as they are typed.
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "designer/comum/CoresControles.h"
#include "designer/comum/EstatisticaMemo.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/projeto/Componente.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

class TPaginaTextoFixo : public TPaginaComponentes {
 public:
  TPaginaTextoFixo() : TPaginaComponentes(QStringLiteral("Fixo ou Mesclado"), PaginaTexto) {
    MemoTextoLinhas = NovoMemo("MemoTextoLinhas", "StatusBarTextoLinhas", StatusBarTextoLinhas, false);
    connect(MemoTextoLinhas, &QPlainTextEdit::textChanged, this,
            [this] { ProcEstatisticaMemo(MemoTextoLinhas, StatusBarTextoLinhas, false); });
  }

  void Preencher(const TContextoPagina& ctx) override {
    const TPropriedadesComponente& c = Componente(ctx);
    MemoTextoLinhas->setPlainText(FuncTextoParaLinhas(c.Texto).join(QLatin1Char('\n')));
    ProcEstatisticaMemo(MemoTextoLinhas, StatusBarTextoLinhas, false);
    ProcPintarControle(MemoTextoLinhas, c.TipoDados != 0 ? CorEstado::Vermelho : CorEstado::Janela);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    const QString texto = MemoTextoLinhas->toPlainText();
    Componente(ctx).Texto = texto.isEmpty() ? QString() : FuncLinhasParaTexto(texto.split(QLatin1Char('\n')));
  }

 private:
  QPlainTextEdit* MemoTextoLinhas = nullptr;
  QLabel* StatusBarTextoLinhas = nullptr;
};

}  // namespace

TPaginaComponentes* CriarPaginaTextoFixo() { return new TPaginaTextoFixo; }
