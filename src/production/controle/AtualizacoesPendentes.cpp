/*
 * Keeps, beside the project, a file of the SQL write-backs whose arrival at the database was not
 * confirmed, and warns the operator while it exists. FuncAtualizacoesTrabalho gives a job's
 * write-backs a random mark and remembers it, and ProcConfirmarAtualizacoesTrabalho later confirms
 * that mark in the control file. Write-backs handed over as owed are appended to the pending file
 * under a lock, and the warning reads them back by the "-- Registro: " lines. One job is
 * remembered at a time, so each has to be confirmed before the next is made.
 */
#include "production/controle/AtualizacoesPendentes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/comum/Descritor.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "platform/ArquivoSistema.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/GravacaoControle.h"
#include "engine/comum/TravaArquivo.h"

namespace {

const QString Sufixo = QStringLiteral(" (Atualizações Pendentes).sql");
const QString PrefixoControle = QStringLiteral(" (Controle de Impressão");
const QString LinhaRegistro = QStringLiteral("-- Registro: ");
// The records the box names; the file holds them all.
constexpr qsizetype RegistrosNaCaixa = 10;

const char Cabecalho[] =
    "-- Atualizações SQL pendentes.\n"
    "-- Os registros abaixo saíram impressos e constam como impressos no controle de impressão, mas o\n"
    "-- programa terminou antes de confirmar que os comandos de atualização dos dados chegaram ao banco\n"
    "-- de dados. Confira no banco de dados quais faltam e execute somente esses: um comando executado\n"
    "-- de novo conta o registro duas vezes. Enquanto este arquivo existir, o programa avisa ao iniciar\n"
    "-- e os modos de impressão terminam com o código 1; depois de conferir, exclua ou renomeie o arquivo.\n";

QByteArray Texto(const std::vector<TAtualizacaoDevida>& devidas) {
  QString texto;
  QString trabalho;
  for (const TAtualizacaoDevida& d : devidas) {
    const QString deste =
        QStringLiteral("-- Trabalho entregue em %1: %2\n")
            .arg(QDateTime::fromSecsSinceEpoch(d.Escrito).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), d.Saida);
    // The job's heading is written only when it differs from the one before, so the records of one
    // job must come in together to share it.
    if (deste != trabalho) texto += u'\n' + deste;
    trabalho = deste;
    // The key is added only when it says more than the record: record "17" with key "17" stays
    // "17", with key "A9" it becomes "17 (chave A9)".
    const QString chave = d.Chave.trimmed();
    texto +=
        LinhaRegistro +
        (chave.isEmpty() || chave == d.Registro.trimmed() ? d.Registro
                                                          : QStringLiteral("%1 (chave %2)").arg(d.Registro, chave)) +
        u'\n';
    QString comando = d.Comando.trimmed();
    // The semicolon keeps neighbouring commands apart for whoever runs them from the file.
    if (!comando.endsWith(u';')) comando += u';';
    texto += comando + u'\n';
  }
  return texto.toUtf8();
}

// The records of the file and the first line of each one's command.
struct TResumo {
  qsizetype Registros = 0;
  QStringList Linhas;
};

// Reads back the layout that Texto writes. "-- Registro: 17" followed by "UPDATE T SET X = 1" and
// "WHERE N = 17;" gives "17: UPDATE T SET X = 1 WHERE N = 17;", as lines are joined until a blank
// or "--" line. Counting goes on past the tenth record, but their text is no longer collected.
TResumo Resumir(const QString& texto) {
  TResumo r;
  bool comando = false;
  for (const QString& linha : texto.split(u'\n')) {
    const QString l = linha.trimmed();
    if (linha.startsWith(LinhaRegistro)) {
      if (++r.Registros <= RegistrosNaCaixa)
        r.Linhas << linha.mid(LinhaRegistro.size()).trimmed() + QStringLiteral(":");
      comando = r.Registros <= RegistrosNaCaixa;
    } else if (l.isEmpty() || l.startsWith(QLatin1String("--"))) {
      comando = false;
    } else if (comando) {
      // Linhas has an entry here, because comando turns true only right after one was added.
      r.Linhas.last() += u' ' + l;
    }
  }
  return r;
}

// What the box last showed: the file as it was then.
struct TVisto {
  QString Caminho;
  struct stat Arquivo {};
};

TVisto& Visto() {
  static TVisto visto;
  return visto;
}

// The job whose write-backs are owed until they were committed.
struct TDevedor {
  QString Controle;
  QString Marca;
};

TDevedor& Devedor() {
  static TDevedor devedor;
  return devedor;
}

}  // namespace

QString FuncCaminhoAtualizacoesPendentes(const QString& controle) {
  const QFileInfo f(controle);
  // "rotulo (Controle de Impressão yyyy-mm-dd).csv" and the undated name both give "rotulo
  // (Atualizações Pendentes).sql", so one file serves all the days. A name without the prefix
  // loses just its last extension.
  const qsizetype fim = f.fileName().indexOf(PrefixoControle);
  const QString base = fim >= 0 ? f.fileName().left(fim) : f.completeBaseName();
  return f.absolutePath() + u'/' + base + Sufixo;
}

