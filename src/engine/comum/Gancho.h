#pragma once
// A hook: a routine that a layer above the engine (a window, a test) installs
// and the engine calls when one is there. The engine runs without any: a call
// to an empty hook does nothing and gives the empty value of its result
// (false, an empty optional), which every caller reads as "cancelled" or "no
// answer".
//
// Each hook is one object in the file that owns it; its Definir* function
// installs a routine and gives back the one it replaced, so a test can put
// its own and restore the previous one afterwards.

#include <functional>
#include <utility>

template <typename Assinatura>
class Gancho;

template <typename R, typename... A>
class Gancho<R(A...)> {
 public:
  using Funcao = std::function<R(A...)>;

  Funcao Definir(Funcao funcao) { return std::exchange(funcao_, std::move(funcao)); }

  explicit operator bool() const { return static_cast<bool>(funcao_); }

  template <typename... B>
  R operator()(B&&... argumentos) const {
    if (!funcao_) return R();
    return funcao_(std::forward<B>(argumentos)...);
  }

 private:
  Funcao funcao_;
};
