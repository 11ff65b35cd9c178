/*
 * Turns fixed menu captions into hint texts. Each caption goes through FuncTextoCaption and the
 * parts are joined with " / "; the two hints then get a prefix and are upper-cased, while the
 * plain path keeps its case.
 */
#include "production/dados/DicasDados.h"

#include <QStringList>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"

namespace {

// The captions as the menus show them, joined into a menu path.
QString CaminhoMenu(const QStringList& captions) {
  QStringList partes;
  for (const QString& c : captions) partes.append(FuncTextoCaption(c));
  return partes.join(QStringLiteral(" / "));
}

QString Dica(const QStringList& captions) {
  return FuncMaiusculas(QStringLiteral("CONFIGURE MENU -> ") + CaminhoMenu(captions));
}

QStringList LegendasNavegacao() {
  return {QStringLiteral("&Dados"), QStringLiteral("&Propriedades dos Dados ..."),
          QStringLiteral("&Barra de Navegação"), QStringLiteral("Campos de Navegação")};
}

}  // namespace

// This text is also a marker: FuncEntradaNavegacao and FuncRegistroPreenchido compare the record's
// line with it.
QString FuncDicaMenuCampos() {
  return Dica({QStringLiteral("Camp&os"), QStringLiteral("&Propriedades dos Campos de Dados ...")});
}

QString FuncDicaMenuNavegacao() { return Dica(LegendasNavegacao()); }

QString FuncCaminhoMenuNavegacao() { return CaminhoMenu(LegendasNavegacao()); }
