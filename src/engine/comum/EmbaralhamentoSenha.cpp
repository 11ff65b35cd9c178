#include "engine/comum/EmbaralhamentoSenha.h"

#include "engine/comum/Numeros.h"
#include "platform/Cp1252.h"

namespace {

// Windows-1252 code of a character for the scramble; one that the code page
// cannot hold counts as "?", as a conversion to the code page would give.
int CodigoEmbaralhar(QChar c) {
  const int codigo = CodigoCp1252(c);
  return codigo < 0 ? int('?') : codigo;
}

}  // namespace

// Each character pairs with a key character taken from the key's end
// backwards, starting again at the end when the key runs out.
QString FuncCodificarTexto(const QString& texto, const QString& chave) {
  if (chave.isEmpty()) return {};
  QString r;
  qsizetype k = chave.size() - 1;
  for (const QChar c : texto) {
    r += FuncZerosEsquerda(qint64(CodigoEmbaralhar(c)) * CodigoEmbaralhar(chave.at(k)), 5);
    k = k > 0 ? k - 1 : chave.size() - 1;
  }
  return r;
}

QString FuncDecodificarTexto(const QString& texto, const QString& chave) {
  if (chave.isEmpty()) return {};
  QString r;
  qsizetype k = chave.size() - 1;
  for (qsizetype i = 0; i < texto.size(); i += 5) {
    const QString grupo = texto.mid(i, 5);
    const int codigoChave = CodigoEmbaralhar(chave.at(k));
    k = k > 0 ? k - 1 : chave.size() - 1;
    bool ok = false;
    const qint64 produto = grupo.toLongLong(&ok);
    // Not a number, a key character of code 0 or a code out of the page:
    // the group cannot be read back.
    const qint64 codigo = (ok && codigoChave > 0) ? produto / codigoChave : -1;
    r += (codigo >= 0 && codigo <= 255) ? CaractereCp1252(int(codigo)) : QChar(u'?');
  }
  return r;
}
