/*
 * Builds the modal boxes through Caixa, which fills a CaixaMensagem, shows it and returns the
 * button pressed. The questions beep and turn the caller's button number into a position in the
 * button list; the notices offer only Ok and drop the answer.
 */
#include "engine/comum/Dialogos.h"

#include "engine/comum/Maiusculas.h"

unsigned FuncBotaoPadrao(int numero) {
  if (numero == 1) return BotaoPadrao2;
  if (numero == 2) return BotaoPadrao3;
  return 0;
}

// Position in the button list, counted from 0: numero 2 gives BotaoPadrao3 and so 2, while 0 or 7
// gives 0.
static int IndicePadrao(int numero) {
  switch (FuncBotaoPadrao(numero)) {
    case BotaoPadrao2: return 1;
    case BotaoPadrao3: return 2;
    default: return 0;
  }
}

static BotaoMensagem Caixa(const QString& titulo, const QString& texto, IconeMensagem icone,
                           QList<BotaoMensagem> botoes, int padrao, bool bipe) {
  CaixaMensagem c;
  c.titulo = titulo;
  c.texto = FuncSemMarcasCaminho(texto);
  c.icone = icone;
  c.botoes = std::move(botoes);
  // A position past the list falls back to the first button: FuncConfirmar with botaoPadrao 2 asks
  // for position 2 of two buttons and gets Sim.
  c.padrao = padrao < c.botoes.size() ? padrao : 0;
  c.bipe = bipe;
  return MostrarMensagem(c);
}

// Any answer other than Sim is false.
bool FuncConfirmar(const QString& texto, int botaoPadrao) {
  return Caixa(QStringLiteral("Confirme"), texto, IconeMensagem::Pergunta,
               {BotaoMensagem::Sim, BotaoMensagem::Nao}, IndicePadrao(botaoPadrao), true) ==
         BotaoMensagem::Sim;
}

BotaoMensagem FuncConfirmarCancelar(const QString& texto, int botaoPadrao) {
  return Caixa(QStringLiteral("Confirme"), texto, IconeMensagem::Pergunta,
               {BotaoMensagem::Sim, BotaoMensagem::Nao, BotaoMensagem::Cancelar},
               IndicePadrao(botaoPadrao), true);
}

void ProcErro(const QString& texto) {
  Caixa(QStringLiteral("Erro"), texto, IconeMensagem::Erro, {BotaoMensagem::Ok}, 0, false);
}

void ProcErroEntradaSaida(const QString& motivo) {
  ProcErro(FuncMaiusculas(QStringLiteral("ERRO DE ENTRADA/SAÍDA !\r\r") + motivo));
}

void ProcAviso(const QString& texto) {
  Caixa(QStringLiteral("Aviso"), texto, IconeMensagem::Aviso, {BotaoMensagem::Ok}, 0, false);
}

void ProcInformacao(const QString& texto) {
  Caixa(QStringLiteral("Informação"), texto, IconeMensagem::Informacao, {BotaoMensagem::Ok}, 0, false);
}

void ProcDiagnostico(const QString& texto) {
  Caixa(QStringLiteral("Diagnóstico"), texto, IconeMensagem::Informacao, {BotaoMensagem::Ok}, 0, false);
}


bool FuncConfirmarExclusao(const QString& nome) {
  // The 1 preselects Nao, so accepting the default deletes nothing.
  return FuncConfirmar(FuncMaiusculas(QStringLiteral("%1\r\rDESEJA EXCLUIR ?").arg(nome)), 1);
}

bool FuncConfirmarSobrepor(const QString& nome) {
  return FuncConfirmar(FuncMaiusculas(QStringLiteral("JÁ EXISTE !\r\r%1\r\rDESEJA SOBREPOR ?").arg(nome)), 1);
}

QString FuncMensagemErroInterno(const QString& texto) {
  // Not upper-cased here or in ProcErroInterno, so the condition keeps its own case.
  return QStringLiteral("ENTRE EM CONTATO COM SUPORTE TÉCNICO !\r\rERRO: ") + texto;
}

void ProcErroInterno(const QString& condicao) { ProcErro(FuncMensagemErroInterno(condicao)); }
