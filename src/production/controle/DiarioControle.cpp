#include "production/controle/DiarioControle.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/ArquivoInteiro.h"
#include "platform/IdentidadeProcesso.h"
#include "engine/comum/TravaArquivo.h"

namespace {

const QByteArray FimBloco("\n\n", 2);
// The first line of a job's block written before its output was delivered:
// this, the time it was written (seconds since the epoch) and the output's
// identity.
const QByteArray Entrega("> ");
// In a job's block, before its keys: the line of the job's mark and its
// process, and one line for each write-back it owes. A block of its own:
// the job's write-backs were committed.
const QByteArray Devedor("! ");
const QByteArray Devida("= ");
const QByteArray Confirmacao("< ");
// A job's output that is not there this long after its block was written
// never will be: its job died before delivering it. Younger, it may be a
// job of another instance on its way.
constexpr qint64 EsperaEntregaSegundos = 600;

// A field of a write-back line: no blank, no line break.
QByteArray Codificar(const QString& texto) { return texto.toUtf8().toPercentEncoding("'\"()*,;=<>[]!$&+/:?@|"); }
QString Decodificar(const QByteArray& campo) { return QString::fromUtf8(QByteArray::fromPercentEncoding(campo)); }

// The length of the whole blocks at the start of the data.
qsizetype Inteiros(const QByteArray& dados) {
  const qsizetype fim = dados.lastIndexOf(FimBloco);
  return fim < 0 ? 0 : fim + FimBloco.size();
}

// Where the next block goes: the end of the last whole block.
bool FimDosInteiros(int fd, off_t& fim, QString& erro) {
  struct stat s {};
  if (::fstat(fd, &s) != 0) {
    erro = FuncErroSistema();
    return false;
  }
  fim = s.st_size;
  if (fim == 0) return true;
  char cauda[2] = {};
  if (fim >= 2 && ::pread(fd, cauda, 2, fim - 2) == 2 && QByteArray(cauda, 2) == FimBloco) return true;
  QByteArray dados;
  if (!FuncLerTudo(fd, dados, erro)) return false;
  fim = off_t(Inteiros(dados));
  return true;
}

}  // namespace

QString FuncCaminhoDiarioControle(const QString& arquivo) {
  const QFileInfo f(arquivo);
  return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QStringLiteral(".diario");
}

bool FuncDiarioControlePendente(const QString& arquivo) {
  struct stat s {};
  return ::stat(QFile::encodeName(FuncCaminhoDiarioControle(arquivo)).constData(), &s) == 0 && s.st_size > 0;
}

