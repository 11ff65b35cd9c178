#include "engine/papel/Papel.h"

#include "platform/Caminhos.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#include "engine/comum/Dialogos.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"

namespace {

const QString Geral = QStringLiteral("Geral");

// A label whose size was never given is card-sized (86.1 x 54.7 mm):
// standing for "Simples" (one per page), lying for "Múltiplo".
constexpr double LadoMaiorCartao = 86.1;
constexpr double LadoMenorCartao = 54.7;
constexpr double LarguraA4 = 210;
constexpr double AlturaA4 = 297;
constexpr double MaiorFolha = 10000;
constexpr int MaxCarreiras = 400;

double LerMedida(const IniFile& ini, const QString& chave) { return ini.ReadInteger(Geral, chave, 0) / 1000.0; }

void LerPapel(TPropriedadesPapel& pp, const IniFile& ini) {
  pp.Carreiras.X = ini.ReadInteger(Geral, QStringLiteral("Papel.Carreiras.X"), 0);
  pp.Carreiras.Y = ini.ReadInteger(Geral, QStringLiteral("Papel.Carreiras.Y"), 0);
  pp.TamanhoPapel.X = LerMedida(ini, QStringLiteral("Papel.TamanhoPapel.X"));
  pp.TamanhoPapel.Y = LerMedida(ini, QStringLiteral("Papel.TamanhoPapel.Y"));
  pp.TamanhoPerfil.X = LerMedida(ini, QStringLiteral("Papel.TamanhoPerfil.X"));
  pp.TamanhoPerfil.Y = LerMedida(ini, QStringLiteral("Papel.TamanhoPerfil.Y"));
  pp.MargensPapel.X = LerMedida(ini, QStringLiteral("Papel.MargensPapel.X"));
  pp.MargensPapel.Y = LerMedida(ini, QStringLiteral("Papel.MargensPapel.Y"));
  pp.MargensPerfil.X = LerMedida(ini, QStringLiteral("Papel.MargensPerfil.X"));
  pp.MargensPerfil.Y = LerMedida(ini, QStringLiteral("Papel.MargensPerfil.Y"));
  pp.MargemIncHor = LerMedida(ini, QStringLiteral("Papel.MargemIncHor"));
  pp.MargemIncVer = LerMedida(ini, QStringLiteral("Papel.MargemIncVer"));
  pp.MargensPapelCalcular = ini.ReadBool(Geral, QStringLiteral("Papel.MargensPapelCalcular"), false);
}

// The margin that centres `quantas` labels of `tamanho` with `espaco` between
// them (and the extra gap between the halves) on a sheet of `folha`; the same
// value measures a margin from the opposite edge.
double MargemOposta(double folha, double margem, int quantas, double tamanho, double espaco, double extra) {
  return folha - margem - quantas * tamanho - (quantas - 1) * espaco - extra;
}

void AplicarPadroes(TProjeto& p) {
  TPropriedadesPapel& pp = p.Papel;
  const bool simples = p.EstiloProjetoForma == 1;
  if (pp.TamanhoPapel.X == 0) pp.TamanhoPapel.X = LarguraA4;
  if (pp.TamanhoPapel.Y == 0) pp.TamanhoPapel.Y = AlturaA4;
  if (pp.TamanhoPerfil.X == 0) pp.TamanhoPerfil.X = simples ? LadoMenorCartao : LadoMaiorCartao;
  if (pp.TamanhoPerfil.Y == 0) pp.TamanhoPerfil.Y = simples ? LadoMaiorCartao : LadoMenorCartao;
  if (simples) {
    pp.Carreiras = {1, 1};
    pp.TamanhoPapel = pp.TamanhoPerfil;
    pp.MargensPapelCalcular = true;
  }
  pp.Carreiras.X = std::clamp(pp.Carreiras.X, 1, MaxCarreiras);
  pp.Carreiras.Y = std::clamp(pp.Carreiras.Y, 1, MaxCarreiras);
  pp.TamanhoPapel.X = std::clamp(pp.TamanhoPapel.X, 1.0, MaiorFolha);
  pp.TamanhoPapel.Y = std::clamp(pp.TamanhoPapel.Y, 1.0, MaiorFolha);
  pp.TamanhoPerfil.X = std::clamp(pp.TamanhoPerfil.X, 1.0, pp.TamanhoPapel.X);
  pp.TamanhoPerfil.Y = std::clamp(pp.TamanhoPerfil.Y, 1.0, pp.TamanhoPapel.Y);
  if (pp.Carreiras.X == 1) pp.MargensPerfil.X = 0;
  if (pp.Carreiras.Y == 1) pp.MargensPerfil.Y = 0;
  if (pp.MargensPapelCalcular) {
    pp.MargensPapel.X =
        MargemOposta(pp.TamanhoPapel.X, 0, pp.Carreiras.X, pp.TamanhoPerfil.X, pp.MargensPerfil.X, pp.MargemIncHor) / 2;
    pp.MargensPapel.Y =
        MargemOposta(pp.TamanhoPapel.Y, 0, pp.Carreiras.Y, pp.TamanhoPerfil.Y, pp.MargensPerfil.Y, pp.MargemIncVer) / 2;
  }
  pp.MargensPapel.X = std::max(pp.MargensPapel.X, 0.0);
  pp.MargensPapel.Y = std::max(pp.MargensPapel.Y, 0.0);
  // A cut mark needs a visible pen and some length outside the label.
  if (pp.MrcCrtVerGro <= 0) pp.MrcCrtVerGro = 0.2;
  if (pp.MrcCrtHorGro <= 0) pp.MrcCrtHorGro = 0.2;
  if (pp.MrcCrtVerMar <= 0) pp.MrcCrtVerMar = 5.0;
  if (pp.MrcCrtHorMar <= 0) pp.MrcCrtHorMar = 5.0;
}

// The side's copy of the project paper. Turned (orientation 1), every
// across value trades places with its down partner, and the vertical cut
// marks with the horizontal ones. The paper name, MargensPapelCalcular,
// LadosMarcas and MrcCrtImpExt stay the side's own.
void CopiarPapelLado(const TPropriedadesPapel& pp, TLado& lado) {
  TPropriedadesPapel& lp = lado.Papel;
  lp.Carreiras = pp.Carreiras;
  lp.TamanhoPapel = pp.TamanhoPapel;
  lp.TamanhoPerfil = pp.TamanhoPerfil;
  lp.MargensPapel = pp.MargensPapel;
  lp.MargensPerfil = pp.MargensPerfil;
  lp.MargemIncHor = pp.MargemIncHor;
  lp.MargemIncVer = pp.MargemIncVer;
  lp.MrcCrtVerEst = pp.MrcCrtVerEst;
  lp.MrcCrtVerCor = pp.MrcCrtVerCor;
  lp.MrcCrtVerGro = pp.MrcCrtVerGro;
  lp.MrcCrtVerMar = pp.MrcCrtVerMar;
  lp.MrcCrtVerSan = pp.MrcCrtVerSan;
  lp.MrcCrtVerInc = pp.MrcCrtVerInc;
  lp.MrcCrtHorEst = pp.MrcCrtHorEst;
  lp.MrcCrtHorCor = pp.MrcCrtHorCor;
  lp.MrcCrtHorGro = pp.MrcCrtHorGro;
  lp.MrcCrtHorMar = pp.MrcCrtHorMar;
  lp.MrcCrtHorSan = pp.MrcCrtHorSan;
  lp.MrcCrtHorInc = pp.MrcCrtHorInc;
  if (lado.Orientacao != 1) return;
  std::swap(lp.Carreiras.X, lp.Carreiras.Y);
  std::swap(lp.TamanhoPapel.X, lp.TamanhoPapel.Y);
  std::swap(lp.TamanhoPerfil.X, lp.TamanhoPerfil.Y);
  std::swap(lp.MargensPapel.X, lp.MargensPapel.Y);
  std::swap(lp.MargensPerfil.X, lp.MargensPerfil.Y);
  std::swap(lp.MargemIncHor, lp.MargemIncVer);
  std::swap(lp.MrcCrtVerEst, lp.MrcCrtHorEst);
  std::swap(lp.MrcCrtVerCor, lp.MrcCrtHorCor);
  std::swap(lp.MrcCrtVerGro, lp.MrcCrtHorGro);
  std::swap(lp.MrcCrtVerMar, lp.MrcCrtHorMar);
  std::swap(lp.MrcCrtVerSan, lp.MrcCrtHorSan);
  std::swap(lp.MrcCrtVerInc, lp.MrcCrtHorInc);
}

void MedirEsquerdaOposta(TPropriedadesPapel& lp) {
  lp.MargensPapel.X = MargemOposta(lp.TamanhoPapel.X, lp.MargensPapel.X, lp.Carreiras.X, lp.TamanhoPerfil.X,
                                   lp.MargensPerfil.X, lp.MargemIncHor);
}

void MedirTopoOposto(TPropriedadesPapel& lp) {
  lp.MargensPapel.Y = MargemOposta(lp.TamanhoPapel.Y, lp.MargensPapel.Y, lp.Carreiras.Y, lp.TamanhoPerfil.Y,
                                   lp.MargensPerfil.Y, lp.MargemIncVer);
}

// The number of the label in row r, column c of a side's copy, where x and y
// are the project's columns and rows (a turned side has y columns and x
// rows). Fill orders: 0 left to right then down, 1 top to bottom then right,
// 2 right to left then down, 3 top to bottom from the right. The back runs
// mirrored, as the sheet is turned over. 0 for an unknown order.
qint64 NumeroEtiqueta(int ordem, bool virado, bool verso, qint64 r, qint64 c, qint64 x, qint64 y) {
  switch (ordem * 4 + (virado ? 2 : 0) + (verso ? 1 : 0)) {
    case 0: return (r - 1) * x + c;
    case 1: return (r - 1) * x + (x - c + 1);
    case 2: return (c - 1) * x + (x - r + 1);
    case 3: return (c - 1) * x + r;
    case 4: return (c - 1) * y + r;
    case 5: return (x - c) * y + r;
    case 6: return (x - r) * y + c;
    case 7: return (r - 1) * y + c;
    case 8: return (r - 1) * x + (x - c + 1);
    case 9: return (r - 1) * x + c;
    case 10: return (c - 1) * x + r;
    case 11: return (c - 1) * x + (x - r + 1);
    case 12: return (x - c) * y + r;
    case 13: return (c - 1) * y + r;
    case 14: return (r - 1) * y + c;
    case 15: return (x - r) * y + c;
    default: return 0;
  }
}

void CalcularPosicoes(const TProjeto& p, int s, TLado& lado) {
  std::fill(lado.Posicoes.begin(), lado.Posicoes.end(), TPosicaoEtiqueta{});
  const int ordem = p.Imprimir.PrefPosMontar;
  if (ordem > 3) return;
  const TPropriedadesPapel& lp = lado.Papel;
  const int colunas = lp.Carreiras.X;
  const int linhas = lp.Carreiras.Y;
  // A normalised paper has at most 400 of each; the bound keeps a paper read
  // but not yet normalised from looping over millions of cells.
  const int ultimaColuna = std::min(colunas, MaxCarreiras);
  const int ultimaLinha = std::min(linhas, MaxCarreiras);
  for (int r = 1; r <= ultimaLinha; ++r) {
    for (int c = 1; c <= ultimaColuna; ++c) {
      const qint64 n =
          NumeroEtiqueta(ordem, lado.Orientacao == 1, s == 2, r, c, p.Papel.Carreiras.X, p.Papel.Carreiras.Y);
      if (n < 1 || n > MaxPosicoes) continue;
      TPosicaoEtiqueta& pos = lado.Posicoes[int(n)];
      pos.X = lp.MargensPapel.X + (c - 1) * (lp.TamanhoPerfil.X + lp.MargensPerfil.X) +
              (c > colunas / 2 ? lp.MargemIncHor : 0);
      pos.Y = lp.MargensPapel.Y + (r - 1) * (lp.TamanhoPerfil.Y + lp.MargensPerfil.Y) +
              (r > linhas / 2 ? lp.MargemIncVer : 0);
    }
  }
}

int QtdEtiquetas(const TPropriedadesPapel& pp) {
  if (pp.Carreiras.X <= 0 || pp.Carreiras.Y <= 0) return 0;
  return int(std::min<qint64>(qint64(pp.Carreiras.X) * pp.Carreiras.Y, MaxPosicoes));
}

}  // namespace

