#include "engine/ambiente/Shell.h"
#include "engine/comum/Arquivos.h"
#include "engine/ambiente/Tarefa.h"

#include "platform/ArquivoSistema.h"
#include "platform/ConexaoBanco.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/comum/Descritor.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"

qint32 NumeroTarefa = 0;
qint32 TarefaSolicitada = 0;
bool FlagTarefaEscolhida = false;
bool FlagTarefaAberta = false;

namespace {

const char NomeTrava[] = "LOCK";

struct EstadoTarefa {
  QString pasta;
  Descritor trava;  // the LOCK file, locked while the slot is ours
  bool finalizacaoRegistrada = false;
};

EstadoTarefa& Estado() {
  static EstadoTarefa estado;
  return estado;
}

// The user's runtime folder is private by its definition; the shared
// temporary folder is not, so there the slots live in a folder of this
// user's ("dravelt-<uid>"): another user's folders, or links planted under
// the slots' names, can then neither block nor redirect ours.
bool TemPastaExecucao(QString* pasta = nullptr) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const bool tem = !runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir();
  if (tem && pasta) *pasta = QDir::cleanPath(runtime);
  return tem;
}

QString PastaBaseTarefas() {
  QString runtime;
  if (TemPastaExecucao(&runtime)) return runtime;
  return FuncPastaTemp() + QStringLiteral("/dravelt-%1").arg(::geteuid());
}

// Deletes everything in the folder that is not a real sub-folder (files,
// symbolic links, sockets), except the entry named exceto.
void ApagarArquivos(const QString& pasta, const QString& exceto) {
  QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    const QFileInfo info = it.nextFileInfo();
    if (info.fileName() == exceto || (info.isDir() && !info.isSymLink())) continue;
    QFile::remove(info.filePath());
  }
}

