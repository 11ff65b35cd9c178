// Pages still without controls: shown with their caption, they fill and
// write nothing.
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/sessao/PaginasComponente.h"

namespace {
// The editing, text and font factories all return the same empty page, set apart by caption and
// page constant. Both overrides leave their context unused, so going through these pages changes
// no component.
class TPaginaVazia : public TPaginaComponentes {
 public:
  using TPaginaComponentes::TPaginaComponentes;
  void Preencher(const TContextoPagina&) override {}
  void Aplicar(const TContextoPagina&) override {}
};
}  // namespace

// The three editing pages go under PaginaDados, the same constant for all of them.
TPaginaComponentes* CriarPaginaEdicaoBasica() { return new TPaginaVazia(QString::fromUtf8("Básica"), PaginaDados); }
TPaginaComponentes* CriarPaginaEdicaoMascara() { return new TPaginaVazia(QString::fromUtf8("Máscara"), PaginaDados); }
TPaginaComponentes* CriarPaginaEdicaoTraduzido() { return new TPaginaVazia(QString::fromUtf8("Traduzido"), PaginaDados); }
// The three text pages share PaginaTexto. "Traduzido" is also the caption of an editing page, so a
// caption alone does not identify a page either.
TPaginaComponentes* CriarPaginaTextoFixo() { return new TPaginaVazia(QString::fromUtf8("Fixo ou Mesclado"), PaginaTexto); }
TPaginaComponentes* CriarPaginaTextoAjustes() { return new TPaginaVazia(QString::fromUtf8("Ajustes"), PaginaTexto); }
TPaginaComponentes* CriarPaginaTextoTraduzido() { return new TPaginaVazia(QString::fromUtf8("Traduzido"), PaginaTexto); }
// Macros and font each have a constant of their own.
TPaginaComponentes* CriarPaginaMacrosFonte() { return new TPaginaVazia(QString::fromUtf8("Macros de Fonte"), PaginaMacrosFonte); }
TPaginaComponentes* CriarPaginaFonte() { return new TPaginaVazia(QString::fromUtf8("&Fonte"), PaginaFonte); }
