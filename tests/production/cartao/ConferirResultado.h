#pragma once
// Checks a card operation's outcome: the digits or value expected, or a
// refusal (esperado null) that gives no digits.
#include <gtest/gtest.h>

#include "production/cartao/ResultadoCartao.h"

inline void ConferirResultado(const TResultadoCartao& r, const char* esperado) {
  if (esperado) {
    EXPECT_TRUE(r.Ok()) << r.Erro.toStdString();
    EXPECT_EQ(r.Dados, QString::fromUtf8(esperado));
  } else {
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.Dados.isEmpty());
  }
}
