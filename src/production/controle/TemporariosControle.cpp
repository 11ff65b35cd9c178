/*
 * Creates the locked temporary for saving a control file and clears away abandoned ones. Both
 * sides use the same prefix and letter count, so the names created are the ones the cleaning
 * recognises.
 */
#include "production/controle/TemporariosControle.h"

#include <QFile>

#include <cstring>

#include "platform/TemporariosAbandonados.h"

namespace {

constexpr char PrefixoTemporario[] = ".controle-impressao-";
constexpr std::size_t LetrasTemporario = 6;

bool EhNomeTemporario(const char* nome) {
  // The size without the closing null: 20 characters, so a matching name has exactly 26.
  const std::size_t prefixo = sizeof(PrefixoTemporario) - 1;
  if (std::strncmp(nome, PrefixoTemporario, prefixo) != 0 || std::strlen(nome) != prefixo + LetrasTemporario)
    return false;
  for (const char* c = nome + prefixo; *c; ++c)
    if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))) return false;
  return true;
}

}  // namespace

int FuncCriarTemporarioControle(const QString& pasta, QByteArray& nome) {
  // The six X are the places mkstemp fills in.
  nome = QFile::encodeName(pasta + QLatin1Char('/') + QLatin1String(PrefixoTemporario)) +
         QByteArray(LetrasTemporario, 'X');
  return FuncCriarTemporarioTravado(nome);
}

void ProcRemoverTemporariosControle(const QString& pasta) {
  ProcRemoverTemporariosAbandonados(pasta, {.Nome = EhNomeTemporario, .SoVazioEspera = true, .SoProprios = true});
}
