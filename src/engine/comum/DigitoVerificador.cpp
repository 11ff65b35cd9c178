#include "engine/comum/DigitoVerificador.h"

#include <array>
#include <vector>

#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"

namespace {

using Digitos = std::vector<int>;  // values 0..9, leftmost first

// Sum of the digits times weights taken from the rightmost digit leftwards;
// the weight list repeats when the number is longer.
template <std::size_t N>
qint64 SomaPonderada(const Digitos& d, const std::array<int, N>& pesos) {
  qint64 soma = 0;
  for (std::size_t i = 0; i < d.size(); ++i) soma += qint64(d[d.size() - 1 - i]) * pesos[i % N];
  return soma;
}

int RestoModulo11(qint64 soma) {
  const int r = int(soma % 11);
  return r <= 1 ? 0 : 11 - r;
}

QString Um(int digito) { return QString(QChar(u'0' + digito)); }

QString Ean(const Digitos& d) {
  const qint64 s = SomaPonderada(d, std::array{3, 1});
  return Um(int((10 - s % 10) % 10));
}

// Modulus 11 twice: the second digit over the number followed by the first.
template <typename Peso>
QString DoisModulo11(Digitos d, Peso pesoDaPosicao) {
  QString r;
  for (int vez = 0; vez < 2; ++vez) {
    qint64 s = 0;
    for (std::size_t i = 0; i < d.size(); ++i) s += qint64(d[d.size() - 1 - i]) * pesoDaPosicao(i);
    const int digito = RestoModulo11(s);
    r += Um(digito);
    d.push_back(digito);
  }
  return r;
}

QString Cpf(const Digitos& d) {
  return DoisModulo11(d, [](std::size_t i) { return qint64(i) + 2; });  // 2, 3, 4, ... without end
}

QString Cnpj(const Digitos& d) {
  return DoisModulo11(d, [](std::size_t i) { return qint64(i % 8) + 2; });  // 2..9 repeating
}

QString Modulo10(const Digitos& d) {
  qint64 s = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    const int produto = d[d.size() - 1 - i] * (i % 2 == 0 ? 2 : 1);
    s += produto / 10 + produto % 10;  // the decimal digits of the product
  }
  return Um(int((10 - s % 10) % 10));
}

QString Modulo11(const Digitos& d) {
  return Um(RestoModulo11(SomaPonderada(d, std::array{2, 3, 4, 5, 6, 7, 8, 9})));
}

QString CorreiosObjeto(const Digitos& d) {
  // Only the eight rightmost digits count; weights 8 6 4 2 3 5 9 7 left to
  // right, so the rightmost digit weighs 7.
  constexpr std::array pesos{7, 9, 5, 3, 2, 4, 6, 8};
  qint64 s = 0;
  for (std::size_t i = 0; i < d.size() && i < pesos.size(); ++i) s += qint64(d[d.size() - 1 - i]) * pesos[i];
  const int r = int(s % 11);
  return Um(r == 0 ? 5 : r == 1 ? 0 : 11 - r);
}

qint64 SomaSimples(const Digitos& d) {
  qint64 s = 0;
  for (const int x : d) s += x;
  return s;
}

QString CepNet(const Digitos& d) { return Um(int((10 - SomaSimples(d) % 10) % 10)); }

QString TopdataInner(const Digitos& d) { return Um(int(SomaSimples(d) % 10)); }

QString CartaoCliente(const Digitos& d) {
  // The customer's weights from the rightmost digit leftwards. A number of
  // more than ten digits takes them again from the first: the eleventh digit
  // from the right weighs 23, like the first.
  const qint64 s = SomaPonderada(d, std::array{23, 19, 17, 7, 5, 13, 11, 3, 29, 31});
  return FuncZerosEsquerda(s % 100, 2);
}

struct TipoDigito {
  const char16_t* caption;
  int digitos;
  QString (*calcular)(const Digitos&);
};

const std::array<TipoDigito, 10>& Tipos() {
  static const std::array<TipoDigito, 10> tipos{{
      {u"Não", 0, nullptr},
      {u"EAN (8,13,14)", 1, Ean},
      {u"CPF (CIC)", 2, Cpf},
      {u"CNPJ (CGC)", 2, Cnpj},
      {u"Módulo 10", 1, Modulo10},
      {u"Módulo 11", 1, Modulo11},
      {u"Correios - Objeto", 1, CorreiosObjeto},
      {u"Correios - CepNet", 1, CepNet},
      {u"Topdata - Inner", 1, TopdataInner},
      {u"Cliente - Cartão", 2, CartaoCliente},
  }};
  return tipos;
}

const TipoDigito* Tipo(int tipo) {
  return tipo >= 0 && tipo < int(Tipos().size()) ? &Tipos()[std::size_t(tipo)] : nullptr;
}

// Digits stay, letters count as the last decimal digit of their code, every
// other character is dropped.
Digitos ExtrairDigitos(const QString& texto) {
  Digitos d;
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') d.push_back(u - u'0');
    else if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) d.push_back(u % 10);
  }
  return d;
}

}  // namespace

int FuncQtdDigitosVerificadores(int tipo) {
  const TipoDigito* t = Tipo(tipo);
  return t ? t->digitos : 0;
}

QString FuncDigitoVerificador(const QString& valor, int tipo, int tratamento) {
  if (FuncAparar(valor).isEmpty()) return {};
  const int n = FuncQtdDigitosVerificadores(tipo);
  const bool semUltimos = tratamento == TratamentoDVSubstituir || tratamento == TratamentoDVValidade;
  const QString resto = semUltimos ? valor.left(std::max<qsizetype>(valor.size() - n, 0)) : valor;
  const TipoDigito* t = Tipo(tipo);
  const QString digitos = (t && t->calcular) ? t->calcular(ExtrairDigitos(resto)) : QString();
  switch (tratamento) {
    case TratamentoDVJuntar: return valor + digitos;
    case TratamentoDVSubstituir: return resto + digitos;
    case TratamentoDVResultado: return digitos;
    case TratamentoDVValidade: return valor.right(n) == digitos ? QStringLiteral("1") : QStringLiteral("0");
    default: return valor;
  }
}

bool FuncValidarDigitoVerificador(const QString& valor, int tipo) {
  return FuncDigitoVerificador(valor, tipo, TratamentoDVValidade) == QStringLiteral("1");
}

QStringList FuncListaTiposDigitoVerificador() {
  QStringList lista;
  for (const TipoDigito& t : Tipos()) lista << QString::fromUtf16(t.caption);
  return lista;
}

QStringList FuncListaTratamentosDigitoVerificador() {
  return {QStringLiteral("Não"), QStringLiteral("Juntar"), QStringLiteral("Substituir"),
          QStringLiteral("Resultado"), QStringLiteral("Validade")};
}
