#include "engine/linguagem/Expansao.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/linguagem/ChamadasTexto.h"
#include "engine/comum/ComandoSql.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Gancho.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"

TEstadoExpansao EstadoExpansao;
bool FlagConsultaDados = false;

namespace {

Gancho<QDateTime()> GanchoRelogio{"RelogioExpansao", TipoGancho::Costura};
Gancho<int()> GanchoSorteio{"SorteioExpansao", TipoGancho::Costura};
Gancho<QString(const TTextoPecas&)> GanchoChamadaEdicao{"ChamadaEdicao"};

// Whether the text being expanded, or a part of it, was cut to the limit.
struct Corte {
  bool feito = false;
  void Cortar(QString& texto) {
    if (texto.size() <= TamanhoMaximoConteudo) return;
    texto.truncate(TamanhoMaximoConteudo);
    feito = true;
  }
};

// Keeps the pieces' first TamanhoMaximoConteudo characters.
void CortarPecas(TTextoPecas& pecas, Corte& corte) {
  qsizetype total = 0;
  for (auto p = pecas.begin(); p != pecas.end(); ++p) {
    if (p->texto.size() <= TamanhoMaximoConteudo - total) {
      total += p->texto.size();
      continue;
    }
    p->texto.truncate(TamanhoMaximoConteudo - total);
    pecas.erase(std::next(p), pecas.end());
    corte.feito = true;
    return;
  }
}

// A call's argument keeps the design's text whole (it was cut with the rest
// of the design): its parameters, say, come after a value. The values share
// TamanhoMaximoConteudo characters, in order.
void CortarValores(TTextoPecas& pecas, Corte& corte) {
  qsizetype resta = TamanhoMaximoConteudo;
  for (TPecaTexto& p : pecas) {
    if (!p.valor) continue;
    if (p.texto.size() > resta) {
      p.texto.truncate(resta);
      corte.feito = true;
    }
    resta -= p.texto.size();
  }
}

QString Indefinido(const QString& texto) {
  return texto.trimmed().isEmpty() ? QStringLiteral("Indefinido") : texto;
}

// ---------------------------------------------------------------------------
// Program variables

enum CodigoVar {
  AD, C, CS, D, DD, DDD, DDDD, DDDDD, DDDDDD, H, HH, LD, LR, M, MM, MMM, MMMM, N, NN, NP,
  NR0, NR1, NR2, NR3, NR4, NR5, NR6, NR7, NR8, NR9, NT, OR, PA, PF, PG, PP, QF, QP, S, SS,
  SCIDD, SCIDF, SCIDH, SCIDN, T, TT, TR, US, WC, WD, WS, WT, YY, YYYY, QtdCodigos
};

const QStringList& Codigos() {
  static const QStringList codigos = {
      "AD", "C", "CS", "D", "DD", "DDD", "DDDD", "DDDDD", "DDDDDD", "H", "HH", "LD", "LR", "M",
      "MM", "MMM", "MMMM", "N", "NN", "NP", "NR0", "NR1", "NR2", "NR3", "NR4", "NR5", "NR6", "NR7",
      "NR8", "NR9", "NT", "OR", "PA", "PF", "PG", "PP", "QF", "QP", "S", "SS", "SC:IDD", "SC:IDF",
      "SC:IDH", "SC:IDN", "T", "TT", "TR", "US", "WC", "WD", "WS", "WT", "YY", "YYYY"};
  return codigos;
}
static_assert(QtdCodigos == 54);

int IndiceCodigo(const QString& nome) {
  const QStringList& codigos = Codigos();
  for (int i = 0; i < codigos.size(); ++i)
    if (codigos.at(i).compare(nome, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The long time format without the time-zone name that Qt's long format
// adds: hours, minutes and seconds, as the desktop shows a time.
QString FormatoHoraLonga(const QLocale& locale) {
  QString f = locale.timeFormat(QLocale::LongFormat);
  static const QRegularExpression zona(QStringLiteral("\\s*t+"));
  return f.remove(zona).trimmed();
}

// The card identifier's codes. The identifier is 4 bytes as 8 hexadecimal
// characters, first byte first.
QString CodigoCartao(int codigo) {
  const QString id = EstadoExpansao.IdentificadorCartao;
  bool hex = false;
  const quint32 lido = id.toUInt(&hex, 16);
  if (id.size() != 8 || !hex) return QStringLiteral("NÃO");
  const QString invertido = id.mid(6, 2) + id.mid(4, 2) + id.mid(2, 2) + id.mid(0, 2);
  const quint32 numero = ((lido & 0xFFu) << 24) | ((lido & 0xFF00u) << 8) | ((lido >> 8) & 0xFF00u) | (lido >> 24);
  switch (codigo) {
    case SCIDH: return id;
    case SCIDN: return invertido;
    case SCIDD: return QString::number(numero);
    default: {  // SC:IDF: bytes 4 and 3, then bytes 2 and 1, each pair high byte first
      const quint32 alto = ((lido & 0xFFu) << 8) | ((lido >> 8) & 0xFFu);
      const quint32 baixo = (((lido >> 16) & 0xFFu) << 8) | (lido >> 24);
      return QStringLiteral("%1%2").arg(alto, 5, 10, QChar(u'0')).arg(baixo, 5, 10, QChar(u'0'));
    }
  }
}

// One expansion's program-variable values: each code is computed at its
// first use and kept, so the clock is read once and every occurrence of a
// code (a random digit too) gives the same text.
class VariaveisPrograma {
 public:
  QString Valor(int codigo) {
    if (!prontos_[codigo]) {
      valores_[codigo] = Calcular(codigo);
      prontos_[codigo] = true;
    }
    return valores_[codigo];
  }

 private:
  const QDateTime& Agora() {
    if (!agora_) agora_ = GanchoRelogio ? GanchoRelogio() : QDateTime::currentDateTime();
    return *agora_;
  }

  QString Calcular(int codigo) {
    const QLocale locale = LocaleSistema();
    auto dois = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    switch (codigo) {
      case AD: {
        QString arquivo;
        if (EstadoExpansao.AcaoAbrirArquivoDados) arquivo = FuncArquivoDados();
        else if (EstadoExpansao.AcaoAbrirBancoDados) arquivo = EstadoExpansao.ArquivoBancoDados;
        return Indefinido(QFileInfo(arquivo.trimmed()).fileName());
      }
      case C:
        return locale.toString(Agora().date(), QLocale::ShortFormat) + u' ' +
               locale.toString(Agora().time(), FormatoHoraLonga(locale));
      case CS: return FuncComspec();
      case D: return QString::number(Agora().date().day());
      case DD: return dois(Agora().date().day());
      case DDD: return locale.dayName(Agora().date().dayOfWeek(), QLocale::ShortFormat);
      case DDDD: return locale.dayName(Agora().date().dayOfWeek(), QLocale::LongFormat);
      case DDDDD: return locale.toString(Agora().date(), QLocale::ShortFormat);
      case DDDDDD: return locale.toString(Agora().date(), QLocale::LongFormat);
      case H: return QString::number(Agora().time().hour());
      case HH: return dois(Agora().time().hour());
      case LD:
        return FuncNomeLado(Projeto.LadoDesenho);
      case LR: return QString::number(Projeto.LinhaRegistro);
      case M: return QString::number(Agora().date().month());
      case MM: return dois(Agora().date().month());
      case MMM: return locale.monthName(Agora().date().month(), QLocale::ShortFormat);
      case MMMM: return locale.monthName(Agora().date().month(), QLocale::LongFormat);
      case N: return QString::number(Agora().time().minute());
      case NN: return dois(Agora().time().minute());
      case NP: return Indefinido(FuncNomeArquivoProjeto());
      // A text-file project holds "<Não>" for its table: no table, as an empty name.
      case NT: return FuncTextoVazio(Projeto.Conexao.BancoTabela) ? Indefinido(QString()) : Projeto.Conexao.BancoTabela;
      case OR: return QString::number(EstadoExpansao.OrdemRegistro);
      case PA: return QDir::cleanPath(FuncPastaProjeto() + QStringLiteral("/.."));
      case PF: return QString::number(Projeto.PosicaoAtual);
      case PG: return QString::number(Projeto.PaginaAtual);
      case PP: return FuncPastaProjeto();
      case QF: return QString::number(EstadoExpansao.PrevisaoPaginas);
      case QP: return QString::number(EstadoExpansao.PrevisaoDocumentos);
      case S: return QString::number(Agora().time().second());
      case SS: return dois(Agora().time().second());
      case SCIDD: case SCIDF: case SCIDH: case SCIDN: return CodigoCartao(codigo);
      case T: return locale.toString(Agora().time(), QLocale::ShortFormat);
      case TT: return locale.toString(Agora().time(), FormatoHoraLonga(locale));
      case TR: return QString::number(EstadoExpansao.TotalRegistros);
      case US: return QString();
      case WC: return FuncPastaWindowsCommand();
      case WD: return FuncPastaWindows();
      case WS: return FuncPastaSystem();
      case WT: return FuncPastaTemp();
      case YY: return dois(Agora().date().year() % 100);
      case YYYY: return QString::number(Agora().date().year());
      default: break;
    }
    if (codigo >= NR0 && codigo <= NR9) {
      const int n = GanchoSorteio ? GanchoSorteio() : int(QRandomGenerator::global()->bounded(10));
      return QString::number(std::clamp(n, 0, 9));
    }
    return QString();
  }

  std::optional<QDateTime> agora_;
  std::array<QString, QtdCodigos> valores_;
  std::array<bool, QtdCodigos> prontos_{};
};

// ---------------------------------------------------------------------------
// Project variables

// The fill length comes from the project file: no fill goes more than one
// character past the limit, which the expansion then cuts and tells.
QString Completar(const QString& texto, int tipo, int tamanho) {
  tamanho = int(std::clamp<qsizetype>(tamanho, 0, TamanhoMaximoConteudo + 1));
  switch (tipo) {
    case 1: return texto.rightJustified(tamanho, u'0');
    case 2: return texto.leftJustified(tamanho, u'0');
    case 3: return texto.rightJustified(tamanho, u' ');
    case 4: return texto.leftJustified(tamanho, u' ');
    default: return texto;
  }
}

QString ValorVarPrj(const TVarPrj& v) {
  QString valor = FuncTextoVazio(v.ConteudoAtual) ? QString() : v.ConteudoAtual;
  if (v.DigitoVerificador != 0) valor = FuncDigitoVerificador(valor, v.DigitoVerificador, v.DigitoTratamento);
  if (v.CmpCar != 0) {
    // The sign stays in front of the fill: -42 filled to 6 is -000042.
    QChar sinal;
    qsizetype i = 0;
    while (i < valor.size() && (valor.at(i) == u'+' || valor.at(i) == u'-')) sinal = valor.at(i++);
    while (i < valor.size() && valor.at(i) == u'0') ++i;
    valor = Completar(valor.mid(i), v.CmpCar, v.CmpTam);
    if (!sinal.isNull()) valor.prepend(sinal);
  }
  return valor;
}

// ---------------------------------------------------------------------------
// The text as pieces: design text still to be scanned, inserted values that
// are never scanned again, and the openings and closings of text calls.

enum class Peca { Texto, Valor, Abertura, Fecho };
struct Segmento {
  Peca tipo;
  QString texto;
};
using Segmentos = std::vector<Segmento>;

bool TemMarca(const Segmentos& s, QChar marca) {
  return std::any_of(s.begin(), s.end(), [&](const Segmento& g) { return g.tipo == Peca::Texto && g.texto.contains(marca); });
}

// The longest of the names; no reference with a longer name can match one.
template <typename Nome>
qsizetype MaiorNome(int quantidade, Nome nome) {
  qsizetype maior = 0;
  for (int i = 1; i <= quantidade; ++i) maior = std::max(maior, nome(i).size());
  return maior;
}

// Replaces, in the design text only, every reference made of abre, a name
// of at most maiorNome characters and fecha for which valorDe gives a
// value. Each mark is searched for once: the closing mark found for an
// opening that names nothing also closes the openings after it up to
// there, so a text full of openings costs a single pass.
template <typename Busca>
void ExpandirMarcas(Segmentos& segmentos, QChar abre, QChar fecha, qsizetype maiorNome, const QString& padrao,
                    Busca valorDe) {
  if (!TemMarca(segmentos, abre)) return;
  Segmentos saida;
  saida.reserve(segmentos.size() + 4);
  for (Segmento& g : segmentos) {
    if (g.tipo != Peca::Texto || !g.texto.contains(abre)) {
      saida.push_back(std::move(g));
      continue;
    }
    const QString& t = g.texto;
    qsizetype copiado = 0, de = 0, j = -1;
    for (;;) {
      const qsizetype i = t.indexOf(abre, de);
      if (i < 0) break;
      if (j <= i) j = t.indexOf(fecha, i + 1);
      if (j < 0) break;
      const qsizetype tamanho = j - i - 1;
      const std::optional<QString> valor =
          tamanho <= maiorNome ? valorDe(QStringView(t).mid(i + 1, tamanho)) : std::nullopt;
      if (!valor) {
        de = i + 1;
        continue;
      }
      if (i > copiado) saida.push_back({Peca::Texto, t.mid(copiado, i - copiado)});
      saida.push_back({Peca::Valor, FuncTextoVazio(*valor) ? padrao : *valor});
      copiado = de = j + 1;
    }
    if (copiado == 0) saida.push_back(std::move(g));
    else if (copiado < t.size()) saida.push_back({Peca::Texto, t.mid(copiado)});
  }
  segmentos = std::move(saida);
}

bool MesmoNome(const QString& a, QStringView b) { return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0; }

// Step of the text variables: their values are design text, so what they
// hold is expanded afterwards like the rest. Values that name other text
// variables could double the text at every line: it is kept to the limit.
QString ExpandirVarTexto(QString r, const QString& padrao, Corte& corte) {
  const int qtd = std::clamp<int>(Projeto.VarTxtQtd, 0, MaxVarTxt);
  for (int i = 0; i < qtd && r.contains(u'#'); ++i) {
    const QString& linha = Projeto.VarTxtLin[i];
    const qsizetype igual = linha.indexOf(u'=');
    if (igual < 1) continue;
    const QString valor = linha.mid(igual + 1, 999);
    r = FuncSubstituirSemCaixa(r, u'#' + linha.left(igual) + u'#', FuncTextoVazio(valor) ? padrao : valor);
    corte.Cortar(r);
  }
  return r;
}

// ---------------------------------------------------------------------------
// Text calls

const std::array<QLatin1String, 4> NomesChamadas = {QLatin1String("$CS{"), QLatin1String("$EX{"),
                                                    QLatin1String("$FE{"), QLatin1String("$FP{")};

void SepararChamadas(Segmentos& segmentos) {
  Segmentos saida;
  for (Segmento& g : segmentos) {
    if (g.tipo != Peca::Texto || (!g.texto.contains(u'$') && !g.texto.contains(u'}'))) {
      saida.push_back(std::move(g));
      continue;
    }
    const QString& t = g.texto;
    qsizetype copiado = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
      qsizetype tamanho = 0;
      Peca tipo = Peca::Fecho;
      if (t.at(i) == u'}') {
        tamanho = 1;
      } else if (t.at(i) == u'$') {
        for (QLatin1String nome : NomesChamadas)
          if (QStringView(t).mid(i).startsWith(nome, Qt::CaseInsensitive)) tamanho = nome.size();
        tipo = Peca::Abertura;
      }
      if (!tamanho) continue;
      if (i > copiado) saida.push_back({Peca::Texto, t.mid(copiado, i - copiado)});
      saida.push_back({tipo, t.mid(i, tamanho)});
      copiado = i + tamanho;
      i = copiado - 1;
    }
    if (copiado < t.size()) saida.push_back({Peca::Texto, t.mid(copiado)});
  }
  segmentos = std::move(saida);
}

// Each call sees the values in its argument as data: "$CS{" makes them SQL
// literals, "$FE{" keeps each within one item. A command cut to the limit is
// not the one the design wrote: it is not run.
QString Avaliar(const QString& abertura, const TTextoPecas& argumento, bool cortado) {
  const QString nome = abertura.mid(1, 2).toUpper();
  if (nome == QLatin1String("CS")) {
    if (cortado)
      return FuncMaiusculas(QStringLiteral("$CS?=COMANDO SQL COM MAIS DE %1 CARACTERES").arg(TamanhoMaximoConteudo));
    return FuncConsultaSql(FuncComandoSql(argumento));
  }
  if (nome == QLatin1String("FE")) return GanchoChamadaEdicao ? GanchoChamadaEdicao(argumento) : QStringLiteral("$FE?");
  if (nome == QLatin1String("EX")) return FuncExpressao(FuncJuntarPecas(argumento));
  return FuncDigitoFP(FuncJuntarPecas(argumento));
}

// The last call is taken first, so an inner call is evaluated before the call
// around it; its result is a value and is not searched for calls again. A
// call without its closing brace ends the step. Calls written alike give one
// result: each runs once per expansion.
//
// Each closing brace belongs to the nearest opening before it that is still
// open, found in one pass; the step then reaches the openings after the last
// one left open, from the last backwards, and an outer call's argument takes
// each inner call as the value it gave, so the text is walked a fixed number
// of times however deeply the calls nest.
void ExpandirChamadas(Segmentos& segmentos, Corte& corte) {
  if (!TemMarca(segmentos, u'$')) return;
  SepararChamadas(segmentos);
  const qsizetype n = qsizetype(segmentos.size());
  std::vector<qsizetype> fecho(std::size_t(n), -1);
  std::vector<qsizetype> abertas;
  for (qsizetype g = 0; g < n; ++g) {
    if (segmentos[std::size_t(g)].tipo == Peca::Abertura) {
      abertas.push_back(g);
    } else if (segmentos[std::size_t(g)].tipo == Peca::Fecho && !abertas.empty()) {
      fecho[std::size_t(abertas.back())] = g;
      abertas.pop_back();
    }
  }
  const qsizetype inicio = abertas.empty() ? 0 : abertas.back() + 1;
  std::vector<QString> resultado(static_cast<std::size_t>(n));
  QHash<QString, QString> feitas;
  for (qsizetype a = n - 1; a >= inicio; --a) {
    const Segmento& abertura = segmentos[std::size_t(a)];
    if (abertura.tipo != Peca::Abertura) continue;
    TTextoPecas argumento;
    for (qsizetype g = a + 1; g < fecho[std::size_t(a)];) {
      const Segmento& s = segmentos[std::size_t(g)];
      if (s.tipo == Peca::Abertura) {
        argumento.push_back({resultado[std::size_t(g)], true});
        g = fecho[std::size_t(g)] + 1;
      } else {
        argumento.push_back({s.texto, s.tipo == Peca::Valor});
        ++g;
      }
    }
    Corte corteArgumento;
    CortarValores(argumento, corteArgumento);
    if (corteArgumento.feito) corte.feito = true;
    QString chave = abertura.texto;
    for (const TPecaTexto& p : argumento) chave += p.valor ? QChar(1) + p.texto + QChar(1) : p.texto;
    auto feita = feitas.constFind(chave);
    if (feita == feitas.constEnd()) {
      QString valor = Avaliar(abertura.texto, argumento, corteArgumento.feito);
      corte.Cortar(valor);
      feita = feitas.insert(chave, valor);
    }
    resultado[std::size_t(a)] = *feita;
  }
  Segmentos saida;
  saida.reserve(std::size_t(n));
  for (qsizetype g = 0; g < n;) {
    if (g >= inicio && segmentos[std::size_t(g)].tipo == Peca::Abertura) {
      saida.push_back({Peca::Valor, std::move(resultado[std::size_t(g)])});
      g = fecho[std::size_t(g)] + 1;
    } else {
      saida.push_back(std::move(segmentos[std::size_t(g)]));
      ++g;
    }
  }
  segmentos = std::move(saida);
}

bool DadosNaoConectados() {
  if (!FuncProjetoAberto()) return false;
  return (Projeto.EstiloProjetoDados == 2 && !Projeto.Conexao.BancoConectar) ||
         (Projeto.EstiloProjetoDados == 1 && !Projeto.Conexao.Conectar);
}

// The expansion itself; each design text, call argument and call result that
// it works on is kept to the limit.
TTextoPecas ExpandirCortado(const TTextoPecas& pecas, const QString& padrao, Corte& corte) {
  if (DadosNaoConectados()) return pecas;
  Segmentos segmentos;
  for (const TPecaTexto& p : pecas) {
    if (p.valor) {
      segmentos.push_back({Peca::Valor, p.texto});
      continue;
    }
    QString desenho = p.texto;
    corte.Cortar(desenho);
    segmentos.push_back({Peca::Texto, ExpandirVarTexto(std::move(desenho), padrao, corte)});
  }

  VariaveisPrograma programa;
  const qsizetype maiorCodigo = 6;  // "SC:IDD"
  ExpandirMarcas(segmentos, u'[', u']', maiorCodigo, padrao, [&](QStringView nome) -> std::optional<QString> {
    const int codigo = IndiceCodigo(nome.toString());
    if (codigo < 0) return std::nullopt;
    return programa.Valor(codigo);
  });
  const int qtdVarPrj = std::clamp<int>(Projeto.VarPrjFinal, 0, MaxVarPrj);
  const qsizetype maiorVarPrj = MaiorNome(qtdVarPrj, [](int i) -> const QString& { return Projeto.VarPrj[i].Nome; });
  ExpandirMarcas(segmentos, u'=', u'=', maiorVarPrj, padrao, [&](QStringView nome) -> std::optional<QString> {
    for (int i = 1; i <= qtdVarPrj; ++i)
      if (MesmoNome(Projeto.VarPrj[i].Nome, nome)) return ValorVarPrj(Projeto.VarPrj[i]);
    return std::nullopt;
  });
  // The environment block kept at start-up is read up to this size.
  const qsizetype maiorAmbiente = 16384;
  ExpandirMarcas(segmentos, u'%', u'%', maiorAmbiente, padrao, [](QStringView nome) -> std::optional<QString> {
    if (nome.isEmpty()) return std::nullopt;
    // A variable set to nothing counts as absent, as on Windows, where
    // setting a variable to an empty text removes it.
    QString valor = FuncVariavelAmbiente(nome.toString());
    if (valor.isEmpty()) return std::nullopt;
    return valor;
  });
  const int qtdCartao = std::clamp<int>(Projeto.MfrCpoFim, 0, MaxMfrCpo);
  const qsizetype maiorCartao =
      MaiorNome(qtdCartao, [](int i) -> const QString& { return Projeto.MfrCpo[i].MfrCpoNom; });
  ExpandirMarcas(segmentos, u'&', u'&', maiorCartao, padrao, [&](QStringView nome) -> std::optional<QString> {
    for (int i = 1; i <= qtdCartao; ++i)
      if (MesmoNome(Projeto.MfrCpo[i].MfrCpoNom, nome)) return Projeto.MfrCpo[i].ValorLido;
    return std::nullopt;
  });
  if (!FlagConsultaDados) {
    const int qtdCampos = std::clamp<int>(Projeto.CampoFinal, 0, MaxCampos);
    const qsizetype maiorCampo = MaiorNome(qtdCampos, [](int i) -> const QString& { return Projeto.Campos[i].Nome; });
    ExpandirMarcas(segmentos, u'<', u'>', maiorCampo, padrao, [&](QStringView nome) -> std::optional<QString> {
      for (int i = 1; i <= qtdCampos; ++i)
        if (MesmoNome(Projeto.Campos[i].Nome, nome)) return Projeto.Campos[i].ValorEditado;
      return std::nullopt;
    });
  }
  ExpandirChamadas(segmentos, corte);

  TTextoPecas r;
  r.reserve(segmentos.size());
  for (Segmento& g : segmentos) r.push_back({std::move(g.texto), g.tipo == Peca::Valor});
  return r;
}

// The start of the design's text, which names it in the notice of a cut.
QString InicioDesenho(const TTextoPecas& pecas) {
  constexpr qsizetype Inicio = 40;
  QString desenho;
  for (const TPecaTexto& p : pecas) {
    if (!p.valor) desenho += p.texto.left(Inicio + 1 - desenho.size());
    if (desenho.size() > Inicio) break;
  }
  return desenho;
}

// The expanded text in pieces: what the design wrote, and every value put in,
// at most TamanhoMaximoConteudo characters.
TTextoPecas ExpandirEmPecas(const TTextoPecas& pecas, const QString& padrao, bool* cortado = nullptr) {
  Corte corte;
  TTextoPecas r = ExpandirCortado(pecas, padrao, corte);
  CortarPecas(r, corte);
  if (corte.feito) ProcAvisarConteudoCortado(InicioDesenho(pecas));
  if (cortado) *cortado = corte.feito;
  return r;
}

QString ExpandirPecas(const TTextoPecas& pecas, const QString& padrao) {
  return FuncJuntarPecas(ExpandirEmPecas(pecas, padrao));
}

}  // namespace

// ---------------------------------------------------------------------------

QString FuncExpandirConteudoPadrao(const QString& texto, const QString& padrao) {
  return ExpandirPecas({{texto, false}}, padrao);
}

QString FuncExpandirConteudoPecas(const TTextoPecas& pecas) { return ExpandirPecas(pecas, QString()); }

TTextoPecas FuncExpandirConteudoEmPecas(const QString& texto, bool* cortado) {
  return ExpandirEmPecas({{texto, false}}, QString(), cortado);
}

void ProcAvisarConteudoCortado(const QString& desenho) {
  constexpr qsizetype Inicio = 40;
  QString nome = desenho.left(Inicio);
  for (QChar& c : nome)
    if (c.unicode() < u' ') c = u' ';
  if (desenho.size() > Inicio) nome += QStringLiteral("...");
  ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("CONTEÚDO COM MAIS DE %1 CARACTERES !\r\rTEXTO: \"%2\"\r\r"
                                                 "SOMENTE OS PRIMEIROS %1 CARACTERES SÃO USADOS !")
                                      .arg(TamanhoMaximoConteudo)
                                      .arg(nome)));
}

