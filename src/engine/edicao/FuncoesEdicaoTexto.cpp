#include "engine/edicao/FuncoesEdicaoTexto.h"

#include <QStringList>

#include <algorithm>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/FuncoesEdicaoTextoInterno.h"

// Positions in parameters count from 1, as the user types them; the code
// below turns them into 0-based indexes at once.

namespace {

using C = TChamadaFuncao;

qsizetype Limitar(qint64 valor, qint64 minimo, qint64 maximo) {
  return qsizetype(std::clamp(valor, minimo, maximo));
}

// Positions worked out from several parameters: 128 bits hold any sum or
// difference of three 64-bit numbers, so nothing wraps before the result is
// clipped to the value.
using Posicao = __int128;

qsizetype Limitar(Posicao valor, qsizetype maximo) { return qsizetype(std::clamp<Posicao>(valor, 0, maximo)); }

// Items of a comma list: each "," is a line break and the lines are the items.
QStringList ItensLista(const QString& lista) { return lista.split(u','); }

QString Preencher(const QString& valor, qint64 tamanho, bool esquerda, QChar caractere) {
  const qsizetype n = Limitar(tamanho, 0, TamanhoMaximoEdicao);
  return esquerda ? valor.rightJustified(n, caractere) : valor.leftJustified(n, caractere);
}

// Word rule: in " " + trimmed V + " ", every run of letters is a word with the
// non-letters around it as bounds; for each word found, each item of the list
// that stands there between the word's left bound and its right bound (case
// ignored) is replaced by what trocar gives for it, bounds kept. Matching at
// the word being scanned, rather than all over the text for every word, gives
// the same result, since every such occurrence starts a word the scan reaches,
// and keeps long values linear.
template <typename Troca>
QString RegraPalavras(const QString& valor, const QString& lista, Troca trocar) {
  QStringList itens;
  for (const QString& item : ItensLista(lista)) {
    const QString aparado = FuncAparar(item);
    if (!aparado.isEmpty()) itens << aparado;
  }
  QString texto = u' ' + FuncAparar(valor) + u' ';
  qsizetype i = 1;
  while (i < texto.size()) {
    if (!FuncLetra(texto.at(i))) {
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < texto.size() && FuncLetra(texto.at(j))) ++j;
    if (j >= texto.size()) break;  // the closing space is always a non-letter
    const QChar direita = texto.at(j);
    for (const QString& item : itens) {
      const qsizetype n = item.size();
      if (i + n >= texto.size() || texto.at(i + n) != direita) continue;
      if (QStringView(texto).mid(i, n).compare(item, Qt::CaseInsensitive) != 0) continue;
      texto.replace(i, n, trocar(item));
    }
    // Go on after the word now at i (if the word was deleted, i holds its bound).
    while (i < texto.size() && FuncLetra(texto.at(i))) ++i;
  }
  return FuncAparar(texto);
}

bool Espaco(QChar c) { return c.unicode() <= 0x20; }

QString Substituir(const C& c) {
  const bool listas = c.I[5] == 1;
  const QStringList busca = listas ? ItensLista(c.P[1]) : QStringList{c.P[1]};
  const QStringList trocas = listas ? ItensLista(c.P[2]) : QStringList{c.P[2]};
  const Qt::CaseSensitivity caixa = c.I[4] == 0 ? Qt::CaseInsensitive : Qt::CaseSensitive;
  QString v = c.V;
  for (qsizetype k = 0; k < busca.size(); ++k) {
    const QString& item = busca.at(k);
    const QString troca = k < trocas.size() ? trocas.at(k) : trocas.value(trocas.size() - 1);
    if (v == item) {
      v = troca;
    } else if (c.I[3] != 2) {
      if (item.isEmpty()) continue;  // nothing to look for
      if (c.I[3] == 0) {
        v.replace(item, troca, caixa);
      } else {
        const qsizetype p = v.indexOf(item, 0, caixa);
        if (p >= 0) v.replace(p, item.size(), troca);
      }
    } else if (c.I[4] == 0 && FuncTextosIguais(v, item)) {
      v = troca;
    }
  }
  return v;
}

QString Mascara(const C& c) {
  const bool daDireita = c.I[4] == 1;
  QString v = c.V;
  if (!c.P[5].isEmpty()) {
    if (daDireita)
      while (!v.isEmpty() && c.P[5].contains(v.front())) v.remove(0, 1);
    else
      while (!v.isEmpty() && c.P[5].contains(v.back())) v.chop(1);
  }
  if (FuncAparar(c.P[1]).isEmpty()) return v;
  // The mask's and the filler's "|" stand for the value; the value's own
  // characters, taken by "#", are never replaced. The minimum length counts
  // the text built before that replacement.
  QString montado;
  qsizetype construidos = 0;
  auto parteMascara = [&](const QString& texto) { return QString(texto).replace(u'|', v); };
  if (!FuncAparar(v).isEmpty() || c.I[6] == 1) {
    const QString& mascara = c.P[1];
    const qsizetype n = mascara.size();
    qsizetype usados = 0;
    for (qsizetype k = 0; k < n; ++k) {
      if (usados >= v.size() && construidos >= c.N[3]) break;
      const QChar m = mascara.at(daDireita ? n - 1 - k : k);
      QString parte;
      if (m != u'#') {
        parte = parteMascara(m);
        construidos += 1;
      } else if (usados < v.size()) {
        parte = v.at(daDireita ? v.size() - 1 - usados : usados);
        ++usados;
        construidos += 1;
      } else {
        parte = parteMascara(c.P[2]);
        construidos += c.P[2].size();
      }
      montado = daDireita ? parte + montado : montado + parte;
    }
  }
  return montado;
}

QString Inserir(const C& c) {
  const qsizetype tamanho = c.V.size();
  const Posicao posicao = c.I[3] == 1 ? Posicao(tamanho) - c.N[2] : Posicao(c.N[2]) - 1;
  return QString(c.V).insert(Limitar(posicao, tamanho), c.P[1]);
}

// Deletes the run [inicio, inicio + quantidade) of 1-based positions, clipped
// to the value.
QString ApagarTrecho(const QString& v, Posicao inicio, qint64 quantidade) {
  Posicao fim = inicio + quantidade;  // just past the run
  inicio = std::max<Posicao>(inicio, 1);
  fim = std::min<Posicao>(fim, v.size() + 1);
  if (quantidade <= 0 || fim <= inicio) return v;
  return QString(v).remove(qsizetype(inicio - 1), qsizetype(fim - inicio));
}

QString Apagar(const C& c) {
  if (c.I[3] != 1) {
    if (c.N[1] < 1) return c.V;
    return ApagarTrecho(c.V, c.N[1], c.N[2]);
  }
  return ApagarTrecho(c.V, Posicao(c.V.size()) - c.N[1] - c.N[2] + 2, c.N[2]);
}

QString Copiar(const C& c) {
  const qint64 tamanho = c.V.size();
  if (c.N[1] == 0) return {};
  if (c.N[1] > 0) {
    if (c.N[1] > tamanho) return {};
    return c.V.mid(qsizetype(c.N[1] - 1), c.N[2] > 0 ? Limitar(c.N[2], 0, tamanho) : -1);
  }
  const qint64 fim = tamanho + c.N[1] + 1;  // 1-based last character
  if (fim < 1) return {};
  const qint64 inicio = c.N[2] > 0 ? std::max<qint64>(fim - c.N[2] + 1, 1) : 1;
  return c.V.mid(qsizetype(inicio - 1), qsizetype(fim - inicio + 1));
}

QString Capitais(const C& c) {
  QString v;
  if (c.I[1] == 0) {
    v = FuncMaiusculas(c.V);
  } else {
    v = c.V.toLower();
    for (qsizetype k = 0; k < v.size(); ++k)
      if (FuncLetra(v.at(k)) && (k == 0 || !FuncLetra(v.at(k - 1)))) v[k] = FuncMaiusculas(v.at(k)).at(0);
  }
  if (c.P[2].isEmpty()) return v;
  return RegraPalavras(v, c.P[2], [](const QString& item) { return item.toLower(); });
}

QString CortarDelimitador(const C& c) {
  if (c.V.isEmpty() || c.P[1].isEmpty() || c.N[3] < 1) return c.V;
  const bool daDireita = c.I[4] == 1;
  const qsizetype n = c.V.size();
  qint64 achados = 0;
  for (qsizetype k = 0; k < n; ++k) {
    const qsizetype pos = daDireita ? n - 1 - k : k;
    if (!c.P[1].contains(c.V.at(pos)) || ++achados < c.N[3]) continue;
    if (daDireita) return c.V.left(pos) + c.P[2];
    return c.P[2] + c.V.mid(std::min(pos + c.P[1].size(), n));
  }
  return c.V;
}

QString LimitarTamanho(const C& c) {
  if (c.N[1] == 0) return {};
  const Posicao resto = Posicao(c.V.size()) + c.N[1];
  const Posicao n = c.N[1] < 0 ? (resto < 0 ? -resto : resto) : c.N[1];
  if (c.V.size() <= n) return c.V;
  if (c.I[2] == 0) return c.V.right(qsizetype(n));
  if (c.I[2] == 1) return c.V.left(qsizetype(n));
  return c.V;
}

QString PreencherCom(const C& c, QChar caractere) {
  if (c.I[3] == 1 && c.V.isEmpty()) return c.V;
  return Preencher(c.V, c.N[1], c.I[2] == 0, caractere);
}

// Function 23. Spaces before a word of P3 bind that word to what precedes it;
// the others are free and separate the words that are counted.
QString Palavras(const C& c) {
  const QString v = FuncCompactarEspacos(c.V);
  const QString maiusculas = FuncMaiusculas(v);
  std::vector<bool> preso(v.size(), false);
  for (const QString& item : ItensLista(c.P[3])) {
    const QString palavra = FuncMaiusculas(FuncAparar(item));
    if (palavra.isEmpty()) continue;
    const QString alvo = u' ' + palavra + u' ';
    for (qsizetype p = maiusculas.indexOf(alvo); p >= 0; p = maiusculas.indexOf(alvo, p + 1))
      preso[p] = true;
  }
  std::vector<qsizetype> livres;
  for (qsizetype k = 0; k < v.size(); ++k)
    if (v.at(k) == u' ' && !preso[k]) livres.push_back(k);
  const qint64 total = qint64(livres.size());
  qsizetype inicio = 0;
  qsizetype fim = v.size();  // just past the result
  switch (c.I[1]) {
    case 0:
      if (c.N[2] <= 0) return {};
      if (c.N[2] <= total) fim = livres[size_t(c.N[2] - 1)] + 1;
      break;
    case 1:
      if (c.N[2] > total) return {};
      if (c.N[2] > 0) inicio = livres[size_t(c.N[2] - 1)];
      break;
    case 2:
      if (c.N[2] <= 0) return {};
      if (c.N[2] <= total) inicio = livres[size_t(total - c.N[2])];
      break;
    default:
      return v;
  }
  while (inicio < fim && Espaco(v.at(inicio))) ++inicio;
  while (fim > inicio && Espaco(v.at(fim - 1))) --fim;
  qsizetype ultimoLivre = -1;
  for (qsizetype k = inicio; k < fim; ++k)
    if (v.at(k) == u' ' && !preso[k]) ultimoLivre = k;
  for (qsizetype k = std::max(ultimoLivre + 1, inicio); k < fim; ++k)
    if (preso[k]) {
      fim = k;
      break;
    }
  return FuncAparar(v.mid(inicio, fim - inicio));
}

QString AdicionarTexto(const C& c) {
  switch (c.I[2]) {
    case 0: return c.P[1] + c.V;
    case 1: return c.V + c.P[1];
    case 2: return c.P[1] + c.V + c.P[1];
    default: return c.V;
  }
}

}  // namespace

