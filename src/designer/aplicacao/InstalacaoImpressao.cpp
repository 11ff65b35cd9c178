/*
 * Connects the print dialog and the progress window to the hooks through which a print run reaches
 * them. Function-local statics own both windows: the dialog is made once and also published as the
 * global FormImprimir, while the progress window is created and freed through the hooks
 * themselves. The hooks look the windows up again at each call, so they tolerate one that does not
 * exist. The release empties the hooks before it destroys the windows.
 */
#include "designer/aplicacao/InstalacaoImpressao.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

#include "designer/impressao/DialogosImpressora.h"
#include "designer/impressao/FormImprimindo.h"
#include "designer/impressao/FormImprimir.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "engine/pintura/GanchosPintura.h"
#include "engine/projeto/Projeto.h"
#include "platform_ui/Impressoras.h"
#include "production/impressao/JanelasImpressao.h"

namespace {
std::unique_ptr<TFormImprimir>& Imprimir() {
  static std::unique_ptr<TFormImprimir> janela;
  return janela;
}
std::unique_ptr<TFormImprimindo>& Imprimindo() {
  static std::unique_ptr<TFormImprimindo> janela;
  return janela;
}

QString PrevisaoPaginas() { return FormImprimir ? FormImprimir->EditPrevisaoPaginas->text() : QString(); }

void AtualizarImprimindo(int valor, int lado) {
  if (Imprimindo()) Imprimindo()->Atualizar(valor, lado, Projeto.PaginaAtual, PrevisaoPaginas());
}

// Skips the update when the window says none is due for this value and side. Iniciar below calls
// AtualizarImprimindo directly instead, so the first value is shown without that test.
void AtualizarImprimindoSeDevido(int valor, int lado) {
  if (Imprimindo() && Imprimindo()->AtualizacaoDevida(valor, lado)) AtualizarImprimindo(valor, lado);
}

TJanelaImprimindo JanelaImprimindo() {
  TJanelaImprimindo j;
  // A repeated Criar keeps the window that already exists.
  j.Criar = [] {
    if (!Imprimindo()) Imprimindo() = std::make_unique<TFormImprimindo>();
  };
  j.Liberar = [] { Imprimindo().reset(); };
  j.Iniciar = [](int primeiro, int ultimo) {
    if (!Imprimindo()) return;
    Imprimindo()->Iniciar(primeiro, ultimo);
    AtualizarImprimindo(primeiro, 0);
    Imprimindo()->show();
    Imprimindo()->raise();
  };
  j.Atualizar = AtualizarImprimindoSeDevido;
  j.Cancelado = [] { return Imprimindo() && Imprimindo()->Cancelado(); };
  j.Ocultar = [] {
    if (Imprimindo()) Imprimindo()->hide();
  };
  return j;
}
}  // namespace

void ProcCriarJanelasImpressao() {
  if (Imprimir()) return;
  Imprimir() = std::make_unique<TFormImprimir>();
  FormImprimir = Imprimir().get();
  FormImprimir->ComboBoxCbrNomImp->addItems(ListaImpressoras());
  // Without the dialog, showing it and asking for a visible page answer false, but Aplicar answers
  // true: there is nothing to apply, which does not count as a refusal.
  DefinirJanelaImprimir({[](const QString& pagina) { return FormImprimir && FormImprimir->Exibir(pagina); },
                         [](bool mensagens) { return !FormImprimir || FormImprimir->Aplicar(mensagens); },
                         [] {
                           if (FormImprimir) FormImprimir->Atualizar();
                         },
                         [](const QString& pagina) { return FormImprimir && FormImprimir->PaginaVisivel(pagina); }});
  DefinirJanelaImprimindo(JanelaImprimindo());
  // A Cancel confirmed while a side is drawn stops its components.
  DefinirImpressaoAbortada(FuncImprimindoCancelado);
  DefinirStatusImprimir([](const QString& texto) {
    if (FormImprimir) FormImprimir->Status(texto);
  });
  // The print run repeats the after-open steps without the opening actions.
  DefinirAposAbrirProjeto([](bool digitarVariaveis) { return FuncAposAbrirProjeto(digitarVariaveis, false); });
  ProcInstalarDialogosImpressora();
}

void ProcLiberarJanelasImpressao() {
  DefinirJanelaImprimir({});
  DefinirJanelaImprimindo({});
  DefinirImpressaoAbortada(nullptr);
  DefinirDialogosImpressora({});
  DefinirStatusImprimir(nullptr);
  DefinirAposAbrirProjeto(nullptr);
  // FormImprimir is a plain pointer into the owner, so it is cleared along with it.
  Imprimindo().reset();
  Imprimir().reset();
  FormImprimir = nullptr;
}
