/*
 * Turns millimetres into pixels and thousandths, and finds the scale at which the current side's
 * card or paper fits a box. Both fitting scales go through EscalaCaber and differ only in the
 * sizes they pass. Sizes come from the global Projeto, but the paper's are the printer's while
 * FlagMedidasProjetoImpressora is set and the resolution is positive.
 */
#include "engine/desenho/Escalas.h"

#include <algorithm>
#include <cmath>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Impressora.h"
#include "engine/projeto/Projeto.h"
#include "engine/comum/Dialogos.h"

bool FlagMedidasProjetoImpressora = false;

int FuncPixels(bool peloMenosUm, double escala, double mm) {
  const double produto = mm * escala;
  // Has to precede the conversion below, since the clamp lets NaN through and NaN has no int
  // value.
  if (std::isnan(produto)) return 0;
  // Clamped before the conversion: a double beyond int's range has no int.
  const int pixels = int(std::nearbyint(std::clamp(produto, -double(LimitePixels), double(LimitePixels))));
  // 0.1 mm at scale 4 is 0.4, which rounds to 0 and is raised to 1.
  if (peloMenosUm && pixels == 0 && mm > 0) return 1;
  return pixels;
}

qint32 FuncMilesimos(double mm) {
  const std::optional<qint32> milesimos = FuncMilesimosArquivo(mm);
  if (!milesimos) {
    ProcErroInterno(QStringLiteral("FuncMilesimos:%1").arg(mm));
    return 0;
  }
  return *milesimos;
}

double FuncDeMilesimos(qint32 milesimos) { return milesimos / 1000.0; }

// Any LadoAtual but 2 counts as 1, so the result can index Lados.
int FuncLadoAtualValido() { return Projeto.LadoAtual == 2 ? 2 : 1; }

static bool LadosComOrientacoesDiferentes() {
  return FuncLadoTemComponentes(1) && FuncLadoTemComponentes(2) &&
         Projeto.Lados[1].Orientacao != Projeto.Lados[2].Orientacao;
}

static double EscalaCaber(int larguraCaixa, int alturaCaixa, double largura, double altura) {
  constexpr int Margem = 15;
  if (largura <= 0 || altura <= 0) return 1.0;
  // Fitting the longer card edge into the shorter box edge holds for either orientation: an 80 x
  // 50 card in a 415 x 265 box gets 250 / 80 = 3.125 instead of 5.
  if (LadosComOrientacoesDiferentes())
    return std::min(larguraCaixa - Margem, alturaCaixa - Margem) / std::max(largura, altura);
  return std::min((alturaCaixa - Margem) / altura, (larguraCaixa - Margem) / largura);
}

double FuncEscalaAreaTrabalho(int larguraCaixa, int alturaCaixa) {
  return EscalaCaber(larguraCaixa, alturaCaixa, FuncLadoLargura(), FuncLadoAltura());
}

double FuncEscalaVisualizarModelo(int larguraCaixa, int alturaCaixa) {
  return EscalaCaber(larguraCaixa, alturaCaixa, FuncPapelLargura(), FuncPapelAltura());
}

double FuncLadoLargura() { return Projeto.Lados[FuncLadoAtualValido()].Componentes[1].Largura.Calculado; }

double FuncLadoAltura() { return Projeto.Lados[FuncLadoAtualValido()].Componentes[1].Altura.Calculado; }

static double PapelNoEixo(bool largura) {
  const TLado& lado = Projeto.Lados[FuncLadoAtualValido()];
  ProcPrepararImpressoraLado(FuncLadoAtualValido());
  const double projeto = largura ? lado.Papel.TamanhoPapel.X : lado.Papel.TamanhoPapel.Y;
  if (!FlagMedidasProjetoImpressora) return projeto;
  const int pontos = largura ? FuncImpressoraPhysicalWidth() : FuncImpressoraPhysicalHeight();
  const int resolucao = largura ? FuncImpressoraLogPixelsX() : FuncImpressoraLogPixelsY();
  // Falls back to the project's size, which also keeps the division below from a zero divisor.
  if (resolucao <= 0) return projeto;
  // 600 dots at 300 per inch are 2 inches, or 50.8 mm.
  return double(pontos) / resolucao * MilimetrosPorPolegada;
}

double FuncPapelLargura() { return PapelNoEixo(true); }

double FuncPapelAltura() { return PapelNoEixo(false); }
