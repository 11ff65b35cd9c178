#include "engine/comum/Arquivos.h"
#include "engine/edicao/FuncoesEdicaoExternas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QVariantList>

#include <unordered_map>
#include <utility>

#include "engine/comum/ComandoSql.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/ambiente/ExecutarPrograma.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/LeiturasArquivo.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/AcessoBanco.h"
#include "platform/ConexaoBanco.h"
#include "platform/Cp1252.h"

namespace {

using Chamada = TChamadaFuncao;

const QString FalhaSql = QStringLiteral("$CS?");

QString PastaDefinida;

// ---- Database lookups (17, 53) ----

// Table and column names go into the SQL text as they are, so only plain
// identifiers, optionally qualified with dots, are accepted.
bool Identificador(const QString& nome) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
  return re.match(nome).hasMatch();
}

QString NomeInvalido(const QString& nome) {
  return FuncMaiusculas(FalhaSql + u'=' + QStringLiteral("NOME INVÁLIDO : ") + nome.left(64));
}

struct Consulta {
  QString texto;    // the rows, or the failure marker
  bool falhou = false;
  bool semLinhas = false;
};

// Rows as "$CS{...}" gives them: columns joined with ",", rows with CR LF.
Consulta Consultar(const QString& comando, const QVariantList& valores) {
  Consulta c;
  const ResultadoConsulta r = FuncExecutarConsulta(FuncAcessoBancoProjeto(), comando, valores);
  if (!r.ok) {
    c.falhou = true;
    c.texto = r.erro.isEmpty() ? FalhaSql : FuncMaiusculas(FalhaSql + u'=' + r.erro);
    return c;
  }
  QStringList linhas;
  linhas.reserve(r.linhas.size());
  for (const QStringList& linha : r.linhas) linhas << linha.join(u',');
  c.texto = linhas.join(QStringLiteral("\r\n"));
  c.semLinhas = r.linhas.isEmpty();
  return c;
}

QString AplicarModelos(const Consulta& c, const QString& achou, const QString& faltou, const QString& valor) {
  if (c.falhou) return c.texto;
  return FuncAplicarModelo(c.semLinhas ? faltou : achou, c.texto, valor);
}

QString Funcao17(const Chamada& c) {
  if (!FuncBancoDadosConectado()) return FalhaSql;
  const QString tabela = c.P[1].trimmed();
  const QString chave = c.P[3].trimmed();
  if (!Identificador(tabela)) return NomeInvalido(tabela);
  if (!Identificador(chave)) return NomeInvalido(chave);
  QStringList colunas;
  for (const QString& item : c.P[2].split(u',')) {
    const QString coluna = item.trimmed();
    if (coluna != QLatin1String("*") && !Identificador(coluna)) return NomeInvalido(coluna);
    colunas << coluna;
  }
  // The value is bound, never written into the command; the rest of the
  // command (P6) is the project's own SQL, and the values put into it are
  // bound too.
  QVariantList valores{c.V};
  const QString mais = FuncComandoSql(c.Pecas[6], &valores);
  const QString comando = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? %4").arg(colunas.join(u','), tabela, chave, mais);
  Consulta r = Consultar(comando, valores);
  if (r.falhou) {
    // A numeric key column may need the value as a number.
    bool inteiro = false, real = false;
    const qlonglong n = c.V.trimmed().toLongLong(&inteiro);
    const double d = inteiro ? 0 : c.V.trimmed().toDouble(&real);
    if (inteiro || real) {
      valores[0] = inteiro ? QVariant(n) : QVariant(d);
      r = Consultar(comando, valores);
    }
  }
  return AplicarModelos(r, c.P[4], c.P[5], c.V);
}

QString Funcao53(const Chamada& c) {
  if (!FuncBancoDadosConectado()) return FalhaSql;
  // The template's "[|]" stands for "$CS?" and its "|" for the value; these
  // and every value put into the template are data: bound where they stand
  // bare, escaped inside a literal.
  QVariantList valores;
  const QString comando = FuncComandoSql(FuncAplicarModeloPecas(c.Pecas[1], FalhaSql, c.V), &valores);
  return AplicarModelos(Consultar(comando, valores), c.P[2], c.P[3], c.V);
}

