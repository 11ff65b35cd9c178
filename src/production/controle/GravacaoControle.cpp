#include "production/controle/GravacaoControle.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "engine/comum/Descritor.h"
#include "engine/comum/Maiusculas.h"
#include "platform/Cp1252.h"
#include "production/controle/AtualizacoesPendentes.h"
#include "production/controle/DiarioControle.h"
#include "production/controle/ListaControle.h"
#include "production/controle/TemporariosControle.h"
#include "engine/comum/TravaArquivo.h"

namespace {

TChavesControle Linhas(const QByteArray& dados) {
  const QString texto = DecodificarTextoDados(dados);
  TChavesControle linhas;
  linhas.reserve(texto.count(u'\n') + 1, texto.size());
  for (QStringView linha : QStringView(texto).split(u'\n')) {
    if (linha.endsWith(u'\r')) linha.chop(1);
    if (!linha.trimmed().isEmpty()) linhas.append(linha);
  }
  linhas.squeeze();
  return linhas;
}

// The lines ended by CR LF, in Windows-1252 when every character has a byte
// there, else in UTF-8 after a byte-order mark; made a stretch at a time, so
// the whole file's text is never held twice over.
QByteArray Codificar(const TChavesControle& linhas) {
  const auto codificar = [&linhas](bool utf8, QByteArray& dados) {
    QString trecho;
    for (qsizetype i = 0; i < linhas.size();) {
      trecho.clear();
      for (; i < linhas.size() && trecho.size() < 65536; ++i) {
        trecho += linhas.at(i);
        trecho += QLatin1String("\r\n");
      }
      if (utf8) {
        dados += trecho.toUtf8();
        continue;
      }
      bool completo = true;
      dados += CodificarCp1252(trecho, &completo);
      if (!completo) return false;
    }
    return true;
  };
  QByteArray dados;
  if (codificar(false, dados)) return dados;
  dados = QByteArray("\xEF\xBB\xBF", 3);
  codificar(true, dados);
  return dados;
}

// The file opened (created when missing) and locked exclusively.
bool Travar(const QString& caminho, Descritor& fd, QString& erro) {
  return FuncTravarArquivo(caminho, O_RDONLY | O_CREAT, LOCK_EX, fd, erro);
}

// The journal, locked as the operation asks, once the control file is
// locked; absent is no failure.
bool TravarDiario(const QString& caminho, int flags, int operacao, Descritor& fd, QString& erro, bool& presente,
                  unsigned modo = 0666) {
  bool ausente = false;
  presente = FuncTravarArquivo(FuncCaminhoDiarioControle(caminho), flags, operacao, fd, erro, &ausente, modo);
  // The journal's own path, for the box that names the file.
  if (erro == ErroNaoComum)
    erro = QStringLiteral("%1: %2").arg(FuncCaminhoMensagem(FuncCaminhoDiarioControle(caminho)), erro);
  return presente || ausente;
}

// The journal's keys are in the file now: it goes (or, where the folder
// takes no change, is emptied), but for the job blocks whose output may
// still come, which stay. Should that fail, a later merge takes the same
// keys again, which changes nothing.
void EsvaziarDiario(const QString& caminho, const QByteArray& emEspera = {}) {
  const QByteArray nome = QFile::encodeName(FuncCaminhoDiarioControle(caminho));
  if (emEspera.isEmpty() && ::unlink(nome.constData()) == 0) return;
  const Descritor fd(::open(nome.constData(), O_WRONLY | O_CLOEXEC));
  if (fd.Valido() && ::ftruncate(fd.fd(), 0) == 0 && FuncEscreverTudo(fd.fd(), emEspera, 0)) ::fdatasync(fd.fd());
}

enum class Substituicao { Feita, Falhou, SemTemporario };

// Writes the bytes beside the file and renames them over it, keeping its
// permissions, so a reader sees the old file or the new one, whole. The
// temporary name is hidden, so the clean-up of empty control files never
// meets it; it is removed when anything fails, and by the next load when a
// kill left it (TemporariosControle.h).
Substituicao PorTemporario(const QString& caminho, mode_t modo, const QByteArray& dados, QString& erro) {
  QByteArray temporario;
  const Descritor fd(FuncCriarTemporarioControle(QFileInfo(caminho).absolutePath(), temporario));
  if (!fd.Valido()) {
    erro = FuncErroSistema();
    return Substituicao::SemTemporario;
  }
  if (!FuncEscreverTudo(fd.fd(), dados, 0) || ::fchmod(fd.fd(), modo) != 0 || ::fsync(fd.fd()) != 0 ||
      ::rename(temporario.constData(), QFile::encodeName(caminho).constData()) != 0) {
    erro = FuncErroSistema();
    ::unlink(temporario.constData());
    return Substituicao::Falhou;
  }
  return Substituicao::Feita;
}

// Where no file can be made beside it (a read-only folder holding a
// writable control file) the file is rewritten in place, under the lock
// the caller holds; readers take the lock too (FuncLerArquivoControle), so
// none sees it half written. The room for the whole list is taken first, so
// a full disk fails before the old list is touched.
bool NoLugar(const QString& caminho, const QByteArray& dados, QString& erro) {
  const Descritor fd(::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CLOEXEC));
  const bool ok = fd.Valido() &&
                  (dados.isEmpty() || ::fallocate(fd.fd(), 0, 0, off_t(dados.size())) == 0 || errno == EOPNOTSUPP ||
                   errno == ENOSYS) &&
                  FuncEscreverTudo(fd.fd(), dados, 0) && ::ftruncate(fd.fd(), off_t(dados.size())) == 0 &&
                  ::fsync(fd.fd()) == 0;
  if (!ok) erro = FuncErroSistema();
  return ok;
}

