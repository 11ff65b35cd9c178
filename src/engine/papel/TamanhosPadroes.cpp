/*
 * Keeps one in-memory table of named sizes and answers lookups by width and height. A read empties
 * the table and refills it from the file, so sizes are looked up in whatever the last read left.
 * Before a read the lookups see an empty table and give an empty name or false.
 */
#include "engine/papel/TamanhosPadroes.h"

#include <QDir>

#include "engine/ambiente/Pastas.h"
#include "engine/comum/Dialogos.h"
#include "platform/IniFile.h"

namespace {

QList<TTamanhoPadrao>& Tabela() {
  static QList<TTamanhoPadrao> tabela;
  return tabela;
}

// The index of the last entry of exactly that size, -1 when none.
int IndiceTamanho(double largura, double altura) {
  const QList<TTamanhoPadrao>& t = Tabela();
  // Searching backwards makes the later of two equal sizes win. The comparison is exact, so 100.5
  // matches no whole-millimetre entry.
  for (int i = int(t.size()) - 1; i >= 0; --i)
    if (t[i].LarFis == largura && t[i].AltFis == altura) return i;
  return -1;
}

}  // namespace

const QList<TTamanhoPadrao>& TamanhosPadroes() { return Tabela(); }

QString FuncArquivoTamanhosPadroes() { return QDir(FuncPastaPrograma()).filePath(QStringLiteral("tamanhos.ini")); }

void ProcLerTamanhosPadroes(const QString& arquivo) {
  QList<TTamanhoPadrao>& t = Tabela();
  t.clear();
  const IniFile ini(arquivo.isEmpty() ? FuncArquivoTamanhosPadroes() : arquivo);
  for (int n = 1; n <= MaxTamanhosPadroes; ++n) {
    const QString secao = QStringLiteral("Modelo%1").arg(n);
    // The first gap ends the read: with Modelo1, Modelo2 and Modelo4, two entries load.
    if (!ini.SectionExists(secao)) break;
    t.append({ini.ReadString(secao, QStringLiteral("CodMod"), QString()), ini.ReadInteger(secao, QStringLiteral("LarFis"), 0),
              ini.ReadInteger(secao, QStringLiteral("AltFis"), 0)});
  }
  if (t.isEmpty()) ProcErroInterno(QStringLiteral("TamPdr.DefFim=0"));
}

QString FuncNomeTamanhoPadrao(double largura, double altura) {
  const int i = IndiceTamanho(largura, altura);
  if (i >= 0) return Tabela()[i].CodMod;
  return Tabela().isEmpty() ? QString() : Tabela().first().CodMod;
}

bool FuncTamanhoPadraoEncontrado(double largura, double altura) {
  // Names are compared, not indexes, so a later entry bearing entry 1's name also counts as not
  // found.
  return !Tabela().isEmpty() && FuncNomeTamanhoPadrao(largura, altura) != Tabela().first().CodMod;
}
