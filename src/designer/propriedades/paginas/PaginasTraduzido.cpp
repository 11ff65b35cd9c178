// The two "Traduzido" pages, read-only: under "&Texto" the fixed text after
// the content expansion, under "&Edição" the content the painter last
// computed for the component. Each filled line shows quoted with its length,
// and the status line under the memo counts the lines.
#include <QLabel>
#include <QPlainTextEdit>

#include <functional>

#include "designer/comum/EstatisticaMemo.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Componente.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

class TPaginaTraduzido : public TPaginaComponentes {
 public:
  TPaginaTraduzido(quint16 bit, const char* memo, const char* status,
                   std::function<QString(const TPropriedadesComponente&)> texto)
      : TPaginaComponentes(QStringLiteral("Traduzido"), bit), texto_(std::move(texto)) {
    Memo = NovoMemo(memo, status, Status, true);
  }

  void Preencher(const TContextoPagina& ctx) override {
    Memo->setPlainText(FuncTextoParaLinhas(texto_(Componente(ctx))).join(QLatin1Char('\n')));
    ProcEstatisticaMemo(Memo, Status, true);
  }
  void Aplicar(const TContextoPagina&) override {}

 private:
  QPlainTextEdit* Memo = nullptr;
  QLabel* Status = nullptr;
  std::function<QString(const TPropriedadesComponente&)> texto_;
};

}  // namespace

TPaginaComponentes* CriarPaginaEdicaoTraduzido() {
  return new TPaginaTraduzido(PaginaDados, "MemoEdicaoTraduzido", "StatusBarEdicaoTraduzido",
                              [](const TPropriedadesComponente& c) { return c.ConteudoExibido; });
}

TPaginaComponentes* CriarPaginaTextoTraduzido() {
  return new TPaginaTraduzido(PaginaTexto, "MemoTextoTraduzido", "StatusBarTextoTraduzido",
                              [](const TPropriedadesComponente& c) { return FuncExpandirConteudo(c.Texto); });
}
