#include "engine/sessao/ProtocoloDialogo.h"

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Ferramentas.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SenhaProjeto.h"

int FlagAplicarNao = 0;

static std::function<void(bool)>& AtualizarJanelas() {
  static std::function<void(bool)> f;
  return f;
}
static std::function<void()>& AtualizarAcaoSalvar() {
  static std::function<void()> f;
  return f;
}

void DefinirAtualizarJanelas(std::function<void(bool)> atualizar) { AtualizarJanelas() = std::move(atualizar); }
void DefinirAtualizarAcaoSalvar(std::function<void()> atualizar) { AtualizarAcaoSalvar() = std::move(atualizar); }

void ProcAtualizarJanelas(bool reabastecer) {
  if (AtualizarJanelas()) AtualizarJanelas()(reabastecer);
}

void ProcAplicarNaoEntrar() {
  if (FlagAplicarNao < 0) ProcErroInterno(QStringLiteral("FlagAplicarNao<0"));
  ++FlagAplicarNao;
}

void ProcAplicarNaoSair() {
  --FlagAplicarNao;
  if (FlagAplicarNao < 0) ProcErroInterno(QStringLiteral("FlagAplicarNao<0"));
}

bool FuncAplicarNao(bool pedirSenha) {
  if (FlagAplicarNao > 0) return true;
  if (pedirSenha && Projeto.SenPrjAlt && !FuncSenhaProjetoLiberada()) {
    ProcAtualizarJanelas(true);
    return true;
  }
  return false;
}

void ProcProjetoAlterado(bool alterado) {
  Projeto.FlagProjetoAlterado = alterado && FuncProjetoAberto() && !FuncAplicarNao(true);
  if (AtualizarAcaoSalvar()) AtualizarAcaoSalvar()();
}

static QString TituloProjeto() {
  const QString arquivo = InformacoesSistema.EditArqProjeto.trimmed();
  return Projeto.FlagNovoProjeto || arquivo.isEmpty() ? FuncTituloNovaMidia() : arquivo;
}

bool FuncFecharProjeto() {
  bool fechar = true;
  if (Projeto.FlagProjetoAlterado) {
    const BotaoMensagem r = FuncConfirmarCancelar(
        FuncMaiusculas(QStringLiteral("PROJETO ALTERADO !\r\r%1\r\rSALVAR ALTERAÇÕES ?").arg(TituloProjeto())), 0);
    if (r == BotaoMensagem::Cancelar) fechar = false;
    else if (r == BotaoMensagem::Sim) fechar = FuncSalvarProjeto(InformacoesSistema.EditArqProjeto);
  }
  if (fechar) FuncSalvarIniProjeto(false);
  return fechar;
}
