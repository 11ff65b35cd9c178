#include "platform_ui/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool ProcInstalarTraducoesQt() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  // The catalogue of the Qt libraries the program uses (Core, Gui, Widgets,
  // Print Support, Sql); it lives as long as the application.
  auto* traducao = new QTranslator(app);
  if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traducao;
    return false;
  }
  return QCoreApplication::installTranslator(traducao);
}
