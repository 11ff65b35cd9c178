#pragma once
// Small helpers shared by the test suites.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include "platform/Mensagens.h"

// Installs a fresh scripted message service for the scope of a test and puts
// the previous one back afterwards.
class RoteiroMensagens {
 public:
  RoteiroMensagens();
  ~RoteiroMensagens();
  ServicoMensagensRoteiro& operator*() { return *roteiro_; }
  ServicoMensagensRoteiro* operator->() { return roteiro_; }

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

QString CaminhoFixture(const QString& relativo);
QByteArray LerArquivo(const QString& caminho);
bool GravarArquivo(const QString& caminho, const QByteArray& dados);

#include <ostream>

// Lets GoogleTest print QStrings readably in failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
