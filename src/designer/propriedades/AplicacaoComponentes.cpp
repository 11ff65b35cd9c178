// The apply of the component properties window: the active page and the
// pages typed into since the last apply written into every marked component
// of the current side that has those pages.
#include <QCheckBox>

#include <algorithm>

#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "designer/propriedades/paginas/PaginasGerais.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "engine/texto/TextoDisposicao.h"

namespace {
constexpr int SemLimite = 999999;  // pixels: the side a refit leaves free

bool PaginaDoComponente(const TPaginaComponentes* pagina, int lado, int n) {
  return pagina->Bit == 0 || (FuncPaginasComponente(lado, n) & pagina->Bit) != 0;
}
}  // namespace

bool TFormPropriedadesComponentes::FuncAplicarComponentes() {
  if (FuncAplicarNao(true)) return false;
  {
    const TravaAplicar trava;
    ProcAplicarPropriedadesComponentes();
  }
  // Written: the refill shows the pages as the project now holds them.
  DescartarEdicoes();
  ProcAtualizarLados();
  return true;
}

void TFormPropriedadesComponentes::ProcAplicarPropriedadesComponentes() {
  TPaginaComponentes* ativa = PaginaAtiva();
  if (!FuncProjetoAberto()) return;
  // The pages in tree order: those typed into, and the active one.
  std::vector<TPaginaComponentes*> paginas;
  for (TPaginaComponentes* p : Paginas)
    if (p->Pendente || p == ativa) paginas.push_back(p);
  if (paginas.empty()) return;
  const int lado = FuncLadoAtual();
  TLado& l = Projeto.Lados[lado];
  if (std::find(paginas.begin(), paginas.end(), PaginaPreferenciasImagem) != paginas.end()) {
    // Pictures are looked up again with the new search settings.
    ProcReiniciarDados();
    AvisarAjustarImagens();
  }
  TContextoPagina ctx{lado, 0, FuncComponenteAtual(), ListaComponentes.QtdMarcados()};
  for (int n = 1; n <= l.ComponenteFinal; ++n) {
    if (!FuncComponenteMarcado(n)) continue;
    const bool comoImagem = l.Componentes[n].Fonte.SimMet;
    ctx.Componente = n;
    for (TPaginaComponentes* pagina : paginas)
      if (PaginaDoComponente(pagina, lado, n)) pagina->Aplicar(ctx);
    if (l.Componentes[n].Fonte.SimMet != comoImagem) ReajustarFonte(n);
  }
}

// Turning the adjustments on ties them to the names of the project and of
// the component: the user is told before the first marked picture gets it.
void TFormPropriedadesComponentes::AvisarAjustarImagens() {
  if (!PaginaPreferenciasImagem->CheckBoxImagemAjustar->isChecked()) return;
  const int lado = FuncLadoAtual();
  const TLado& l = Projeto.Lados[lado];
  bool novo = false;
  for (int n = 1; n <= l.ComponenteFinal && !novo; ++n)
    novo = FuncComponenteMarcado(n) && PaginaDoComponente(PaginaPreferenciasImagem, lado, n) &&
           !l.Componentes[n].Imagem.Ajustar;
  if (!novo) return;
  const QString opcao = FuncMaiusculas(
      FuncTextoCaption(PaginaPreferenciasImagem->CheckBoxImagemAjustar->text()));
  ProcAviso(QStringLiteral("ATENÇÃO !\r\rA opção \"%1\" cria um vínculo com \"NOME DO PROJETO\" e \"NOME DO "
                           "COMPONENTE\", portanto se o nome de um deles for alterado, todos os ajustes das "
                           "imagens serão perdidos !")
                .arg(opcao));
}

// A text switched between plain and drawn as picture gets its size fitted
// again to the current component's laid-out box at the design scale: its
// width when turned by 90 or 270 degrees, else its height.
void TFormPropriedadesComponentes::ReajustarFonte(int n) {
  const int lado = FuncLadoAtual(), atual = FuncComponenteAtual();
  TLado& l = Projeto.Lados[lado];
  TPropriedadesComponente& c = l.Componentes[n];
  if (c.Tipo != TipoComponenteTexto || atual < 1) return;
  const double escala =
      JanelaPrincipal && JanelaPrincipal->PaintBoxPrincipal ? JanelaPrincipal->PaintBoxPrincipal->Escala() : 0;
  if (escala <= 0) return;
  const TLayoutComponente& caixa = LayoutComponentes[atual];
  const bool girado = l.Componentes[atual].Efeitos.Rotacao == 1 || l.Componentes[atual].Efeitos.Rotacao == 3;
  const AjusteFonte a = FuncCalcularTamanhoFonte(MedidorBitmapTexto(), lado, n, girado ? caixa.Width : SemLimite,
                                                 girado ? SemLimite : caixa.Height, c.ConteudoExibido, escala, escala);
  if (c.Fonte.SimMet) c.Fonte.SimAlt = a.SimAlt;
  else c.Fonte.TamanhoInformado = c.Fonte.TamanhoCalculado = a.Tamanho;
}
