/*
 * Runs a spool print in two stages: the data spool is first converted into a work file, and only a
 * complete work file of the expected size is then sent, after the macro files. Execucao carries
 * the dialog's callbacks through both stages, and its Executando is asked after each block so the
 * operator can stop the run. Failures travel as text in erro: an empty erro beside a false result
 * means cancelled, and a filled one ends the run through Falhou. The conversion and the copy share
 * the same block size.
 */
#include "production/saida/ImpressaoSpoolPcl.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "engine/ambiente/Tarefa.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/saida/ConversaoSpoolPcl.h"
#include "production/saida/DestinosSaida.h"
#include "production/saida/SequenciasPcl.h"

namespace {

// Gives a blank path as an empty string, the form in which the panels test for a file that is not
// set; ComNao does the reverse when the settings are stored.
QString SemNao(const QString& caminho) { return FuncTextoVazio(caminho) ? QString() : caminho; }
QString ComNao(const QString& caminho) { return FuncPadraoSeVazio(caminho.trimmed(), QStringLiteral("<Não>")); }

// One run: the dialog's callbacks and the failure that ended it.
class Execucao {
 public:
  explicit Execucao(const TAcompanhamentoSpool& a) : a_(a) {}

  void Status(const QString& texto) const {
    if (a_.Status) a_.Status(FuncMaiusculas(texto));
  }
  void Barra(qint64 posicao, qint64 total) const {
    if (a_.Barra) a_.Barra(posicao, total);
  }
  // Pending events run first, so a click made during the last block is already counted in the
  // answer. Their handlers therefore run in the middle of a print. A run without a callback just
  // goes on.
  bool Executando() const {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    return !a_.Executando || a_.Executando();
  }
  TResultadoSpool Falhou(const QString& erro) const {
    ProcErroEntradaSaida(erro);
    return TResultadoSpool::Falhou;
  }
  bool Abrir(QFile& f, QIODevice::OpenMode modo, QString& erro) const {
    Status((modo & QIODevice::WriteOnly ? QStringLiteral("CRIANDO %1") : QStringLiteral("ABRINDO %1")).arg(f.fileName()));
    if (f.open(modo)) return true;
    erro = FuncCaminhoMensagem(f.fileName()) + QStringLiteral(" : ") + f.errorString();
    return false;
  }

 private:
  // Held by reference: the callbacks must outlive the Execucao.
  const TAcompanhamentoSpool& a_;
};

// Copies a file to the output in blocks of 64 KiB; false when the run was
// cancelled or a failure (in erro) stopped it.
bool Copiar(const Execucao& e, const QString& caminho, qint64 paginas, SaidaBruta& saida, QString& erro) {
  QFile f(caminho);
  if (!e.Abrir(f, QIODevice::ReadOnly, erro)) return false;
  QByteArray bloco(TamanhoBlocoSpool, '\0');
  while (!f.atEnd()) {
    const qint64 lidos = f.read(bloco.data(), TamanhoBlocoSpool);
    if (lidos < 0) {
      erro = FuncCaminhoMensagem(caminho) + QStringLiteral(" : ") + f.errorString();
      return false;
    }
    if (!saida.Escrever(bloco.constData(), lidos, erro)) return false;
    e.Status(QStringLiteral("IMPRIMINDO %1 : %2 PÁGINAS").arg(caminho).arg(paginas));
    e.Barra(f.pos(), f.size());
    // Leaves erro empty, which is how the caller tells a cancelled run from a failed one.
    if (!e.Executando()) return false;
    // A read that gives nothing although atEnd is still false would otherwise repeat for ever.
    if (lidos == 0) break;
  }
  return true;
}

}  // namespace

TSpoolPcl FuncSpoolPclProjeto() {
  // Only 1 means duplex; any other stored value reads as single-sided.
  return {Projeto.ImpSpoLados == 1, Projeto.ImpSpoPorta, SemNao(Projeto.ImpSpoDados), SemNao(Projeto.ImpSpoMacro1),
          SemNao(Projeto.ImpSpoMacro2)};
}

