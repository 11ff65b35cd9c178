/*
 * Loads the edit-function catalogue and answers lookups between a function's name, its type code
 * and its INI file. A load remembers the folder, fills the two sorted lists in CatalogoFuncoes and
 * checks that the type codes are complete. Code-to-name lookups search those lists and so need a
 * load first, while name-to-code lookups read the INI file again from the remembered folder.
 */
#include "engine/edicao/CatalogoFuncoes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>

#include "engine/ambiente/Pastas.h"
#include "platform/Caminhos.h"
#include "platform/IniFile.h"

TCatalogoFuncoes CatalogoFuncoes;

namespace {

// The folder of the loaded catalogue; FuncPastaFuncoes() until a load names
// another one.
QString& PastaCatalogo() {
  static QString pasta;
  return pasta;
}

QString PastaAtual() {
  return PastaCatalogo().isEmpty() ? FuncPastaFuncoes() : PastaCatalogo();
}

QString ArquivoNaPasta(const QString& pasta, const QString& nome) {
  return FuncEntradaNaPasta(pasta, nome + QStringLiteral(".INI"));
}

// Zero stands for every reason a file cannot be used, so the loader skips such a file and its code
// then shows up as missing.
quint8 TipoNaPasta(const QString& pasta, const QString& nome) {
  const QString arquivo = ArquivoNaPasta(pasta, nome);
  if (!QFileInfo(arquivo).isFile()) return 0;
  const IniFile ini(arquivo);
  const QString geral = QStringLiteral("Geral");
  if (ini.ReadString(geral, QStringLiteral("Versao"), QString()) != FuncVersaoCurta(FuncVersaoPrograma())) return 0;
  const int tipo = ini.ReadInteger(geral, QStringLiteral("TipoFuncao"), 0);
  // The range is checked before the cast: 257 squeezed into a quint8 would pass as type 1.
  return tipo >= 1 && tipo <= MaxTiposFuncao ? static_cast<quint8>(tipo) : 0;
}

// Windows string lists sort ignoring case.
void Ordenar(QStringList& linhas) {
  std::stable_sort(linhas.begin(), linhas.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
}

}  // namespace

QString FuncArquivoIniFuncao(const QString& nome) { return ArquivoNaPasta(PastaAtual(), nome); }

quint8 FuncTipoFuncaoEdicao(const QString& nome) { return TipoNaPasta(PastaAtual(), nome); }

QString FuncIndiceFuncaoEdicao(int tipo) { return QStringLiteral("%1").arg(tipo, 3, 10, QLatin1Char('0')); }

QString FuncNomeFuncaoEdicao(int tipo) {
  // The "=" belongs to the key, so for type 7 only a line starting with "007=" matches, and what
  // follows it is the name. If a code is repeated, the first line in sorted order wins.
  const QString chave = FuncIndiceFuncaoEdicao(tipo) + QLatin1Char('=');
  for (const QString& linha : CatalogoFuncoes.FuncoesPorIdx)
    if (linha.startsWith(chave, Qt::CaseInsensitive)) return linha.mid(chave.size());
  return {};
}

// Opens the INI file on each call; nothing is cached.
int FuncParametroFinal(int tipo) {
  const QString nome = FuncNomeFuncaoEdicao(tipo);
  if (nome.isEmpty()) return 0;
  const IniFile ini(FuncArquivoIniFuncao(nome));
  return ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("ParametroFinal"), 0);
}

bool FuncCarregarCatalogoFuncoes() { return FuncCarregarCatalogoFuncoes(FuncPastaFuncoes()); }

bool FuncCarregarCatalogoFuncoes(const QString& pasta) {
  // Set before anything is read and kept even if the load fails, so later lookups by name use this
  // folder.
  PastaCatalogo() = pasta;
  // Emptied first, or a second load would add to the entries of the previous one.
  CatalogoFuncoes = {};
  std::map<int, int> contagem;  // type code -> files that claim it
  const QStringList arquivos =
      QDir(pasta).entryList({QStringLiteral("*.INI")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& arquivo : arquivos) {
    // Only the last suffix is removed, so "A.B.INI" gives "A.B", and ArquivoNaPasta can add ".INI"
    // back to reach the same file.
    const QString nome = QFileInfo(arquivo).completeBaseName();
    const int tipo = TipoNaPasta(pasta, nome);
    if (tipo <= 0) continue;
    ++contagem[tipo];
    CatalogoFuncoes.FuncoesPorIdx.append(FuncIndiceFuncaoEdicao(tipo) + QLatin1Char('=') + nome);
    CatalogoFuncoes.FuncoesPorNom.append(nome + QLatin1Char('=') + FuncIndiceFuncaoEdicao(tipo));
  }
  // The codes are padded to three digits, so sorting as text also sorts by number: "007" comes
  // before "010".
  Ordenar(CatalogoFuncoes.FuncoesPorIdx);
  Ordenar(CatalogoFuncoes.FuncoesPorNom);

  // Counting the files is not enough: two files of one code would hide a
  // missing one. Each code must be there exactly once.
  QStringList faltas;
  QStringList repetidas;
  for (int tipo = 1; tipo <= MaxTiposFuncao; ++tipo) {
    const auto achado = contagem.find(tipo);
    if (achado == contagem.end())
      faltas.append(FuncIndiceFuncaoEdicao(tipo));
    else if (achado->second > 1)
      repetidas.append(FuncIndiceFuncaoEdicao(tipo));
  }
  if (faltas.isEmpty() && repetidas.isEmpty()) return true;

  // The message starts with the number of accepted files. If code 007 is missing and 012 is there
  // twice, it reads "71 - FALTA 007 - REPETIDA 012". The lists keep what was read even though the
  // load fails.
  QString erro = QString::number(CatalogoFuncoes.FuncoesPorIdx.size());
  if (!faltas.isEmpty()) erro += QStringLiteral(" - FALTA %1").arg(faltas.join(QLatin1Char(',')));
  if (!repetidas.isEmpty()) erro += QStringLiteral(" - REPETIDA %1").arg(repetidas.join(QLatin1Char(',')));
  ProcAmbienteCorrompido(pasta, erro);
  return false;
}
