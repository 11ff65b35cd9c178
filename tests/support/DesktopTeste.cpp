/*
 * Builds a temporary desktop and reads back what would have run on it. The constructor points the
 * variables of one table at paths inside dir_, the application methods write programs and
 * ".desktop" files there, and Iniciados parses the record of starts. Ambiente gives out the same
 * table, so a child program sees the same folders.
 */
#include "support/DesktopTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const Variaveis[][2] = {
    {"XDG_CONFIG_HOME", "config"}, {"XDG_CONFIG_DIRS", "etc"},     {"XDG_DATA_HOME", "dados"},
    {"XDG_DATA_DIRS", "share"},    {"DRAVELT_PROGRAMAS", "iniciados.txt"},
};

// Creates the missing parent folders and adds to what the file already holds, so calls for the
// same file accumulate.
void Acrescentar(const QString& arquivo, const QString& linhas) {
  QDir().mkpath(QFileInfo(arquivo).absolutePath());
  QFile f(arquivo);
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(linhas.toUtf8());
}
}  // namespace

// The temporary folder may be one a fixture has just named.
QString DesktopTeste::Modelo() {
  // (QDir::tempPath() is empty while that folder does not exist yet.)
  const QString pedida = qEnvironmentVariable("TMPDIR");
  if (!pedida.isEmpty()) QDir().mkpath(pedida);
  return QDir::tempPath() + QStringLiteral("/desktop-XXXXXX");
}

DesktopTeste::DesktopTeste() {
  for (const auto& [nome, pasta] : Variaveis)
    variaveis_.push_back(std::make_unique<VariavelAmbiente>(nome, QFile::encodeName(dir_.filePath(pasta))));
  variaveis_.push_back(std::make_unique<VariavelAmbiente>("XDG_CURRENT_DESKTOP", std::nullopt));
  // The types of files are still the system's: its MIME database is found
  // through the same data folders.
  QDir().mkpath(dir_.filePath("share"));
  // Only the first folder found is linked, since share/mime can name just one target.
  for (const char* mime : {"/usr/share/mime", "/usr/local/share/mime"})
    if (QFileInfo(QString::fromLatin1(mime)).isDir()) {
      QFile::link(QString::fromLatin1(mime), dir_.filePath("share/mime"));
      break;
    }
}

QString DesktopTeste::AplicacaoSemPadrao(const QString& id, const QString& linhas) {
  Acrescentar(dir_.filePath("share/applications/" + id + ".desktop"), "[Desktop Entry]\nType=Application\n" + linhas);
  return dir_.filePath("share/applications/" + id + ".desktop");
}

QString DesktopTeste::Aplicacao(const QString& id, const QString& exec, const QStringList& padraoPara, bool doUsuario) {
  const QString programa = dir_.filePath("bin/" + id);
  Acrescentar(programa, "#!/bin/sh\nexit 0\n");
  QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString pasta = doUsuario ? QStringLiteral("dados/applications/") : QStringLiteral("share/applications/");
  Acrescentar(dir_.filePath(pasta + id + ".desktop"),
              "[Desktop Entry]\nType=Application\nName=" + id + "\nExec=" + programa + ' ' + exec + '\n');
  // With id "leitor" and type "application/pdf" this adds "application/pdf=leitor.desktop".
  for (const QString& tipo : padraoPara) padroes_ << tipo + '=' + id + ".desktop";
  // The list is rebuilt whole from padroes_, under a single group heading; without the removal,
  // each call would append the heading and the earlier defaults again. Lines that Associar put in
  // this file before are dropped, so add them after the last Aplicacao.
  QFile::remove(dir_.filePath("config/mimeapps.list"));
  Acrescentar(dir_.filePath("config/mimeapps.list"), "[Default Applications]\n" + padroes_.join('\n') + '\n');
  return programa;
}

void DesktopTeste::Associar(const QString& relativo, const QString& linhas) { Acrescentar(dir_.filePath(relativo), linhas); }

QStringList DesktopTeste::Ambiente() const {
  QStringList r;
  for (const auto& [nome, pasta] : Variaveis) r << QString::fromLatin1(nome) + '=' + dir_.filePath(pasta);
  return r;
}

QList<QStringList> DesktopTeste::Iniciados() const {
  QList<QStringList> r;
  // The inner split keeps empty parts, so an empty argument holds its place: "prog\t\tb" gives
  // "prog", "" and "b".
  for (const QString& linha : QString::fromUtf8(LerArquivo(dir_.filePath("iniciados.txt"))).split('\n', Qt::SkipEmptyParts))
    r << linha.split('\t');
  return r;
}
