#pragma once
// A failure while the data source is read (a file that cannot be opened,
// read or written, a line with too many columns). The renewal catches it
// and reports it with the data file's name.

#include <QString>

#include <stdexcept>

class ErroDados : public std::runtime_error {
 public:
  explicit ErroDados(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
  const QString& Mensagem() const { return mensagem_; }

 private:
  QString mensagem_;
};
