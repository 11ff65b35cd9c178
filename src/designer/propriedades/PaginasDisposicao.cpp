// Pages still without controls: shown with their caption, they fill and
// write nothing.
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/sessao/PaginasComponente.h"

namespace {
// Seven factories for position, repetition, size and rotation build the same empty page, each with
// its own caption. Neither filling nor applying touches the context it is given, so the component
// keeps its values.
class TPaginaVazia : public TPaginaComponentes {
 public:
  using TPaginaComponentes::TPaginaComponentes;
  void Preencher(const TContextoPagina&) override {}
  void Aplicar(const TContextoPagina&) override {}
};
}  // namespace

// X, Y and the two repetition pages pass the same PaginaDisposicao, so that constant alone does
// not identify one of them.
TPaginaComponentes* CriarPaginaX() { return new TPaginaVazia(QString::fromUtf8("X"), PaginaDisposicao); }
TPaginaComponentes* CriarPaginaY() { return new TPaginaVazia(QString::fromUtf8("Y"), PaginaDisposicao); }
TPaginaComponentes* CriarPaginaRepeteX() { return new TPaginaVazia(QString::fromUtf8("Repete X"), PaginaDisposicao); }
TPaginaComponentes* CriarPaginaRepeteY() { return new TPaginaVazia(QString::fromUtf8("Repete Y"), PaginaDisposicao); }
// Width and height likewise share one constant, PaginaLarguraAltura.
TPaginaComponentes* CriarPaginaLargura() { return new TPaginaVazia(QString::fromUtf8("Largura"), PaginaLarguraAltura); }
TPaginaComponentes* CriarPaginaAltura() { return new TPaginaVazia(QString::fromUtf8("Altura"), PaginaLarguraAltura); }
TPaginaComponentes* CriarPaginaRotacao() { return new TPaginaVazia(QString::fromUtf8("Rotação"), PaginaRotacao); }
