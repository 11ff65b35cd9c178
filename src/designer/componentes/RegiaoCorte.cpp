// "Incluir Região de Texto" and "Incluir Desenho de Corte": a region or a
// drawing made for the current component, drawn just before it, which the
// component is then placed in (and, for the drawing, cut by).
#include <QButtonGroup>
#include <QCheckBox>

#include <cmath>

#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/componentes/ComandosComponentes.h"
#include "designer/componentes/FormIncluirRegiaoTexto.h"
#include "designer/comum/JanelaPrincipal.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Geometria.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/componentes/OrdemComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
constexpr qint32 Branco = 0xFFFFFF;

// The new component's name, unless the side already holds it.
bool NomeLivre(const QString& nome) {
  if (!FuncNomeComponenteExiste(FuncLadoAtual(), nome)) return true;
  ProcAviso(FuncMaiusculas(QStringLiteral("COMPONENTE JÁ EXISTE ! (%1)").arg(nome)));
  return false;
}

// The component's place before the new one is made: its origins with their
// rules, where it was drawn relative to them and its size.
struct Lugar {
  TComponenteAlinhaX x, y;
  double largura, altura;
};
Lugar LugarDe(int lado, int n) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[n];
  Lugar l{c.AlinhamentoX, c.AlinhamentoY, c.Largura.Calculado, c.Altura.Calculado};
  // Kept where it was drawn, measured from its own origins.
  const int ox = std::max(1, FuncIndiceComponente(lado, c.AlinhamentoX.Componente));
  const int oy = std::max(1, FuncIndiceComponente(lado, c.AlinhamentoY.Componente));
  l.x.Valor = FuncValorInformado(l.x, LayoutComponentes[n].X - LayoutComponentes[ox].X);
  l.y.Valor = FuncValorInformado(l.y, LayoutComponentes[n].Y - LayoutComponentes[oy].Y);
  return l;
}

// Makes the new component right before n, placed as n was; the new one's
// number (n moves one on), 0 when refused.
int CriarAntes(int n, quint8 tipo, const QString& nome, const Lugar& lugar) {
  const int lado = FuncLadoAtual();
  if (ProcIncluirComponenteRapido(1, tipo) == 0) return 0;
  ProcMoverOrdemComponente(lado, n);
  TPropriedadesComponente& novo = Projeto.Lados[lado].Componentes[n];
  for (auto [destino, origem] : {std::pair{&novo.AlinhamentoX, &lugar.x}, std::pair{&novo.AlinhamentoY, &lugar.y}}) {
    destino->Componente = origem->Componente;
    destino->Estilo = origem->Estilo;
    destino->Somar = origem->Somar;
    destino->Valor = origem->Valor;
  }
  novo.Nome = nome;
  return n;
}

// Places the component inside the one made for it.
void Ancorar(TPropriedadesComponente& c, const QString& nome, quint8 estiloX, quint8 estiloY) {
  for (TComponenteAlinhaX* a : {&c.AlinhamentoX, &c.AlinhamentoY}) {
    a->Componente = nome;
    a->Somar = 0;
    a->Lado = 0;
  }
  c.AlinhamentoX.Estilo = estiloX;
  c.AlinhamentoY.Estilo = estiloY;
}

void Concluir() {
  ProcAtualizarJanelas(true);
  ProcProjetoAlterado(true);
  ProcAtualizarLados();
  if (JanelaPrincipal)
    if (QAction* acao = JanelaPrincipal->Acao(QStringLiteral("ActionPropriedadesComponentes")); acao && acao->isEnabled())
      acao->trigger();
}
}  // namespace

void ActionIncluirRegiaoTextoExecute() {
  if (FuncAplicarNao(true)) return;
  const int lado = FuncLadoAtual();
  const int n = FuncComponenteAtual();
  if (n < 2) return;
  const QString texto = Projeto.Lados[lado].Componentes[n].Nome;
  const QString nome = texto + QStringLiteral(" - Região");
  if (!NomeLivre(nome)) return;
  TFormIncluirRegiaoTexto dialogo(JanelaPrincipal ? JanelaPrincipal->Janela() : nullptr);
  if (dialogo.exec() != QDialog::Accepted) return;
  const Lugar lugar = LugarDe(lado, n);
  const int regiao = CriarAntes(n, TipoComponenteRegiao, nome, lugar);
  if (regiao == 0) return;
  TPropriedadesComponente& r = Projeto.Lados[lado].Componentes[regiao];
  r.Largura.Valor = std::trunc(lugar.largura * 1.3);
  r.Altura.Valor = lugar.altura * 1.3;
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[regiao + 1];
  Ancorar(c, nome, quint8(dialogo.AlinharX() + 1), quint8(dialogo.AlinharY() + 1));
  if (dialogo.CheckBoxDiminuirTamanho->isChecked()) c.Fonte.TamanhoComponente = nome;
  if (dialogo.CheckBoxAbreviarNomes->isChecked()) c.AbreviarNomes = nome;
  if (dialogo.CheckBoxQuebrarLinhas->isChecked()) c.TextoQuebra = nome;
  ProcDefinirComponenteAtual(lado, regiao + 1);
  Concluir();
}

void ActionIncluirDesenhoCorteExecute() {
  if (FuncAplicarNao(true)) return;
  const int lado = FuncLadoAtual();
  const int n = FuncComponenteAtual();
  if (n < 2) return;
  const QString nome = Projeto.Lados[lado].Componentes[n].Nome + QStringLiteral(" - Corte");
  if (!NomeLivre(nome)) return;
  if (!FuncConfirmar(FuncMaiusculas(FuncDicaAcao(QStringLiteral("ActionIncluirDesenhoCorte"))) + QStringLiteral(" ?"), 1))
    return;
  const Lugar lugar = LugarDe(lado, n);
  const int corte = CriarAntes(n, TipoComponenteDesenho, nome, lugar);
  if (corte == 0) return;
  TPropriedadesComponente& d = Projeto.Lados[lado].Componentes[corte];
  d.Largura.Valor = lugar.largura;
  d.Altura.Valor = lugar.altura;
  d.Contorno.CurvaX = d.Contorno.CurvaY = 3.0;
  d.Contorno.Largura = 0.8;
  d.Cor.Cor = Branco;
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[corte + 1];
  c.ComponenteLimitador = nome;
  Ancorar(c, nome, 1, 2);
  if (c.Tipo == TipoComponenteImagem)
    for (TComponenteDimensao* dim : {&c.Largura, &c.Altura}) {
      if (dim->Estilo != 0) continue;
      dim->Componente = nome;
      dim->Estilo = 2;
      dim->Somar = 0;
      dim->Fator = 1.0;
    }
  ProcDefinirComponenteAtual(lado, corte + 1);
  Concluir();
}
