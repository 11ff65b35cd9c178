/*
 * Adjusts a component's record in place for three cases: barcodes, the magnetic stripe and colour
 * expressions. The barcode and stripe rules return at once for other component types, while the
 * colour rule runs on any type. ProcNormalizarComponente calls the first two midway through its
 * table, so the later size and alignment rules see what they wrote, and the colour rule last.
 * Because the table runs repeatedly for one drawing, a rule that warns also corrects the value
 * that triggered the warning, which keeps the next pass silent.
 */
#include "engine/desenho/NormalizacaoEspecial.h"

#include <algorithm>
#include <array>

#include "engine/comum/Dialogos.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"

namespace {

constexpr quint8 LeituraHumanaNao = 0;
constexpr quint8 LeituraHumanaBaseCentralizada = 3;
constexpr quint8 PadraoDimep25 = 13;
constexpr quint8 DigitoModulo11 = 5;

// The EAN standards, which carry their own check digit and readable line.
QString NomePadraoEan(quint8 padrao) {
  // An empty name means the standard is not one of these three; ProcNormalizarCodigoBarras uses
  // that as its test for skipping the EAN limits.
  switch (padrao) {
    case 5: return QStringLiteral("EAN-8");
    case 6: return QStringLiteral("EAN-13");
    case 7: return QStringLiteral("EAN-14 (DUN-14)");
    default: return {};
  }
}

void AvisarSomente(const QString& padrao, const QString& opcao, const QString& primeira, const QString& permitida) {
  ProcAviso(QStringLiteral("Padrão ") + FuncEntreAspas(padrao) + QStringLiteral(" !\r\r") + FuncEntreAspas(opcao) +
            QStringLiteral(" permite somente ") + FuncEntreAspas(primeira) + QStringLiteral(" ou ") +
            FuncEntreAspas(permitida) + QStringLiteral(" !"));
}

// ISO/IEC 7811: the stripe band starts 5.54 mm from the edge and is 10.28 mm wide.
constexpr double MargemTarja = 5.54;
constexpr double LarguraTarja = 10.28;

// Fill formats of a track; tracks 2 and 3 hold digits only, so no spaces.
const std::array<QString, 5>& FormatosTrilha() {
  // The position in this array is the track's Fmt value, so the order must not change.
  static const std::array<QString, 5> nomes = {QStringLiteral("Não"), QStringLiteral("Zeros Esquerda"),
                                               QStringLiteral("Zeros Direita"), QStringLiteral("Espaços Esquerda"),
                                               QStringLiteral("Espaços Direita")};
  return nomes;
}

}  // namespace

void ProcNormalizarCodigoBarras(int, TPropriedadesComponente& c) {
  if (c.Tipo != TipoComponenteCodigoBarras) return;
  TComponenteCodigoBarras& b = c.CodigoBarras;
  // Zero has to be replaced before the clamp, which would otherwise turn it into a height of 1.
  if (b.AlturaBarras == 0) b.AlturaBarras = 200;
  b.AlturaBarras = std::clamp(b.AlturaBarras, 1, 999);
  // The bearer bars depend on the clamped height, so this follows the clamp. The division is
  // whole: a height of 200 allows at most 66, and a height of 1 or 2 allows 0.
  b.EAN14TrcHor = std::min(b.EAN14TrcHor, b.AlturaBarras / 3);
  b.EAN14TrcVer = std::min(b.EAN14TrcVer, b.AlturaBarras / 3);
  b.EAN14MarLat = std::min(b.EAN14MarLat, 999);
  if (b.EAN14MskFmt.isEmpty()) b.EAN14MskFmt = QStringLiteral("0_00_00000_00000_0");
  const QString ean = NomePadraoEan(b.Padrao);
  if (!ean.isEmpty()) {
    if (b.LeituraHumana != LeituraHumanaNao && b.LeituraHumana != LeituraHumanaBaseCentralizada) {
      b.LeituraHumana = LeituraHumanaBaseCentralizada;
      AvisarSomente(ean, QStringLiteral("Leitura Humana"), QStringLiteral("Não"), QStringLiteral("Base Centralizada"));
    }
    // Values 0 and 1 pass; anything higher becomes 1, and the warning quotes the first two entries
    // of the digit type list as the permitted ones.
    if (b.DigitoVerificador > 1) {
      b.DigitoVerificador = 1;
      const QStringList tipos = FuncListaTiposDigitoVerificador();
      AvisarSomente(ean, QStringLiteral("Dígito Verificador - Cálculo"), tipos.value(0), tipos.value(1));
    }
  }
  // TratamentoDigito has already run by now, so the treatment must be set here together with the
  // digit type.
  if (b.Padrao == PadraoDimep25) {
    b.DigitoVerificador = DigitoModulo11;
    b.DigitoTratamento = TratamentoDVJuntar;
  }
}

