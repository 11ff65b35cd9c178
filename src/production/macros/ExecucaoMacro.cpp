#include "production/macros/ExecucaoMacro.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/MacroProducao.h"
#include "production/macros/AmbienteMacro.h"
#include "production/macros/PassosMacro.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/JanelaSmartCard.h"

namespace {

constexpr int CicloInicio = 0, CicloRepetir = 1, ControleCartao = 18;

// One run of one macro. The current step lives in the project record
// (PassoMacro), so an abort from outside (closing the project while a step
// waits) ends the loop too.
class ExecucaoMacro {
 public:
  explicit ExecucaoMacro(const TMacPrd& macro) : macro_(macro), h_(FuncAmbienteMacro()) {}

  void Executar() {
    Projeto.PassoMacro = 1;
    const int fim = qBound(1, int(macro_.Fim), MaxPassosMacro);
    while (!Abortada()) {
      h_.ProcessarMensagens();
      h_.AtualizarPrincipal();
      const QString propriedades = h_.PropriedadesAberta();
      if (!propriedades.isEmpty()) Abortar(propriedades + QStringLiteral(" ESTÁ ABERTA"), false);
      else if (h_.TeclasAbortar()) Abortar(QStringLiteral("TECLAS CTRL+SHIFT ESTÃO PRESSIONADAS"), false);
      if (Abortada()) break;
      const int codigo = macro_.Def[Projeto.PassoMacro];
      if (Passo(codigo, macro_.Arg[Projeto.PassoMacro])) continue;  // a jump
      if (Abortada()) break;
      Esperar(codigo);
      if (Abortada() || terminada_ || Projeto.PassoMacro >= fim) break;
      ++Projeto.PassoMacro;
    }
  }

  bool Abortada() const { return Projeto.PassoMacro <= 0; }

 private:
  static void Abortar(const QString& motivo, bool erro) { ProcAbortarMacro(motivo, erro); }

  // Runs one step; true when it jumped and the loop goes on at the new step.
  bool Passo(int codigo, const QString& parametro) {
    const TPassoMacro* p = FuncPassoMacro(codigo);
    if (!p) return false;
    if (p->tipo == TipoPassoMacro::Menu) Menu(codigo, *p);
    else if (p->tipo == TipoPassoMacro::Botao) Botao(codigo, *p);
    else return Proprio(codigo, parametro);
    return false;
  }

  bool Proprio(int codigo, const QString& parametro) {
    switch (codigo) {
      case 0: inicioCiclo_ = Projeto.PassoMacro; break;
      case 1: return Repetir();
      case 9: if (!TemPosterior()) Terminar(); break;
      case 13: Aguardar(codigo, parametro); break;
      case 15: Lado(1, QStringLiteral("SEM FRENTE")); break;
      case 16: Lado(2, QStringLiteral("SEM VERSO")); break;
      case 27: if (!TemPosterior()) SairCiclo(); break;
      case 28: if (!FuncConfirmar(FuncNomeComandoMacro(codigo, {}), 0)) Terminar(); break;
      case 29: if (!FuncConfirmar(FuncNomeComandoMacro(codigo, {}), 0)) SairCiclo(); break;
      case 30: EsperarCartao(codigo, true, true); break;
      case 31: EsperarCartao(codigo, false, true); break;
      case 33: h_.RenovarTela(); break;
      case 35: if (!FuncConfirmar(FuncNomeComandoMacro(codigo, {}), 1)) return Repetir(); break;
      case 37:
        if (h_.TemLado(2)) h_.ExibirLado(h_.LadoAtual() == 2 ? 1 : 2);
        else Abortar(QStringLiteral("SEM VERSO"), true);
        break;
      default: break;
    }
    return false;
  }

  void Menu(int codigo, const TPassoMacro& p) {
    const QString nome = QString::fromLatin1(p.nome);
    if (codigo == 34) {  // the menu's own question is left out
      if (Habilitada(codigo, nome)) h_.LimparVariaveis();
      return;
    }
    if (codigo == 2) {  // the first record: nothing when there is none to go to
      if (h_.AcaoHabilitada(nome)) h_.ExecutarAcao(nome);
      return;
    }
    if (codigo == 12) {
      const QString primeiro = QString::fromLatin1(FuncPassoMacro(2)->nome);
      if (h_.AcaoHabilitada(nome)) h_.ExecutarAcao(nome);
      else if (h_.AcaoHabilitada(primeiro)) h_.ExecutarAcao(primeiro);
      else Abortar(QStringLiteral("SEM REGISTROS"), true);
      return;
    }
    if (!Habilitada(codigo, nome)) return;
    h_.ExecutarAcao(nome);
    if (codigo == 11 || codigo == 14) {
      h_.BotaoCaptura(false);
      if (codigo == 14) h_.BotaoCaptura(true);
    }
  }

  bool Habilitada(int codigo, const QString& nome) {
    if (h_.AcaoHabilitada(nome)) return true;
    Abortar(QStringLiteral("MENU DESATIVADO: \"%1\"").arg(FuncCaptionPassoMacro(codigo)), true);
    return false;
  }

