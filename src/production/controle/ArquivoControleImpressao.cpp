/*
 * Works out the path of the print-control file and tidies the project's folder on the way, so
 * asking for the path can show boxes, rename a file and delete others. The order in
 * FuncArquivoControleImpressao matters: the legacy file is renamed to the undated name before the
 * dated one may replace it, and the cleaning comes last because it must know which file is
 * current.
 */
#include "production/controle/ArquivoControleImpressao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Gancho.h"
#include "engine/projeto/Projeto.h"
#include "production/controle/DiarioControle.h"
#include "production/controle/GravacaoControle.h"

namespace {

Gancho<bool()> GanchoDialogoDados{"DialogoDadosVisivel"};

// Left open before the parenthesis so that it begins both the undated and the dated names;
// LimparVazios finds the two kinds by it.
const QString Prefixo = QStringLiteral(" (Controle de Impressão");

// The project path without its extension.
QString SemExtensao(const QString& projeto) {
  const QFileInfo f(projeto);
  const QString sufixo = f.suffix();
  // The extra 1 is the dot: "/a/rotulo.v2.x" has the suffix "x" and becomes "/a/rotulo.v2", since
  // only the last extension goes.
  return sufixo.isEmpty() ? projeto : projeto.left(projeto.size() - sufixo.size() - 1);
}

void RenomearLegado(const QString& projeto, const QString& novo) {
  const QString antigo = SemExtensao(projeto) + QStringLiteral(" (impressao).csv");
  // A file already under the new name is left alone, and the legacy one then stays where it is.
  if (!FuncProjetoAberto() || !QFileInfo(antigo).isFile() || QFileInfo::exists(novo)) return;
  ProcAviso(FuncMaiusculas(QStringLiteral("CONTROLE DE IMPRESSÃO -> RENOMEAR ARQUIVO !\r\rARQUIVO ANTIGO: %1\r\rSERÁ "
                                          "RENOMEADO: %2")
                               .arg(FuncCaminhoMensagem(antigo), FuncCaminhoMensagem(novo))));
  // Another instance saving its marks holds the file for a moment.
  while (FuncControleTravadoPorOutraTarefa(antigo))
    ProcAviso(FuncMaiusculas(QStringLiteral("ARQUIVO BLOQUEADO POR OUTRA TAREFA !\r\r%1").arg(FuncCaminhoMensagem(antigo))));
  // QFile::rename does not overwrite, so a file that took the new name while the boxes were open
  // ends in the error message.
  if (QFile::rename(antigo, novo)) ProcAviso(QStringLiteral("RENOMEADO COM SUCESSO !"));
  else ProcErro(QStringLiteral("ERRO NO RENOMEAR !"));
}

void LimparVazios(const QString& projeto, const QString& atual) {
  const QFileInfo p(projeto);
  const QString inicio = p.completeBaseName() + Prefixo;
  const QDir pasta = p.absoluteDir();
  for (const QFileInfo& f : pasta.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
    if (!f.fileName().startsWith(inicio, Qt::CaseInsensitive) || f.size() != 0) continue;
    // Marks not yet merged make it no empty file.
    if (FuncDiarioControlePendente(f.absoluteFilePath())) continue;
    // The current file is spared only while CtlImpExe is on; with it off, an empty current file
    // goes like the others.
    if (Projeto.CtlImpExe && f.absoluteFilePath() == QFileInfo(atual).absoluteFilePath()) continue;
    QFile::remove(f.absoluteFilePath());
  }
}

}  // namespace

void DefinirDialogoDadosVisivel(std::function<bool()> visivel) { GanchoDialogoDados.Definir(std::move(visivel)); }

QString FuncArquivoControleNaoDatado(const QString& projeto) {
  return SemExtensao(projeto) + Prefixo + QStringLiteral(").csv");
}

QString FuncArquivoControleDatado(const QString& projeto, const QString& data) {
  return SemExtensao(projeto) + Prefixo + u' ' + data + QStringLiteral(").csv");
}

QString FuncArquivoControleImpressao() {
  const QString projeto = InformacoesSistema.EditArqProjeto.trimmed();
  if (projeto.isEmpty()) return {};
  QString arquivo = FuncArquivoControleNaoDatado(projeto);
  RenomearLegado(projeto, arquivo);
  if (Projeto.CtlImpEst)
    arquivo = FuncArquivoControleDatado(projeto, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  if (GanchoDialogoDados()) LimparVazios(projeto, arquivo);
  return arquivo;
}
