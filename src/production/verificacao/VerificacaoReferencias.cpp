// Options switched on without their field, and every field name that the
// data settings hold, with the tab and the box where it is chosen.
#include <algorithm>

#include "engine/comum/Textos.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/verificacao/ContextoErros.h"
#include "production/verificacao/ItensVerificacao.h"

namespace {

// Captions used by both the missing-field checks and the name checks are kept here, so the two
// kinds of error name a tab and box with the same text.
const QString Filtros = QStringLiteral("&Filtros de Dados");
const QString CamposUnicos = QStringLiteral("Campos Únicos");
const QString ControleImpressao = QStringLiteral("Controle de &Impressão");
const QString CampoControleImpressao = QStringLiteral("Campo do Controle de Impressão");
const QString ControleGrupo = QStringLiteral("Controle de &Grupo");
const QString CampoControleGrupo = QStringLiteral("Campo de Controle de Grupo");

// A blank field is an error just while its option is on. Whether a filled name exists is not
// decided here but in NomesDosDados.
void SemCampo(bool ligado, const QString& campo, const QString& guia, const QString& caixa) {
  if (ligado && FuncTextoVazio(campo))
    ProcIncluirErroProjeto(FuncGuiaCaixa(guia, caixa, QStringLiteral("Não Informado")));
}

// The caller works out vazio because each filter has its own idea of empty: a blank first name, no
// required field, or a blank condition text.
void SemFiltro(bool ligado, bool vazio, const QString& filtro) {
  if (ligado && vazio) ProcIncluirErroProjeto(QStringLiteral("Guia \"%1 / %2\" -> Não Informado").arg(Filtros, filtro));
}

bool AlgumObrigatorio() {
  // Fields count from 1, and the smaller bound keeps a CampoFinal above MaxCampos from indexing
  // past the limit. With CampoFinal 0 the loop does not run and the answer is false.
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (Projeto.Campos[i].Preenchido) return true;
  return false;
}

// Runs even without a data source, unlike the check of the same three names in NomesDosDados.
void Unicos() {
  for (const QString* nome : {&Projeto.CpoUniNom1, &Projeto.CpoUniNom2, &Projeto.CpoUniNom3})
    ProcVerificarCampoExiste(*nome, CamposUnicos, CamposUnicos);
}

// The names of the data settings, in the data dialog's order.
void NomesDosDados() {
  const TConexao& c = Projeto.Conexao;
  const QString navegacao = QStringLiteral("&Barra de Navegação");
  // The list holds pointers, so the names are checked in place without copying the strings.
  for (const QString* nome : {&c.Selecao, &c.CampoDetalhes1, &c.CampoDetalhes2, &c.CampoDetalhes3, &c.CampoDetalhes4})
    ProcVerificarCampoExiste(*nome, navegacao, QStringLiteral("Campos de Navegação"));
  ProcVerificarCampoExiste(Projeto.CampoCopy, navegacao, QStringLiteral("Campo de Localização"));
  ProcVerificarCampoExiste(c.CampoPerfil, QStringLiteral("Opções de &Preenchimento"), QStringLiteral("Campo de Vezes"));
  const QString cartao = QStringLiteral("Co&ntrole do SmartCard");
  ProcVerificarCampoExiste(Projeto.MfrLocReg, cartao, QStringLiteral("Posicionar Dados : Campo de Dados"));
  // This name belongs to the card, not to the data, so it goes through the smart-card lookup.
  ProcVerificarCampoSmartCardExiste(Projeto.MfrLocCrd, cartao, QStringLiteral("Posicionar Dados : Campo do SmartCard"));
  // The medium's name completes both the tab and the box caption of the three break fields below.
  const QString midia = FuncNomeMidia();
  for (const QString* nome : {&Projeto.Imprimir.PrefPosQuebra1, &Projeto.Imprimir.PrefPosQuebra2, &Projeto.Imprimir.PrefPosQuebra3})
    ProcVerificarCampoExiste(*nome, QStringLiteral("Sal&to de ") + midia, QStringLiteral("Campos Quebra ") + midia);
  for (const QString* nome : {&Projeto.SaltoPagCpo1, &Projeto.SaltoPagCpo2, &Projeto.SaltoPagCpo3})
    ProcVerificarCampoExiste(*nome, QStringLiteral("&Salto de Página"), QStringLiteral("Campos Quebra Página"));
  ProcVerificarCampoExiste(Projeto.CtlImpCpo, ControleImpressao, CampoControleImpressao);
  ProcVerificarCampoExiste(Projeto.CtlGrpCpo, ControleGrupo, CampoControleGrupo);
  for (const QString* nome : {&Projeto.CpoUniNom1, &Projeto.CpoUniNom2, &Projeto.CpoUniNom3})
    ProcVerificarCampoExiste(*nome, Filtros, CamposUnicos);
}

}  // namespace

void ProcVerificarReferencias(bool temFonteDados) {
  SemCampo(Projeto.CtlImpExe, Projeto.CtlImpCpo, ControleImpressao, CampoControleImpressao);
  SemCampo(Projeto.CtlGrpExe, Projeto.CtlGrpCpo, ControleGrupo, CampoControleGrupo);
  // The first name alone decides: with it blank, the filter counts as not informed even if the
  // second or third is filled.
  SemFiltro(Projeto.CpoUniExe, FuncTextoVazio(Projeto.CpoUniNom1), CamposUnicos);
  SemFiltro(Projeto.PreenchidoExe, !AlgumObrigatorio(), QStringLiteral("Campos Obrigatórios"));
  SemFiltro(Projeto.Conexao.FiltroCondicoesAtv, FuncTextoVazio(Projeto.Conexao.FiltroCondicoesTxt),
            QStringLiteral("Condições Lógicas"));
  Unicos();
  for (int i = 1; i <= std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); ++i) {
    const TMfrCpo& c = Projeto.MfrCpo[i];
    // Without a data source nothing is looked up. The lookup trims the name, while the message
    // quotes it as stored, with any outer spaces.
    if (temFonteDados && !FuncCampoExiste(c.MfrCpoTpo, c.MfrCpoCpo.trimmed()))
      ProcErroCampoSmartCard(c.MfrCpoNom, QStringLiteral("Caixa \"Campo ou Variável\" -> Não Existe (%1)").arg(c.MfrCpoCpo));
  }
  // These names can be checked just against a data source, so they are skipped when there is none.
  if (temFonteDados) NomesDosDados();
}
