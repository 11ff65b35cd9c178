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

#include <functional>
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
