#include "production/smartcard/JanelaSmartCard.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/RegistroGanchos.h"
#include "platform/PortaSerial.h"
#include "production/cartao/TransacaoLeitor.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "production/smartcard/TempoSmartCard.h"

namespace {
TJanelaSmartCard Janela;
const EntradaGancho EntradaJanela("JanelaSmartCard", TipoGancho::Programa, [] { return bool(Janela.Status); });
QString Texto;
CorSmartCard Cor = CorSmartCard::Cinza;
int Ocupacoes = 0;
constexpr int MaxContadorRegistro = 999;
}  // namespace

void DefinirJanelaSmartCard(TJanelaSmartCard janela) { Janela = std::move(janela); }

OcupacaoSmartCard::OcupacaoSmartCard() { ++Ocupacoes; }
OcupacaoSmartCard::~OcupacaoSmartCard() { --Ocupacoes; }
bool FuncSmartCardOcupado() { return Ocupacoes > 0; }

PausaConsultaSmartCard::PausaConsultaSmartCard() {
  if (Janela.PausarConsulta) Janela.PausarConsulta(true);
}
PausaConsultaSmartCard::~PausaConsultaSmartCard() {
  if (Janela.PausarConsulta) Janela.PausarConsulta(false);
}

bool FuncPerguntarSmartCard(const QString& texto, int botaoPadrao) {
  const PausaConsultaSmartCard pausa;
  return FuncConfirmar(texto, botaoPadrao);
}

void ProcStatusSmartCard(const QString& texto, CorSmartCard cor, bool pausa, bool bipe) {
  const OcupacaoSmartCard ocupado;
  Texto = FuncMaiusculas(QString(texto).remove(u'&'));
  Cor = cor;
  ProcAtualizarBotoesSmartCard();
  if (Janela.Status) Janela.Status(Texto, Cor);
  ProcRegistrarSmartCard(u'=', Texto, cor == CorSmartCard::Vermelho);
  if (bipe) ProcBipe();
  if (pausa) ProcPausarSmartCard(1000);
}

QString FuncTextoStatusSmartCard() { return Texto; }
CorSmartCard FuncCorStatusSmartCard() { return Cor; }

void ProcRegistrarSmartCard(QChar sentido, const QString& texto, bool erro) {
  if (!FuncPortaAberta(SlotLeitorSmartCard)) return;
  int& n = EstadoSmartCard.ContadorRegistro;
  n = n >= MaxContadorRegistro ? 1 : n + 1;
  const QString linha =
      QStringLiteral("%1 %2 %3").arg(n, 3, 10, QLatin1Char('0')).arg(sentido).arg(QString(texto).replace(u'\r', QStringLiteral("<CR>")));
  if (Janela.Registro) Janela.Registro(linha, erro);
}

void ProcExibirControleSmartCard() {
  if (Janela.Exibir) return Janela.Exibir();
  if (!FuncPortaAberta(SlotLeitorSmartCard)) FuncAbrirLeitor();
}

bool FuncControleSmartCardVisivel() { return Janela.Visivel ? Janela.Visivel() : FuncPortaAberta(SlotLeitorSmartCard); }

void ProcAtualizarBotoesSmartCard() {
  if (Janela.AtualizarBotoes) Janela.AtualizarBotoes();
}

void ProcNavegarRegistroSmartCard(int n) {
  if (Janela.NavegarRegistro) Janela.NavegarRegistro(n);
}

void ProcTerminarControleSmartCard() {
  if (Janela.Terminar) return Janela.Terminar();
  ProcFecharLeitor();
}
