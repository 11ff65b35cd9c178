/*
 * Keeps one printer selection and page orientation for the whole program and answers questions
 * about the device from them. Selecting or orienting only changes the shared state;
 * FuncMetricasImpressora notices the difference on its next call and asks the service again. The
 * resolution and page size functions all go through it, so a side should be prepared before they
 * are read.
 */
#include "engine/desenho/Impressora.h"

#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/Medidas.h"
#include "engine/projeto/Projeto.h"

namespace {

struct EstadoImpressora {
  QString atual;
  // Stays false until the first selection, so that FuncImpressoraAtual can tell an empty state
  // from a chosen printer.
  bool selecionada = false;
  int orientacao = 0;
  // The metrics are asked of the driver once per printer, orientation and service.
  const ServicoImpressoras* servico = nullptr;
  QString nomeMetricas;
  // No orientation is -1, so the first request never matches the stored metrics.
  int orientacaoMetricas = -1;
  QSizeF papelMetricas;
  MetricasImpressora metricas;
};

EstadoImpressora& Estado() {
  static EstadoImpressora e;
  return e;
}

}  // namespace

bool FuncSelecionarImpressora(const QString& nome) {
  EstadoImpressora& e = Estado();
  // Set even when the name is not found, since the default then becomes the selection.
  e.selecionada = true;
  for (const QString& impressora : ServicoImpressorasAtual().Lista()) {
    if (impressora.compare(nome.trimmed(), Qt::CaseInsensitive) == 0) {
      // Keeps the spelling of the list, not that of the caller.
      e.atual = impressora;
      return true;
    }
  }
  e.atual = ImpressoraPadraoInicial();
  return false;
}

bool FuncImpressoraAusente(const QString& nome) {
  const QString n = nome.trimmed();
  return !n.isEmpty() && !ServicoImpressorasAtual().Lista().contains(n, Qt::CaseInsensitive);
}

QString FuncImpressoraAtual() {
  const EstadoImpressora& e = Estado();
  return e.selecionada ? e.atual : ImpressoraPadraoInicial();
}

void InstalarSelecaoImpressora() {
  DefinirSelecaoImpressora([](const QString& nome) { FuncSelecionarImpressora(nome); });
}

void ProcOrientarImpressora(int orientacao) { Estado().orientacao = orientacao == 1 ? 1 : 0; }

int FuncOrientacaoImpressora() { return Estado().orientacao; }

void ProcPrepararImpressoraLado(int lado) {
  // Any side other than 2 is prepared as side 1.
  const int l = lado == 2 ? 2 : 1;
  ProcOrientarImpressora(Projeto.Lados[l].Orientacao);
  // The side's copy has the orientation applied already; the printer is
  // given the paper as designed and turns it itself.
  ProcDefinirPapelPdf(QSizeF(Projeto.Papel.TamanhoPapel.X, Projeto.Papel.TamanhoPapel.Y));
}

const MetricasImpressora& FuncMetricasImpressora() {
  EstadoImpressora& e = Estado();
  const ServicoImpressoras* servico = &ServicoImpressorasAtual();
  const QString nome = FuncImpressoraAtual();
  // The paper is compared too, because ProcPrepararImpressoraLado may change it while printer and
  // orientation stay the same. The reference returned is to the shared state, so a later refresh
  // changes what it shows.
  if (servico != e.servico || nome != e.nomeMetricas || e.orientacao != e.orientacaoMetricas ||
      FuncPapelPdf() != e.papelMetricas) {
    e.metricas = servico->Metricas(nome, e.orientacao == 1);
    e.servico = servico;
    e.nomeMetricas = nome;
    e.orientacaoMetricas = e.orientacao;
    e.papelMetricas = FuncPapelPdf();
  }
  return e.metricas;
}

int FuncImpressoraLogPixelsX() { return FuncMetricasImpressora().LogPixelsX; }
int FuncImpressoraLogPixelsY() { return FuncMetricasImpressora().LogPixelsY; }
int FuncImpressoraPhysicalWidth() { return FuncMetricasImpressora().PhysicalWidth; }
int FuncImpressoraPhysicalHeight() { return FuncMetricasImpressora().PhysicalHeight; }
// 300 dots per inch give 300 / 25.43, about 11.8 pixels per millimetre.
double FuncImpressoraPixelsMmX() { return FuncImpressoraLogPixelsX() / MilimetrosPorPolegada; }
double FuncImpressoraPixelsMmY() { return FuncImpressoraLogPixelsY() / MilimetrosPorPolegada; }
