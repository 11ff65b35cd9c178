#include "engine/edicao/FuncoesEdicaoArquivos.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/comum/Ferramentas.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "platform/Caminhos.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"

bool FlagRenovandoListas = false;

namespace {

using Chamada = TChamadaFuncao;

bool ArquivoExiste(const QString& caminho) { return !caminho.isEmpty() && QFileInfo(caminho).isFile(); }

// ---- 13 INI table ----

// A name between double quotes compares as text, any other as an integer; a
// conversion that fails is no match (nullopt).
std::optional<int> CompararNome(const QString& chave, QString nome) {
  nome = nome.trimmed();
  if (nome.size() >= 2 && nome.startsWith(QLatin1Char('"')) && nome.endsWith(QLatin1Char('"'))) {
    const int r = QString::compare(chave, nome.mid(1, nome.size() - 2), Qt::CaseSensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }
  bool okA = false, okB = false;
  const qint64 a = chave.toLongLong(&okA), b = nome.toLongLong(&okB);
  if (!okA || !okB) return std::nullopt;
  return a < b ? -1 : (a > b ? 1 : 0);
}

bool NomeCasa(const QString& chave, const QString& nome) {
  const int e = nome.indexOf(QLatin1Char('&'));
  if (e >= 1) {
    const auto baixo = CompararNome(chave, nome.left(e)), alto = CompararNome(chave, nome.mid(e + 1));
    return baixo && alto && *baixo >= 0 && *alto <= 0;
  }
  const auto r = CompararNome(chave, nome);
  return r && *r == 0;
}

QString TabelaIni(const Chamada& c) {
  const QString chave = FuncMaiusculas(c.V.trimmed());
  const QString arquivo = FuncCaminhoArquivoParametro(c.P[1]);
  if (!chave.isEmpty() && ArquivoExiste(arquivo)) {
    const IniFile ini(arquivo);
    for (const QString& linha : ini.ReadSectionValues(c.P[2])) {
      const QString l = linha.trimmed();
      const int igual = l.indexOf(QLatin1Char('='));
      if (igual < 1) continue;
      if (NomeCasa(chave, FuncMaiusculas(l.left(igual).trimmed())))
        return FuncAplicarModelo(c.P[3], l.mid(igual + 1).trimmed(), c.V);
    }
  }
  return FuncAplicarModelo(c.P[4], QString(), c.V);
}

// ---- 30 "PSQBIN" ----

QString Maiusculas(const QString& t) { return FuncMaiusculas(t); }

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

  QString resultado = achou ? c.P[4] : c.P[5];
  resultado.remove(QStringLiteral("[|]"));
  resultado.replace(QLatin1Char('|'), c.V);
  static const QRegularExpression campoRegistro(QStringLiteral("\\[(\\d{1,9})\\+(\\d{1,9})\\]"));
  QList<QRegularExpressionMatch> campos;
  for (auto it = campoRegistro.globalMatch(resultado); it.hasNext();) campos.append(it.next());
  for (auto it = campos.crbegin(); it != campos.crend(); ++it) {
    const qint64 de = it->captured(1).toLongLong(), n = it->captured(2).toLongLong();
    const QString trecho = de >= 1 ? registro.mid(de - 1, n).trimmed() : QString();
    resultado.replace(it->capturedStart(), it->capturedLength(), trecho);
  }
  return resultado;
}

// ---- 46 picture file ----

bool NomeImagemValido(const QString& nome) {
  static const QString proibidos = QStringLiteral("\"*/<>?|");
  if (nome.trimmed().isEmpty()) return false;
  return std::none_of(nome.begin(), nome.end(), [](QChar ch) { return proibidos.contains(ch); });
}

// A name with its own extension is tried as it is; one without tries ".jpg"
// before ".bmp".
QString PrimeiroExistente(const QString& caminho) {
  if (caminho.isEmpty()) return {};
  const QString suf = QFileInfo(caminho).suffix();
  const QStringList tentativas = suf.isEmpty()
      ? QStringList{caminho + QStringLiteral(".jpg"), caminho + QStringLiteral(".bmp")}
      : QStringList{caminho};
  for (const QString& t : tentativas) {
    const QString real = FuncCaminhoReal(t);
    if (QFileInfo(real).isFile()) return real;
  }
  return {};
}

QString RastrearImagem(const QString& nome) {
  const QString n = nome.trimmed();
  if (!NomeImagemValido(n)) return {};
  QStringList pastas;
  if (n.contains(QLatin1Char('\\'))) {
    if (const QString r = PrimeiroExistente(FuncExpandirMacrosPasta(n, FuncProjetoAberto())); !r.isEmpty()) return r;
    return {};
  }
  if (n.left(7).compare(QStringLiteral("EXEMPLO"), Qt::CaseInsensitive) == 0) pastas << FuncPastaExemplos();
  if (!Projeto.Conexao.ImagensDadosPasta.trimmed().isEmpty())
    pastas << FuncCaminhoReal(FuncExpandirMacrosPasta(Projeto.Conexao.ImagensDadosPasta, FuncProjetoAberto()));
  pastas << FuncPastaProjeto() << FuncPastaPrograma();
  for (const QString& p : pastas)
    if (const QString r = PrimeiroExistente(FuncEntradaNaPasta(p, n)); !r.isEmpty()) return r;
  return {};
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

QString ControleGrupo(const Chamada& c) {
  if (!Projeto.CtlGrpExe) return QStringLiteral("CTLGRP : EXECUTAR DESLIGADO");
  return FuncControleGrupo(c.V, c.P[1], c.N[2], ListaControleGrupo);
}

QString ChaveLinha(const QString& linha) {
  const int igual = linha.indexOf(QLatin1Char('='));
  return igual < 0 ? linha : linha.left(igual);
}

}  // namespace

QString FuncControleGrupo(const QString& valor, const QString& campo, qint64 deslocamento,
                          const QStringList& linhas) {
  const QString nome = campo.isEmpty() ? QStringLiteral("Indefinido") : campo;
  qint64 inicio = -1;
  for (int i = 0; i < linhas.size(); ++i)
    if (FuncTextosIguais(ChaveLinha(linhas[i]), valor)) {
      inicio = i;
      break;
    }
  if (nome.trimmed() == QStringLiteral("*")) {
    if (inicio < 0) return QStringLiteral("0");
    qint64 n = 0;
    for (qint64 i = std::max<qint64>(inicio + deslocamento, 0); i < linhas.size(); ++i, ++n)
      if (!FuncTextosIguais(ChaveLinha(linhas[int(i)]), valor)) break;
    return QString::number(n);
  }
  if (inicio < 0) return {};
  const qint64 i = inicio + deslocamento;
  if (i < 0 || i >= linhas.size()) return {};
  const QString& linha = linhas[int(i)];
  if (!FuncTextosIguais(ChaveLinha(linha), valor)) return {};
  int k = 0;
  for (int j = 1; j <= MaxCampos; ++j)
    if (FuncTextosIguais(Projeto.Campos[j].Nome, nome)) {
      k = j;
      break;
    }
  const int igual = linha.indexOf(QLatin1Char('='));
  const QStringList valores = igual < 0 ? QStringList() : linha.mid(igual + 1).split(QLatin1Char(';'));
  if (k == 0 || k > valores.size())
    return FuncMaiusculas(QStringLiteral("CTLGRP : CAMPO AUSENTE (%1)").arg(nome));
  return valores[k - 1];
}

void ProcRegistrarFuncoesEdicaoArquivos() {
  ProcRegistrarFuncaoEdicao(13, TabelaIni);
  ProcRegistrarFuncaoEdicao(30, PesquisaBinaria);
  ProcRegistrarFuncaoEdicao(46, ArquivoImagem);
  ProcRegistrarFuncaoEdicao(62, ArquivoTexto);
  ProcRegistrarFuncaoEdicao(68, ControleGrupo);
}
