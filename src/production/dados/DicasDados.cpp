#include "production/dados/DicasDados.h"

#include <QStringList>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"

namespace {

QString Dica(const QStringList& captions) {
  QStringList partes;
  for (const QString& c : captions) partes.append(FuncTextoCaption(c));
  return FuncMaiusculas(QStringLiteral("CONFIGURE MENU -> ") + partes.join(QStringLiteral(" / ")));
}

}  // namespace

QString FuncDicaMenuCampos() {
  return Dica({QStringLiteral("Camp&os"), QStringLiteral("&Propriedades dos Campos de Dados ...")});
}

namespace {
QStringList LegendasNavegacao() {
  return {QStringLiteral("&Dados"), QStringLiteral("&Propriedades dos Dados ..."),
          QStringLiteral("&Barra de Navegação"), QStringLiteral("Campos de Navegação")};
}
}  // namespace

QString FuncDicaMenuNavegacao() { return Dica(LegendasNavegacao()); }

QString FuncCaminhoMenuNavegacao() {
  QStringList partes;
  for (const QString& c : LegendasNavegacao()) partes.append(FuncTextoCaption(c));
  return partes.join(QStringLiteral(" / "));
}
