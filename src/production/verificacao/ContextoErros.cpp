/*
 * Turns a finding into a full line by putting its owner in front, then adds it to the project
 * check's list. The ProcErro functions take a finished text, which callers often build with
 * FuncGuiaCaixa, while the two existence checks build and add their own line.
 */
#include "production/verificacao/ContextoErros.h"

#include "engine/comum/Textos.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/dados/EdicaoCampo.h"

void ProcErroVarPrj(const QString& variavel, const QString& texto) {
  ProcIncluirErroProjeto(QStringLiteral("Variável do Projeto \"%1\" -> %2").arg(variavel, texto));
}

void ProcErroCampo(const QString& campo, const QString& texto) {
  ProcIncluirErroProjeto(QStringLiteral("Campo de Dados \"%1\" -> %2").arg(campo, texto));
}

void ProcErroCampoSmartCard(const QString& campo, const QString& texto) {
  ProcIncluirErroProjeto(QStringLiteral("Campo do SmartCard \"%1\" -> %2").arg(campo, texto));
}

void ProcErroComponente(const QString& componente, int lado, const QString& texto) {
  ProcIncluirErroProjeto(QStringLiteral("Componente \"%1\" (%2) -> %3").arg(componente, FuncNomeLado(lado), texto));
}

// Wraps the text twice: the track's tab goes in front here, then ProcErroComponente adds the
// component and side. The track is made a string so that both values fill their markers in one
// pass, and a "%2" inside the text stays as it is.
void ProcErroTrilha(const QString& componente, int lado, int trilha, const QString& texto) {
  ProcErroComponente(componente, lado, QStringLiteral("Guia \"Trilha %1\" -> %2").arg(QString::number(trilha), texto));
}

QString FuncGuiaCaixa(const QString& guia, const QString& caixa, const QString& achado) {
  return QStringLiteral("Guia \"%1\" -> Caixa \"%2\" -> %3").arg(guia, caixa, achado);
}

void ProcVerificarCampoExiste(const QString& nome, const QString& guia, const QString& caixa) {
  // A blank name means no field was chosen, which is no fault; indexes of existing fields start at
  // 1.
  if (FuncTextoVazio(nome) || FuncIndiceCampo(nome) > 0) return;
  ProcIncluirErroProjeto(FuncGuiaCaixa(guia, caixa, QStringLiteral("Não Existe (%1)").arg(nome)));
}

void ProcVerificarCampoSmartCardExiste(const QString& nome, const QString& guia, const QString& caixa) {
  if (FuncTextoVazio(nome) || FuncCampoExiste(TipoCampoSmartCard, nome.trimmed())) return;
  ProcIncluirErroProjeto(FuncGuiaCaixa(guia, caixa, QStringLiteral("Não Existe (%1)").arg(nome)));
}
