#pragma once
// The hooks of the program that a test leaves uninstalled on purpose, named,
// for the life of the object: a call to one of them then passes quietly, as
// it did before the program's installation was checked. Every other hook of
// the program called uninstalled fails the test (support/AvisoGanchos.cpp).
// Only for suites that link the engine.

#include <initializer_list>
#include <vector>

class GanchosDispensados {
 public:
  GanchosDispensados(std::initializer_list<const char*> nomes);
  ~GanchosDispensados();
  GanchosDispensados(const GanchosDispensados&) = delete;
  GanchosDispensados& operator=(const GanchosDispensados&) = delete;

 private:
  std::vector<const char*> nomes_;
};
