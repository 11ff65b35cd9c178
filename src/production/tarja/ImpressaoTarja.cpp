/*
 * Draws the stripe's tracks as text on the page being printed. ProcImprimirTarja gathers the
 * stripe components and hands each to ProcImprimirTarjaComponente, which reads the settings of
 * each written track, reports a fault, draws the text and leaves a diagnostic. A fault does not
 * stop the drawing; it only turns the returned result false.
 */
#include "production/tarja/ImpressaoTarja.h"

#include <cmath>
#include <vector>

#include "engine/ambiente/Shell.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Tela.h"
#include "engine/projeto/Projeto.h"
#include "production/tarja/ConfiguracaoTarja.h"
#include "production/tarja/ConteudoTrilha.h"

namespace {

constexpr int TamanhoFonteTarja = 6;  // points
constexpr double MargemTarja = 3;     // mm right of the position's left edge, and per track below its top

struct Componente {
  int lado = 0;
  int k = 0;
};

// Gives side and component numbers instead of pointers, because FuncConteudoTrilha and the error
// text need the numbers. Both count from 1.
std::vector<Componente> ComponentesTarja() {
  std::vector<Componente> r;
  for (int lado = 1; lado <= FuncQuantidadeLados(); ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k)
      if (l.Componentes[k].Tipo == TipoComponenteTarjaMagnetica) r.push_back({lado, k});
  }
  return r;
}

// Calls f in track order for written tracks only. The file name is found once, but the settings
// are read per track because each has its own section.
template <typename F>
void ParaCadaTrilhaGravada(int lado, int k, F&& f) {
  const TTarMag& tarja = Projeto.Lados[lado].Componentes[k].TarMag;
  const QString arquivo = FuncArquivoImpressoraTarja(tarja.TarMagImp);
  for (int trilha = 1; trilha <= 3; ++trilha)
    if (tarja.Trilhas[trilha].Grv) f(trilha, arquivo, FuncLerConfiguracaoTrilha(arquivo, trilha));
}

// At 300 dots per inch there are about 11.81 dots per mm, so 13 mm gives 153.54 and becomes 154.
int Pontos(double mm, double pontosMm) { return int(std::nearbyint(mm * pontosMm)); }

QString TextoErro(const QString& erro, int lado, const QString& impressora, const QString& secao) {
  // The two texts fill %1 and %2 in one call; the later calls then take the lowest marker left, so
  // their order must stay as it is.
  return QStringLiteral("TARJA MAGNÉTICA !\r\rERRO: %1\rIMPRESSORA: %2\rLADO: %3\rRECURSO: %4")
      .arg(FuncMaiusculas(erro), FuncMaiusculas(impressora))
      .arg(lado)
      .arg(FuncMaiusculas(secao));
}

}  // namespace

bool ProcImprimirTarjaComponente(Tela& tela, int lado, int k, int posicao) {
  bool ok = true;
  // Side 1 is used on purpose, even when lado is another side.
  const TPosicaoEtiqueta& frente = Projeto.Lados[1].Posicoes[posicao];
  const QString impressora = Projeto.Lados[lado].Componentes[k].TarMag.TarMagImp;
  // Each track whole before the next one: its check (a wrong setting shows
  // its box, and the track is written all the same), its text on the page,
  // its diagnostic.
  ParaCadaTrilhaGravada(lado, k, [&](int trilha, const QString& arquivo, const TConfiguracaoTrilha& c) {
    if (const QString erro = FuncErroConfiguracaoTrilha(c); !erro.isEmpty()) {
      ProcErro(TextoErro(erro, lado, impressora, c.Secao));
      ok = false;
    }
    const QString texto = c.MagIni + FuncConteudoTrilha(lado, k, trilha) + c.MagFim;
    FonteTela fonte;
    fonte.Nome = FuncFonteTrilha(c);
    fonte.Tamanho = TamanhoFonteTarja;
    fonte.Cor = 0;
    tela.DefinirFonte(fonte);
    tela.DefinirPincel(PincelTela{0xFFFFFF, EstiloPincelNenhum});
    // At the page's own resolution: the job's, not the selected printer's.
    const double pixelsMm = tela.PixelsPorPolegada() / MilimetrosPorPolegada;
    // The track number sets the line: with the position's Y at 10 mm, tracks 1, 2 and 3 are drawn
    // at 13, 16 and 19 mm.
    tela.Texto(Pontos(frente.X + MargemTarja, pixelsMm), Pontos(frente.Y + MargemTarja * trilha, pixelsMm), texto);
    FuncChaveDiagnostico(QStringLiteral("MAG"),
                         QStringLiteral("IMPRESSORA: %1\r\rSEÇÃO: %2\r\rFONTE: %3\r\rTEXTO: \"%4\"")
                             .arg(arquivo, c.Secao, fonte.Nome, texto));
  });
  return ok;
}

bool ProcImprimirTarja(Tela& tela, int posicao) {
  bool ok = true;
  // The call stands before "&& ok" so that an earlier failure cannot skip the components that
  // follow.
  for (const Componente& c : ComponentesTarja()) ok = ProcImprimirTarjaComponente(tela, c.lado, c.k, posicao) && ok;
  return ok;
}