bool FuncLerDiarioControle(int fd, const std::function<void(QStringView)>& chave, QString& erro, TRestoDiario* resto) {
  QByteArray dados;
  if (!FuncLerTudo(fd, dados, erro)) return false;
  dados.truncate(Inteiros(dados));
  // The blocks as views of the data: a journal of a million keys is read
  // without a copy of each.
  QList<QByteArrayView> blocos;
  for (qsizetype inicio = 0; inicio < dados.size();) {
    qsizetype fim = dados.indexOf(FimBloco, inicio);
    if (fim < 0) fim = dados.size();
    blocos.append(QByteArrayView(dados).sliced(inicio, fim - inicio));
    inicio = fim + FimBloco.size();
  }
  // The jobs whose write-backs were committed; their blocks come after the
  // job's own.
  QSet<QByteArray> confirmados;
  for (const QByteArrayView bloco : std::as_const(blocos))
    if (bloco.startsWith(Confirmacao)) confirmados.insert(bloco.sliced(Confirmacao.size()).trimmed().toByteArray());
  const qint64 agora = QDateTime::currentSecsSinceEpoch();
  QString texto;
  for (const QByteArrayView bloco : std::as_const(blocos)) {
    if (bloco.startsWith(Confirmacao)) continue;
    // The block's lines; a job's block gives its first line to its output.
    QByteArrayView linhas = bloco;
    bool semLinhas = false;
    // A job's block counts once its output is there, whole.
    qint64 escrito = 0;
    TIdentidadeArquivo saida;
    if (bloco.startsWith(Entrega)) {
      const qsizetype fimCabeca = bloco.indexOf('\n');
      const QByteArrayView cabeca = (fimCabeca < 0 ? bloco : bloco.first(fimCabeca)).sliced(Entrega.size());
      semLinhas = fimCabeca < 0;
      if (!semLinhas) linhas = bloco.sliced(fimCabeca + 1);
      const qsizetype espaco = cabeca.indexOf(' ');
      bool comHora = false;
      escrito = (espaco < 0 ? cabeca : cabeca.first(espaco)).toLongLong(&comHora);
      if (!comHora || !FuncLerIdentidadeArquivo(QString::fromUtf8(cabeca.sliced(espaco + 1)), saida)) continue;
      if (!FuncArquivoEntregue(saida)) {
        if (resto && agora - escrito < EsperaEntregaSegundos) resto->EmEspera += bloco.toByteArray() + FimBloco;
        continue;
      }
    }
    QByteArray marca, dono;
    std::vector<TAtualizacaoDevida> devidas;
    for (qsizetype de = 0; !semLinhas;) {
      const qsizetype fim = linhas.indexOf('\n', de);
      const QByteArrayView linha = fim < 0 ? linhas.sliced(de) : linhas.sliced(de, fim - de);
      semLinhas = fim < 0;
      de = fim + 1;
      if (linha.startsWith(Devedor)) {
        const QList<QByteArray> partes = linha.sliced(Devedor.size()).toByteArray().split(' ');
        marca = partes.value(0);
        dono = partes.value(1);
      } else if (linha.startsWith(Devida)) {
        const QList<QByteArray> partes = linha.sliced(Devida.size()).toByteArray().split(' ');
        TAtualizacaoDevida d;
        d.Chave = Decodificar(partes.value(0));
        d.Registro = Decodificar(partes.value(1));
        d.Comando = Decodificar(partes.value(2));
        d.Escrito = escrito;
        d.Saida = saida.Pasta.isEmpty() ? saida.Nome : saida.Pasta + u'/' + saida.Nome;
        devidas.push_back(std::move(d));
      } else if (!linha.isEmpty() && !linha.contains('\0')) {
        texto = QString::fromUtf8(linha);
        chave(texto);
      }
    }
    if (!resto || devidas.empty() || confirmados.contains(marca)) continue;
    // Delivered, its write-backs not said to be committed: they may still
    // be while their process runs; when it is gone, nobody will.
    const VidaProcesso vida = FuncVidaProcesso(QString::fromLatin1(dono));
    if (vida == VidaProcesso::Vivo || (vida == VidaProcesso::Incerto && agora - escrito < EsperaEntregaSegundos)) {
      resto->EmEspera += bloco.toByteArray() + FimBloco;
    } else {
      resto->BlocosDevidos += bloco.toByteArray() + FimBloco;
      for (TAtualizacaoDevida& d : devidas) resto->Devidas.push_back(std::move(d));
    }
  }
  return true;
}

bool FuncLerDiarioControle(int fd, TChavesControle& chaves, QString& erro, TRestoDiario* resto) {
  return FuncLerDiarioControle(
      fd, [&chaves](QStringView c) { chaves.append(c); }, erro, resto);
}

bool FuncAcrescentarDiarioControle(int fd, const TChavesControle& chaves, QString& erro, const QString& saida,
                                   const TAtualizacoesTrabalho& atualizacoes) {
  if (chaves.isEmpty() && atualizacoes.Atualizacoes.empty()) return true;
  off_t fim = 0;
  if (!FimDosInteiros(fd, fim, erro)) return false;
  QByteArray bloco;
  if (!saida.isEmpty())
    bloco += Entrega + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + ' ' + saida.toUtf8() + '\n';
  if (!atualizacoes.Atualizacoes.empty()) {
    bloco += Devedor + atualizacoes.Marca.toUtf8() + ' ' + FuncIdentidadeProcesso().toUtf8() + '\n';
    for (const TAtualizacaoDevida& a : atualizacoes.Atualizacoes)
      bloco += Devida + Codificar(a.Chave) + ' ' + Codificar(a.Registro) + ' ' + Codificar(a.Comando) + '\n';
  }
  for (qsizetype i = 0; i < chaves.size(); ++i) {
    bloco += chaves.at(i).toUtf8();
    bloco += '\n';
  }
  bloco += '\n';
  // A block cut short goes first; on any failure the journal ends again
  // where its whole blocks end.
  if (::ftruncate(fd, fim) != 0 || !FuncEscreverTudo(fd, bloco, fim) || ::fdatasync(fd) != 0) {
    erro = FuncErroSistema();
    if (::ftruncate(fd, fim) == 0) ::fdatasync(fd);
    return false;
  }
  return true;
}

bool FuncConfirmarDiarioControle(int fd, const QString& marca, QString& erro) {
  off_t fim = 0;
  if (!FimDosInteiros(fd, fim, erro)) return false;
  if (::ftruncate(fd, fim) == 0 && FuncEscreverTudo(fd, Confirmacao + marca.toUtf8() + FimBloco, fim)) return true;
  // Cut short, it counts for nothing, and the next block goes in its place.
  erro = FuncErroSistema();
  return false;
}
