/*
 * Asks for a password through an installed hook, compares the answer with a hash or clear text and
 * keeps the confirmed text in Projeto.SenhaDigitada, so that later checks can pass without a
 * prompt. FlagSenhaProjetoAberta keeps a second prompt from opening over the first.
 */
#include "engine/arquivo/Autenticacao.h"
#include "engine/sessao/SenhaProjeto.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "engine/comum/Gancho.h"
#include "platform/Protecao.h"

static Gancho<std::optional<QString>(const QString&)> GanchoSenha{"DialogoSenha"};

static bool FlagSenhaProjetoAberta = false;

ServicoDialogoSenha DefinirDialogoSenha(ServicoDialogoSenha servico) { return GanchoSenha.Definir(std::move(servico)); }

// The stored password may be a hash (current files) or clear text (a new
// password, or one read from an older file). The project dialog stores it
// upper-cased, so the typed text is compared the same way.
static bool Confere(const QString& digitada, const QString& senha) {
  // Either form may match: " abc " is tested as "ABC", then as "abc", because a hash made from
  // text that was not upper-cased would fail the first test.
  if (FuncEhHashSenha(senha))
    return FuncSenhaConfereHash(FuncMaiusculas(digitada.trimmed()), senha) ||
           FuncSenhaConfereHash(digitada.trimmed(), senha);
  return FuncTextosIguais(digitada, senha);
}

bool FuncSenhaProjetoLiberada() {
  return !Projeto.SenPrjAtv || FuncConferirSenhaProjeto(Projeto.SenPrjTxt, true);
}

bool FuncSenhaDigitadaConfere() {
  return !Projeto.SenhaDigitada.isEmpty() && Confere(Projeto.SenhaDigitada, Projeto.SenPrjTxt);
}

QString FuncAutenticacaoProjeto() { return FuncCrcBinario(InformacoesSistema.EditArqProjeto); }

bool FuncConferirSenhaProjeto(const QString& senha, bool aceitarLembrada) {
  const bool lembrada = !Projeto.SenhaDigitada.isEmpty() && Confere(Projeto.SenhaDigitada, senha);
  if (aceitarLembrada && lembrada) return true;
  // A call made while the prompt is open answers from the remembered text, even when
  // aceitarLembrada is false.
  if (FlagSenhaProjetoAberta) return lembrada;
  FlagSenhaProjetoAberta = true;
  bool resultado = false;
  for (;;) {
    // Blank or wrong text shows an error and asks again; only a match or a cancel ends the loop.
    std::optional<QString> digitada = GanchoSenha(FuncAutenticacaoProjeto());
    if (!digitada) break;
    if (Confere(*digitada, senha)) {
      Projeto.SenhaDigitada = *digitada;
      resultado = true;
      break;
    }
    ProcErro(digitada->trimmed().isEmpty() ? QStringLiteral("SENHA NÃO INFORMADA !") : QStringLiteral("SENHA INVÁLIDA !"));
  }
  FlagSenhaProjetoAberta = false;
  return resultado;
}
