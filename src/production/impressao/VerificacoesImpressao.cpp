/*
 * Decides whether a print run may go on, from the settings held in Projeto. The question about
 * unstepped variables comes first, the stripe check second and the list of active options last, so
 * a No or an invalid stripe ends the checks before that list is shown. The stripe routines share
 * one walk over the stripe components of all sides.
 */
#include "production/impressao/VerificacoesImpressao.h"

#include <QStringList>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"
#include "production/impressao/ExecucaoImpressao.h"

namespace {

// The stored component count is capped at MaxComponentesLado, so the walk stays inside the array
// whatever the project holds.
template <typename F>
void ParaCadaTarja(F f) {
  for (int lado = 1; lado <= MaxLados; ++lado)
    for (int k = 1; k <= std::min<int>(FuncComponenteFinal(lado), MaxComponentesLado); ++k)
      if (Projeto.Lados[lado].Componentes[k].Tipo == TipoComponenteTarjaMagnetica) f(Projeto.Lados[lado].Componentes[k]);
}

bool VariavelComIncremento() {
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i)
    if (Projeto.VarPrj[i].PrcsIncremento != 0) return true;
  return false;
}

// Asks only when the option would change something: with OffIncVar set but every PrcsIncremento 0,
// the run goes on without a question.
bool ConfirmarSemIncremento() {
  if (!Projeto.OffIncVar || !VariavelComIncremento()) return true;
  return FuncConfirmar(FuncMaiusculas(QStringLiteral("ATENÇÃO !\r\rOPÇÃO \"%1\" ESTÁ ATIVADA !\r\rDESEJA CONTINUAR ?")
                                          .arg(QStringLiteral("Não incrementar as variáveis do projeto"))),
                       1);
}

// Hidden printing and switched-off tracks only warn, and the run continues; just the third case
// returns false. The order matters, since a hidden stripe is never tested for its tracks or
// validity.
bool VerificarTarja() {
  bool existe = false;
  ParaCadaTarja([&](const TPropriedadesComponente&) { existe = true; });
  if (!existe) return true;
  if (!FuncTarjaImprime()) {
    ProcAviso(QStringLiteral("TARJA MAGNÉTICA -> OCULTAR IMPRESSÃO !"));
  } else if (!FuncTarjaGravaTrilha()) {
    ProcAviso(QStringLiteral("TARJA MAGNÉTICA -> TRILHAS DESLIGADAS !"));
  } else if (!FuncTarjaValida()) {
    ProcAviso(QStringLiteral("TARJA MAGNÉTICA -> AJUSTAR PROPRIEDADES !"));
    return false;
  }
  // AvisoTrilha1 true means the operator declined to see the warning again. A stripe whose track 1
  // is not recorded, or has a nonzero Fmt, clears it, so the warning can return for a later
  // stripe.
  ParaCadaTarja([](const TPropriedadesComponente& c) {
    const TTarMagTrilha& trilha1 = c.TarMag.Trilhas[1];
    if (!trilha1.Grv || trilha1.Fmt != 0) {
      Projeto.AvisoTrilha1 = false;
      return;
    }
    if (Projeto.AvisoTrilha1) return;
    Projeto.AvisoTrilha1 = !FuncConfirmar(
        QStringLiteral("AVISO !\r\r\"TRILHA 1\" não está com \"COMPLETAR CONTEÚDO\" selecionada, em alguns casos é "
                       "necessário \"COMPLETAR COM ESPAÇOS NA DIREITA\", por favor verifique se neste projeto é "
                       "necessário este procedimento !\r\rEXIBIR ESTE AVISO NOVAMENTE ?"),
        0);
  });
  return true;
}

void AvisarOpcoesAtivadas() {
  const struct {
    bool ativada;
    const char* legenda;
  } opcoes[] = {
      {Projeto.ImpNumPos, "Imprimir número da posição na página"},
      {Projeto.ImpMldPos, "Imprimir contorno das medidas do corte"},
      {Projeto.ImpMldDrv, "Imprimir contorno das medidas da impressora"},
      {Projeto.OffIncVar, "Não incrementar as variáveis do projeto"},
  };
  QString texto;
  // OffIncVar is listed here even after its question was answered Yes, or when no variable steps.
  for (const auto& o : opcoes)
    if (o.ativada) texto += QString::fromUtf8(o.legenda) + QStringLiteral("\r");
  if (!texto.isEmpty())
    ProcAviso(FuncMaiusculas(QStringLiteral("ATENÇÃO !\r\rAS SEGUINTES OPÇÕES ESTÃO ATIVADAS:\r\r") + texto));
}

}  // namespace

TVerificacaoImpressao FuncVerificarOpcoesImpressao() {
  if (!ConfirmarSemIncremento()) return TVerificacaoImpressao::Recusadas;
  if (!VerificarTarja()) return TVerificacaoImpressao::Invalidas;
  AvisarOpcoesAtivadas();
  return TVerificacaoImpressao::Aceitas;
}

bool FuncTarjaGravaLado(int lado) {
  bool grava = false;
  // TarMagMac counts sides from 0, so lado 1 matches 0 and lado 2 matches 1. That field decides,
  // not the side whose component list holds the stripe.
  ParaCadaTarja([&](const TPropriedadesComponente& c) { grava |= c.TarMag.TarMagMac == lado - 1; });
  return grava;
}