QString FuncLimitarConteudo(const QString& conteudo, const QString& desenho) {
  if (conteudo.size() <= TamanhoMaximoConteudo) return conteudo;
  ProcAvisarConteudoCortado(desenho);
  return conteudo.left(TamanhoMaximoConteudo);
}

QString FuncExpandirConteudo(const QString& texto) { return FuncExpandirConteudoPadrao(texto, QString()); }

QString FuncReferenciaCampoDados(const QString& nome) { return u'<' + nome + u'>'; }
QString FuncReferenciaVarPrj(const QString& nome) { return u'=' + nome + u'='; }
QString FuncReferenciaVarPrograma(const QString& nome) { return u'[' + nome + u']'; }
QString FuncReferenciaVarTexto(const QString& nome) { return u'#' + nome + u'#'; }
QString FuncReferenciaVarWindows(const QString& nome) { return u'%' + nome + u'%'; }
QString FuncReferenciaCampoSmartCard(const QString& nome) { return u'&' + nome + u'&'; }

QString FuncReferenciaCampo(int tipo, const QString& nome, const QString& textoFixo) {
  switch (tipo) {
    case TipoFixoMesclado: return textoFixo;
    case TipoCampoDados: return FuncDadosFixos() ? textoFixo : FuncReferenciaCampoDados(nome);
    case TipoVarPrj: return FuncReferenciaVarPrj(nome);
    case TipoVarPrograma: return FuncReferenciaVarPrograma(nome);
    case TipoVarTexto: return FuncReferenciaVarTexto(nome);
    case TipoVarWindows: return FuncReferenciaVarWindows(nome);
    case TipoCampoSmartCard: return FuncReferenciaCampoSmartCard(nome);
    default: return QStringLiteral("?");
  }
}