// ---- Converters (56, 71) ----

// Longest record a converter may ask for; a stray number must not make the
// key or the cache lines absurd.
constexpr qint64 TamanhoMaximo = 1000;

QString PastaTrabalho() {
  const QString pasta = FuncPastaConversores();
  if (pasta.isEmpty()) throw ErroFuncaoEdicao(QStringLiteral("PASTA DA TAREFA AUSENTE"));
  return pasta;
}

// The key: the value's digits, zero-padded on the left, its last k characters.
QString Chave(const QString& valor, int k) {
  const QString digitos = FuncSomenteDigitos(valor);
  return digitos.size() >= k ? digitos.right(k) : QString(k - digitos.size(), u'0') + digitos;
}

struct Conversor {
  QString nome;      // "OSRCVT" or "OSRPGM"
  QString cache;
  QString chave;
  int comprimento = 0;  // cache line length
};

QStringList LerLinhas(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList linhas;
  // Converters answer in the Windows code page, as the cache is kept; every
  // byte decodes and encodes back to itself.
  for (QByteArray linha : f.readAll().split('\n')) {
    if (linha.endsWith('\r')) linha.chop(1);
    if (!linha.isEmpty()) linhas << DecodificarCp1252(linha);
  }
  return linhas;
}

// A cache line is the key, "," and the value. Only lines of the record's
// length answer (a line cut short by a crash while it was appended does
// not), and of those the first line of a key.
using ChaveCache = std::pair<QString, qsizetype>;  // key, line length

struct HashChaveCache {
  size_t operator()(const ChaveCache& c) const noexcept { return qHash(c); }
};
using ValoresCache = std::unordered_map<ChaveCache, QString, HashChaveCache>;  // the value trimmed

struct CacheConversor {
  ValoresCache valores;
};

ChaveCache ChaveDaLinha(const QString& linha) {
  const qsizetype virgula = linha.indexOf(u',');
  return {virgula < 0 ? QString() : linha.left(virgula), virgula < 0 ? -1 : linha.size()};
}

CacheConversor LerCacheConversor(const QString& caminho) {
  CacheConversor cache;
  for (const QString& linha : LerLinhas(caminho)) {
    const ChaveCache chave = ChaveDaLinha(linha);
    // A key already there keeps its first line.
    if (chave.second >= 0) cache.valores.emplace(chave, linha.mid(chave.first.size() + 1).trimmed());
  }
  return cache;
}

bool ProcurarCache(const Conversor& cv, QString& resultado) {
  const auto cache = FuncLeituraArquivo<LerCacheConversor>(cv.cache);
  const auto it = cache->valores.find(ChaveCache(cv.chave, cv.comprimento));
  if (it == cache->valores.end()) return false;
  resultado = it->second;
  return true;
}

// Appends to the file, starting on a line of its own.
bool Acrescentar(const QString& caminho, QByteArray texto) {
  QFile f(caminho);
  if (f.open(QIODevice::ReadOnly) && f.size() > 0 && f.seek(f.size() - 1)) {
    char ultimo = 0;
    if (f.getChar(&ultimo) && ultimo != '\n') texto.prepend("\r\n");
  }
  f.close();
  return f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(texto) == texto.size() && f.flush();
}

// Appends the output's lines of the record's length whose key the cache
// does not answer yet; the cache file is never rewritten, so the answers
// already there stay as they are whatever happens to this write.
bool AtualizarCache(const Conversor& cv, const QString& saida) {
  const auto cache = FuncLeituraArquivo<LerCacheConversor>(cv.cache);
  ValoresCache novos;
  QByteArray texto;
  for (const QString& linha : LerLinhas(saida)) {
    const ChaveCache chave = ChaveDaLinha(linha);
    if (linha.size() != cv.comprimento || chave.second < 0 || cache->valores.contains(chave) || novos.contains(chave))
      continue;
    novos.emplace(chave, linha.mid(chave.first.size() + 1).trimmed());
    texto += CodificarCp1252(linha) + "\r\n";
  }
  const CarimboArquivo antes = FuncCarimboArquivo(cv.cache);
  if (!Acrescentar(cv.cache, texto)) return false;
  cache->valores.merge(novos);
  ProcLeituraAtualizada<LerCacheConversor>(cv.cache, antes);
  return true;
}

