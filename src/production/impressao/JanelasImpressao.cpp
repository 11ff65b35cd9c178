#include "production/impressao/JanelasImpressao.h"

#include <QTime>

#include <cmath>

#include "engine/comum/Gancho.h"
#include "engine/projeto/Projeto.h"
#include "production/impressao/ExecucaoImpressao.h"

namespace {

TJanelaImprimir& JanelaImprimir() {
  static TJanelaImprimir janela;
  return janela;
}
TJanelaImprimindo& JanelaImprimindo() {
  static TJanelaImprimindo janela;
  return janela;
}
TDialogosImpressora& DialogosImpressora() {
  static TDialogosImpressora dialogos;
  return dialogos;
}
Gancho<void(const QString&)>& StatusImprimir() {
  static Gancho<void(const QString&)> status{"StatusImprimir"};
  return status;
}
std::function<bool(bool)>& AposAbrirProjeto() {
  static std::function<bool(bool)> aposAbrir;
  return aposAbrir;
}
const EntradaGancho EntradaJanelaImprimir("JanelaImprimir", TipoGancho::Programa,
                                          [] { return bool(JanelaImprimir().Exibir); });
const EntradaGancho EntradaJanelaImprimindo("JanelaImprimindo", TipoGancho::Programa,
                                            [] { return bool(JanelaImprimindo().Criar); });
const EntradaGancho EntradaDialogosImpressora("DialogosImpressora", TipoGancho::Programa,
                                              [] { return bool(DialogosImpressora().Configurar); });
const EntradaGancho EntradaAposAbrir("AposAbrirProjeto", TipoGancho::Programa, [] { return bool(AposAbrirProjeto()); });

template <typename F, typename... A>
void Chamar(const F& f, A&&... argumentos) {
  if (f) f(std::forward<A>(argumentos)...);
}

}  // namespace

void DefinirJanelaImprimir(TJanelaImprimir janela) { JanelaImprimir() = std::move(janela); }
bool FuncJanelaImprimirInstalada() { return static_cast<bool>(JanelaImprimir().Exibir); }
bool FuncExibirDialogoImprimir(const QString& pagina) {
  return !JanelaImprimir().Exibir || JanelaImprimir().Exibir(pagina);
}
bool FuncAplicarImprimir(bool mensagens) { return !JanelaImprimir().Aplicar || JanelaImprimir().Aplicar(mensagens); }
void ProcAtualizarImprimir() { Chamar(JanelaImprimir().Atualizar); }
bool FuncPaginaImprimirVisivel(const QString& pagina) {
  return JanelaImprimir().PaginaVisivel && JanelaImprimir().PaginaVisivel(pagina);
}

void DefinirJanelaImprimindo(TJanelaImprimindo janela) { JanelaImprimindo() = std::move(janela); }
void ProcCriarImprimindo() {
  FlagJanelaImprimindo = true;
  Chamar(JanelaImprimindo().Criar);
}
void ProcLiberarImprimindo() {
  Chamar(JanelaImprimindo().Liberar);
  FlagJanelaImprimindo = false;
}
void ProcIniciarImprimindo(int primeiro, int ultimo) { Chamar(JanelaImprimindo().Iniciar, primeiro, ultimo); }
void ProcAtualizarImprimindo(int valor, int lado) { Chamar(JanelaImprimindo().Atualizar, valor, lado); }
void ProcOcultarImprimindo() { Chamar(JanelaImprimindo().Ocultar); }

bool FuncImprimindoCancelado() { return JanelaImprimindo().Cancelado && JanelaImprimindo().Cancelado(); }

bool FuncCancelarImprimindo(int valor, int lado) {
  ProcAtualizarImprimindo(valor, lado);
  return FuncImprimindoCancelado();
}

QString FuncTextoImprimindo(int valor, int minimo, int maximo, int lado, double segundos, int pagina,
                            const QString& previsaoPaginas) {
  double percentual = 0;
  double restante = 0;
  if (minimo < maximo && minimo < valor) {
    percentual = double(valor - minimo) * 100 / (maximo - minimo);
    restante = segundos * (100 - percentual) / percentual;
  }
  const QString nome = FuncVersoPaginasPares() ? QStringLiteral("Face") : FuncNomeMidia();
  const QString hora = QTime(0, 0).addSecs(int(std::lround(std::max(restante, 0.0)))).toString(u"hh:mm:ss");
  QString texto = QStringLiteral("Imprimindo %1 %2 de %3 - %4% - Restante %5")
                      .arg(nome)
                      .arg(valor)
                      .arg(maximo)
                      .arg(QString::number(percentual, 'f', 0), hora);
  if (Projeto.Lados[1].QtdEtiquetas > 1) {
    texto = Projeto.SaltoPagCpo1.trimmed().isEmpty()
                ? QStringLiteral("Página %1 de %2 - %3").arg(pagina).arg(previsaoPaginas, texto)
                : QStringLiteral("Página %1 - %2").arg(pagina).arg(texto);
  }
  if (lado == 1) texto += QStringLiteral(" - Frente");
  if (lado == 2) texto += QStringLiteral(" - Verso");
  return texto;
}

int FuncComponentesLentos() {
  int lentos = 0;
  for (int lado = 1; lado <= MaxLados; ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k) {
      const TPropriedadesComponente& c = l.Componentes[k];
      const bool metodoLento = c.Efeitos.Metodo != 0 && c.Efeitos.Metodo != 3;
      const bool desenhaLento = c.Tipo == TipoComponenteImagem || c.Tipo == TipoComponenteCodigoBarras ||
                                (c.Tipo == TipoComponenteTexto && c.Fonte.SimMet);
      if (metodoLento && desenhaLento) ++lentos;
    }
  }
  return lentos;
}

void DefinirDialogosImpressora(TDialogosImpressora dialogos) { DialogosImpressora() = std::move(dialogos); }
bool FuncDialogoConfigurarImpressora(QString& impressora) {
  return !DialogosImpressora().Configurar || DialogosImpressora().Configurar(impressora);
}
bool FuncDialogoImprimir(QString& impressora) {
  return !DialogosImpressora().Imprimir || DialogosImpressora().Imprimir(impressora);
}

void DefinirStatusImprimir(std::function<void(const QString&)> status) { StatusImprimir().Definir(std::move(status)); }
void ProcStatusImprimir(const QString& texto) { StatusImprimir()(texto); }

void DefinirAposAbrirProjeto(std::function<bool(bool)> aposAbrir) { AposAbrirProjeto() = std::move(aposAbrir); }
bool FuncAposAbrirProjetoImprimir(bool digitarVariaveis) {
  return !AposAbrirProjeto() || AposAbrirProjeto()(digitarVariaveis);
}