void ProcListarTiposCampo(QStringList& lista) {
  lista = {QStringLiteral("Fixo ou Mesclado"), QStringLiteral("Campo de Dados"), QStringLiteral("Variável do Projeto"),
           QStringLiteral("Variável do Programa"), QStringLiteral("Variável de Texto"),
           QStringLiteral("Variável do Windows"), QStringLiteral("Campo do SmartCard")};
}

const QStringList& FuncCodigosVarPrograma() { return Codigos(); }

bool FuncCampoExiste(int tipo, const QString& nome) {
  switch (tipo) {
    case TipoFixoMesclado: return true;
    case TipoCampoDados:
      for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
        if (FuncTextosIguais(Projeto.Campos[i].Nome, nome)) return true;
      return false;
    case TipoVarPrj:
      for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i)
        if (FuncTextosIguais(Projeto.VarPrj[i].Nome, nome)) return true;
      return false;
    case TipoVarPrograma:
      return std::any_of(Codigos().begin(), Codigos().end(), [&](const QString& c) { return FuncTextosIguais(c, nome); });
    case TipoVarTexto:
      for (int i = 0; i < std::clamp<int>(Projeto.VarTxtQtd, 0, MaxVarTxt); ++i) {
        const qsizetype igual = Projeto.VarTxtLin[i].indexOf(u'=');
        if (igual >= 1 && FuncTextosIguais(Projeto.VarTxtLin[i].left(igual), nome)) return true;
      }
      return false;
    case TipoVarWindows:
      return !FuncAparar(nome).isEmpty() && !FuncVariavelAmbiente(FuncAparar(nome)).isEmpty();
    case TipoCampoSmartCard:
      for (int i = 1; i <= std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); ++i)
        if (FuncTextosIguais(Projeto.MfrCpo[i].MfrCpoNom, nome)) return true;
      return false;
    default: return false;
  }
}

void DefinirRelogioExpansao(std::function<QDateTime()> relogio) { GanchoRelogio.Definir(std::move(relogio)); }
void DefinirSorteioExpansao(std::function<int()> sorteio) { GanchoSorteio.Definir(std::move(sorteio)); }
void DefinirChamadaEdicao(std::function<QString(const TTextoPecas&)> chamada) {
  GanchoChamadaEdicao.Definir(std::move(chamada));
}
