#pragma once
// Applies edit functions to values. Each type code 1..71 has a handler that
// the function's own source registers with ProcRegistrarFuncaoEdicao; the
// dispatcher expands the parameters, calls the handler and turns an unknown
// code or a failure into a "$FE?" text, which then travels on like a value.
//
// Edit functions: are one handler per type code in a registry
// (engine/edicao/DespachoFuncoes.h), filled at start-up by
// ProcRegistrarFuncoesEdicao; their names, parameters and defaults come from
// the 71 catalogue files in Funcoes, and start-up ends when a code 1..71 is
// missing or repeated. Converters (functions 56 and 71) keep their files in
// the task's work folder.

#include <QString>

#include <array>
#include <functional>
#include <stdexcept>

#include "engine/comum/TextoPecas.h"
#include "engine/projeto/RegistrosProjeto.h"

// What a handler receives. Index 0 of the arrays is unused, so P[1]..P[6]
// match the parameters' numbers.
struct TChamadaFuncao {
  QString V;                  // the value
  std::array<QString, 7> P;   // parameter texts, data-field references replaced
  std::array<qint64, 7> N{};  // integers of P (trimmed; 0 when not an integer)
  std::array<qint32, 7> I{};  // the parameters' item indexes
  // The parameters as the design's text and the values put into it (record
  // fields, a text call's values), for handlers that must keep them apart.
  std::array<TTextoPecas, 7> Pecas;
};

using TManipuladorFuncao = std::function<QString(const TChamadaFuncao&)>;

// A handler fails by throwing; std::exception::what() (UTF-8) becomes part of
// the "$FE?" text. ErroFuncaoEdicao carries a QString message.
class ErroFuncaoEdicao : public std::runtime_error {
 public:
  explicit ErroFuncaoEdicao(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// Installs (or, with an empty handler, removes) the handler of a type code;
// codes outside 1..71 are ignored.
void ProcRegistrarFuncaoEdicao(int tipo, TManipuladorFuncao manipulador);
bool FuncFuncaoEdicaoRegistrada(int tipo);

// Applies one function. p1..p6 are the parameters' texts and i1..i6 their
// item indexes.
QString FuncAplicarFuncaoEdicao(int tipo, const QString& valor, const QString& p1, const QString& p2,
                                const QString& p3, const QString& p4, const QString& p5,
                                const QString& p6, qint32 i1, qint32 i2, qint32 i3, qint32 i4,
                                qint32 i5, qint32 i6);
// The same with each parameter in pieces. Data-field references are replaced
// in the design's text only. A value may be part of any parameter except those
// that name what runs or is read: the table, columns and key column of 17
// and the programs and files of 56 and 71 (the function then fails); in the
// SQL of 17 (P6) and 53 (P1) a value is data, never part of the command.
QString FuncAplicarFuncaoEdicao(int tipo, const QString& valor, const std::array<TTextoPecas, 6>& parametros,
                                const std::array<qint32, 6>& indices);
QString FuncAplicarFuncaoEdicao(const TFuncaoEdicao& funcao, const QString& valor);
// Functions 1..FuncaoFinal of a field, in order, each on the previous result.
QString FuncAplicarFuncoesEdicao(const TEdicaoConteudo& edicao, const QString& valor);

// Result templates of the edit functions: every "[|]" becomes the looked-up
// or computed result and every other "|" the value, in one pass, so neither
// is searched for markers once inserted. An empty template gives an empty
// result.
QString FuncAplicarModelo(const QString& modelo, const QString& resultado, const QString& valor);
// The same over a template in pieces: the markers are looked for in the
// design's text only, and the result and the value go in as values.
TTextoPecas FuncAplicarModeloPecas(const TTextoPecas& modelo, const QString& resultado, const QString& valor);

// A file named in a parameter: a name with a folder part has its folder
// macros expanded and is looked up ignoring case; a bare name lives in the
// project folder.
QString FuncCaminhoArquivoParametro(const QString& nome);

// The integer of a trimmed text; 0 (and *ok false) when it is not one.
qint64 FuncInteiroTexto(const QString& texto, bool* ok = nullptr);
