#pragma once
// How the project check words its findings: the object a finding belongs to
// goes in front of it ("Campo de Dados \"NOME\" -> ..."), and the checks that
// a name exists name the tab and the box where it is chosen. Every line goes
// through ProcIncluirErroProjeto (engine/sessao/VerificacaoProjeto.h).

#include <QString>

void ProcErroVarPrj(const QString& variavel, const QString& texto);
void ProcErroCampo(const QString& campo, const QString& texto);
void ProcErroCampoSmartCard(const QString& campo, const QString& texto);
void ProcErroComponente(const QString& componente, int lado, const QString& texto);
void ProcErroTrilha(const QString& componente, int lado, int trilha, const QString& texto);

// "Guia \"tab\" -> Caixa \"box\" -> Não Existe (name)" when the name is set
// and no data field (or, for the second, no smart-card field) has it.
void ProcVerificarCampoExiste(const QString& nome, const QString& guia, const QString& caixa);
void ProcVerificarCampoSmartCardExiste(const QString& nome, const QString& guia, const QString& caixa);

// "Guia \"tab\" -> Caixa \"box\" -> " followed by the finding.
QString FuncGuiaCaixa(const QString& guia, const QString& caixa, const QString& achado);