void ProcLerPapel(TProjeto& projeto, const IniFile& ini) {
  LerPapel(projeto.Papel, ini);
  ProcReconstruirLados(projeto);
}

void ProcReconstruirLados(TProjeto& p) {
  const quint8 metodo = p.Imprimir.ImprimirMetodo;
  const quint8 virar = p.Imprimir.ImprimirVirar;  // 0 the sheet turns sideways, 1 end over end
  // The back printed on the other face of the same sheet: its cells are
  // mirrored across the axis the sheet turns about.
  const bool versoInvertido = FuncVersoPosicoesInvertidas(p);
  // The back printed where the front is (beside it, or on even pages
  // unturned): it takes the front's cells as they are.
  const bool versoComoFrente = metodo == 1 || metodo == 3;
  TLado& frente = p.Lados[1];
  TLado& verso = p.Lados[2];

  frente.QtdEtiquetas = QtdEtiquetas(p.Papel);
  CopiarPapelLado(p.Papel, frente);
  if (frente.Orientacao == 1) MedirTopoOposto(frente.Papel);
  CalcularPosicoes(p, 1, frente);

  verso.QtdEtiquetas = QtdEtiquetas(p.Papel);
  // Taken before the copy, so that the back's copy, its base component and
  // its positions agree with the orientation it ends up with.
  if (versoComoFrente) verso.Orientacao = frente.Orientacao;
  CopiarPapelLado(p.Papel, verso);
  if (versoInvertido) {
    if ((virar == 0 && verso.Orientacao == 0) || (virar == 1 && verso.Orientacao == 1))
      MedirEsquerdaOposta(verso.Papel);
    if (virar == 1) MedirTopoOposto(verso.Papel);
  }
  if (versoComoFrente)
    verso.Posicoes = frente.Posicoes;
  else
    CalcularPosicoes(p, 2, verso);

  if (versoInvertido && virar == 1)
    std::reverse(verso.Posicoes.begin(), verso.Posicoes.begin() + verso.QtdEtiquetas);
}

