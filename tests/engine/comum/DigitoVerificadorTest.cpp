/*
 * Checks the check digits of document, product, postal and card numbers in two ways: against a
 * fixed table of values, and against python's stdnum for random numbers. Both call the same
 * function with a kind, which picks the calculation, and a treatment, which says what to do with
 * the digits. The comparison with stdnum runs python once as a child process, feeds it the whole
 * batch and matches its output line by line, so the order of the numbers has to stay the same on
 * both ends.
 */
#include <gtest/gtest.h>

#include <QProcess>

#include <random>

#include "engine/comum/DigitoVerificador.h"

namespace {

// The position of each name is the number the tested functions take, and also the index into the
// count and caption lists below, so the order can't change.
enum Tipo { Nao, Ean, Cpf, Cnpj, Mod10, Mod11, Objeto, CepNet, Inner, Cliente };
// The first entry is TNao because Nao already names a kind in this same scope.
enum Tratamento { TNao, Juntar, Substituir, Resultado, Validade };

// The first row by hand: from the right the digits weigh 3, 1, 3, 1 and so on, which sums to 135,
// and 5 is missing to reach 140. In the two CPF rows that give "0", one has the wrong second digit
// and the other the wrong first, so both are really compared. For the card kind only the last two
// digits of the sum remain: 161 gives "61".
TEST(DigitoVerificador, Exemplos) {
  struct Caso {
    const char* valor;
    int tipo, tratamento;
    const char* esperado;
  };
  const Caso casos[] = {
      {"789123456789", Ean, Resultado, "5"},
      {"789123456789", Ean, Juntar, "7891234567895"},
      {"9638507", Ean, Resultado, "4"},  // EAN-8 96385074
      {"111444777", Cpf, Resultado, "35"},
      {"112223330001", Cnpj, Resultado, "81"},
      {"11144477735", Cpf, Validade, "1"},
      {"11144477736", Cpf, Validade, "0"},
      {"11144477635", Cpf, Validade, "0"},
      {"11222333000100", Cnpj, Substituir, "11222333000181"},
      {"11.222.333/0001-00", Cnpj, Substituir, "11.222.333/0001-81"},
      {"11.222.333/0001-81", Cnpj, Validade, "1"},
      // Letters count as the last digit of their code: "A12" is 5, 1, 2.
      {"A12", Ean, Juntar, "A128"},    // 2*3 + 1*1 + 5*3 = 22
      {"A12", Mod11, Resultado, "6"},  // 2*2 + 1*3 + 5*4 = 27, remainder 5
      {"a-1/2", Mod11, Resultado, "9"},  // "a" is 97: 2*2 + 1*3 + 7*4 = 35, remainder 2
      {"12345", Nao, Juntar, "12345"},
      {"12345", Nao, Resultado, ""},
      {"   ", Ean, TNao, ""},
      {"", Cpf, Juntar, ""},
      {" 12 ", 42, Juntar, " 12 "},       // unknown kind: no digits
      {" 12 ", Ean, 9, " 12 "},          // unknown treatment: unchanged
      {"7992739871", Mod10, Resultado, "3"},
      {"261533", Mod11, Resultado, "9"},  // 3*2 + 3*3 + 5*4 + 1*5 + 6*6 + 2*7 = 90; 90 mod 11 = 2
      {"6", Mod11, Resultado, "0"},       // remainder 1
      {"0", Mod11, Resultado, "0"},       // remainder 0
      {"12345678", Objeto, Resultado, "5"},  // SS123456785BR
      {"912345678", Objeto, Resultado, "5"},  // only the last eight count
      {"00000000", Objeto, Resultado, "5"},   // remainder 0
      {"00000008", Objeto, Resultado, "0"},   // 8*7 = 56, remainder 1
      {"01310100", CepNet, Resultado, "4"},
      {"01310100", Inner, Resultado, "6"},
      {"1", Cliente, Resultado, "23"},
      {"7", Cliente, Juntar, "761"},          // 7*23 = 161
      {"1111111111", Cliente, Resultado, "58"},  // all ten weights: 158
      // An eleventh digit takes the first weight again: 158 + 23.
      {"11111111111", Cliente, Resultado, "81"},
      {"10000000000", Cliente, Resultado, "23"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FuncDigitoVerificador(QString::fromUtf8(c.valor), c.tipo, c.tratamento),
              QString::fromUtf8(c.esperado))
        << c.valor << " tipo " << c.tipo << " tratamento " << c.tratamento;
  }
}

// The index is the kind. Kinds outside 0 to 9 have no digits rather than reading past the table.
TEST(DigitoVerificador, QuantidadesEListas) {
  const int quantidades[] = {0, 1, 2, 2, 1, 1, 1, 1, 1, 2};
  for (int tipo = 0; tipo < 10; ++tipo) EXPECT_EQ(FuncQtdDigitosVerificadores(tipo), quantidades[tipo]);
  EXPECT_EQ(FuncQtdDigitosVerificadores(-1), 0);
  EXPECT_EQ(FuncQtdDigitosVerificadores(10), 0);
  EXPECT_EQ(FuncListaTiposDigitoVerificador(),
            QStringList({"Não", "EAN (8,13,14)", "CPF (CIC)", "CNPJ (CGC)", "Módulo 10", "Módulo 11",
                         "Correios - Objeto", "Correios - CepNet", "Topdata - Inner", "Cliente - Cartão"}));
  EXPECT_EQ(FuncListaTratamentosDigitoVerificador(),
            QStringList({"Não", "Juntar", "Substituir", "Resultado", "Validade"}));
}

// Check digits of EAN, CPF, CNPJ and Luhn numbers against python's stdnum.
TEST(DigitoVerificador, ConfereComStdnum) {
  // Hides the enum of the same name inside this test; the enum's values stay usable.
  struct Tipo {
    int tipo;
    int tamanhoMinimo, tamanhoMaximo;
  };
  // stdnum's CPF and CNPJ take exactly 9 and 12 digits; EAN-8, 13 and 14
  // numbers carry 7, 12 and 13.
  const Tipo tipos[] = {{Ean, 7, 13}, {Cpf, 9, 9}, {Cnpj, 12, 12}, {Mod10, 4, 19}};
  // The fixed seed makes a failure repeatable on the same standard library.
  std::mt19937 gerador(20240312);
  QStringList linhas;
  QList<QPair<int, QString>> numeros;
  for (const Tipo& t : tipos) {
    std::uniform_int_distribution<int> tamanho(t.tamanhoMinimo, t.tamanhoMaximo);
    std::uniform_int_distribution<int> digito(0, 9);
    for (int i = 0; i < 20; ++i) {
      QString n;
      // The length is drawn once, when the loop starts, and then one digit per turn.
      for (int k = tamanho(gerador); k > 0; --k) n += QChar(u'0' + digito(gerador));
      numeros.append({t.tipo, n});
      // The same number goes to numeros and to linhas in one step, which keeps the two lists in
      // the same order for the comparison at the end.
      linhas << QStringLiteral("%1 %2").arg(t.tipo).arg(n);
    }
  }
  // The keys '1' to '4' are the values of Ean, Cpf, Cnpj and Mod10. It prints one result for each
  // input line.
  const char* script = R"(
import sys
import stdnum.br.cnpj, stdnum.br.cpf, stdnum.ean, stdnum.luhn
calc = {'1': stdnum.ean.calc_check_digit, '2': stdnum.br.cpf._calc_check_digits,
        '3': stdnum.br.cnpj.calc_check_digits, '4': stdnum.luhn.calc_check_digit}
for linha in sys.stdin:
    tipo, numero = linha.split()
    print(calc[tipo](numero))
)";
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE), {QStringLiteral("-c"), QString::fromUtf8(script)});
  ASSERT_TRUE(python.waitForStarted());
  python.write((linhas.join(u'\n') + u'\n').toUtf8());
  // The script reads until its input ends. Without closing the channel it would keep waiting and
  // the test would run into the 60 second limit.
  python.closeWriteChannel();
  ASSERT_TRUE(python.waitForFinished(60000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QStringList esperados = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  // The loop uses one index for both lists, so a missing or extra line has to stop the test here.
  ASSERT_EQ(esperados.size(), numeros.size());
  for (qsizetype i = 0; i < numeros.size(); ++i) {
    const auto& [tipo, numero] = numeros[i];
    EXPECT_EQ(FuncDigitoVerificador(numero, tipo, Resultado), esperados[i].trimmed())
        << "tipo " << tipo << " " << numero.toStdString();
    // The number with its digits attached must also pass the validation, which is a separate
    // function.
    EXPECT_TRUE(FuncValidarDigitoVerificador(numero + esperados[i].trimmed(), tipo));
  }
}

}  // namespace