bool Substituir(const QString& caminho, int fdAtual, const QByteArray& dados, QString& erro) {
  struct stat atual {};
  if (::fstat(fdAtual, &atual) != 0) {
    erro = FuncErroSistema();
    return false;
  }
  switch (PorTemporario(caminho, atual.st_mode & 07777, dados, erro)) {
    case Substituicao::Feita: return true;
    case Substituicao::Falhou: return false;
    case Substituicao::SemTemporario: break;
  }
  const QString semTemporario = erro;
  if (NoLugar(caminho, dados, erro)) return true;
  // Neither way: both reasons, the folder's and the file's.
  if (erro != semTemporario) erro = QStringLiteral("%1 (%2)").arg(erro, semTemporario);
  return false;
}

// The file's own lines as this instance last read them, with what the file
// was then: the merge as a run ends, finding the very same file under its
// lock, takes them instead of reading and splitting it again (a hundred
// thousand keys). Any save, here or by another instance, leaves another
// file or another stamp.
struct LeituraGuardada {
  QString caminho;
  struct stat arquivo {};
  TChavesControle linhas;
};

LeituraGuardada& Guardada() {
  static LeituraGuardada guardada;
  return guardada;
}

bool MesmoArquivo(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The lines of the locked file, from what was read of it when it is the
// same file.
bool LinhasDoArquivo(const QString& caminho, int fd, TChavesControle& linhas, QString& erro) {
  LeituraGuardada guardada = std::exchange(Guardada(), {});
  struct stat arquivo {};
  if (guardada.caminho == caminho && ::fstat(fd, &arquivo) == 0 && MesmoArquivo(arquivo, guardada.arquivo)) {
    linhas = std::move(guardada.linhas);
    return true;
  }
  QByteArray dados;
  if (!FuncLerTudo(fd, dados, erro)) return false;
  linhas = Linhas(dados);
  return true;
}

}  // namespace

bool FuncLerArquivoControle(const QString& caminho, TChavesControle& linhas, QString& erro) {
  linhas.clear();
  // A save that rewrites the file in place holds the lock meanwhile; the
  // one that merges the journal holds it until the journal is gone.
  Descritor fd;
  if (!FuncTravarArquivo(caminho, O_RDONLY, LOCK_SH, fd, erro)) return false;
  // No save of this file is writing now: a temporary of one that was
  // killed goes.
  ProcRemoverTemporariosControle(QFileInfo(caminho).absolutePath());
  QByteArray dados;
  const bool lido = FuncLerTudo(fd.fd(), dados, erro);
  linhas = Linhas(dados);  // what came before a failure stays, as a partial list
  Guardada() = {};
  if (!lido) return false;
  if (struct stat arquivo {}; ::fstat(fd.fd(), &arquivo) == 0) Guardada() = {caminho, arquivo, linhas};
  Descritor diario;
  bool presente = false;
  if (!TravarDiario(caminho, O_RDONLY, LOCK_SH, diario, erro, presente)) return false;
  return !presente || FuncLerDiarioControle(diario.fd(), linhas, erro);
}

bool FuncLerArquivoControle(const QString& caminho, QStringList& linhas, QString& erro) {
  TChavesControle chaves;
  const bool lido = FuncLerArquivoControle(caminho, chaves, erro);
  linhas = chaves.Lista();
  return lido;
}

void ProcNormalizarListaControle(TChavesControle& entradas, const QString& campo, qsizetype ordenadas) {
  const QString nome = campo.trimmed();
  ProcOrdenarSobCabecalho(entradas, nome, FuncMaiusculas(nome), ordenadas);
}