QString FuncArquivoModelo() { return FuncEntradaNaPasta(FuncPastaModelos(), Projeto.Papel.Papel + QStringLiteral(".vqp")); }

void ProcNormalizarPapel() {
  const QString modelo = FuncArquivoModelo();
  if (modelo != ModeloPapelLido) {
    if (QFileInfo(modelo).isFile()) LerPapel(Projeto.Papel, IniFile(modelo));
    ProcReconstruirLados(Projeto);
  }
  ModeloPapelLido = modelo;
  AplicarPadroes(Projeto);
  ProcReconstruirLados(Projeto);
}

void ProcAjustarPapelLados() {
  ProcNormalizarPapel();
  for (int s = 1; s <= MaxLados; ++s) {
    TLado& lado = Projeto.Lados[s];
    TPropriedadesComponente& base = lado.Componentes[1];
    base.AlinhamentoX.Estilo = 0;
    base.AlinhamentoY.Estilo = 0;
    base.AlinhamentoX.Valor = base.AlinhamentoX.Calculado = 0;
    base.AlinhamentoY.Valor = base.AlinhamentoY.Calculado = 0;
    base.Largura.Estilo = 0;
    base.Altura.Estilo = 0;
    base.Largura.Valor = base.Largura.Calculado = lado.Papel.TamanhoPerfil.X;
    base.Altura.Valor = base.Altura.Calculado = lado.Papel.TamanhoPerfil.Y;
  }
}
