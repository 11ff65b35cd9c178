/*
 * Lists the machine's fonts through fontconfig and gathers their family names in a set, so fonts
 * that share a name give one entry; a failed fontconfig call gives an empty list.
 */
#include "platform/FontesSistema.h"

#include <fontconfig/fontconfig.h>

#include <QSet>

#include <memory>

QStringList FuncFamiliasFontesSistema() {
  QSet<QString> familias;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> padrao(FcPatternCreate(), FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> campos(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                          FcObjectSetDestroy);
  if (!padrao || !campos) return {};
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fontes(FcFontList(nullptr, padrao.get(), campos.get()),
                                                                      FcFontSetDestroy);
  if (!fontes) return {};
  for (int i = 0; i < fontes->nfont; ++i) {
    FcChar8* nome = nullptr;
    // The string belongs to the pattern, so it is copied into a QString before the font set goes.
    if (FcPatternGetString(fontes->fonts[i], FC_FAMILY, 0, &nome) == FcResultMatch && nome)
      familias.insert(QString::fromUtf8(reinterpret_cast<const char*>(nome)));
  }
  // A QSet keeps no order, so the names come unsorted.
  return QStringList(familias.begin(), familias.end());
}