  bool ControleVisivel() {
    if (FuncControleSmartCardVisivel()) return true;
    Abortar(QStringLiteral("FALTA \"%1\"").arg(FuncNomeComandoMacro(ControleCartao, {})), true);
    return false;
  }

  void Botao(int codigo, const TPassoMacro& p) {
    if (!ControleVisivel()) return;
    const QString nome = QString::fromLatin1(p.nome);
    if (!h_.BotaoHabilitado(nome)) {
      Abortar(QStringLiteral("BOTÃO DESATIVADO: \"%1\"").arg(FuncCaptionPassoMacro(codigo)), true);
      return;
    }
    h_.PressionarBotao(nome);
  }

  bool TemPosterior() const { return h_.AcaoHabilitada(QString::fromLatin1(FuncPassoMacro(3)->nome)); }

  // Ends the macro normally: the loop leaves after this step.
  void Terminar() { terminada_ = true; }

  bool Repetir() {
    if (inicioCiclo_ <= 0) {
      Abortar(QStringLiteral("INCLUA \"%1\"").arg(FuncNomeComandoMacro(CicloInicio, {})), true);
      return false;
    }
    Projeto.PassoMacro = inicioCiclo_;
    return true;
  }

  // The current step becomes the first "REPETIR" from here on; the loop
  // goes on after it.
  void SairCiclo() {
    const int fim = qBound(1, int(macro_.Fim), MaxPassosMacro);
    for (int i = Projeto.PassoMacro; i <= fim; ++i) {
      if (macro_.Def[i] == CicloRepetir) {
        Projeto.PassoMacro = i;
        return;
      }
    }
    Abortar(QStringLiteral("INCLUA \"%1\"").arg(FuncNomeComandoMacro(CicloRepetir, {})), true);
  }

  void Aguardar(int codigo, const QString& parametro) {
    if (!h_.ParametroValido(codigo, parametro)) {
      Abortar(QStringLiteral("COMANDO INVÁLIDO"), true);
      return;
    }
    bool ok = false;
    const int segundos = parametro.trimmed().toInt(&ok);
    h_.Aguardar(ok && segundos > 0 ? segundos : 0);
  }

  void Lado(int lado, const QString& falta) {
    if (h_.TemLado(lado)) h_.ExibirLado(lado);
    else Abortar(falta, true);
  }

  // Waits while the condition holds, until the abort keys are held or the
  // macro is aborted from outside; each poll sleeps until a message comes or
  // the interval passes.
  template <typename Condicao>
  void EsperarEnquanto(Condicao condicao) {
    while (!Abortada() && !h_.TeclasAbortar() && condicao()) h_.AguardarMensagens(IntervaloEsperaMacro);
  }

  // Waits while the card status is (lima false) or is not (lima true) lime,
  // or until the abort keys are held.
  void EsperarCartao(int codigo, bool lima, bool progresso) {
    if (!ControleVisivel()) return;
    const auto falta = [&] { return (FuncCorStatusSmartCard() == CorSmartCard::Lima) != lima; };
    if (progresso && falta() && !h_.TeclasAbortar()) ProcProgressoExibir(FuncNomeComandoMacro(codigo, {}), true);
    EsperarEnquanto(falta);
    if (progresso) ProcProgressoOcultar();
  }

  void Esperar(int codigo) {
    const TPassoMacro* p = FuncPassoMacro(codigo);
    if (!p) return;
    switch (p->espera) {
      case EsperaPassoMacro::Captura: EsperarEnquanto(h_.CapturaVisivel); break;
      case EsperaPassoMacro::Caminhos: EsperarEnquanto(h_.CaminhosVisivel); break;
      case EsperaPassoMacro::CartaoLima: EsperarCartao(30, true, false); break;
      case EsperaPassoMacro::Nenhuma: break;
    }
  }

  const TMacPrd& macro_;
  const TAmbienteMacro& h_;
  int inicioCiclo_ = 0;
  bool terminada_ = false;
};

bool Executando = false;

}  // namespace

bool FuncMacroExecutando() { return Executando && Projeto.MacroAtual > 0; }

void ProcExecutarMacro(int n) {
  if (Executando || n < 1 || n > MaxMacPrd) return;
  const TMacPrd macro = Projeto.MacPrd[n];  // a copy: the steps may reload the project
  const TAmbienteMacro& h = FuncAmbienteMacro();
  struct Fim {
    const TAmbienteMacro& h;
    ~Fim() {
      Executando = false;
      Projeto.MacroAtual = 0;
      h.AtualizarPrincipal();
    }
  } fim{h};
  Executando = true;
  Projeto.MacroAtual = n;
  Projeto.PassoMacro = 0;
  h.AtualizarPrincipal();
  const QString pergunta = QStringLiteral("INICIAR MACRO \"%1\" ?\r\rPARA ABORTAR CLIQUE COM AS TECLAS CTRL+SHIFT PRESSIONADAS !");
  if (!FuncConfirmar(pergunta.arg(macro.Nom), 0)) return;
  ExecucaoMacro execucao(macro);
  execucao.Executar();
  if (!execucao.Abortada()) ProcAviso(QStringLiteral("CONCLUÍDA MACRO \"%1\" !").arg(macro.Nom));
}
