#pragma once
// A picture file that cannot be read or written: the reader's own message,
// which the user sees in the notice about the picture.

#include <QString>

#include <stdexcept>

class ErroImagem : public std::runtime_error {
 public:
  explicit ErroImagem(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
  const QString& Mensagem() const { return mensagem_; }

 private:
  QString mensagem_;
};
