#include "engine/ambiente/Pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/ambiente/InformacoesSistema.h"

extern char** environ;

namespace {

// Windows hands a program its environment as one block of "NAME=value"
// strings, each ended by a zero byte, the block ended by an empty string;
// the same block is built here from the process's environment, in its order.
QByteArray CapturarBlocoAmbiente() {
  QByteArray bloco;
  for (char** v = environ; v && *v; ++v) {
    if (**v == '\0') continue;  // an empty string would end the block early
    bloco.append(*v);
    bloco.append('\0');
  }
  bloco.append('\0');
  return bloco;
}

const QByteArray& BlocoAmbiente() {
  static const QByteArray bloco = CapturarBlocoAmbiente();
  return bloco;
}

// Taken while the program loads, before any code can change the environment.
[[maybe_unused]] const bool AmbienteCapturado = !BlocoAmbiente().isEmpty();

QString& PastaProgramaDefinida() {
  static QString pasta;
  return pasta;
}

QString ArquivoExecutavel() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  // Before the application object exists (or after it is gone) the kernel
  // still knows the executable.
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString NaInstalacao(const QString& nome) { return FuncPastaInstalacao() + u'/' + nome; }

}  // namespace

IndiceAmbiente::IndiceAmbiente(const QByteArray& bloco) {
  // Windows examines at most this many bytes of the block; a variable whose
  // terminating zero lies beyond them is not found.
  constexpr qsizetype LimiteBloco = 16385;
  const qsizetype fim = std::min(bloco.size(), LimiteBloco);
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < fim; ++i) {
    if (bloco.at(i) != '\0') continue;
    if (i == inicio) break;  // the empty string that ends the block
    const QString variavel = QString::fromLocal8Bit(bloco.constData() + inicio, i - inicio);
    const qsizetype igual = variavel.indexOf(u'=');
    // A string without "=" can only match a name that ends where it does,
    // which no name can (the compared text always ends with "="), so it is
    // left out.
    if (igual >= 0) variaveis_[FuncMaiusculas(variavel.left(igual))].append(variavel);
    inicio = i + 1;
  }
}

QStringList FuncNomesVariaveisAmbiente() { return IndiceAmbiente(BlocoAmbiente()).Nomes(); }

QString IndiceAmbiente::Valor(const QString& nome) const {
  // The name compared with each string's start: nome + "=", both upper-cased.
  // A string can only match when its first "=" is where nome's first "=" (or
  // its end) is, so only the strings indexed under that part are compared,
  // in block order.
  const QString procurado = FuncMaiusculas(nome + u'=');
  const auto it = variaveis_.constFind(procurado.left(procurado.indexOf(u'=')));
  if (it == variaveis_.cend()) return QString();
  for (const QString& variavel : *it)
    if (FuncMaiusculas(variavel.left(procurado.size())) == procurado) return variavel.mid(procurado.size());
  return QString();
}

QString FuncProcurarVariavelBloco(const QByteArray& bloco, const QString& nome) {
  return IndiceAmbiente(bloco).Valor(nome);
}

QString FuncVariavelAmbiente(const QString& nome) {
  static const IndiceAmbiente indice(BlocoAmbiente());
  return indice.Valor(nome);
}

QString FuncArquivoProgramaSemExtensao() {
  const QFileInfo exe(ArquivoExecutavel());
  return FuncPastaPrograma() + u'/' + exe.completeBaseName();
}

QString FuncNomePrograma() { return FuncMaiusculas(QFileInfo(ArquivoExecutavel()).completeBaseName()); }

QString FuncPastaPrograma() {
  const QString& definida = PastaProgramaDefinida();
  return QDir::cleanPath(definida.isEmpty() ? QFileInfo(ArquivoExecutavel()).absolutePath() : definida);
}

void DefinirPastaPrograma(const QString& pasta) {
  PastaProgramaDefinida() = pasta.isEmpty() ? QString() : QDir(pasta).absolutePath();
}

QString FuncPastaInstalacao() { return QDir::cleanPath(FuncPastaPrograma() + QStringLiteral("/..")); }
QString FuncPastaImpressoras() { return NaInstalacao(QStringLiteral("Impressoras")); }
QString FuncPastaModelos() { return NaInstalacao(QStringLiteral("Modelos")); }
QString FuncPastaPgm() { return NaInstalacao(QStringLiteral("Pgm")); }
QString FuncPastaExemplos() { return NaInstalacao(QStringLiteral("Exemplos")); }
QString FuncPastaFuncoes() { return NaInstalacao(QStringLiteral("Funcoes")); }
QString FuncPastaEstruturasDados() { return NaInstalacao(QStringLiteral("ESTRUTURAS DE DADOS")); }

// The folder the system information shows: the open project's, or while a
// new project is being made the one chosen for it (it has no file yet).
QString FuncPastaProjeto() {
  QString pasta = InformacoesSistema.EditDirProjeto.trimmed();
  if (pasta.isEmpty()) pasta = FuncPastaArquivoProjeto();
  return !pasta.isEmpty() && QFileInfo(pasta).isDir() ? pasta : FuncPastaExemplos();
}

QString FuncPastaWindows() {
  // The XDG rule: a relative or empty XDG_CONFIG_HOME is ignored.
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
  return QDir::homePath() + QStringLiteral("/.config");
}

QString FuncPastaWindowsCommand() { return FuncPastaWindows() + QStringLiteral("/COMMAND"); }
QString FuncPastaSystem() { return QStringLiteral("/usr/share"); }

QString FuncPastaTemp() {
  QString pasta = QDir::cleanPath(QDir::tempPath());
  while (pasta.size() > 1 && pasta.endsWith(u'/')) pasta.chop(1);
  return pasta;
}

QString FuncComspec() {
  static const QString interpretador = [] {
    const QString comspec = FuncVariavelAmbiente(QStringLiteral("COMSPEC"));
    return comspec.isEmpty() ? QStringLiteral("/bin/sh") : comspec;
  }();
  return interpretador;
}

QString FuncPastaConfiguracaoUsuario() { return FuncPastaWindows() + QStringLiteral("/dravelt"); }

QString FuncVersaoPrograma() { return QStringLiteral(DRAVELT_VERSAO); }

QString FuncVersaoCurta(const QString& versao) { return versao.left(6); }
QString FuncProdutoVersaoCurta() { return QStringLiteral("Dravelt 2.0"); }
QString FuncProdutoVersao() { return FuncProdutoVersaoCurta() + QStringLiteral(".27"); }

void ProcAmbienteCorrompido(const QString& caminho, const QString& erro) {
  const QFileInfo info(caminho);
  const QString oQue = info.isDir()    ? QStringLiteral("A PASTA")
                       : info.exists() ? QStringLiteral("O ARQUIVO")
                                       : QStringLiteral("?");
  ProcErro(FuncMaiusculas(QStringLiteral("AMBIENTE DO PROGRAMA CORROMPIDO !\r\rANTES DE REINSTALAR REMOVA %1:\r\r%2\r\rERRO: %3")
                              .arg(oQue, FuncCaminhoMensagem(caminho), erro)));
}
