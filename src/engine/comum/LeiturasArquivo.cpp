#include "engine/comum/LeiturasArquivo.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>
#include <time.h>

#include <utility>

namespace {

qint64 Nanossegundos(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

// File times come from a coarse clock (a few milliseconds per tick): a file
// changed within this much of being read may change again under the same
// stamp, so its form is not trusted and the next use reads it again.
constexpr qint64 JanelaRelogio = 20'000'000;  // nanoseconds

qint64 Agora() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return Nanossegundos(t);
}

struct Entrada {
  CarimboArquivo carimbo;
  detalhe_leituras::Forma forma;
  bool recente = false;  // read within the clock window of its last change
};

using Chave = std::pair<QString, const void*>;

QHash<Chave, Entrada>& Entradas() {
  static QHash<Chave, Entrada> entradas;
  return entradas;
}

}  // namespace

CarimboArquivo FuncCarimboArquivo(const QString& caminho) {
  CarimboArquivo c;
  struct stat s {};
  if (caminho.isEmpty() || ::stat(QFile::encodeName(caminho).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return c;
  c.tamanho = qint64(s.st_size);
  c.modificacao = Nanossegundos(s.st_mtim);
  c.alteracao = Nanossegundos(s.st_ctim);
  c.inode = quint64(s.st_ino);
  return c;
}

namespace detalhe_leituras {

Forma Leitura(const QString& caminho, const void* marca, Leitor ler) {
  const CarimboArquivo carimbo = FuncCarimboArquivo(caminho);
  Entrada& e = Entradas()[Chave(caminho, marca)];
  if (!e.forma || e.recente || !(e.carimbo == carimbo)) {
    // A reader that throws leaves no form behind.
    e.forma.reset();
    const qint64 inicio = Agora();
    e.forma = ler(caminho);
    e.carimbo = carimbo;
    e.recente = carimbo.tamanho >= 0 && carimbo.alteracao > inicio - JanelaRelogio;
  }
  return e.forma;
}

void Atualizada(const QString& caminho, const void* marca, const CarimboArquivo& antes) {
  const auto it = Entradas().find(Chave(caminho, marca));
  if (it == Entradas().end()) return;
  if (it->carimbo == antes) it->carimbo = FuncCarimboArquivo(caminho);
  else Entradas().erase(it);
}

}  // namespace detalhe_leituras

void ProcEsquecerLeiturasArquivo() { Entradas().clear(); }