PosicaoTarja FuncPosicaoTarja(int exibicao, double largura, double altura) {
  // A square card counts as lying. On a lying card of 85.6 x 54 mm the band starts at Y 5.54 for
  // exibicao 0, and at 54 - 5.54 - 10.28 = 38.18 for any other value.
  const bool deitado = largura >= altura;
  if (exibicao == 0)  // "Topo ou Direita"
    return deitado ? PosicaoTarja{0, MargemTarja, largura, LarguraTarja}
                   : PosicaoTarja{largura - MargemTarja - LarguraTarja, 0, LarguraTarja, altura};
  // "Base ou Esquerda"
  return deitado ? PosicaoTarja{0, altura - MargemTarja - LarguraTarja, largura, LarguraTarja}
                 : PosicaoTarja{MargemTarja, 0, LarguraTarja, altura};
}

// Places the stripe from the calculated size of component 1, the card, so that size must be known
// before this runs. Position, size, fill colour and locks are overwritten on each pass, so values
// set elsewhere for them do not last.
void ProcNormalizarTarja(int lado, TPropriedadesComponente& c) {
  if (c.Tipo != TipoComponenteTarjaMagnetica) return;
  TTarMag& t = c.TarMag;
  if (FuncTextoVazio(t.TarMagImp)) t.TarMagImp = QStringLiteral("<Não>");
  c.TravarComponente = TComponenteTravar{true, true, true, true};
  const TPropriedadesComponente& cartao = Projeto.Lados[lado].Componentes[1];
  const PosicaoTarja p = FuncPosicaoTarja(t.TarMagExb, cartao.Largura.Calculado, cartao.Altura.Calculado);
  for (TComponenteAlinhaX* a : {&c.AlinhamentoX, &c.AlinhamentoY}) {
    a->Componente.clear();
    a->Estilo = 0;
    a->Lado = 0;
  }
  c.AlinhamentoX.Valor = p.X;
  c.AlinhamentoY.Valor = p.Y;
  // With style 0 the later Dimensoes rule also clears the reference component of both sizes.
  c.Largura.Estilo = c.Altura.Estilo = 0;
  c.Largura.Valor = p.Largura;
  c.Altura.Valor = p.Altura;
  c.Cor.Estilo = 0;
  c.Cor.Cor = t.TarMagCoe == 1 ? 0x000000 : 0x000080;  // "Alta" black, "Baixa" dark red
  c.Contorno.Estilo = 5;
  for (int trilha = 2; trilha <= 3; ++trilha) {
    TTarMagTrilha& tr = t.Trilhas[trilha];
    if (tr.Fmt <= 2) continue;
    // The name is taken before Fmt is reset, since the warning quotes it; a Fmt of 5 or more has
    // no entry and gives an empty name.
    const QString formato = tr.Fmt < FormatosTrilha().size() ? FormatosTrilha()[tr.Fmt] : QString();
    tr.Fmt = 0;
    ProcAviso(QStringLiteral("Trilha %1 não pode completar conteúdo com \"%2\" !").arg(trilha).arg(formato));
  }
  for (TTarMagTrilha& tr : t.Trilhas)
    if (FuncTextoVazio(tr.Cpo)) tr.Cpo = QStringLiteral("<Não>");
}

void ProcNormalizarCoresPintar(int lado, TPropriedadesComponente& c) {
  struct Pintura {
    // The members are references into the component, so assigning p.cor below changes the
    // component itself even though p is const.
    const QString& expressao;
    qint32& cor;
    qint32 (*daOutra)(const TPropriedadesComponente&);
  };
  const Pintura pinturas[] = {
      {c.Fonte.Pintar, c.Fonte.Cor, [](const TPropriedadesComponente& o) { return o.Fonte.Cor; }},
      {c.Cor.Pintar, c.Cor.Cor, [](const TPropriedadesComponente& o) { return o.Cor.Cor; }},
      {c.Contorno.Pintar, c.Contorno.Cor, [](const TPropriedadesComponente& o) { return o.Contorno.Cor; }},
      {c.Moldura.Pintar, c.Moldura.Cor, [](const TPropriedadesComponente& o) { return o.Moldura.Cor; }},
  };
  for (const Pintura& p : pinturas) {
    if (p.expressao.isEmpty()) continue;
    bool personalizada = false;
    // Custom colour names win over component names and must match exactly, for example
    // "<Personalizada 03>" for colour 3.
    for (int n = 1; n <= QtdCoresPersonalizadas && !personalizada; ++n)
      if (p.expressao == FuncNomeCorPersonalizada(n)) {
        p.cor = FuncCorPersonalizada(n);
        personalizada = true;
      }
    if (personalizada) continue;
    // A result of 0 means no component has that name, and the colour stays as it was. Otherwise
    // the other component's colour is copied as it stands at this moment, so a chain of references
    // depends on the order in which components are normalised.
    const int outra = FuncComponenteDoLado(lado, 0, p.expressao);
    if (outra > 0) p.cor = p.daOutra(Projeto.Lados[lado].Componentes[outra]);
  }
}