QString FuncArquivoAtualizacoesPendentes(const QString& projeto) {
  return FuncCaminhoAtualizacoesPendentes(FuncArquivoControleNaoDatado(projeto));
}

bool FuncAcrescentarAtualizacoesPendentes(const QString& controle, const std::vector<TAtualizacaoDevida>& devidas,
                                          QString& erro) {
  if (devidas.empty()) return true;
  const QString caminho = FuncCaminhoAtualizacoesPendentes(controle);
  Descritor fd;
  struct stat s {};
  // The size is read only once the lock is held: it is where the new text begins, and another
  // instance appending in between would make it stale.
  if (!FuncTravarArquivo(caminho, O_WRONLY | O_CREAT, LOCK_EX, fd, erro) || ::fstat(fd.fd(), &s) != 0) {
    if (erro.isEmpty()) erro = FuncErroSistema();
    return false;
  }
  QByteArray dados = Texto(devidas);
  if (s.st_size == 0) dados.prepend(Cabecalho);
  if (!FuncEscreverTudo(fd.fd(), dados, s.st_size) || ::fsync(fd.fd()) != 0) {
    erro = FuncErroSistema();
    // Cuts the file back to its former size, so that no half-written command is left for someone
    // to run. The error text is taken first because these calls may change the system's error.
    if (::ftruncate(fd.fd(), s.st_size) == 0) ::fsync(fd.fd());
    return false;
  }
  // A file made just now: its name reaches the disk too.
  if (s.st_size == 0) {
    const Descritor pasta(
        ::open(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The records are already synced at this point, so a folder that cannot be opened does not
    // make the call fail.
    if (pasta.Valido()) ::fsync(pasta.fd());
  }
  return true;
}

bool FuncAvisarAtualizacoesPendentes() {
  const QString projeto = InformacoesSistema.EditArqProjeto.trimmed();
  if (projeto.isEmpty()) return false;
  const QString caminho = FuncArquivoAtualizacoesPendentes(projeto);
  struct stat s {};
  if (::stat(QFile::encodeName(caminho).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return false;
  // Whatever the operator answers, a print mode tells its caller.
  ProcRegistrarFalhaExecucao();
  const TVisto& visto = Visto();
  // The same inode, size and modification time mean the box was already shown for this content: it
  // is not repeated, yet the caller still gets true and the failure stays registered.
  if (visto.Caminho == caminho && visto.Arquivo.st_ino == s.st_ino && visto.Arquivo.st_size == s.st_size &&
      visto.Arquivo.st_mtim.tv_sec == s.st_mtim.tv_sec && visto.Arquivo.st_mtim.tv_nsec == s.st_mtim.tv_nsec)
    return true;
  // Stored before the file is read, with the state found by stat: if it changes meanwhile, the
  // next call sees a difference and shows the box again.
  Visto() = {caminho, s};
  QFile f(caminho);
  // A file that cannot be opened gives a summary of 0 records, and the box still appears with its
  // path.
  const TResumo resumo = Resumir(f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
  QString registros = resumo.Linhas.join(u'\r');
  // With 13 records the box lists 10 and ends in "... E MAIS 3".
  if (resumo.Registros > RegistrosNaCaixa)
    registros += QStringLiteral("\r... E MAIS %1").arg(resumo.Registros - RegistrosNaCaixa);
  ProcErro(FuncMaiusculas(
      QStringLiteral(
          "ATUALIZAÇÕES SQL PENDENTES !\r\r%1 REGISTRO(S) IMPRESSO(S) SEM CONFIRMAR A ATUALIZAÇÃO DOS DADOS: O "
          "PROGRAMA TERMINOU ENTRE A ENTREGA DO TRABALHO E A GRAVAÇÃO NO BANCO DE DADOS.\r\r%2\r\rARQUIVO: "
          "%3\r\rCONFIRA NO BANCO DE DADOS, EXECUTE SOMENTE O QUE FALTAR E EXCLUA OU RENOMEIE O ARQUIVO.")
          .arg(resumo.Registros)
          .arg(registros, FuncCaminhoMensagem(caminho))));
  return true;
}

TAtualizacoesTrabalho FuncAtualizacoesTrabalho(const QString& controle, std::vector<TAtualizacaoDevida> devidas) {
  TAtualizacoesTrabalho t;
  // Decided before the move below empties devidas. A job that owes nothing keeps an empty mark,
  // which makes the confirmation return at once.
  if (!devidas.empty()) t.Marca = QString::number(QRandomGenerator::system()->generate64(), 16);
  t.Atualizacoes = std::move(devidas);
  // Replaces the job remembered before, even when this one owes nothing.
  Devedor() = {controle, t.Marca};
  return t;
}

void ProcConfirmarAtualizacoesTrabalho() {
  // Taken out and cleared in one step, so a second call finds no mark and does nothing.
  const TDevedor devedor = std::exchange(Devedor(), {});
  if (devedor.Marca.isEmpty()) return;
  // Should this fail, the job's write-backs become pending once this
  // process is gone: a look more for the operator, never a second run.
  QString erro;
  FuncConfirmarArquivoControle(devedor.Controle, devedor.Marca, erro);
}
