/*
 * Passes the control's requests to the installed window hooks and keeps what must outlive a call:
 * the last status, its colour and the number of operations running. DefinirJanelaSmartCard has to
 * install a full table before the other functions are used. A status runs through most of it: the
 * text is stored, the buttons refreshed, the panel set and a log line written. Two scope classes
 * keep the poll away, one by counting operations and one by stopping the timer.
 */
#include "production/smartcard/JanelaSmartCard.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "platform/PortaSerial.h"
#include "production/cartao/TransacaoLeitor.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "production/smartcard/TempoSmartCard.h"

namespace {
TJanelaSmartCard Janela;
// True only when all eight hooks are set. The functions below call them without a test of their
// own, so a new hook belongs both here and in the windowless table.
const EntradaGancho EntradaJanela("JanelaSmartCard", TipoGancho::Programa, [] {
  return Janela.Status && Janela.Registro && Janela.Exibir && Janela.Terminar && Janela.Visivel &&
         Janela.AtualizarBotoes && Janela.NavegarRegistro && Janela.PausarConsulta;
});
QString Texto;
CorSmartCard Cor = CorSmartCard::Cinza;
// A count, not a flag, because operations nest: a status shown during a write takes it from 1 to 2
// and back to 1, and the control stays busy.
int Ocupacoes = 0;
constexpr int MaxContadorRegistro = 999;
}  // namespace

void DefinirJanelaSmartCard(TJanelaSmartCard janela) { Janela = std::move(janela); }

TJanelaSmartCard FuncJanelaSmartCardSemJanela() {
  TJanelaSmartCard j;
  j.Status = [](const QString&, CorSmartCard) {};
  j.Registro = [](const QString&, bool) {};
  j.Exibir = [] {
    // Opens only a closed port, so showing the control twice does not reset the reading.
    if (!FuncPortaAberta(SlotLeitorSmartCard)) FuncAbrirLeitor();
  };
  j.Terminar = ProcFecharLeitor;
  j.Visivel = [] { return FuncPortaAberta(SlotLeitorSmartCard); };
  j.AtualizarBotoes = [] {};
  j.NavegarRegistro = [](int) {};
  j.PausarConsulta = [](bool) {};
  return j;
}

OcupacaoSmartCard::OcupacaoSmartCard() { ++Ocupacoes; }
OcupacaoSmartCard::~OcupacaoSmartCard() { --Ocupacoes; }
bool FuncSmartCardOcupado() { return Ocupacoes > 0; }

PausaConsultaSmartCard::PausaConsultaSmartCard() { Janela.PausarConsulta(true); }
PausaConsultaSmartCard::~PausaConsultaSmartCard() { Janela.PausarConsulta(false); }

bool FuncPerguntarSmartCard(const QString& texto, int botaoPadrao) {
  const PausaConsultaSmartCard pausa;
  return FuncConfirmar(texto, botaoPadrao);
}

void ProcStatusSmartCard(const QString& texto, CorSmartCard cor, bool pausa, bool bipe) {
  const OcupacaoSmartCard ocupado;
  // Stored before the hooks run, so a hook that asks for the current status gets the new one.
  Texto = FuncMaiusculas(QString(texto).remove(u'&'));
  Cor = cor;
  ProcAtualizarBotoesSmartCard();
  Janela.Status(Texto, Cor);
  ProcRegistrarSmartCard(u'=', Texto, cor == CorSmartCard::Vermelho);
  if (bipe) ProcBipe();
  // The wait lies inside the busy scope, so the control still counts as busy during it.
  if (pausa) ProcPausarSmartCard(1000);
}

QString FuncTextoStatusSmartCard() { return Texto; }
CorSmartCard FuncCorStatusSmartCard() { return Cor; }

void ProcRegistrarSmartCard(QChar sentido, const QString& texto, bool erro) {
  // Leaves before counting, so lines dropped while the port is closed make no gap in the numbers.
  if (!FuncPortaAberta(SlotLeitorSmartCard)) return;
  int& n = EstadoSmartCard.ContadorRegistro;
  // 0 goes to 1 and 999 back to 1, so the number always fits the three digits of the line, as in
  // "001 = TEXTO".
  n = n >= MaxContadorRegistro ? 1 : n + 1;
  const QString linha =
      QStringLiteral("%1 %2 %3").arg(n, 3, 10, QLatin1Char('0')).arg(sentido).arg(QString(texto).replace(u'\r', QStringLiteral("<CR>")));
  Janela.Registro(linha, erro);
}

void ProcExibirControleSmartCard() { Janela.Exibir(); }

bool FuncControleSmartCardVisivel() { return Janela.Visivel(); }

void ProcAtualizarBotoesSmartCard() { Janela.AtualizarBotoes(); }

void ProcNavegarRegistroSmartCard(int n) { Janela.NavegarRegistro(n); }

void ProcTerminarControleSmartCard() { Janela.Terminar(); }