QString FuncCompletarConteudo(const QString& valor, int tipo, int tamanho) {
  switch (tipo) {
    case 1: return Preencher(valor, tamanho, true, u'0');
    case 2: return Preencher(valor, tamanho, false, u'0');
    case 3: return Preencher(valor, tamanho, true, u' ');
    case 4: return Preencher(valor, tamanho, false, u' ');
    default: return valor;
  }
}

void ProcRegistrarFuncoesEdicaoTexto() {
  ProcRegistrarFuncaoEdicao(1, Substituir);
  ProcRegistrarFuncaoEdicao(2, Mascara);
  ProcRegistrarFuncaoEdicao(3, Inserir);
  ProcRegistrarFuncaoEdicao(4, Apagar);
  ProcRegistrarFuncaoEdicao(5, Copiar);
  ProcRegistrarFuncaoEdicao(6, Capitais);
  ProcRegistrarFuncaoEdicao(7, [](const C& c) { return c.V.toLower(); });
  ProcRegistrarFuncaoEdicao(8, [](const C& c) { return FuncAparaModo(c.V, c.I[1], Espaco, u' '); });
  ProcRegistrarFuncaoEdicao(9, [](const C& c) { return FuncSomenteDigitos(c.V); });
  ProcRegistrarFuncaoEdicao(12, [](const C& c) {
    if (c.P[1].isEmpty()) return c.V;
    QString r;
    for (qsizetype g = 0; g < c.P[1].size(); g += 6) {
      bool ok = false;
      qint64 posicao = FuncInteiroTexto(c.P[1].mid(g, 2), &ok);
      if (!ok) posicao = 1;
      qint64 tamanho = FuncInteiroTexto(c.P[1].mid(g + 3, 2), &ok);
      if (!ok) tamanho = 1;
      if (tamanho > 0) r += c.V.mid(Limitar(posicao - 1, 0, c.V.size()), qsizetype(tamanho));
    }
    return r;
  });
  ProcRegistrarFuncaoEdicao(15, [](const C& c) {
    return FuncAparaModo(c.V, c.I[1], [](QChar x) { return x == u'0'; }, u'0');
  });
  ProcRegistrarFuncaoEdicao(16, CortarDelimitador);
  ProcRegistrarFuncaoEdicao(20, LimitarTamanho);
  ProcRegistrarFuncaoEdicao(21, [](const C& c) { return PreencherCom(c, u' '); });
  ProcRegistrarFuncaoEdicao(22, [](const C& c) { return PreencherCom(c, u'0'); });
  ProcRegistrarFuncaoEdicao(23, Palavras);
  ProcRegistrarFuncaoEdicao(25, AdicionarTexto);
  ProcRegistrarFuncaoEdicao(27, [](const C& c) {
    return RegraPalavras(c.V, c.P[1], [](const QString&) { return QString(); });
  });
  ProcRegistrarFuncoesEdicaoCodigos();
}
