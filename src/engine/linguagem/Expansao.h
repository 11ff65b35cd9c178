#pragma once
// Content expansion: the references that a text holds ("<campo>", "=var=",
// "[código]", "#texto#", "%AMBIENTE%", "&cartão&") and its text calls
// ("$EX{...}" and the others) are replaced by their current values just
// before the text is used.
//
// Values that come from outside the design — a record's field, a project
// variable, a program variable, the environment, a smart-card field, a text
// call's result — are data: once inserted they are never scanned again, so a
// record value that looks like a reference or a call is printed as it is and
// nothing in it runs. Text-variable values belong to the design and are
// expanded like the text that names them.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

#include "engine/comum/TextoPecas.h"

// Reference kinds, the numbers the components' TipoDados stores.
constexpr int TipoFixoMesclado = 0;
constexpr int TipoCampoDados = 1;
constexpr int TipoVarPrj = 2;
constexpr int TipoVarPrograma = 3;
constexpr int TipoVarTexto = 4;
constexpr int TipoVarWindows = 5;
constexpr int TipoCampoSmartCard = 6;

// The longest text that one expansion gives, in characters: a badge or a
// label shows far less, and a record value, a call's result or a fill past
// it would only cost time and memory. A longer result is cut to its first
// TamanhoMaximoConteudo characters, and so is the design's text before it is
// expanded, the values in a call's argument (together) and a call's result;
// the cut is told once per design text (FuncLimitarConteudo). A "$CS{"
// command whose values were cut is not run.
constexpr qsizetype TamanhoMaximoConteudo = 32768;

QString FuncExpandirConteudo(const QString& texto);
// The same over a text whose values are already in (TextoPecas.h): only the
// design's pieces are expanded, the values are kept as they are.
QString FuncExpandirConteudoPecas(const TTextoPecas& pecas);
// The expansion kept in pieces: the design's text apart from the values put
// into it, so a caller that builds a command from it can keep each value
// data (engine/comum/ComandoSql.h).
// cortado, when given, tells whether the result was cut: a command built
// from a cut text is not the one the design wrote, and is not to be run.
TTextoPecas FuncExpandirConteudoEmPecas(const QString& texto, bool* cortado = nullptr);
// Every reference whose value is empty (FuncTextoVazio) gives padrao instead.
QString FuncExpandirConteudoPadrao(const QString& texto, const QString& padrao);

// The content cut to TamanhoMaximoConteudo characters. A cut is told once
// per design text (ProcAvisarUmaVez): the notice names the start of the
// design's text, never a value put into it, so a run says it once per
// component however many records it prints.
QString FuncLimitarConteudo(const QString& conteudo, const QString& desenho);
// The notice that FuncLimitarConteudo shows for that design text.
void ProcAvisarConteudoCortado(const QString& desenho);

QString FuncReferenciaCampoDados(const QString& nome);
QString FuncReferenciaVarPrj(const QString& nome);
QString FuncReferenciaVarPrograma(const QString& nome);
QString FuncReferenciaVarTexto(const QString& nome);
QString FuncReferenciaVarWindows(const QString& nome);
QString FuncReferenciaCampoSmartCard(const QString& nome);
// Kind 0 gives the fixed text; kind 1 gives it too while the project has
// fixed data; any unknown kind gives "?".
QString FuncReferenciaCampo(int tipo, const QString& nome, const QString& textoFixo);

void ProcListarTiposCampo(QStringList& lista);
bool FuncCampoExiste(int tipo, const QString& nome);

// The 54 program-variable codes, in the order they are expanded.
const QStringList& FuncCodigosVarPrograma();

// Run state that other parts publish for the program variables; the record
// line, the side and page being drawn and the label position are in Projeto
// (LinhaRegistro, LadoDesenho, PaginaAtual, PosicaoAtual).
struct TEstadoExpansao {
  bool AcaoAbrirArquivoDados = false;  // the main window's "open data file" action is enabled
  bool AcaoAbrirBancoDados = false;    // its "open database" action is enabled
  QString ArquivoBancoDados;           // the database file, when the database is one
  qint32 OrdemRegistro = 0;            // [OR] the current record's place in the record list
  qint32 TotalRegistros = 0;           // [TR] records in the record list
  qint32 PrevisaoPaginas = 0;          // [QF] the print dialog's forecast of pages
  qint32 PrevisaoDocumentos = 0;       // [QP] and of documents
  QString IdentificadorCartao;         // the card identifier last read, 8 hexadecimal characters
};
extern TEstadoExpansao EstadoExpansao;

// Set while the data source builds and opens its own SQL command: data-field
// references are then left as they are.
extern bool FlagConsultaDados;

// The clock of the date and time codes and the source of the random digits
// [NR0]..[NR9] (0..9); tests put their own. An empty function restores the
// real one.
void DefinirRelogioExpansao(std::function<QDateTime()> relogio);
void DefinirSorteioExpansao(std::function<int()> sorteio);
// The "$FE{...}" call, which the edit functions install when they are
// registered (ProcRegistrarFuncoesEdicao); without it the call gives "$FE?".
void DefinirChamadaEdicao(std::function<QString(const TTextoPecas&)> chamada);
