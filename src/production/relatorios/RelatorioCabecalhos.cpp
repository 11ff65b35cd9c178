/*
 * Collects page headers during a print run in a text file beside the project. The start operation
 * forgets the last page and deletes the file, each page operation may append a line, and the end
 * operation opens the file if one came about. The last side and page written are kept between
 * calls, so the start must come before the pages of a new run.
 */
#include "production/relatorios/RelatorioCabecalhos.h"

#include <QFile>
#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "production/relatorios/GanchosRelatorio.h"

namespace {

struct UltimoCabecalho {
  int lado = 0;
  qint32 pagina = 0;
};
UltimoCabecalho& Ultimo() {
  static UltimoCabecalho u;
  return u;
}

void Acrescentar(int lado, const QString& texto) {
  QStringList linhas;
  if (Projeto.PaginaAtual == 1)
    linhas << QString()
           << FuncMaiusculas(QStringLiteral("*** PROJETO : %1 *** LADO : %2")
                                 .arg(InformacoesSistema.EditArqProjeto, FuncNomeLado(lado)))
           << QString();
  linhas << texto;
  QFile f(FuncArquivoRelatorioCabecalhos());
  const QByteArray bytes = (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  // The file is opened and closed for each header, and appending creates it at the first one.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(bytes) != bytes.size() || !f.flush())
    ProcErroEntradaSaida(FuncCaminhoMensagem(f.fileName()) + QStringLiteral(" : ") + f.errorString());
}

}  // namespace

QString FuncArquivoRelatorioCabecalhos() {
  const QFileInfo projeto(InformacoesSistema.EditArqProjeto);
  // Only the last extension goes: "a.b.ext" gives "a.b (Cabeçalhos das Páginas).txt".
  return projeto.path() + u'/' + projeto.completeBaseName() + QStringLiteral(" (Cabeçalhos das Páginas).txt");
}

void ProcRelatorioCabecalhos(int operacao, int lado, const QString& texto) {
  UltimoCabecalho& u = Ultimo();
  switch (operacao) {
    case CabecalhosIniciar:
      u = {};
      QFile::remove(FuncArquivoRelatorioCabecalhos());
      break;
    case CabecalhosPagina:
      // A repaint of the same side and page adds nothing, while side 2 of page 1 after side 1 of
      // page 1 is written.
      if (!Projeto.ExbLogCab || (lado == u.lado && Projeto.PaginaAtual == u.pagina)) return;
      // Noted before writing, so a failed write is not tried and reported again when the same page
      // is repainted.
      u = {lado, Projeto.PaginaAtual};
      Acrescentar(lado, texto);
      break;
    case CabecalhosTerminar:
      if (QFileInfo::exists(FuncArquivoRelatorioCabecalhos())) ProcAbrirRelatorio(FuncArquivoRelatorioCabecalhos());
      break;
  }
}
