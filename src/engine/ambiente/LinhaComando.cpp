#include "engine/ambiente/Shell.h"
#include "engine/ambiente/LinhaComando.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Tarefa.h"
#include "platform/Caminhos.h"
#include "platform/Cp1252.h"

QString ModoLinhaComando;
QString ParametroProjeto;
QString ParametroDados;
QString ParametroArquivo;
bool FlagModoEditar = false;
bool FlagModoOperar = false;
bool FlagFinalizarPrograma = true;

static const QStringList ModosInterativos = {"/C:EDT", "/C:PRC", "/C:VSL", "/C:INI"};
static const QStringList ModosImprimir = {"/C:IE1", "/C:IE2", "/C:IE3"};

bool FuncModoImprimirIE23() {
  return ModoLinhaComando == QLatin1String("/C:IE2") || ModoLinhaComando == QLatin1String("/C:IE3");
}
bool FuncModoImprimir() { return ModosImprimir.contains(ModoLinhaComando); }
bool FuncModoInterativo() { return ModosInterativos.contains(ModoLinhaComando); }
bool FuncDesenhoEdicao(int modoPintura) { return FlagModoEditar && modoPintura == 0; }
bool FuncParametroDadosInformado() { return !FuncCaminhoParametro(ParametroDados).isEmpty(); }

QString FuncCaminhoParametro(const QString& parametro) {
  if (parametro.size() < 4) return {};
  // Written as on Windows, like the paths stored in projects: "\\" between
  // folders and names in any letter case.
  return FuncCaminhoReal(FuncExpandirMacrosPasta(parametro.mid(3), false));
}

void ProcLimparLinhaComando() {
  ModoLinhaComando.clear();
  ParametroProjeto.clear();
  ParametroDados.clear();
  ParametroArquivo.clear();
  FlagModoEditar = false;
  FlagModoOperar = false;
  FlagFinalizarPrograma = true;
}

namespace {
struct Leitura {
  bool resultado = true;

  void Erro(const QString& texto) {
    ProcErro(QStringLiteral("LINHA DE COMANDO !\r\r") + texto);
    resultado = false;
  }

  // Parses each line; errors are reported only for lines marked as new, so an
  // argument parsed a second time after a parameter file is not reported twice.
  void Analisar(const QStringList& linhas, int primeiraNova, int ultimaNova) {
    for (int i = 0; i < linhas.size(); ++i) {
      const bool informar = i >= primeiraNova && i <= ultimaNova;
      QString linha = linhas[i];
      QString maiuscula = FuncMaiusculas(linha);
      static const QList<std::pair<const char*, const char*>> palavras = {
          {"EDITAR", "/C:EDT"}, {"OPERAR", "/C:PRC"}, {"IMPRIMIR", "/C:IE1"}, {"RESTAURAR", "/C:INI"}};
      for (const auto& [palavra, modo] : palavras)
        if (maiuscula.trimmed() == QLatin1String(palavra)) linha = maiuscula = QLatin1String(modo);

      QString chave = maiuscula.left(3).remove(QLatin1Char('"'));
      QString valor = linha.mid(3, 999).remove(QLatin1Char('"'));
      const QString valorMaiusculo = maiuscula.mid(3, 999).remove(QLatin1Char('"'));

      if (FuncTextoVazio(chave) || chave == QLatin1String("/D:") || chave == QLatin1String("/T:")) continue;
      if (chave == QLatin1String("/C:")) {
        ModoLinhaComando = chave + valorMaiusculo;
        if (!ModosInterativos.contains(ModoLinhaComando) && !ModosImprimir.contains(ModoLinhaComando) && informar)
          Erro(FuncMaiusculas(ModoLinhaComando));
      } else if (chave == QLatin1String("/P:")) {
        ParametroProjeto = chave + FuncExpandirMacrosPasta(valor, false);
      } else if (chave == QLatin1String("/A:")) {
        ParametroDados = chave + FuncExpandirMacrosPasta(valor, false);
      } else if (chave == QLatin1String("/R:")) {
        ParametroArquivo = chave + FuncExpandirMacrosPasta(valor, false);
      } else if (informar) {
        Erro(QStringLiteral("PARÂMETRO: ") + maiuscula);
      }
    }
  }
};

// The lines of the parameter file, or nothing when it is not a readable
// regular file of at most TamanhoMaximoArquivoParametros bytes. It is opened
// without blocking and checked on the open file, so a FIFO, a device (such as
// /dev/zero) or a folder given by mistake can neither hang the start-up nor
// be read without end.
std::optional<QStringList> LinhasArquivo(const QString& caminho) {
  const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  QFile f;
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > TamanhoMaximoArquivoParametros)
    return std::nullopt;
  // The size is read again from the file itself, which may have grown.
  const QByteArray dados = f.read(TamanhoMaximoArquivoParametros + 1);
  if (dados.size() > TamanhoMaximoArquivoParametros || f.error() != QFileDevice::NoError) return std::nullopt;
  QStringList linhas = DecodificarTextoDados(dados).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}
}  // namespace

bool FuncLerLinhaComando() {
  Leitura leitura;
  const QStringList argumentos = ArgumentosLinhaComando();
  leitura.Analisar(argumentos, 0, int(argumentos.size()) - 1);

  const QString arquivo = FuncCaminhoParametro(ParametroArquivo);
  if (!arquivo.isEmpty()) {
    if (const std::optional<QStringList> doArquivo = LinhasArquivo(arquivo)) {
      // The file's lines come first and the real arguments after them, so
      // the arguments win; only the file's own lines can add new errors.
      leitura.Analisar(*doArquivo + argumentos, 0, int(doArquivo->size()) - 1);
    } else {
      // Missing, unreadable, not a regular file or too big: all the same to
      // the user, the file named cannot serve.
      leitura.Erro(QStringLiteral("ARQUIVO NÃO EXISTE !\r\r") + arquivo);
    }
  }

  if (ModoLinhaComando.isEmpty()) leitura.Erro(QStringLiteral("FALTA PARÂMETROS OU ESTÃO INCORRETOS !"));
  FlagModoEditar = ModoLinhaComando == QLatin1String("/C:EDT");
  FlagModoOperar = FlagModoEditar || ModoLinhaComando == QLatin1String("/C:PRC");
  return leitura.resultado;
}

QString FuncTituloAplicacao() {
  const QString palavra = FuncModoImprimir() ? QStringLiteral("Imprimir")
                          : FlagModoEditar   ? QStringLiteral("Editar")
                                             : QStringLiteral("Operar");
  return QStringLiteral("%1 - %2 [%3:%4]").arg(FuncProdutoVersao(), palavra).arg(NumeroTarefa).arg(TarefaSolicitada);
}
