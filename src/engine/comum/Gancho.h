#pragma once
// A hook: a routine that a layer above installs and a lower layer calls. Each
// hook is one object in the file that owns it, made with its name and its
// kind (engine/comum/RegistroGanchos.h), and entered in the register under
// that name:
// - a hook of the program (TipoGancho::Programa) is installed by the program,
//   at start-up or by the window that serves it, as the lists of hooks of each
//   layer say. Called with nothing installed it gives the empty value of its
//   result (false, an empty optional), which every caller reads as
//   "cancelled" or "no answer", and the absence is reported
//   (ProcGanchoAusente): a missing installation is never silent.
// - a seam (TipoGancho::Costura) is replaced only by tests; without one it
//   gives the empty value quietly and the caller does its own default.
//
// Its Definir* function installs a routine and gives back the one it
// replaced, so a test can put its own and restore the previous one afterwards.
//
// A table of hooks (a window's routines, installed together) is a struct of
// RotinaGancho members, each named with the table's registered name: a call
// of a member left empty follows the same rule, reported under the table's
// name. The table itself is entered in the register beside its static
// (EntradaGancho), installed when every member of the program is.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/comum/RegistroGanchos.h"

template <typename Assinatura>
class Gancho;

template <typename R, typename... A>
class Gancho<R(A...)> {
 public:
  using Funcao = std::function<R(A...)>;

  explicit Gancho(const char* nome, TipoGancho tipo = TipoGancho::Programa) : nome_(nome), tipo_(tipo) {
    ProcRegistrarGancho(nome_, tipo_, [this] { return static_cast<bool>(funcao_); });
  }
  ~Gancho() { ProcRemoverGancho(nome_); }
  Gancho(const Gancho&) = delete;
  Gancho& operator=(const Gancho&) = delete;

  Funcao Definir(Funcao funcao) { return std::exchange(funcao_, std::move(funcao)); }

  explicit operator bool() const { return static_cast<bool>(funcao_); }

  template <typename... B>
  R operator()(B&&... argumentos) const {
    if (!funcao_) {
      if (tipo_ == TipoGancho::Programa) ProcGanchoAusente(nome_);
      return R();
    }
    return funcao_(std::forward<B>(argumentos)...);
  }

 private:
  Funcao funcao_;
  const char* nome_;
  TipoGancho tipo_;
};

// The name of a table of hooks, given as a template argument.
template <std::size_t N>
struct NomeGancho {
  char texto[N]{};
  constexpr NomeGancho(const char (&nome)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) texto[i] = nome[i];
  }
};

template <NomeGancho Tabela, typename Assinatura, TipoGancho Tipo = TipoGancho::Programa>
class RotinaGancho;

template <NomeGancho Tabela, typename R, typename... A, TipoGancho Tipo>
class RotinaGancho<Tabela, R(A...), Tipo> {
 public:
  using Funcao = std::function<R(A...)>;

  RotinaGancho() = default;
  RotinaGancho(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, RotinaGancho> &&
                                                    std::is_constructible_v<Funcao, F>>>
  RotinaGancho(F&& funcao) : funcao_(std::forward<F>(funcao)) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const { return static_cast<bool>(funcao_); }

  template <typename... B>
  R operator()(B&&... argumentos) const {
    if (!funcao_) {
      if constexpr (Tipo == TipoGancho::Programa) ProcGanchoAusente(Tabela.texto);
      return R();
    }
    return funcao_(std::forward<B>(argumentos)...);
  }

 private:
  Funcao funcao_;
};
