#include "platform_ui/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The kinds of the choosers' file list (a folder, a drive, a file without a
// known type), which Qt's Portuguese catalogue lacks in this Qt's context:
// every other text falls through to the catalogue.
class TiposArquivoPortugues : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexto, const char* texto, const char* = nullptr, int = -1) const override {
    if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return {};
    static const struct {
      const char* original;
      const char* portugues;
    } tabela[] = {{"Folder", "Pasta"},
                  {"Drive", "Unidade"},
                  {"File", "Arquivo"},
                  {"%1 File", "Arquivo %1"},
                  {"Shortcut", "Atalho"}};
    for (const auto& t : tabela)
      if (qstrcmp(texto, t.original) == 0) return QString::fromUtf8(t.portugues);
    return {};
  }
};

}  // namespace

bool ProcInstalarTraducoesQt() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  QCoreApplication::installTranslator(new TiposArquivoPortugues(app));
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
