#include "production/impressao/EntregaTrabalho.h"

#include <utility>

#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Impressora.h"
#include "engine/projeto/Projeto.h"
#include "platform/TrabalhoImpressao.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/impressao/ControleSmartCard.h"

TEntregaTrabalho::TEntregaTrabalho(TMarcasTrabalho& marcas) : marcas_(marcas) {}

TEntregaTrabalho::~TEntregaTrabalho() = default;

bool TEntregaTrabalho::Iniciar(const QString& titulo, int copias, bool paisagem, const TEventosTrabalho& eventos) {
  if (!marcas_.IniciarTrabalho(eventos)) return false;
  const QString impressora = FuncImpressoraAtual();
  std::unique_ptr<TrabalhoImpressao> t = FuncCriarTrabalhoImpressao(impressora);
  if (!t) {
    ProcErro(FuncMaiusculas(QStringLiteral("IMPRESSORA NÃO ENCONTRADA ! (%1)").arg(impressora)));
    return false;
  }
  if (!t->Iniciar(titulo, copias, paisagem)) {
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA AO INICIAR IMPRESSÃO ! (%1)\r\r%2").arg(impressora, t->Erro())));
    return false;
  }
  trabalho_ = std::move(t);
  metricas_ = trabalho_->Metricas(paisagem);
  AvisarImpressoraAusente();
  return true;
}

bool TEntregaTrabalho::NovaPagina(bool paisagem) {
  if (trabalho_->NovaPagina(paisagem)) {
    metricas_ = trabalho_->Metricas(paisagem);
    return true;
  }
  ProcErro(FuncMaiusculas(QStringLiteral("FALHA NA IMPRESSORA !\r\r%1").arg(trabalho_->Erro())));
  Cancelar();
  return false;
}

QPainter& TEntregaTrabalho::Painter() const { return *trabalho_->Painter(); }

int TEntregaTrabalho::Resolucao() const { return trabalho_->Resolucao(); }

double TEntregaTrabalho::PixelsMmX() const {
  return trabalho_ ? metricas_.LogPixelsX / MilimetrosPorPolegada : FuncImpressoraPixelsMmX();
}

double TEntregaTrabalho::PixelsMmY() const {
  return trabalho_ ? metricas_.LogPixelsY / MilimetrosPorPolegada : FuncImpressoraPixelsMmY();
}

// The job in progress never reached the printer: its notes are dropped. The
// jobs before it saved their marks when each was delivered; only what a
// failed save left waiting is saved again (a disk that is full says so
// once, not once more here).
void TEntregaTrabalho::Cancelar() {
  if (trabalho_ && trabalho_->Aberto()) trabalho_->Abortar();
  trabalho_.reset();
  marcas_.DescartarTrabalho();
  if (FuncControleImpressaoPendente()) ProcGravarControleImpressao();
}

bool TEntregaTrabalho::Terminar() {
  const std::unique_ptr<TrabalhoImpressao> t = std::move(trabalho_);
  bool ok = true;
  // Only a job that was open and ended without error was delivered; one
  // that ended before (a page it failed to take) delivered nothing.
  const bool aberto = t && t->Aberto();
  if (aberto) t->DefinirAntesDeEntregar(marcas_.AnotacaoAntesDeEntregar());
  if (aberto && t->Terminar()) {
    // Done with: what it holds of the job's keys goes before they are marked.
    t->DefinirAntesDeEntregar({});
    ok = marcas_.ConfirmarTrabalho();
    // Delivered, and kept as printed, but the operator should know: the
    // print modes then end with "done, but look".
    if (!t->Aviso().isEmpty()) {
      ProcAviso(FuncMaiusculas(t->Aviso()));
      ProcRegistrarAvisoExecucao();
    }
  } else if (t) {
    // The printer did not take the job: none of its records is printed.
    const QString motivo = t->Erro().isEmpty() ? QStringLiteral("O trabalho não estava aberto") : t->Erro();
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA AO TERMINAR IMPRESSÃO !\r\r%1").arg(motivo)));
    marcas_.DescartarTrabalho();
    ok = false;
  } else {
    marcas_.DescartarTrabalho();
  }
  ProcAguardarEjetarCartao();
  if (Projeto.TecEntImp)
    ProcAviso(FuncMaiusculas(QStringLiteral("Clique OK quando terminar a impressão") + QStringLiteral(" !")));
  return ok;
}

// The project's printer is missing (a queue no longer installed, or out of
// reach): the run prints on the start-up default instead, and says so once,
// at its first job, naming both; what came out is to be looked at.
void TEntregaTrabalho::AvisarImpressoraAusente() {
  const QString propria = Projeto.Imprimir.NomeImpressora.trimmed();
  const QString atual = FuncImpressoraAtual();
  if (impressoraAvisada_ || propria.compare(atual, Qt::CaseInsensitive) == 0 || !FuncImpressoraAusente(propria)) return;
  impressoraAvisada_ = true;
  ProcAviso(FuncMaiusculas(
      QStringLiteral("IMPRESSORA DO PROJETO AUSENTE ! (%1)\r\rIMPRESSO NA IMPRESSORA: %2").arg(propria, atual)));
  ProcRegistrarAvisoExecucao();
}
