#pragma once
// What a card operation gives: the hexadecimal digits (or the decoded value)
// it made, or the message that tells why it refused. A refused operation
// never gives digits, so nothing half-made reaches the card.

#include <QString>

struct TResultadoCartao {
  QString Dados;
  QString Erro;
  bool Ok() const { return Erro.isEmpty(); }
  static TResultadoCartao Falha(const QString& erro) { return {QString(), erro}; }
};
