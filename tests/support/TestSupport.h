#pragma once
#include <functional>
// Small helpers shared by the test suites.

#include <QByteArray>
#include <QStringList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <sys/resource.h>

#include "platform/Mensagens.h"

// Installs a fresh scripted message service for the scope of a test and puts
// the previous one back afterwards.
class RoteiroMensagens {
 public:
  RoteiroMensagens();
  ~RoteiroMensagens();
  ServicoMensagensRoteiro& operator*() { return *roteiro_; }
  ServicoMensagensRoteiro* operator->() { return roteiro_; }
  // The texts of the boxes shown so far, in order.
  QStringList Textos() const;

 private:
  ServicoMensagensRoteiro* roteiro_;
  std::unique_ptr<ServicoMensagens> anterior_;
};

// Sets (or, with nullopt, unsets) an environment variable for one scope.
class VariavelAmbiente {
 public:
  VariavelAmbiente(const char* nome, std::optional<QByteArray> valor);
  ~VariavelAmbiente();
  VariavelAmbiente(const VariavelAmbiente&) = delete;
  VariavelAmbiente& operator=(const VariavelAmbiente&) = delete;

 private:
  const char* nome_;
  std::optional<QByteArray> antigo_;
};

// Limits the size of any file this process (and the programs it starts)
// writes, as a full disk would, for its own scope.
class LimiteDeTamanho {
 public:
  explicit LimiteDeTamanho(rlim_t bytes);
  ~LimiteDeTamanho();
  LimiteDeTamanho(const LimiteDeTamanho&) = delete;
  LimiteDeTamanho& operator=(const LimiteDeTamanho&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit antigo_{};
  void (*sinalAntigo_)(int) = nullptr;
  bool ok_ = false;
};

QString CaminhoFixture(const QString& relativo);
QByteArray LerArquivo(const QString& caminho);
bool GravarArquivo(const QString& caminho, const QByteArray& dados);

// Runs a Python script of the test tree (its path from tests/) with Debian's
// python and these arguments; its standard output, or an empty array (and a
// test failure) when it fails.
QByteArray ExecutarScriptPython(const QString& script, const QStringList& argumentos);

#include <ostream>

// Lets GoogleTest print QStrings readably in failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

// Polls the condition every 50 ms until it holds (true) or ms pass (false).
// Runs the steps as a user whom folder permissions bind, and gives their
// result (0 when all held): root reads any folder, so under root they run in
// a child process under another user's id, and the folders given become
// that user's (their parents must let that user through).
int FuncComoUsuarioComum(const QStringList& pastas, const std::function<int()>& passos);

bool EsperarAte(const std::function<bool()>& condicao, int ms = 20000);

// Blocks until the file of that name in the folder an inotify descriptor
// watches has had n of the events watched; false after a minute without one.
bool EsperarEventos(int inotify, const QByteArray& nome, int n);
