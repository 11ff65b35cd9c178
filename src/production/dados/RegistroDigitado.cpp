/*
 * Turns values typed by the user into text for a data file and appends them there. A value is
 * first cut and filled to its length, then either delimited and joined with the other columns or
 * laid at its fixed position in a line. Reading and appending share LerBytes, which takes the
 * whole file into memory: the reader decodes and splits it, the append checks its encoding and its
 * last byte. Nothing is kept between calls, and failures come back as false with a message in
 * erro.
 */
#include "production/dados/RegistroDigitado.h"

#include <QFile>

#include <algorithm>

#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "platform/CaminhoMensagem.h"
#include "platform/Cp1252.h"

QString FuncValorDigitadoFormatado(const QString& valor, int formato, int tamanho) {
  if (formato < 1 || formato > 4 || tamanho <= 0) return valor;
  QString v = valor;
  // With a length of 3, "12345" becomes "345" for fills 1 and 3 and "123" for 2 and 4.
  if (v.size() > tamanho) v = (formato == 1 || formato == 3) ? v.right(tamanho) : v.left(tamanho);
  return FuncCompletarConteudo(v, formato, tamanho);
}

namespace {
bool PrecisaDelimitar(const QString& valor, const QString& s, const QString& d) {
  // An empty value goes out bare, and front() and back() below need at least one character.
  if (valor.isEmpty()) return false;
  if (!s.isEmpty() && valor.contains(s)) return true;
  if (!d.isEmpty() && valor.contains(d, Qt::CaseInsensitive)) return true;
  // The reader trims each column; blanks at the ends survive only inside
  // delimiters (which are trimmed off after the blanks outside them).
  return valor.front().unicode() <= 0x20 || valor.back().unicode() <= 0x20;
}
}  // namespace

bool FuncColunaGravavel(const QString& valor, const QString& s, const QString& d) {
  return !d.isEmpty() || s.isEmpty() || !valor.contains(s);
}

QString FuncColunaGravada(const QString& valor, const QString& s, const QString& d) {
  if (d.isEmpty() || !PrecisaDelimitar(valor, s, d)) return valor;
  QString dentro = valor;
  // With separator ; and delimiter ", the value a;b"c is written as "a;b""c".
  dentro.replace(d, d + d);
  return d + dentro + d;
}

QString FuncJuntarColunasGravadas(const QStringList& colunas, const QString& s, const QString& d) {
  QStringList gravadas;
  gravadas.reserve(colunas.size());
  for (const QString& c : colunas) gravadas.append(FuncColunaGravada(c, s, d));
  return gravadas.join(s);
}

QString FuncLinhaColunasFixas(QList<TValorPosicao> valores) {
  // The stable sort keeps values of equal position in the order given, so the last one given ends
  // on top.
  std::stable_sort(valores.begin(), valores.end(),
                   [](const TValorPosicao& a, const TValorPosicao& b) { return a.posicao < b.posicao; });
  QString linha;
  for (const TValorPosicao& v : valores) {
    if (v.posicao < 1 || v.valor.isEmpty()) continue;
    const int inicio = v.posicao - 1;
    if (linha.size() < inicio) linha += QString(inicio - linha.size(), QLatin1Char(' '));
    // "ABCDE" at 1 followed by "xy" at 3 keeps "AB", puts "xy" and resumes at index 4, giving
    // "ABxyE".
    linha = linha.left(inicio) + v.valor + linha.mid(inicio + v.valor.size());
  }
  return linha;
}

namespace {
bool LerBytes(const QString& arquivo, QByteArray& bytes, QString& erro) {
  QFile f(arquivo);
  // A file that does not exist is no failure: bytes stays empty, so a reading gives no lines and
  // an append creates the file.
  if (!f.exists()) return true;
  if (!f.open(QIODevice::ReadOnly)) {
    erro = QStringLiteral("%1: %2").arg(FuncCaminhoMensagem(arquivo), f.errorString());
    return false;
  }
  bytes = f.readAll();
  return true;
}
}  // namespace

bool FuncLerLinhasDados(const QString& arquivo, QStringList& linhas, QString& erro) {
  QByteArray bytes;
  if (!LerBytes(arquivo, bytes, erro)) return false;
  linhas.clear();
  if (bytes.isEmpty()) return true;
  QString texto = DecodificarTextoDados(bytes);
  texto.remove(QLatin1Char('\r'));
  linhas = texto.split(QLatin1Char('\n'));
  // A final line feed makes split add an empty last item that is no line: "a\nb\n" gives a and b.
  if (texto.endsWith(QLatin1Char('\n'))) linhas.removeLast();
  return true;
}

bool FuncAcrescentarLinhasDados(const QString& arquivo, const QStringList& linhas, QString& erro) {
  QByteArray existentes;
  if (!LerBytes(arquivo, existentes, erro)) return false;
  const bool utf8 = Utf8Valido(existentes);
  QString texto;
  if (!existentes.isEmpty() && !existentes.endsWith('\n')) texto += QStringLiteral("\r\n");
  for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
  QByteArray bytes;
  if (utf8) {
    bytes = texto.toUtf8();
  } else {
    bool completo = true;
    // The text is encoded before the file is opened for writing, so a refusal leaves the file
    // untouched.
    bytes = CodificarCp1252(texto, &completo);
    if (!completo) {
      erro = QStringLiteral("%1: CARACTER FORA DA CODIFICAÇÃO DO ARQUIVO (WINDOWS-1252)")
                 .arg(FuncCaminhoMensagem(arquivo));
      return false;
    }
  }
  QFile f(arquivo);
  // The flush brings out errors of the buffered write here, while they can still be reported.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(bytes) != bytes.size() || !f.flush()) {
    erro = QStringLiteral("%1: %2").arg(FuncCaminhoMensagem(arquivo), f.errorString());
    return false;
  }
  return true;
}