void ProcGuardarSpoolPclProjeto(const TSpoolPcl& spool) {
  Projeto.ImpSpoLados = spool.Duplex ? 1 : 0;
  Projeto.ImpSpoPorta = spool.Porta;
  Projeto.ImpSpoDados = ComNao(spool.Dados);
  Projeto.ImpSpoMacro1 = ComNao(spool.Macro1);
  Projeto.ImpSpoMacro2 = ComNao(spool.Macro2);
}

QString FuncArquivoTrabalhoSpool(const QString& dados) {
  // Only the file name is kept: "/a/x.spl" becomes "x.spl" in the task folder.
  return FuncPastaTarefa() + QLatin1Char('/') + QFileInfo(dados).fileName();
}

TResultadoSpool FuncImprimirSpoolPcl(const TSpoolPcl& spool, const TAcompanhamentoSpool& acompanhamento) {
  const Execucao e(acompanhamento);
  QString erro;
  QFile dados(spool.Dados);
  if (!e.Abrir(dados, QIODevice::ReadOnly, erro)) return e.Falhou(erro);
  const QString arquivoTrabalho = FuncArquivoTrabalhoSpool(spool.Dados);
  QFile trabalho(arquivoTrabalho);
  if (!e.Abrir(trabalho, QIODevice::WriteOnly | QIODevice::Truncate, erro)) return e.Falhou(erro);

  const TConversaoSpool conversao =
      FuncConverterSpoolPcl(dados, trabalho, spool.Duplex, [&](qint64 posicao, qint64 paginas) {
        e.Status(QStringLiteral("GRAVANDO %1 : PÁGINA %2").arg(arquivoTrabalho).arg(paginas));
        e.Barra(posicao, dados.size());
        return e.Executando();
      });
  e.Status(QStringLiteral("FECHANDO ARQUIVOS"));
  // Kept for the size check, which needs the spool's length after the file is closed.
  const qint64 tamanhoDados = dados.size();
  dados.close();
  // Writes are buffered, so a full disk may show only here, and close() does not report errors of
  // its own flush. A conversion error came earlier and takes precedence.
  const bool gravado = trabalho.flush();
  if (conversao.Erro.isEmpty() && !gravado) erro = FuncCaminhoMensagem(arquivoTrabalho) + QStringLiteral(" : ") + trabalho.errorString();
  trabalho.close();
  if (!conversao.Erro.isEmpty()) return e.Falhou(conversao.Erro);
  if (!erro.isEmpty()) return e.Falhou(erro);

  bool executando = !conversao.Cancelada;
  if (executando) {
    if (conversao.Paginas == 0) {
      // Here and on a wrong size executando stays true, so the run still ends with the closing
      // notice and returns Concluido.
      ProcErro(QStringLiteral("NENHUMA PÁGINA !"));
    } else if (QFileInfo(arquivoTrabalho).size() != tamanhoDados + AcrescimoPaginaPcl * conversao.Paginas) {
      ProcErro(QStringLiteral("TAMANHO INVÁLIDO !"));
    } else {
      e.Status(QStringLiteral("ABRINDO %1").arg(spool.Porta));
      const QString nomeTrabalho = QFileInfo(spool.Dados).fileName();
      std::unique_ptr<SaidaBruta> saida = CriarSaidaBruta(FuncDestinoPorta(spool.Porta, nomeTrabalho));
      if (!saida->Iniciar(nomeTrabalho, erro)) return e.Falhou(erro);
      // The macros go first, because the pages in the work file call them and the printer must
      // know them by then.
      QStringList arquivos{spool.Macro1};
      if (spool.Duplex) arquivos << spool.Macro2;
      arquivos << arquivoTrabalho;
      for (const QString& arquivo : arquivos) {
        executando = Copiar(e, arquivo, conversao.Paginas, *saida, erro);
        // Tested before executando, since Copiar returns false for a failure and for a cancel
        // alike.
        if (!erro.isEmpty()) return e.Falhou(erro);  // the output is abandoned with it
        if (!executando) break;
      }
      if (!executando) {
        // A cancelled run must not reach Terminar, which would end the job as if it were whole.
        saida->Abandonar();
      } else if (!saida->Terminar(erro)) {
        return e.Falhou(erro);
      }
    }
  }
  ProcAviso(executando ? QStringLiteral("CONCLUÍDO !") : QStringLiteral("CANCELADO !"));
  return executando ? TResultadoSpool::Concluido : TResultadoSpool::Cancelado;
}
