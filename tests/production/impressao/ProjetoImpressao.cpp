/*
 * Builds the small project that the print-run tests work on, straight into the program's global
 * state. Opening installs the production routines, resets the project and lays out its front side;
 * with data it also writes the text file, connects it and rebuilds the record lists. The back side
 * and the selection are added afterwards, since they copy from the front side and the record list.
 * The state is shared by all tests in the process, so ProcLimparImpressaoTeste has to follow each
 * use.
 */
#include "production/impressao/ProjetoImpressao.h"

#include <QDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/AberturaProjeto.h"
#include "production/controle/ProjetoControle.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/PrevisaoImprimir.h"
#include "production/impressao/SelecaoImprimir.h"
#include "support/TestSupport.h"

namespace {

constexpr double LarguraEtiqueta = 8;
constexpr double PassoEtiqueta = 10;

void DefinirLado(int lado, int posicoes) {
  TLado& l = Projeto.Lados[lado];
  l.ComponenteFinal = 1;
  l.Componentes[1].Tipo = TipoComponenteBase;
  l.Componentes[1].Nome = QStringLiteral("Etiqueta");
  l.Componentes[1].Largura.Valor = LarguraEtiqueta;
  l.Componentes[1].Altura.Valor = LarguraEtiqueta;
  l.QtdEtiquetas = posicoes;
  // Positions count from 1: with a step of 10 the labels start at 5, 15, 25 and so on, leaving 2
  // mm between labels 8 mm wide.
  for (int p = 1; p <= posicoes; ++p) l.Posicoes[p] = {5 + PassoEtiqueta * (p - 1), 5};
}

void MontarProjeto(const QString& pasta, int posicoes) {
  ProcZerarProjeto();
  Projeto.Papel.Carreiras = {posicoes, 1};
  Projeto.Papel.TamanhoPerfil = {LarguraEtiqueta, LarguraEtiqueta};
  Projeto.Papel.TamanhoPapel = {210, 297};
  DefinirLado(1, posicoes);
  Projeto.Imprimir.VezesPerfil = 1;
  Projeto.Imprimir.VezesFolhas = 1;
  Projeto.MPosAtual = 1;
  Projeto.Imprimir.NomeImpressora = QStringLiteral("PDF");
  Projeto.EstiloProjetoMidia = 0;  // labels
  InformacoesSistema.EditArqProjeto = FuncProjetoImpressao(pasta);
}

}  // namespace

QString FuncProjetoImpressao(const QString& pasta) { return QDir(pasta).filePath(QStringLiteral("etiquetas.vqp")); }

void ProcAbrirProjetoImpressao(const QString& pasta, const QStringList& linhas, int posicoes) {
  ProcInstalarProducaoTeste();
  const QString dados = QDir(pasta).filePath(QStringLiteral("etiquetas.txt"));
  GravarArquivo(dados, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  MontarProjeto(pasta, posicoes);
  // The file has no header line, so the column names are given here, in the order of the fields in
  // each line.
  ProcConectarDadosTeste(dados, {QStringLiteral("MATRICULA"), QStringLiteral("NOME"), QStringLiteral("QTD"),
                                 QStringLiteral("GRUPO")});
  ProcReiniciarDados();
  ProcRenovarDados(QString(), false);
}

void ProcAbrirProjetoFixo(const QString& pasta, int posicoes) {
  ProcInstalarProducaoTeste();
  MontarProjeto(pasta, posicoes);
}

void ProcAcrescentarVerso() {
  Projeto.EstiloProjetoLados = 1;
  DefinirLado(2, Projeto.Lados[1].QtdEtiquetas);
  // DefinirLado names every base "Etiqueta", so the back gets its own name only after that call.
  Projeto.Lados[2].Componentes[1].Nome = QStringLiteral("Verso");
}

// An index outside the list gives an empty string instead of stopping the test.
QString FuncEntradaTeste(int n) { return ListaNavegacao.Entradas.value(n); }

void ProcSelecionarTodos() {
  SelecaoImprimir.Selecionados.Limpar();
  for (const QString& e : std::as_const(ListaNavegacao.Entradas)) SelecaoImprimir.Selecionados.Acrescentar(e);
  SelecaoImprimir.Disponiveis.Limpar();
  // Forecasts are kept by the number of selected entries, so a new selection of the same size
  // would otherwise get the old sums.
  ProcLimparPrevisoes();
}

void ProcLimparImpressaoTeste() {
  SelecaoImprimir = {};
  ProcLimparPrevisoes();
  ProcLimparProjeto();
  ListaNavegacao = {};
  IndiceAtual.Limpar();
}
