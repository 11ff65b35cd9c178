#pragma once
// The one-line text box (designer/comum/PerguntaTexto.h) answered by a
// script for one scope: each box asked is recorded, the next answer in the
// list is given (a text as typed and confirmed, nullopt as Cancel), and
// every box after the list is cancelled. The real box is back when the
// script goes.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class RoteiroPerguntas {
 public:
  RoteiroPerguntas();
  ~RoteiroPerguntas();
  RoteiroPerguntas(const RoteiroPerguntas&) = delete;
  RoteiroPerguntas& operator=(const RoteiroPerguntas&) = delete;

  QList<std::optional<QString>> respostas;  // the answers still to give, in order
  QStringList feitas;                       // each box asked: "title|label|initial text"
  QStringList rotulos;                      // each box asked: its label alone
};
