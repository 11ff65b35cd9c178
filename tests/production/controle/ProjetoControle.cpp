#include "production/controle/ProjetoControle.h"

#include <QDir>
#include <QFile>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/InstalacaoControle.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/captura/JanelasCaptura.h"
#include "production/dados/InstalacaoDados.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/tarja/FontesFiltros.h"

void ProcInstalarProducaoTeste() {
  ProcInstalarDados();
  ProcInstalarFontesFiltros();
  ProcInstalarControleImpressao();
  ProcRegistrarFuncoesEdicao();
  DefinirJanelaImprimir(FuncJanelaImprimirSemPessoa());
  DefinirJanelaImprimindo(FuncJanelaImprimindoSemJanela());
  DefinirDialogosImpressora(FuncDialogosImpressoraConfirmados());
  DefinirAposAbrirProjeto(FuncSemPassosAposAbrir);
  DefinirJanelaSmartCard(FuncJanelaSmartCardSemJanela());
  DefinirJanelasCaptura(FuncJanelasCapturaSemJanela());
}

QString FuncProjetoControle(const QString& pasta) { return QDir(pasta).filePath(QStringLiteral("crachas.vqp")); }

QString FuncArquivoControleTeste(const QString& pasta) {
  return QDir(pasta).filePath(QStringLiteral("crachas (Controle de Impressão).csv"));
}

// Every line ends in CRLF, the last one too, and an empty list still writes one bare CRLF. Earlier
// content is replaced.
void ProcGravarDadosControle(const QString& pasta, const QStringList& linhas) {
  QFile f(QDir(pasta).filePath(QStringLiteral("crachas.txt")));
  if (f.open(QIODevice::WriteOnly)) f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

void ProcConectarDadosTeste(const QString& dados, const QStringList& campos) {
  Projeto.EstiloProjetoDados = 1;
  Projeto.Estilo = 0;
  Projeto.Separador = QStringLiteral(";");
  Projeto.Conexao.Conectar = true;
  Projeto.Conexao.Arquivo = dados;
  Projeto.Conexao.Selecao = QStringLiteral("NOME");
  // Campos is filled from 1: with two names, campos[0] goes to Campos[1] with Ordem 1, and
  // CampoFinal ends as 2.
  for (int i = 0; i < campos.size(); ++i) {
    Projeto.Campos[i + 1].Nome = campos[i];
    Projeto.Campos[i + 1].Ordem = i + 1;
  }
  Projeto.CampoFinal = int(campos.size());
}

void ProcAbrirProjetoControle(const QString& pasta) {
  const QString dados = QDir(pasta).filePath(QStringLiteral("crachas.txt"));

  // Has to come before the assignments below, which it would otherwise wipe.
  ProcZerarProjeto();
  Projeto.Lados[1].ComponenteFinal = 1;
  Projeto.Lados[1].Componentes[1].Nome = QStringLiteral("Cartão");
  ProcConectarDadosTeste(dados, {QStringLiteral("MATRICULA"), QStringLiteral("NOME")});
  Projeto.CtlImpExe = true;
  // Differs in case from the field MATRICULA, so pairing the two depends on a comparison that
  // ignores case.
  Projeto.CtlImpCpo = QStringLiteral("Matricula");
  InformacoesSistema.EditArqProjeto = FuncProjetoControle(pasta);
  ProcReiniciarDados();
  ProcRenovarDados(QString(), false);
}

// Marks and confirms one record but leaves consolidation to the caller, so several pages can be
// confirmed before it runs.
void ProcImprimirPagina(const QString& entrada) {
  ProcRenovarDados(entrada, false);
  TMarcasTrabalho marcas;
  marcas.AnotarRegistroImpresso(false);
  marcas.ConfirmarTrabalho();
}

void ProcImprimirEntrada(const QString& entrada) {
  ProcImprimirPagina(entrada);
  ProcConsolidarControleImpressao();
}
