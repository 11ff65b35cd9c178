/*
 * Connects macro execution to the designer's windows by filling a TAmbienteMacro with callbacks
 * and handing it over as a whole. Macro steps name an action or a button as text, and the
 * callbacks find the real object at the moment of the call. Nothing is cached between calls, so a
 * window created after the installation is still found. A missing window or an unknown button name
 * gives false, an empty text or no effect, not an error. The installation must come before a macro
 * runs.
 */
#include "designer/principal/AmbienteMacroPrincipal.h"

#include <QAction>
#include <QPushButton>

#include <utility>

#include "designer/captura/FormCapturarImagens.h"
#include "designer/cartao/FormControleSmartCard.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/comum/Lados.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/macros/AmbienteMacro.h"
#include "production/macros/EdicaoMacro.h"

namespace {

using BotaoCartao = QPushButton* TFormControleSmartCard::*;

// The smart-card control's buttons that macro steps press, by name.
QPushButton* Botao(const QString& nome) {
  // The table holds pointers to members, not to buttons, so it is built once and stays valid
  // whichever window instance exists later. A macro can press only the buttons listed here, and
  // another one needs its own row.
  static const std::pair<const char*, BotaoCartao> botoes[] = {
      {"ButtonTerminarControle", &TFormControleSmartCard::ButtonTerminarControle},
      {"ButtonCarregarCartao", &TFormControleSmartCard::ButtonCarregarCartao},
      {"ButtonEjetarCartao", &TFormControleSmartCard::ButtonEjetarCartao},
      {"ButtonImprimirCartao", &TFormControleSmartCard::ButtonImprimirCartao},
      {"ButtonGravarCampos", &TFormControleSmartCard::ButtonGravarCampos},
      {"ButtonGravarCondicoes", &TFormControleSmartCard::ButtonGravarCondicoes},
      {"ButtonLimparLeitura", &TFormControleSmartCard::ButtonLimparLeitura},
      {"ButtonPosicionarDados", &TFormControleSmartCard::ButtonPosicionarDados},
      {"ButtonRejeitarCartao", &TFormControleSmartCard::ButtonRejeitarCartao}};
  // The cast gives null both when there is no window and when it is of another type, so one test
  // covers the two cases.
  auto* janela = dynamic_cast<TFormControleSmartCard*>(FormControleSmartCard);
  if (!janela) return nullptr;
  // The comparison is exact, including upper and lower case.
  for (const auto& [n, membro] : botoes)
    if (nome == QLatin1String(n)) return janela->*membro;
  return nullptr;
}

bool Visivel(const QWidget* janela) { return janela && janela->isVisible(); }

}  // namespace

void ProcInstalarAmbienteMacro() {
  TAmbienteMacro a;
  a.AcaoHabilitada = [](const QString& nome) {
    const QAction* acao = FormPrincipal ? FormPrincipal->Acao(nome) : nullptr;
    // With no main window or no such action the answer is false, so a macro sees it as a disabled
    // action.
    return acao && acao->isEnabled();
  };
  a.ExecutarAcao = [](const QString& nome) { FuncExecutarAcao(nome); };
  a.BotaoHabilitado = [](const QString& nome) {
    const QPushButton* b = Botao(nome);
    return b && b->isEnabled();
  };
  a.PressionarBotao = [](const QString& nome) {
    // click() does nothing on a disabled button, so a step that needs to know must ask
    // BotaoHabilitado first.
    if (QPushButton* b = Botao(nome)) b->click();
  };
  a.CapturaVisivel = [] { return Visivel(FormCapturarImagens); };
  a.BotaoCaptura = [](bool ok) {
    auto* janela = dynamic_cast<TFormCapturarImagens*>(FormCapturarImagens);
    // ok chooses between the two buttons: true presses ButtonOk and false presses ButtonCapturar.
    // A missing window leaves a null pointer, which the test below catches.
    QPushButton* b = janela ? (ok ? janela->ButtonOk : janela->ButtonCapturar) : nullptr;
    if (b && b->isEnabled()) b->click();
  };
  a.CaminhosVisivel = [] { return Visivel(FormCaminhosPastas); };
  a.PropriedadesAberta = [] {
    // The window title stands for the open properties window, and an empty text means that it is
    // not visible.
    return Visivel(FormPropriedadesProjeto) ? FormPropriedadesProjeto->windowTitle() : QString();
  };
  a.ExibirLado = [](int lado) { ProcSelecionarLado(lado); };
  a.AtualizarPrincipal = [] { ProcAtualizarJanelaPrincipal(); };
  a.RenovarTela = [] { ProcAtualizarJanelas(false); };
  a.LimparVariaveis = [] { ProcLimparVariaveisProjeto(false); };
  a.ParametroValido = FuncValidarSegundosMacro;
  // The filled structure is moved out, so a must not be used after this line.
  DefinirAmbienteMacro(std::move(a));
}
