#include "platform_ui/TraducoesQt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QTranslator>
#include <QTreeView>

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

QLocale Portugues() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

// The columns of the file system model: name, size, kind, date.
enum ColunaArquivos { ColunaNome, ColunaTamanho, ColunaTipo, ColunaData };

// The kind of a file as the MIME database words it in Portuguese: its
// comments are chosen by the default locale, which the program leaves as
// the system's (numbers in the controls keep their decimal point), so the
// default is Portuguese only while the comment is read.
QString TipoPortugues(const QFileInfo& arquivo) {
  static QMimeDatabase mimes;
  const QLocale anterior;
  QLocale::setDefault(Portugues());
  const QString comentario = mimes.mimeTypeForFile(arquivo).comment();
  QLocale::setDefault(anterior);
  return comentario;
}

QString TamanhoPortugues(qint64 bytes) {
  if (bytes < 1024) return QStringLiteral("%1 bytes").arg(bytes);
  return Portugues().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString DataPortugues(const QDateTime& data) {
  return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

class ColunasPortugues : public QIdentityProxyModel {
 public:
  explicit ColunasPortugues(QObject* dono) : QIdentityProxyModel(dono) {
    connect(this, &QAbstractItemModel::modelReset, this, [this] { tipos_.clear(); });
  }
  void setSourceModel(QAbstractItemModel* origem) override {
    disconnect(pasta_);
    QIdentityProxyModel::setSourceModel(origem);
    if (const auto* arquivos = qobject_cast<const QFileSystemModel*>(origem))
      pasta_ = connect(arquivos, &QFileSystemModel::rootPathChanged, this, [this] { tipos_.clear(); });
  }
  QVariant data(const QModelIndex& indice, int papel) const override {
    const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (papel != Qt::DisplayRole || !arquivos || indice.column() == ColunaNome)
      return QIdentityProxyModel::data(indice, papel);
    const QModelIndex origem = mapToSource(indice);
    const QFileInfo arquivo = arquivos->fileInfo(origem);
    switch (indice.column()) {
      case ColunaTamanho: return arquivo.isDir() ? QString() : TamanhoPortugues(arquivo.size());
      case ColunaTipo:
        // A folder or a drive: the translated words of Qt's own catalogue.
        return arquivo.isDir() ? QIdentityProxyModel::data(indice, papel) : QVariant(Tipo(arquivo));
      case ColunaData: return DataPortugues(arquivos->lastModified(origem));
      default: return QIdentityProxyModel::data(indice, papel);
    }
  }

 private:
  // A file's kind, looked up the first time its row shows and kept for each
  // repaint, until the list is reset or goes to another folder.
  QString Tipo(const QFileInfo& arquivo) const {
    const QString caminho = arquivo.absoluteFilePath();
    auto it = tipos_.constFind(caminho);
    if (it == tipos_.constEnd()) it = tipos_.insert(caminho, TipoPortugues(arquivo));
    return *it;
  }

  mutable QHash<QString, QString> tipos_;  // file path -> its kind
  QMetaObject::Connection pasta_;
};

// Each column of the list at least as wide as its caption and its longest
// usual text, and the window wide enough to show them all.
class LarguraColunas : public QObject {
 public:
  explicit LarguraColunas(QFileDialog* dialogo) : QObject(dialogo), dialogo_(dialogo) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == dialogo_ && evento->type() == QEvent::Show) Ajustar(dialogo_);
    return false;
  }
  static void Ajustar(QFileDialog* dialogo) {
    auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!lista) return;
    QHeaderView* cabecalho = lista->header();
    const QFontMetrics medida = lista->fontMetrics();
    const int folga = 4 * medida.averageCharWidth();
    // Each column at least as wide as its caption and its longest usual text.
    const QString exemplos[] = {QString(), QStringLiteral("1023 bytes"), QStringLiteral("documento de texto simples"),
                                QStringLiteral("00/00/0000 00:00")};
    for (int coluna = ColunaTamanho; coluna <= ColunaData; ++coluna) {
      const QString legenda = lista->model()->headerData(coluna, Qt::Horizontal).toString();
      const int largura =
          qMax(cabecalho->fontMetrics().horizontalAdvance(legenda), medida.horizontalAdvance(exemplos[coluna])) + folga;
      if (cabecalho->sectionSize(coluna) < largura) cabecalho->resizeSection(coluna, largura);
    }
    // The window wide enough to show every column, the name's as it is (the
    // side bar and the frame around the list taken as they are laid out
    // now), as far as the screen allows.
    if (QLayout* l = dialogo->layout()) l->activate();
    const int fora = dialogo->width() - lista->viewport()->width();
    int largura = fora + cabecalho->length() + medida.averageCharWidth();
    if (const QScreen* tela = dialogo->screen()) largura = qMin(largura, tela->availableGeometry().width() * 9 / 10);
    if (dialogo->width() < largura) dialogo->resize(largura, dialogo->height());
  }

 private:
  QFileDialog* dialogo_;
};

}  // namespace

void ProcColunasPortuguesDialogoArquivo(QFileDialog& dialogo) {
  // The list is the widgets' own, never a desktop's chooser.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setProxyModel(new ColunasPortugues(&dialogo));
  // Measured now, so the window is mapped at its width, and again as it
  // shows, once the chooser has taken the sizes it keeps from its last use.
  LarguraColunas::Ajustar(&dialogo);
  dialogo.installEventFilter(new LarguraColunas(&dialogo));
}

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
