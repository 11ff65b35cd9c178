#pragma once
// The evaluator's compiled form, shared by its compiler and its interpreter.
#include "engine/linguagem/Avaliador.h"

struct Token {
  TExprWord* palavra = nullptr;
  QString s1;  // a string literal's text; a joined string word's first operand
  QString s2;  // a joined string word's second operand
  bool ligado = false;      // a string word already bound to its literal operands
  bool comDecimal = false;  // a number written with the decimal separator
  bool numero = false;      // a number literal
};

// One operation of the chain; operands are indices of earlier nodes.
struct No {
  TExprWord* palavra = nullptr;
  int operandos[6] = {};
  int quantos = 0;
  double resultado = 0;
  bool constante = false;  // folded: computed once, when compiling
  QString s1, s2;
};

struct TExpressionParser::Compilada {
  QString texto;
  std::vector<std::unique_ptr<TExprWord>> proprias;  // the literals of this text
  std::vector<No> nos;                               // the chain; the last node is the result
};

struct TExpressionParser::Compilador {
  Compilador(TExpressionParser& parser, Compilada& destino);
  void Compilar();

 private:
  Token Constante(const QString& nome, double valor, bool comDecimal);
  void Separar(const QString& texto);
  void Normalizar();
  void LigarTextos();
  int Construir(qsizetype ini, qsizetype fim, int profundidade);
  int Folha(qsizetype i);
  int NovoNo(const Token& t, const int* operandos, int quantos);
  bool Abre(qsizetype i) const;
  bool Fecha(qsizetype i) const;
  bool Valor(qsizetype i) const;
  bool Operador(qsizetype i) const;
  bool TomaOperandos(qsizetype i) const;
  [[noreturn]] void ErroSintaxe() const;
  [[noreturn]] void PoucosArgumentos() const;

  TExpressionParser& p;
  Compilada& c;
  std::vector<Token> tokens;
  std::vector<qsizetype> par;  // index of the matching bracket
};
