#pragma once
// Files that a print run consults once per record (lookup tables, key lists,
// converter caches) are read and parsed once and their parsed form kept for
// the run. A kept form is identified by the file's path and the reader that
// made it, and is valid while the file's stamp (size, modification and change
// times, inode) stays the same: a file that changed is parsed again on its
// next use.
//
// Single-threaded, like the expansion that calls it.

#include <QString>

#include <memory>

struct CarimboArquivo {
  qint64 tamanho = -1;  // bytes; -1 when there is no file (or it is not a regular file)
  qint64 modificacao = 0;  // nanoseconds since the epoch
  qint64 alteracao = 0;    // status change time, nanoseconds: any write or rename moves it
  quint64 inode = 0;
  bool operator==(const CarimboArquivo&) const = default;
};
CarimboArquivo FuncCarimboArquivo(const QString& caminho);

namespace detalhe_leituras {
using Forma = std::shared_ptr<void>;
using Leitor = Forma (*)(const QString& caminho);
Forma Leitura(const QString& caminho, const void* marca, Leitor ler);
void Atualizada(const QString& caminho, const void* marca, const CarimboArquivo& antes);
// One address per reader function, which tells its forms from other
// readers' forms of the same file.
template <auto Ler>
const void* Marca() {
  static const char marca = 0;
  return &marca;
}
}  // namespace detalhe_leituras

// The parsed form of the file as Ler makes it: Ler(caminho) runs on the first
// use and again whenever the file's stamp changed. It also runs for a missing
// file (the form of "no file"), so it must handle one. The form is shared:
// changes made to it through the pointer stay for later calls.
template <auto Ler>
auto FuncLeituraArquivo(const QString& caminho) {
  using T = decltype(Ler(caminho));
  const detalhe_leituras::Leitor ler = [](const QString& c) -> detalhe_leituras::Forma {
    return std::make_shared<T>(Ler(c));
  };
  return std::static_pointer_cast<T>(detalhe_leituras::Leitura(caminho, detalhe_leituras::Marca<Ler>(), ler));
}

// The program itself has just changed the file (appended lines to it) and
// applied the same change to the form kept by Ler. antes is the stamp taken
// just before the change: when it is the stamp the form was read with, the
// form stays valid under the file's new stamp; otherwise someone else changed
// the file too, and the form is dropped, to be read again.
template <auto Ler>
void ProcLeituraAtualizada(const QString& caminho, const CarimboArquivo& antes) {
  detalhe_leituras::Atualizada(caminho, detalhe_leituras::Marca<Ler>(), antes);
}

// Drops every kept form (project closed; benchmarks starting cold).
void ProcEsquecerLeiturasArquivo();
