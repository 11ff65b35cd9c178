// The data source, the project variables and the data fields.
#include <algorithm>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/dados/EdicaoCampo.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/FiltrosRegistro.h"
#include "production/dados/LeituraRegistros.h"
#include "production/dados/ListasRegistros.h"
#include "production/verificacao/ContextoErros.h"
#include "production/verificacao/ItensVerificacao.h"

namespace {

const QString NaoInformada = QStringLiteral("Não Informada");

// The separator list of the data dialog begins with "Não": no separator.
bool SemSeparador() { return FuncMaiusculas(Projeto.Separador.trimmed()) == QStringLiteral("NÃO"); }

// The field's column is set where the layout asks for one.
bool Posicionado(const TPropriedadesCampo& c) {
  // Manual order needs a column number, and fixed columns need both a position and a size:
  // position 5 with size 0 does not count as set.
  return (FuncDadosTextoOrdemManual() && c.Ordem > 0) ||
         (FuncDadosTextoColunado() && c.Posicao > 0 && c.Tamanho > 0);
}

// Checks where a field's content comes from: another field, or its own column under the rule of
// the current layout.
void VerificarColuna(const TPropriedadesCampo& c) {
  if (!FuncTextoVazio(c.CopiarDe)) {
    if (FuncIndiceCampo(c.CopiarDe) == 0)
      ProcErroCampo(c.Nome, FuncGuiaCaixa(QStringLiteral("&Geral"), QStringLiteral("Colar do Campo"),
                                          QStringLiteral("Não Existe (%1)").arg(c.CopiarDe)));
    // A field copied from another has no column of its own, so the tests below would report it
    // wrongly.
    return;
  }
  // An empty record list proves nothing about the source's names, so the finding waits until there
  // are entries.
  if (c.Ordem == 0 && FuncNomesDaFonte() && !ListaNavegacao.Entradas.isEmpty())
    ProcIncluirErroProjeto(QStringLiteral("Campo Não Existe na Base de Dados (%1) -> Verifique Menu \"Campos / "
                                          "Propriedades dos Campos de Dados\"")
                               .arg(c.Nome));
  if (c.Ordem == 0 && FuncDadosTextoOrdemManual())
    ProcErroCampo(c.Nome, FuncGuiaCaixa(QStringLiteral("&Geral"), QStringLiteral("Variável"), NaoInformada));
  if ((c.Posicao == 0 || c.Tamanho == 0) && FuncDadosTextoColunado())
    ProcErroCampo(c.Nome, QStringLiteral("Guia \"&Geral\" -> Caixa \"Posição\" ou \"Tamanho\"-> Não Informada"));
}

}  // namespace

void ProcVerificarFonteDados() {
  // Both conditions are needed: an empty list with no rejected record is just an empty source.
  // This is a notice shown to the user, not a line added to the findings here.
  if (ListaNavegacao.Entradas.isEmpty() && EstadoDados.QtdRegistrosRejeitados > 0)
    ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("TODOS REGISTROS REJEITADOS ! (%1)\r\rFILTROS DE DADOS ATIVADOS COM:\r\r%2")
                                        .arg(QString::number(EstadoDados.QtdRegistrosRejeitados), FuncResumoFiltrosDados())));
  // The separator matters only for a connected data file in styles 0 and 1.
  if (FuncArquivoDadosConectado() && (Projeto.Estilo == 0 || Projeto.Estilo == 1) && SemSeparador())
    ProcIncluirErroProjeto(FuncGuiaCaixa(QStringLiteral("Arquivo de &Dados Texto"), QStringLiteral("Separador de Campos"),
                                         NaoInformada));
}

void ProcVerificarVariaveisProjeto() {
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) {
    const TVarPrj& v = Projeto.VarPrj[i];
    // Padding that is switched on needs a size of at least 1, as for components.
    if (v.CmpCar > 0 && v.CmpTam < 1)
      ProcErroVarPrj(v.Nome, FuncGuiaCaixa(QStringLiteral("Edição"), QStringLiteral("Completar Conteúdo Tamanho"), NaoInformada));
    // Styles 1 and 2 offer a choice of items, so a blank item table would leave nothing to select.
    if ((v.ConteudoEstilo == 1 || v.ConteudoEstilo == 2) && FuncTextoVazio(v.TabelaItens))
      ProcErroVarPrj(v.Nome, QStringLiteral("Guia \"Seleção\" -> Não Informada (Ativado em \"Estilo da Caixa\")"));
  }
}

void ProcVerificarCamposDados() {
  const int qtd = std::min<int>(Projeto.CampoFinal, MaxCampos);
  if (qtd < 1) return;
  // Stays true only if no field in the whole loop has its column set, which calls for one summary
  // line at the end.
  bool nenhumPosicionado = true;
  for (int i = 1; i <= qtd; ++i) {
    const TPropriedadesCampo& c = Projeto.Campos[i];
    // Counted before the NaoVldTab test below, so a field exempt from the column check can still
    // prevent the summary line.
    if (Posicionado(c)) nenhumPosicionado = false;
    // Editing switched on without any function in its list would have nothing to run.
    if (c.ExeFunEdc && c.Edicao.FuncaoFinal == 0)
      ProcErroCampo(c.Nome, QStringLiteral("Inclua \"Funções de Edição\" ou Desmarque \"Executar Edição de Conteúdo\""));
    // Looking only at later fields reports a pair once, under the earlier one: if fields 2 and 5
    // share an order, field 2 gets a line naming field 5.
    if (c.DigGrvExe)
      for (int j = i + 1; j <= qtd; ++j)
        if (Projeto.Campos[j].DigGrvOrd == c.DigGrvOrd)
          ProcErroCampo(c.Nome, FuncGuiaCaixa(QStringLiteral("Digitação e &Gravação"), QStringLiteral("Ordem Digitação"),
                                              QStringLiteral("Repetido em Outro Campo (%1)").arg(Projeto.Campos[j].Nome)));
    // NaoVldTab exempts the field from the column check alone; the editing and typing-order checks
    // above still apply.
    if (!c.NaoVldTab) VerificarColuna(c);
  }
  if (!nenhumPosicionado) return;
  QString caixa;
  // Other layouts leave caixa empty, and then no summary is given, since they ask for no column.
  if (FuncDadosTextoOrdemManual()) caixa = QStringLiteral("Variável");
  else if (FuncDadosTextoColunado()) caixa = QStringLiteral("Posição e/ou Tamanho");
  if (!caixa.isEmpty())
    ProcIncluirErroProjeto(QStringLiteral("Todos Campos de Dados -> Caixa \"%1\" -> Não Informada").arg(caixa));
}