bool MesmoObjeto(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

enum class Pasta { Aberta, Sumiu, Recusada, Falhou };

void RecusarPasta(const QString& pasta) {
  ProcErro(FuncMaiusculas(QStringLiteral("PASTA DA TAREFA RECUSADA (LINK SIMBÓLICO OU DE OUTRO USUÁRIO) !\r\rPASTA: ") +
                          FuncCaminhoMensagem(pasta)));
}

// Makes the folder (mode 0700) when it is missing and opens it, refusing
// (with a box) a link, anything that is not a folder, or a folder of another
// user; a folder of ours that others may enter is closed to them again.
// Sumiu: it went away between making and opening (try again).
Pasta AbrirPastaPropria(const QString& pasta, Descritor& dir, struct stat& info) {
  const QByteArray nativa = QFile::encodeName(pasta);
  if (::mkdir(nativa.constData(), 0700) != 0 && errno != EEXIST && !FuncCriarPasta(pasta)) return Pasta::Falhou;
  dir = Descritor(::open(nativa.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.Valido() && errno == ENOENT) return Pasta::Sumiu;
  if (!dir.Valido() || ::fstat(dir.fd(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
    RecusarPasta(pasta);
    return Pasta::Recusada;
  }
  if ((info.st_mode & 07777) != 0700) ::fchmod(dir.fd(), 0700);
  return Pasta::Aberta;
}

// The folder that holds the slots' folders, made and checked (see
// PastaBaseTarefas); false after a box.
bool PrepararPastaBase() {
  if (TemPastaExecucao()) return true;
  for (int tentativa = 0; tentativa < 10; ++tentativa) {
    Descritor dir;
    struct stat info {};
    switch (AbrirPastaPropria(PastaBaseTarefas(), dir, info)) {
      case Pasta::Aberta: return true;
      case Pasta::Sumiu: continue;
      case Pasta::Recusada:
      case Pasta::Falhou: return false;
    }
  }
  return false;
}

enum class Trava { Travada, Ocupada, SemSuporte };

// Another instance only ever holds a LOCK's lock for a moment while it asks
// whether the slot is free (shared lock); an instance that owns the slot
// holds it for its whole run. A few short retries tell the two apart.
Trava TravarExclusivo(int fd) {
  for (int tentativa = 0; tentativa < 5; ++tentativa) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Trava::Travada;
    if (errno != EWOULDBLOCK && errno != EINTR) return Trava::SemSuporte;
    ::usleep(10000);
  }
  return Trava::Ocupada;
}

// Recusada: the slot's folder is a link or another user's (already reported).
enum class Tomada { Sim, EmUso, Recusada, Falhou };

void RegistrarTarefa(const QString& pasta, Descritor trava) {
  EstadoTarefa& estado = Estado();
  estado.pasta = pasta;
  estado.trava = std::move(trava);
  // A folder of tables read as a database is copied there while it is used.
  DefinirPastaCopiasTabelas(pasta);
  FlagTarefaAberta = estado.trava.Valido();
  if (FlagTarefaAberta && !estado.finalizacaoRegistrada) {
    estado.finalizacaoRegistrada = true;
    std::atexit(ProcFinalizarTarefa);
  }
}

// Takes slot n. The slot's claim is the lock on its LOCK file, so the lock is
// taken first, on a LOCK file opened (or created) inside the checked folder,
// and only then is the folder emptied: two instances starting at the same
// instant can both open the LOCK, but only one gets its lock; the other
// moves on. The folder is never removed while it is being claimed, since
// removing it would let a third instance create a new LOCK beside ours.
Tomada TomarTarefa(int n) {
  const QString pasta = FuncPastaTarefaNumero(n);
  const QByteArray nativa = QFile::encodeName(pasta);
  // An instance that is ending deletes its LOCK and folder while it still
  // holds the lock: when the folder or the LOCK we locked is no longer the
  // one its path names, start again on the new ones.
  for (int tentativa = 0; tentativa < 10; ++tentativa) {
    Descritor dir;
    struct stat infoPasta {};
    switch (AbrirPastaPropria(pasta, dir, infoPasta)) {
      case Pasta::Aberta: break;
      case Pasta::Sumiu: continue;
      case Pasta::Recusada: return Tomada::Recusada;
      case Pasta::Falhou: return Tomada::Falhou;
    }

    Descritor trava(::openat(dir.fd(), NomeTrava, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!trava.Valido() && errno == ENOENT) continue;
    struct stat infoTrava {};
    if (trava.Valido() && (::fstat(trava.fd(), &infoTrava) != 0 || !S_ISREG(infoTrava.st_mode))) trava.Fechar();
    if (!trava.Valido()) {
      // No LOCK can be made here: the run goes on without one.
      RegistrarTarefa(pasta, Descritor());
      return Tomada::Sim;
    }
    switch (TravarExclusivo(trava.fd())) {
      case Trava::Ocupada:
        return Tomada::EmUso;
      case Trava::SemSuporte:  // a file system without flock
        RegistrarTarefa(pasta, Descritor());
        return Tomada::Sim;
      case Trava::Travada:
        break;
    }
    struct stat agoraTrava {};
    struct stat agoraPasta {};
    if (::fstatat(dir.fd(), NomeTrava, &agoraTrava, AT_SYMLINK_NOFOLLOW) != 0 || !MesmoObjeto(agoraTrava, infoTrava) ||
        ::lstat(nativa.constData(), &agoraPasta) != 0 || !MesmoObjeto(agoraPasta, infoPasta))
      continue;

    ApagarArquivos(pasta, QString::fromLatin1(NomeTrava));
    const QByteArray linha = QFile::encodeName(pasta + u'/' + QLatin1String(NomeTrava)) + '\n';
    // The lock, not the text, keeps the slot: a failed write changes nothing.
    [[maybe_unused]] const bool gravada =
        ::ftruncate(trava.fd(), 0) == 0 && FuncEscreverTudo(trava.fd(), linha, 0);
    RegistrarTarefa(pasta, std::move(trava));
    return Tomada::Sim;
  }
  return Tomada::EmUso;
}

void ErroEmUso(int n) { ProcErro(QStringLiteral("NÚMERO DA TAREFA JÁ EM USO ! (%1)").arg(n)); }

}  // namespace

QString FuncPastaTarefaNumero(int n) {
  return PastaBaseTarefas() + u'/' + QStringLiteral("%1[%2]").arg(FuncNomePrograma()).arg(n);
}

QString FuncArquivoTravaTarefa(int n) { return FuncPastaTarefaNumero(n) + u'/' + QLatin1String(NomeTrava); }

bool FuncLiberarTarefa(int n) {
  const QByteArray trava = QFile::encodeName(FuncArquivoTravaTarefa(n));
  Descritor fd(::open(trava.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.Valido()) return errno == ENOENT || errno == ENOTDIR;
  // A shared lock, so two instances asking at once never see each other as
  // the owner; it is dropped when fd closes.
  return ::flock(fd.fd(), LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

QString FuncPastaTarefa() {
  if (FlagTarefaEscolhida) return Estado().pasta;

  int pedido = 0;
  for (const QString& argumento : ArgumentosLinhaComando()) {
    if (!FuncMaiusculas(argumento).startsWith(QLatin1String("/T:"))) continue;
    const QString valor = FuncExpandirMacrosPasta(argumento.mid(3), false);
    if (valor.isEmpty()) continue;
    bool numero = false;
    const int n = valor.toInt(&numero);
    if (!numero || n < 1 || n > MaxTarefas) {
      ProcErro(QStringLiteral("NÚMERO DA TAREFA DEVE SER DE \"%1\" A \"%2\" ! (%3)")
                   .arg(QString::number(1), QString::number(MaxTarefas), FuncMaiusculas(argumento)));
      return QString();
    }
    pedido = n;
  }
  TarefaSolicitada = pedido;
  NumeroTarefa = 0;
  if (!PrepararPastaBase()) return QString();

  if (pedido > 0) {
    if (!FuncLiberarTarefa(pedido)) {
      ErroEmUso(pedido);
      return QString();
    }
    switch (TomarTarefa(pedido)) {
      case Tomada::EmUso:
        ErroEmUso(pedido);
        return QString();
      case Tomada::Recusada:
      case Tomada::Falhou:
        return QString();
      case Tomada::Sim:
        NumeroTarefa = pedido;
        break;
    }
  } else {
    for (int n = 1; n <= MaxTarefas && NumeroTarefa == 0; ++n) {
      if (!FuncLiberarTarefa(n)) continue;
      // Taken by another instance after we looked, or a folder that is not
      // ours (reported): try the next one.
      const Tomada tomada = TomarTarefa(n);
      if (tomada == Tomada::Falhou) return QString();
      if (tomada == Tomada::Sim) NumeroTarefa = n;
    }
    if (NumeroTarefa == 0) {
      ProcErro(QStringLiteral("TODAS AS TAREFAS ESTÃO EM USO ! (MÁXIMO 9)"));
      return QString();
    }
  }
  FlagTarefaEscolhida = true;
  return Estado().pasta;
}

void ProcFinalizarTarefa() {
  EstadoTarefa& estado = Estado();
  if (FlagTarefaAberta && estado.trava.Valido()) {
    // Everything goes while the lock is still held, the LOCK last, so an
    // instance taking the slot meanwhile never loses a file of its own.
    ApagarArquivos(estado.pasta, QString::fromLatin1(NomeTrava));
    QFile::remove(estado.pasta + u'/' + QLatin1String(NomeTrava));
    QDir().rmdir(estado.pasta);
  }
  estado.trava.Fechar();
  estado.pasta.clear();
  FlagTarefaAberta = false;
  FlagTarefaEscolhida = false;
}

QString FuncPastaArquivosPrograma() {
  const QString programa = FuncPastaPrograma();
  if (QFileInfo(programa).isDir() && ::access(QFile::encodeName(programa).constData(), W_OK) == 0) return programa;
  const QString pessoal = FuncPastaConfiguracaoUsuario();
  QDir().mkpath(pessoal);
  return pessoal;
}

QString FuncArquivoIniTarefa(int n) {
  const QString nome = QFileInfo(FuncArquivoProgramaSemExtensao()).fileName() + QStringLiteral("[%1].ini").arg(n);
  return FuncPastaArquivosPrograma() + u'/' + nome;
}

void ProcRemoverPasta(const QString& pasta, bool informar) {
  const QFileInfo info(pasta);
  bool removida = false;
  if (info.isDir() && !info.isSymLink()) {
    ApagarArquivos(pasta, QString());
    removida = QDir().rmdir(pasta);
  }
  if (!removida && informar)
    ProcErro(QStringLiteral("REMOVER PASTA ! (TALVEZ ACESSADA POR OUTRO PROGRAMA)\r\r") + pasta);
}
