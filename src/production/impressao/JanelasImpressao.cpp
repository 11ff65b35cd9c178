/*
 * Passes the print run's window calls on to routines installed from elsewhere, so the run need not
 * know whether a real window answers. Each Definir function replaces its table or hook, and the
 * forwarding functions look it up at each call, so a later install takes effect at once. The
 * progress text and the count of slow components use no hook: they are worked out from the
 * arguments and the open project.
 */
#include "production/impressao/JanelasImpressao.h"

#include <QTime>

#include <cmath>

#include "engine/comum/Gancho.h"
#include "engine/projeto/Projeto.h"
#include "production/impressao/ExecucaoImpressao.h"

namespace {

// Built on the first call, so a static initialiser in another source file can already install or
// read the table. The two below work the same way.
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
Gancho<void(const QString&)> StatusImprimir{"StatusImprimir"};
Gancho<bool(bool)> AposAbrirProjeto{"AposAbrirProjeto"};
// The lambda reads the table whenever it runs. ComJanela is left out of the test, since routines
// with no window behind them are a complete set too.
const EntradaGancho EntradaJanelaImprimir("JanelaImprimir", TipoGancho::Programa, [] {
  const TJanelaImprimir& j = JanelaImprimir();
  return j.Exibir && j.Aplicar && j.Atualizar && j.PaginaVisivel;
});
const EntradaGancho EntradaJanelaImprimindo("JanelaImprimindo", TipoGancho::Programa, [] {
  const TJanelaImprimindo& j = JanelaImprimindo();
  return j.Criar && j.Liberar && j.Iniciar && j.Atualizar && j.Cancelado && j.Ocultar;
});
const EntradaGancho EntradaDialogosImpressora("DialogosImpressora", TipoGancho::Programa, [] {
  return DialogosImpressora().Configurar && DialogosImpressora().Imprimir;
});

}  // namespace

void DefinirJanelaImprimir(TJanelaImprimir janela) { JanelaImprimir() = std::move(janela); }
// ComJanela is true even in a table that was never filled, so Exibir must be tested as well.
bool FuncJanelaImprimirInstalada() { return JanelaImprimir().Exibir && JanelaImprimir().ComJanela; }
TJanelaImprimir FuncJanelaImprimirSemPessoa() {
  TJanelaImprimir j;
  j.Exibir = [](const QString&) { return true; };
  j.Aplicar = [](bool) { return true; };
  j.Atualizar = [] {};
  j.PaginaVisivel = [](const QString&) { return false; };
  j.ComJanela = false;
  return j;
}
bool FuncExibirDialogoImprimir(const QString& pagina) { return JanelaImprimir().Exibir(pagina); }
bool FuncAplicarImprimir(bool mensagens) { return JanelaImprimir().Aplicar(mensagens); }
void ProcAtualizarImprimir() { JanelaImprimir().Atualizar(); }
bool FuncPaginaImprimirVisivel(const QString& pagina) { return JanelaImprimir().PaginaVisivel(pagina); }

void DefinirJanelaImprimindo(TJanelaImprimindo janela) { JanelaImprimindo() = std::move(janela); }
TJanelaImprimindo FuncJanelaImprimindoSemJanela() {
  TJanelaImprimindo j;
  j.Criar = [] {};
  j.Liberar = [] {};
  j.Iniciar = [](int, int) {};
  j.Atualizar = [](int, int) {};
  j.Cancelado = [] { return false; };
  j.Ocultar = [] {};
  return j;
}
void ProcCriarImprimindo() {
  // Raised before Criar and lowered after Liberar, so the flag also covers whatever runs inside
  // those two routines.
  FlagJanelaImprimindo = true;
  JanelaImprimindo().Criar();
}
void ProcLiberarImprimindo() {
  JanelaImprimindo().Liberar();
  FlagJanelaImprimindo = false;
}
void ProcIniciarImprimindo(int primeiro, int ultimo) { JanelaImprimindo().Iniciar(primeiro, ultimo); }
void ProcAtualizarImprimindo(int valor, int lado) { JanelaImprimindo().Atualizar(valor, lado); }
void ProcOcultarImprimindo() { JanelaImprimindo().Ocultar(); }

bool FuncImprimindoCancelado() { return JanelaImprimindo().Cancelado(); }

bool FuncCancelarImprimindo(int valor, int lado) {
  // Updating first lets the question below see a cancel that arrives during the update.
  ProcAtualizarImprimindo(valor, lado);
  return FuncImprimindoCancelado();
}

QString FuncTextoImprimindo(int valor, int minimo, int maximo, int lado, double segundos, int pagina,
                            const QString& previsaoPaginas) {
  double percentual = 0;
  double restante = 0;
  // Both tests guard divisions: the range must not be zero, nor the percentage. With 25 of 0 to
  // 100 after 10 seconds, percentual is 25 and restante is 10 * 75 / 25 = 30 seconds; at the
  // minimum both stay 0.
  if (minimo < maximo && minimo < valor) {
    percentual = double(valor - minimo) * 100 / (maximo - minimo);
    restante = segundos * (100 - percentual) / percentual;
  }
  const QString nome = FuncVersoPaginasPares() ? QStringLiteral("Face") : FuncNomeMidia();
  // Past the maximum the remainder is negative (110 of 100 after 11 seconds gives -1) and is shown
  // as 00:00:00.
  const QString hora = QTime(0, 0).addSecs(int(std::lround(std::max(restante, 0.0)))).toString(u"hh:mm:ss");
  QString texto = QStringLiteral("Imprimindo %1 %2 de %3 - %4% - Restante %5")
                      .arg(nome)
                      .arg(valor)
                      .arg(maximo)
                      .arg(QString::number(percentual, 'f', 0), hora);
  // The front's label count decides for both sides. The two-argument arg fills both markers in one
  // pass, so a percent sign inside either text is not taken for a marker.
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
      // Text counts only with SimMet set, and other kinds do not count, whatever their method.
      const bool desenhaLento = c.Tipo == TipoComponenteImagem || c.Tipo == TipoComponenteCodigoBarras ||
                                (c.Tipo == TipoComponenteTexto && c.Fonte.SimMet);
      if (metodoLento && desenhaLento) ++lentos;
    }
  }
  return lentos;
}

void DefinirDialogosImpressora(TDialogosImpressora dialogos) { DialogosImpressora() = std::move(dialogos); }
TDialogosImpressora FuncDialogosImpressoraConfirmados() {
  // The order follows the struct's members, Configurar then Imprimir; neither routine writes to
  // the name.
  return {[](QString&) { return true; }, [](QString&) { return true; }};
}
bool FuncDialogoConfigurarImpressora(QString& impressora) { return DialogosImpressora().Configurar(impressora); }
bool FuncDialogoImprimir(QString& impressora) { return DialogosImpressora().Imprimir(impressora); }

void DefinirStatusImprimir(std::function<void(const QString&)> status) { StatusImprimir.Definir(std::move(status)); }
void ProcStatusImprimir(const QString& texto) { StatusImprimir(texto); }

// Takes the flag only to match the hook's signature.
bool FuncSemPassosAposAbrir(bool) { return true; }
void DefinirAposAbrirProjeto(std::function<bool(bool)> aposAbrir) { AposAbrirProjeto.Definir(std::move(aposAbrir)); }
bool FuncAposAbrirProjetoImprimir(bool digitarVariaveis) { return AposAbrirProjeto(digitarVariaveis); }
