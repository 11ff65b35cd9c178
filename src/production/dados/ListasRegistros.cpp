/*
 * Writes the record lists to their files as the records come, and sorts the record list and keeps
 * a selection in it. A TGravadorListas is used in a fixed order: Abrir empties its state and
 * files, Registro takes one counted record at a time, Fechar tells whether the writes succeeded,
 * and LevarNavegacao hands the entries over. Registro takes field values from the project, so the
 * record must be mapped before the call. Sorting touches only the list in memory; the navigation
 * file keeps the order in which the records came.
 */
#include "production/dados/ListasRegistros.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Gancho.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EdicaoCampo.h"

TListaNavegacao ListaNavegacao;

namespace {

Gancho<void()> GanchoCargaControleImpressao{"CargaControleImpressao"};

// The navigation field and the detail fields that are set, in order: the
// columns of the rejected-records file.
QStringList CamposRejeitados() {
  const TConexao& c = Projeto.Conexao;
  QStringList nomes;
  for (const QString* nome : {&c.Selecao, &c.CampoDetalhes1, &c.CampoDetalhes2, &c.CampoDetalhes3, &c.CampoDetalhes4})
    if (!FuncTextoVazio(*nome)) nomes.append(nome->trimmed());
  return nomes;
}

// Keeps a value from adding a column to its row: "A;B" is written as "A+B".
QString SemSeparador(QString v) { return v.replace(QLatin1Char(';'), QLatin1Char('+')); }

bool Criar(QFile& f, const QString& caminho, QString& erro) {
  f.setFileName(caminho);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
  erro = caminho + QStringLiteral(" : ") + f.errorString();
  return false;
}

}  // namespace

void DefinirCargaControleImpressao(std::function<void()> carregar) {
  GanchoCargaControleImpressao.Definir(std::move(carregar));
}

void ProcCarregarListaControleImpressao() { GanchoCargaControleImpressao(); }

void ProcOrdenarListasDados() {
  TEntradasNavegacao& l = ListaNavegacao.Entradas;
  const int ordem = Projeto.Conexao.Crescente;
  if ((ordem == 1 || ordem == 2) && l.size() > 1) {
    // A stable sort of the places, comparing the entries as the system's
    // collation does, case ignored; the list is then rebuilt in that order.
    QCollator collator(LocaleSistema());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Places are sorted instead of entries, which are read into the two reused strings for each
    // comparison.
    QList<qsizetype> indices(l.size());
    std::iota(indices.begin(), indices.end(), qsizetype(0));
    QString a, b;
    std::stable_sort(indices.begin(), indices.end(), [&](qsizetype i, qsizetype j) {
      l.Ler(i, a);
      l.Ler(j, b);
      // Descending order swaps the operands instead of negating the result. Equal entries then
      // compare false both ways, as the sort requires, and keep their data-line order in both
      // directions.
      return ordem == 1 ? collator.compare(a, b) < 0 : collator.compare(b, a) < 0;
    });
    l = l.Reordenada(indices);
  }
  // An index past the end moves to the last entry: 7 in a list of 5 becomes 4, and an empty list
  // gives -1.
  if (ListaNavegacao.Selecionada >= l.size()) ListaNavegacao.Selecionada = int(l.size()) - 1;
}

QString FuncSelecionarEntrada(const QString& entrada) {
  const TEntradasNavegacao& l = ListaNavegacao.Entradas;
  int i = int(l.indexOf(entrada));
  if (i < 0) i = int(l.indexOf(QStringLiteral("<Não>")));
  if (i < 0 && !l.isEmpty()) i = 0;
  ListaNavegacao.Selecionada = i;
  return i < 0 ? QString() : l[i];
}

bool TGravadorListas::Abrir(QString& erro) {
  navegacao_.clear();
  controleGrupo_.clear();
  rejeitados_ = 0;
  // Stops at the first file that cannot be created, so erro names that one and the files after it
  // stay closed.
  return Criar(vqn_, FuncArquivoListaNavegacao(), erro) && Criar(vqj_, FuncArquivoRegistrosRejeitados(), erro) &&
         Criar(vql_, FuncArquivoListaChaves(), erro);
}

// The result of the write is not looked at here; Fechar finds a failure through the file's error
// state.
void TGravadorListas::Escrever(QFile& f, const QString& linha) { f.write((linha + QStringLiteral("\r\n")).toUtf8()); }

void TGravadorListas::Registro(qint32 linha, const QString& entrada, const QString& motivos) {
  if (motivos.isEmpty()) {
    navegacao_.append(entrada);
    Escrever(vqn_, entrada);
  } else {
    const QStringList campos = CamposRejeitados();
    // The heading is written with the first rejection, so the file stays empty when no record is
    // rejected.
    if (++rejeitados_ == 1)
      Escrever(vqj_, FuncMaiusculas((QStringList{QStringLiteral("ORDEM"), QStringLiteral("LINHA")} + campos +
                                     QStringList{QStringLiteral("MOTIVOS")})
                                        .join(u';')));
    QStringList colunas{FuncZerosEsquerda(rejeitados_, 5), FuncZerosEsquerda(linha, 5)};
    for (const QString& nome : campos) colunas.append(SemSeparador(FuncValorCampoEditado(nome)));
    colunas.append(SemSeparador(motivos));
    Escrever(vqj_, colunas.join(u';'));
  }
  // Stands outside the choice above: rejected records enter the group-control list as well.
  if (Projeto.CtlGrpExe) {
    QStringList valores;
    for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i) valores.append(Projeto.Campos[i].ValorEditado);
    const QString chave = FuncMaiusculas(FuncValorCampoEditado(Projeto.CtlGrpCpo)) + u'=' + valores.join(u';');
    controleGrupo_.append(chave);
    Escrever(vql_, chave);
  }
}

TEntradasNavegacao TGravadorListas::LevarNavegacao() {
  navegacao_.squeeze();
  // Leaves an empty list behind, so a second call returns no entries.
  return std::exchange(navegacao_, TEntradasNavegacao());
}

bool TGravadorListas::Fechar(QString& erro) {
  bool ok = true;
  for (QFile* f : {&vqn_, &vqj_, &vql_}) {
    if (!f->isOpen()) continue;
    // Buffered bytes may fail only when they are flushed, so the error is checked after that. The
    // loop goes on after a failure to close the remaining files, and erro keeps the first reason.
    const bool escrito = f->flush() && f->error() == QFileDevice::NoError;
    if (!escrito && ok) erro = FuncCaminhoMensagem(f->fileName()) + QStringLiteral(" : ") + f->errorString();
    ok = ok && escrito;
    f->close();
  }
  return ok;
}