bool FuncGravarArquivoControle(const QString& caminho, const QString& campo, const TAlteracoesControle& alteracoes,
                               TChavesControle& resultado, QString& erro, bool* falhaPendentes) {
  if (falhaPendentes) *falhaPendentes = false;
  Descritor fd, diario;
  bool comDiario = false;
  if (!Travar(caminho, fd, erro) || !TravarDiario(caminho, O_RDONLY, LOCK_EX, diario, erro, comDiario)) return false;
  TChavesControle entradas;
  if (!LinhasDoArquivo(caminho, fd.fd(), entradas, erro)) return false;
  // What this instance unmarked goes, from the file and from the journal.
  const QSet<QString> desmarcados(alteracoes.Desmarcados.cbegin(), alteracoes.Desmarcados.cend());
  const auto desmarcado = [&desmarcados](QStringView e) {
    return !desmarcados.isEmpty() && desmarcados.contains(e.toString());
  };
  if (!desmarcados.isEmpty()) {
    TChavesControle ficam;
    for (qsizetype i = 0; i < entradas.size(); ++i)
      if (!desmarcado(entradas.at(i))) ficam.append(entradas.at(i));
    entradas = std::move(ficam);
  }
  // The file as saved is in order: only what is new to it is sorted. A
  // key the file holds in another case is no new key, nor is one the
  // journal holds twice (a job's keys go in before its delivery and again
  // after it).
  const qsizetype doArquivo = entradas.size();
  TListaControle lista;
  lista.Definir(std::move(entradas));
  TRestoDiario resto;
  const auto nova = [&lista](QStringView chave) {
    if (!lista.Contem(chave)) lista.Adicionar(chave);
  };
  if (comDiario && !FuncLerDiarioControle(
                       diario.fd(),
                       [&](QStringView chave) {
                         if (!desmarcado(chave)) nova(chave);
                       },
                       erro, &resto))
    return false;
  for (qsizetype i = 0; i < alteracoes.Marcados.size(); ++i) nova(alteracoes.Marcados.at(i));
  entradas = lista.Levar();
  ProcNormalizarListaControle(entradas, campo, doArquivo);
  if (!Substituir(caminho, fd.fd(), Codificar(entradas), erro)) return false;
  // The write-backs owed by jobs whose process is gone go to the file of
  // pending ones; should that fail, their blocks stay in the journal and
  // the next merge tries again.
  bool pendentesGravadas = true;
  if (!resto.Devidas.empty() && !FuncAcrescentarAtualizacoesPendentes(caminho, resto.Devidas, erro)) {
    resto.EmEspera += resto.BlocosDevidos;
    pendentesGravadas = false;
  }
  // Still under both locks: nobody appends to the journal before it is gone.
  if (comDiario) EsvaziarDiario(caminho, resto.EmEspera);
  resultado = entradas;
  if (falhaPendentes) *falhaPendentes = !pendentesGravadas;
  return pendentesGravadas;
}

bool FuncGravarArquivoControle(const QString& caminho, const QString& campo, const TAlteracoesControle& alteracoes,
                               QStringList& resultado, QString& erro, bool* falhaPendentes) {
  TChavesControle chaves;
  const bool gravado = FuncGravarArquivoControle(caminho, campo, alteracoes, chaves, erro, falhaPendentes);
  // A list written has its heading at least; none, nothing was written.
  if (!chaves.isEmpty()) resultado = chaves.Lista();
  return gravado;
}

bool FuncAnotarArquivoControle(const QString& caminho, const TChavesControle& chaves, QString& erro, bool& semDiario,
                               const QString& saida, const TAtualizacoesTrabalho& atualizacoes) {
  semDiario = false;
  Descritor fd, diario;
  if (!Travar(caminho, fd, erro)) return false;
  struct stat arquivo {};
  const unsigned modo = ::fstat(fd.fd(), &arquivo) == 0 ? unsigned(arquivo.st_mode & 0666) : 0666u;
  bool presente = false;
  if (!TravarDiario(caminho, O_RDWR | O_CREAT, LOCK_EX, diario, erro, presente, modo) || !presente) {
    semDiario = true;
    return false;
  }
  // A journal made just now: its name reaches the disk with its first block.
  if (struct stat s {}; ::fstat(diario.fd(), &s) == 0 && s.st_size == 0) {
    const Descritor pasta(
        ::open(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (pasta.Valido()) ::fsync(pasta.fd());
  }
  return FuncAcrescentarDiarioControle(diario.fd(), chaves, erro, saida, atualizacoes);
}

bool FuncConfirmarArquivoControle(const QString& caminho, const QString& marca, QString& erro) {
  Descritor fd, diario;
  bool presente = false;
  if (!Travar(caminho, fd, erro) || !TravarDiario(caminho, O_RDWR, LOCK_EX, diario, erro, presente)) return false;
  // No journal: merged already, with the job's block, whose write-backs then
  // stayed in it while this process ran; or it was never written.
  return !presente || FuncConfirmarDiarioControle(diario.fd(), marca, erro);
}

bool FuncExcluirArquivoControle(const QString& caminho) {
  Descritor fd, diario;
  QString erro;
  bool comDiario = false;
  if (!Travar(caminho, fd, erro)) return false;
  TravarDiario(caminho, O_RDONLY, LOCK_EX, diario, erro, comDiario);
  if (comDiario) ::unlink(QFile::encodeName(FuncCaminhoDiarioControle(caminho)).constData());
  return ::unlink(QFile::encodeName(caminho).constData()) == 0;
}

bool FuncControleTravadoPorOutraTarefa(const QString& caminho) {
  const Descritor fd(::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valido()) return false;
  if (::flock(fd.fd(), LOCK_EX | LOCK_NB) == 0) return false;  // closing the descriptor lets it go
  return errno == EWOULDBLOCK;
}
