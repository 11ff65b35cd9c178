#pragma once
// Pictures derived from a picture (turned, mirrored, with a transparent
// colour) kept for the few pictures in use: the cache hands out the same
// QImage for a file, and deriving it again on every label would give every
// label a picture of its own, which a PDF would then hold once per page.
// An entry is known by the source's cache key, which Qt never gives to
// other pixels, and by what was derived.

#include <QImage>

#include <array>
#include <cstddef>

class TMemoImagens {
 public:
  template <typename Gerar>
  QImage Obter(const QImage& origem, quint64 variante, Gerar&& gerar) {
    const qint64 chave = origem.cacheKey();
    for (const Entrada& e : entradas_)
      if (e.chave == chave && e.variante == variante && !e.resultado.isNull()) return e.resultado;
    Entrada& e = entradas_[proxima_];
    proxima_ = (proxima_ + 1) % entradas_.size();
    e = Entrada{chave, variante, gerar(origem)};
    return e.resultado;
  }
  void Esvaziar() { entradas_.fill(Entrada{}); }

 private:
  struct Entrada {
    qint64 chave = 0;
    quint64 variante = 0;
    QImage resultado;
  };
  std::array<Entrada, 8> entradas_{};
  std::size_t proxima_ = 0;
};
