#include "engine/edicao/FuncoesEdicaoArquivos.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/LeiturasArquivo.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"
#include "engine/projeto/RenovacaoDados.h"
#include "platform/Caminhos.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"

bool FlagRenovandoListas = false;

namespace {

using Chamada = TChamadaFuncao;

bool ArquivoExiste(const QString& caminho) { return !caminho.isEmpty() && QFileInfo(caminho).isFile(); }

// ---- 13 INI table ----

// One end of a table name: written between double quotes it compares as
// text, any other as an integer; one that does not convert never matches.
struct NomeTabela {
  bool texto = false;
  bool inteiro = false;  // converted as an integer
  QString t;
  qint64 n = 0;
};

NomeTabela LerNome(QString nome) {
  NomeTabela r;
  nome = nome.trimmed();
  if (nome.size() >= 2 && nome.startsWith(QLatin1Char('"')) && nome.endsWith(QLatin1Char('"'))) {
    r.texto = true;
    r.t = nome.mid(1, nome.size() - 2);
  } else {
    r.n = nome.toLongLong(&r.inteiro);
  }
  return r;
}

// The key read once for all the comparisons of a lookup.
struct ChaveTabela {
  QString texto;
  bool inteiro = false;
  qint64 n = 0;
};

// The key against a name: -1, 0 or 1; nullopt when it fails to convert.
std::optional<int> CompararNome(const ChaveTabela& chave, const NomeTabela& nome) {
  if (nome.texto) {
    const int r = QString::compare(chave.texto, nome.t, Qt::CaseSensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }
  if (!chave.inteiro || !nome.inteiro) return std::nullopt;
  return chave.n < nome.n ? -1 : (chave.n > nome.n ? 1 : 0);
}

struct IntervaloTabela {
  int linha = 0;
  NomeTabela baixo, alto;
};

// A section's lines as the lookups use them: exact names in hashes (the
// first line of each name), "low&high" ranges in line order. The indexes of
// large files are std::unordered_map, which fills several times faster than
// QHash.
struct SecaoTabela {
  QStringList valores;                         // value of each line, by line
  std::unordered_map<QString, int> textos;     // quoted name -> first line
  std::unordered_map<qint64, int> inteiros;    // integer name -> first line
  std::vector<IntervaloTabela> intervalos;
};

// Lines of a name, "=" (at position 2 or later) and a value; the name
// trimmed and upper-cased, the value trimmed.
SecaoTabela IndexarSecao(const QStringList& linhas) {
  SecaoTabela s;
  for (const QString& linha : linhas) {
    const int i = int(s.valores.size());
    const QString l = linha.trimmed();
    const int igual = l.indexOf(QLatin1Char('='));
    s.valores << (igual < 1 ? QString() : l.mid(igual + 1).trimmed());
    if (igual < 1) continue;
    const QString nome = FuncMaiusculas(l.left(igual).trimmed());
    const int e = nome.indexOf(QLatin1Char('&'));
    if (e >= 1) {
      s.intervalos.push_back({i, LerNome(nome.left(e)), LerNome(nome.mid(e + 1))});
      continue;
    }
    const NomeTabela n = LerNome(nome);
    if (n.texto) s.textos.emplace(n.t, i);  // a name already there keeps its first line
    else if (n.inteiro) s.inteiros.emplace(n.n, i);
  }
  return s;
}

// The first line that matches: the earlier of the exact names' lines, unless
// a range on an earlier line matches.
std::optional<QString> ProcurarSecao(const SecaoTabela& s, const QString& chave) {
  ChaveTabela k{chave};
  k.n = chave.toLongLong(&k.inteiro);
  int melhor = std::numeric_limits<int>::max();
  if (const auto it = s.textos.find(k.texto); it != s.textos.end()) melhor = it->second;
  if (k.inteiro)
    if (const auto it = s.inteiros.find(k.n); it != s.inteiros.end()) melhor = std::min(melhor, it->second);
  for (const IntervaloTabela& iv : s.intervalos) {
    if (iv.linha >= melhor) break;
    const auto baixo = CompararNome(k, iv.baixo), alto = CompararNome(k, iv.alto);
    if (baixo && alto && *baixo >= 0 && *alto <= 0) {
      melhor = iv.linha;
      break;
    }
  }
  if (melhor == std::numeric_limits<int>::max()) return std::nullopt;
  return s.valores[melhor];
}

// An INI table file as read once for the run; each section is indexed on its
// first lookup, under the section name as the lookup wrote it.
struct TabelaIniLida {
  IniFile ini;
  QHash<QString, std::shared_ptr<const SecaoTabela>> secoes;
};

TabelaIniLida LerTabelaIni(const QString& caminho) { return {IniFile(caminho), {}}; }

QString TabelaIni(const Chamada& c) {
  const QString chave = FuncMaiusculas(c.V.trimmed());
  const QString arquivo = FuncCaminhoArquivoParametro(c.P[1]);
  if (!chave.isEmpty() && ArquivoExiste(arquivo)) {
    const auto tabela = FuncLeituraArquivo<LerTabelaIni>(arquivo);
    auto& secao = tabela->secoes[c.P[2]];
    if (!secao) secao = std::make_shared<const SecaoTabela>(IndexarSecao(tabela->ini.ReadSectionValues(c.P[2])));
    if (const auto valor = ProcurarSecao(*secao, chave)) return FuncAplicarModelo(c.P[3], *valor, c.V);
  }
  return FuncAplicarModelo(c.P[4], QString(), c.V);
}

// ---- 30 "PSQBIN" ----

QString Maiusculas(const QString& t) { return FuncMaiusculas(t); }

// The template of "PSQBIN": "[|]" is dropped, "|" is the value and
// "[from+length]" the found record's characters there, trimmed. One pass over
// the template as written, so a value that looks like a record field stays
// as it is.
QString ModeloRegistro(const QString& modelo, const QString& valor, const QString& registro) {
  static const QRegularExpression marca(QStringLiteral("\\[\\|\\]|\\||\\[(\\d{1,9})\\+(\\d{1,9})\\]"));
  QString resultado;
  qsizetype copiado = 0;
  for (auto it = marca.globalMatch(modelo); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    resultado += QStringView(modelo).mid(copiado, m.capturedStart() - copiado);
    copiado = m.capturedEnd();
    if (m.captured(0) == QLatin1String("|")) {
      resultado += valor;
    } else if (m.hasCaptured(1)) {
      const qint64 de = m.captured(1).toLongLong(), n = m.captured(2).toLongLong();
      if (de >= 1) resultado += registro.mid(de - 1, n).trimmed();
    }
  }
  resultado += QStringView(modelo).mid(copiado);
  return resultado;
}

QString PesquisaBinaria(const Chamada& c) {
  const QString chave = Maiusculas(c.V.trimmed());
  const QString arquivo = FuncCaminhoArquivoParametro(c.P[1]);
  if (!ArquivoExiste(arquivo))
    return Maiusculas(QStringLiteral("PSQBIN : ARQUIVO AUSENTE : %1").arg(arquivo.isEmpty() ? c.P[1] : arquivo));
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return Maiusculas(QStringLiteral("PSQBIN : ") + f.errorString());
  const qint64 tamanho = f.size();
  const qint64 lf = f.peek(16384).indexOf('\n');
  const qint64 L = lf + 1;  // the record includes its line break
  if (L <= 2) return QStringLiteral("PSQBIN : LINHA VAZIA");
  if (tamanho % L != 0)
    return QStringLiteral("PSQBIN : NÃO BLOCADO : %1 / %2 = RESTO %3").arg(tamanho).arg(L).arg(tamanho % L);

  const qint64 inicioCampo = std::max<qint64>(c.N[2], 1) - 1;
  const qint64 largura = std::max<qint64>(c.N[3], 0);
  qint64 baixo = 1, alto = tamanho / L, ultimo = 0;
  bool achou = false, falhaQuebra = false, primeiro = true;
  QString registro;
  while (baixo <= alto) {
    const qint64 m = baixo + (alto - baixo) / 2;
    ultimo = m;
    QByteArray bytes;
    if (!f.seek((m - 1) * L) || (bytes = f.read(L)).size() != L)
      return Maiusculas(QStringLiteral("PSQBIN : ") + f.errorString());
    const QByteArray corpo = bytes.left(L - 2);
    if ((primeiro && !bytes.endsWith("\r\n")) || corpo.contains('\r') || corpo.contains('\n')) falhaQuebra = true;
    primeiro = false;
    registro = DecodificarCp1252(corpo);
    const QString campo = Maiusculas(registro.mid(inicioCampo, largura).trimmed());
    const int r = QString::compare(campo, chave, Qt::CaseSensitive);
    if (r == 0) {
      achou = true;
      break;
    }
    if (r < 0) baixo = m + 1; else alto = m - 1;
  }
  if (falhaQuebra) return QStringLiteral("PSQBIN : QUEBRA LINHA %1").arg(ultimo - 1);
  if (!achou) registro.clear();

  return ModeloRegistro(achou ? c.P[4] : c.P[5], c.V, registro);
}

// ---- 46 picture file ----

// The picture search; empty when no file exists for the name.
QString RastrearImagem(const QString& nome) {
  const QString r = FuncRastrearImagem(nome, nullptr, false, nullptr);
  return FuncArquivoValidoExiste(r) ? r : QString();
}

QString ArquivoImagem(const Chamada& c) {
  if (FlagRenovandoListas && Projeto.Conexao.FiltroImagem == 0) return c.V;
  QStringList candidatos{c.V};
  if (!c.P[1].isEmpty())
    for (const QString& item : c.P[1].split(QLatin1Char(','))) candidatos << FuncAplicarModelo(item, c.V, c.V);
  for (const QString& candidato : candidatos)
    if (!RastrearImagem(candidato).isEmpty()) return candidato;
  return c.V;
}

// ---- 62 text file ----

// A name that would reach outside its folder: ".." as a part, an absolute
// path, a leading separator or a drive letter.
bool SaiDaPasta(const QString& nome) {
  const QString n = nome.trimmed();
  if (n.startsWith(QLatin1Char('/')) || n.startsWith(QLatin1Char('\\'))) return true;
  if (n.size() >= 2 && n[1] == QLatin1Char(':')) return true;
  static const QRegularExpression separadores(QStringLiteral("[\\\\/]"));
  const QStringList partes = n.split(separadores);
  return std::any_of(partes.begin(), partes.end(),
                     [](const QString& p) { return p.trimmed() == QStringLiteral(".."); });
}

QString ArquivoTexto(const Chamada& c) {
  if (c.P[1].isEmpty()) return c.V;
  if (SaiDaPasta(c.P[1]) || SaiDaPasta(c.V))
    throw ErroFuncaoEdicao(QStringLiteral("ARQUIVO FORA DA PASTA : ") + c.P[1] + QLatin1Char('\\') + c.V);
  const QString caminho = FuncCaminhoReal(FuncPastaProjeto() + QLatin1Char('\\') + c.P[1] + QLatin1Char('\\') +
                                          c.V + QStringLiteral(".txt"));
  if (!QFileInfo(caminho).isFile()) return c.V;
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) throw ErroFuncaoEdicao(f.errorString());
  QString texto = DecodificarTextoDados(f.readAll());
  while (texto.endsWith(QLatin1Char('\r')) || texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  return texto;
}

// ---- 68 "CTLGRP" ----

QString ChaveLinha(const QString& linha) {
  const int igual = linha.indexOf(QLatin1Char('='));
  return igual < 0 ? linha : linha.left(igual);
}

// Keys compare as FuncTextosIguais does: trimmed and upper-cased.
QString ChaveNormal(const QString& chave) { return FuncMaiusculas(FuncAparar(chave)); }

// The group-control list as the lookups use it: each line's key already
// compared form, and the first line of each key.
struct ListaChaves {
  QStringList linhas;
  QStringList chaves;
  std::unordered_map<QString, qsizetype> primeira;
};

ListaChaves IndexarListaChaves(QStringList linhas) {
  ListaChaves l;
  l.chaves.reserve(linhas.size());
  for (const QString& linha : linhas) {
    l.chaves << ChaveNormal(ChaveLinha(linha));
    l.primeira.emplace(l.chaves.back(), l.chaves.size() - 1);  // a key already there keeps its first line
  }
  l.linhas = std::move(linhas);
  return l;
}

QString ControleGrupoNaLista(const QString& valor, const QString& campo, qint64 deslocamento, const ListaChaves& l) {
  const QString nome = campo.isEmpty() ? QStringLiteral("Indefinido") : campo;
  const QString chave = ChaveNormal(valor);
  const auto achada = l.primeira.find(chave);
  const qint64 inicio = achada == l.primeira.end() ? -1 : achada->second;
  const qint64 total = l.linhas.size();
  if (nome.trimmed() == QStringLiteral("*")) {
    if (inicio < 0) return QStringLiteral("0");
    qint64 n = 0;
    for (qint64 i = std::max<qint64>(inicio + deslocamento, 0); i < total; ++i, ++n)
      if (l.chaves[i] != chave) break;
    return QString::number(n);
  }
  if (inicio < 0) return {};
  const qint64 i = inicio + deslocamento;
  if (i < 0 || i >= total || l.chaves[i] != chave) return {};
  const QString& linha = l.linhas[i];
  const QString nomeNormal = ChaveNormal(nome);
  int k = 0;
  for (int j = 1; j <= MaxCampos; ++j)
    if (ChaveNormal(Projeto.Campos[j].Nome) == nomeNormal) {
      k = j;
      break;
    }
  const int igual = linha.indexOf(QLatin1Char('='));
  const QStringList valores = igual < 0 ? QStringList() : linha.mid(igual + 1).split(QLatin1Char(';'));
  if (k == 0 || k > valores.size())
    return FuncMaiusculas(QStringLiteral("CTLGRP : CAMPO AUSENTE (%1)").arg(nome));
  return valores[k - 1];
}

// The list held in memory by the last rebuild of the record lists, indexed
// once for every lookup until the rebuild hands over another list. The index
// shares the list's data, so the comparison is a pointer check while the
// list is the same one.
const ListaChaves& ListaIndexada(const QStringList& linhas) {
  static ListaChaves indice;
  if (!(indice.linhas == linhas)) indice = IndexarListaChaves(linhas);
  return indice;
}

QString ControleGrupo(const Chamada& c) {
  if (!Projeto.CtlGrpExe) return QStringLiteral("CTLGRP : EXECUTAR DESLIGADO");
  return ControleGrupoNaLista(c.V, c.P[1], c.N[2], ListaIndexada(ListaControleGrupo));
}

}  // namespace

QString FuncControleGrupo(const QString& valor, const QString& campo, qint64 deslocamento,
                          const QStringList& linhas) {
  return ControleGrupoNaLista(valor, campo, deslocamento, IndexarListaChaves(linhas));
}

void ProcRegistrarFuncoesEdicaoArquivos() {
  ProcRegistrarFuncaoEdicao(13, TabelaIni);
  ProcRegistrarFuncaoEdicao(30, PesquisaBinaria);
  ProcRegistrarFuncaoEdicao(46, ArquivoImagem);
  ProcRegistrarFuncaoEdicao(62, ArquivoTexto);
  ProcRegistrarFuncaoEdicao(68, ControleGrupo);
}
