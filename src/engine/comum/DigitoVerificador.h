#pragma once
// Check digits of the numbering schemes badges and cards carry. A check digit
// is chosen by a kind (the scheme) and a treatment (what to do with it).
//
// Kinds: 0 none, 1 EAN (8, 13, 14), 2 CPF, 3 CNPJ, 4 modulus 10 (Luhn),
// 5 modulus 11, 6 postal object, 7 CepNet, 8 Topdata Inner access cards,
// 9 the customer's card.
// Treatments: 0 the value unchanged, 1 the value followed by its digits,
// 2 the value's last digits replaced, 3 only the digits, 4 "1" when the
// value's last digits are right, else "0".

#include <QString>
#include <QStringList>

constexpr int TratamentoDVNao = 0;
constexpr int TratamentoDVJuntar = 1;
constexpr int TratamentoDVSubstituir = 2;
constexpr int TratamentoDVResultado = 3;
constexpr int TratamentoDVValidade = 4;

// Letters count as the last decimal digit of their character code ("A" is 65,
// so 5); other characters that are not digits are ignored. A blank value
// gives an empty text whatever the kind and treatment.
QString FuncDigitoVerificador(const QString& valor, int tipo, int tratamento);
bool FuncValidarDigitoVerificador(const QString& valor, int tipo);
int FuncQtdDigitosVerificadores(int tipo);  // 0..2

// Captions of the kinds and of the treatments, the list index being the code.
QStringList FuncListaTiposDigitoVerificador();
QStringList FuncListaTratamentosDigitoVerificador();
