/*
 * Puts a lambda over this object's lists in place of the text box until the destructor.
 */
#include "designer/support/RoteiroPerguntas.h"

#include "designer/comum/PerguntaTexto.h"

RoteiroPerguntas::RoteiroPerguntas() {
  DefinirPerguntarTexto([this](const QString& titulo, const QString& rotulo, const QString& inicial) {
    feitas << titulo + u'|' + rotulo + u'|' + inicial;
    rotulos << rotulo;
    // Typed like takeFirst's result, as the lambda's return type is deduced.
    if (respostas.isEmpty()) return std::optional<QString>();
    return respostas.takeFirst();
  });
}

RoteiroPerguntas::~RoteiroPerguntas() { DefinirPerguntarTexto({}); }