// Replaces the file with the bytes, or leaves it as it was. commit() alone
// does not notice a write that failed in the buffer (a full disk), so the
// write and the flush are checked first.
bool GravarTexto(const QString& caminho, const QByteArray& texto) {
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(texto) != texto.size() || !f.flush()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

// The converter's input: the key (digits) in Windows-1252, then CR LF.
QByteArray EntradaConversor(const QString& chave) { return CodificarCp1252(chave) + "\r\n"; }

// What both converters share: the key, the cache and its line length.
void Preparar(const Chamada& c, const QString& nome, const QString& programa, Conversor& cv) {
  if (c.N[2] < 3 || c.N[2] > TamanhoMaximo)
    throw ErroFuncaoEdicao(QStringLiteral("%1 : TAMANHO INVÁLIDO : %2").arg(nome).arg(c.N[2]));
  const int k = static_cast<int>(c.N[2]) - 2;
  cv.nome = nome;
  cv.cache = FuncArquivoCacheConversor(programa);
  if (cv.cache.isEmpty()) throw ErroFuncaoEdicao(QStringLiteral("PASTA DA TAREFA AUSENTE"));
  cv.chave = Chave(c.V, k);
  cv.comprimento = 2 * k + 3;
}

QString Ausente(const QString& nome, const QString& caminho) {
  return QStringLiteral("%1 : AUSENTE : %2").arg(nome, caminho);
}
QString Falhou(const QString& nome, const QString& caminho) {
  return QStringLiteral("%1 : FALHOU : %2").arg(nome, caminho);
}

// Runs the program once for a key missing from the cache, leaving the name
// of its output file in saida. Empty on success, else the message.
using Execucao = QString (*)(const Chamada&, const Conversor&, QString& saida);

// Looks the key up; when missing, runs the converter, appends its answers to
// the cache and looks again. A key the converter did not answer gives "".
QString Converter(const Chamada& c, const Conversor& cv, Execucao executar) {
  QString resultado;
  if (ProcurarCache(cv, resultado)) return resultado;
  QString saida;
  const QString erro = executar(c, cv, saida);
  if (!erro.isEmpty()) return erro;
  const bool gravou = AtualizarCache(cv, saida);
  QFile::remove(saida);
  if (!gravou) return Falhou(cv.nome, cv.cache);
  if (ProcurarCache(cv, resultado)) return resultado;
  return {};
}

// Writes the key for the converter, runs it (waiting, as the record needs its
// answer) and checks that it answered; the input file never outlives the run.
QString Rodar(const Conversor& cv, const QString& programa, const QStringList& argumentos, const QString& entrada,
              const QString& saida) {
  if (!GravarTexto(entrada, EntradaConversor(cv.chave))) return Falhou(cv.nome, entrada);
  const bool rodou = FuncExecutarPrograma(programa, argumentos, QString(), 7, QString());
  QFile::remove(entrada);
  if (!rodou) return Falhou(cv.nome, programa);
  if (!QFileInfo::exists(saida)) return Ausente(cv.nome, saida);
  return {};
}

QString Executar56(const Chamada& c, const Conversor& cv, QString& saida) {
  const QString programa = FuncCaminhoArquivoParametro(c.P[1]);
  if (!QFileInfo(programa).isFile()) return Ausente(cv.nome, programa);
  const QFileInfo cache(cv.cache);
  const QString entrada = cache.dir().filePath(QStringLiteral("~1") + cache.fileName());
  saida = cache.dir().filePath(QStringLiteral("~2") + cache.fileName());
  // A stale answer from an earlier run must not pass for this one.
  QFile::remove(saida);
  return Rodar(cv, programa, {entrada, saida}, entrada, saida);
}

QString Funcao56(const Chamada& c) {
  if (c.V.isEmpty()) return {};
  if (c.P[1].trimmed().isEmpty()) return QStringLiteral("OSRCVT : CVT.EXE NÃO INFORMADO");
  Conversor cv;
  Preparar(c, QStringLiteral("OSRCVT"), FuncCaminhoArquivoParametro(c.P[1]), cv);
  return Converter(c, cv, Executar56);
}

// The customer converter lives in a private copy of the installation's
// "Pgm" folder inside the work folder, with its fixed file names there.
QString Executar71(const Chamada& c, const Conversor& cv, QString& saida) {
  const QDir pgm(FuncJuntarCaminho(PastaTrabalho(), QStringLiteral("PGM")));
  const QString programa = pgm.filePath(QStringLiteral("PGM.EXE"));
  if (!QFileInfo(programa).isFile()) {
    QDir().mkpath(pgm.path());
    const QDir origem(FuncPastaPgm());
    for (const QFileInfo& arquivo : origem.entryInfoList(QDir::Files)) {
      const QString destino = pgm.filePath(arquivo.fileName());
      QFile::remove(destino);
      QFile::copy(arquivo.filePath(), destino);
    }
  }
  QFile::remove(pgm.filePath(QStringLiteral("PGM.LOG")));
  const QString cliente = FuncCaminhoArquivoParametro(c.P[1]);
  if (!QFileInfo(cliente).isFile()) return Ausente(cv.nome, cliente);
  if (!QFileInfo(programa).isFile()) return Ausente(cv.nome, programa);
  const QString cfg = pgm.filePath(QStringLiteral("CLIENTE.CFG"));
  QFile::remove(cfg);
  if (!QFile::copy(cliente, cfg)) return Falhou(cv.nome, cfg);
  const QString entrada = pgm.filePath(QStringLiteral("~ENT.TXT"));
  saida = pgm.filePath(QStringLiteral("~SAI.TXT"));
  QFile::remove(saida);
  const QString arquivos = pgm.filePath(QStringLiteral("FILES.CFG"));
  // File names go as the file system spells them, so the converter opens
  // exactly these files.
  const QByteArray nomes = QFile::encodeName(entrada) + "\r\n" + QFile::encodeName(saida) + "\r\n";
  if (!GravarTexto(arquivos, nomes)) return Falhou(cv.nome, arquivos);
  return Rodar(cv, programa, {QStringLiteral("/A"), QStringLiteral("/C")}, entrada, saida);
}

QString Funcao71(const Chamada& c) {
  if (c.V.isEmpty()) return {};
  if (c.P[1].trimmed().isEmpty()) return QStringLiteral("OSRPGM : CLIENTE.CFG NÃO INFORMADO");
  Conversor cv;
  Preparar(c, QStringLiteral("OSRPGM"), FuncCaminhoArquivoParametro(c.P[1]), cv);
  return Converter(c, cv, Executar71);
}

}  // namespace

void ProcDefinirPastaConversores(const QString& pasta) { PastaDefinida = pasta; }

QString FuncPastaConversores() { return PastaDefinida.isEmpty() ? FuncPastaTarefa() : PastaDefinida; }

QString FuncArquivoCacheConversor(const QString& programa) {
  const QString pasta = FuncPastaConversores();
  if (pasta.isEmpty()) return {};
  return FuncJuntarCaminho(pasta, QFileInfo(programa).completeBaseName() + QStringLiteral(".txt"));
}

void ProcRegistrarFuncoesEdicaoExternas() {
  ProcRegistrarFuncaoEdicao(17, Funcao17);
  ProcRegistrarFuncaoEdicao(53, Funcao53);
  ProcRegistrarFuncaoEdicao(56, Funcao56);
  ProcRegistrarFuncaoEdicao(71, Funcao71);
}
