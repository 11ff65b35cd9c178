/*
 * Finds a stripe printer's settings file, reads one track's section from it and judges whether the
 * settings can write the track. Reading accepts whatever is there, so callers learn about bad
 * values only by passing the result to FuncErroConfiguracaoTrilha.
 */
#include "production/tarja/ConfiguracaoTarja.h"

#include "engine/ambiente/Pastas.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/desenho/Fontes.h"
#include "platform/Caminhos.h"
#include "platform/IniFile.h"

namespace {

QString ErroChave(const char* chave) { return QStringLiteral("Chave \"%1\" não definida ou inválida").arg(QLatin1String(chave)); }

}  // namespace

QString FuncArquivoImpressoraTarja(const QString& impressora) {
  return FuncEntradaNaPasta(FuncPastaImpressoras(), impressora.trimmed() + QStringLiteral(".ini"));
}

TConfiguracaoTrilha FuncLerConfiguracaoTrilha(const QString& arquivo, int trilha) {
  const IniFile ini(arquivo);
  TConfiguracaoTrilha c;
  c.Secao = QStringLiteral("Trilha%1").arg(trilha);
  c.MagFun = ini.ReadInteger(c.Secao, QStringLiteral("MagFun"), 0);
  c.MagFon = ini.ReadString(c.Secao, QStringLiteral("MagFon"), QString()).trimmed();
  c.MagIni = FuncHexParaTexto(ini.ReadString(c.Secao, QStringLiteral("MagIni"), QString()));
  c.MagFim = FuncHexParaTexto(ini.ReadString(c.Secao, QStringLiteral("MagFim"), QString()));
  return c;
}

// Reports the first fault only. With MagFun 1 the sequences are not looked at, and with MagFun 2
// the font is not; a blank MagFim passes in both cases.
QString FuncErroConfiguracaoTrilha(const TConfiguracaoTrilha& c) {
  if (c.MagFun == 1) {
    if (c.MagFon.isEmpty()) return ErroChave("MagFon");
    // The printer draws with the installed fonts: one fontconfig only
    // replaces by its general fallback is one the printer does not have.
    if (!FuncFonteInstalada(c.MagFon)) return QStringLiteral("FONTE \"%1\" NÃO SUPORTADA").arg(FuncMaiusculas(c.MagFon));
    return {};
  }
  if (c.MagFun != 2) return ErroChave("MagFun");
  // MagIni is tested after decoding, so digits that decode to nothing count as missing too.
  if (c.MagIni.isEmpty()) return ErroChave("MagIni");
  return {};
}

QString FuncFonteTrilha(const TConfiguracaoTrilha& c) {
  return c.MagFon.isEmpty() ? QStringLiteral("Arial") : c.MagFon;
}
