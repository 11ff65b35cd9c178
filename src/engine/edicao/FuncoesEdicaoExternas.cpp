#include "engine/edicao/FuncoesEdicaoExternas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

#include "engine/comum/ComandoSql.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/ambiente/ExecutarPrograma.h"
#include "engine/comum/Ferramentas.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "engine/ambiente/Tarefa.h"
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
  const ResultadoConsulta r = FuncExecutarConsulta(Projeto.Conexao.BancoNome, comando, valores);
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

// The cache lines are sorted, so the key is found by bisection; the value is
// what follows the key and its ",", trimmed.
bool ProcurarCache(const QString& cache, const QString& chave, QString& resultado) {
  const QStringList linhas = LerLinhas(cache);
  const QString prefixo = chave + u',';
  const auto it = std::lower_bound(linhas.begin(), linhas.end(), prefixo);
  if (it == linhas.end() || !it->startsWith(prefixo)) return false;
  resultado = it->mid(prefixo.size()).trimmed();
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

// Adds the output's lines to the cache: sorted, unique, only lines of the
// record's length.
bool AtualizarCache(const QString& cache, const QString& saida, int comprimento) {
  QStringList linhas = LerLinhas(cache) + LerLinhas(saida);
  linhas.erase(std::remove_if(linhas.begin(), linhas.end(), [&](const QString& l) { return l.size() != comprimento; }),
               linhas.end());
  std::sort(linhas.begin(), linhas.end());
  linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
  QByteArray texto;
  for (const QString& l : linhas) texto += CodificarCp1252(l) + "\r\n";
  return GravarTexto(cache, texto);
}

struct Conversor {
  QString nome;      // "OSRCVT" or "OSRPGM"
  QString cache;
  QString chave;
  int comprimento = 0;  // cache line length
};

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

// Looks the key up; when missing, runs the converter, merges its output into
// the cache and looks again. A key the converter did not answer gives "".
QString Converter(const Chamada& c, const Conversor& cv, Execucao executar) {
  QString resultado;
  if (ProcurarCache(cv.cache, cv.chave, resultado)) return resultado;
  QString saida;
  const QString erro = executar(c, cv, saida);
  if (!erro.isEmpty()) return erro;
  const bool gravou = AtualizarCache(cv.cache, saida, cv.comprimento);
  QFile::remove(saida);
  if (!gravou) return Falhou(cv.nome, cv.cache);
  if (ProcurarCache(cv.cache, cv.chave, resultado)) return resultado;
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
  if (!GravarTexto(entrada, EntradaConversor(cv.chave))) return Falhou(cv.nome, entrada);
  const bool rodou = FuncExecutarPrograma(programa, {entrada, saida}, QString(), 7, QString());
  QFile::remove(entrada);
  if (!rodou) return Falhou(cv.nome, programa);
  if (!QFileInfo::exists(saida)) return Ausente(cv.nome, saida);
  return {};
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
  if (!GravarTexto(entrada, EntradaConversor(cv.chave))) return Falhou(cv.nome, entrada);
  const bool rodou = FuncExecutarPrograma(programa, {QStringLiteral("/A"), QStringLiteral("/C")}, QString(), 7, QString());
  QFile::remove(entrada);
  if (!rodou) return Falhou(cv.nome, programa);
  if (!QFileInfo::exists(saida)) return Ausente(cv.nome, saida);
  return {};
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
