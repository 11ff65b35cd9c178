/*
 * Finds the program that opens a MIME type by following the freedesktop files: association lists
 * name desktop ids, an id leads to a .desktop entry, and the entry's Exec line becomes a program
 * with its arguments. Each stage returns nothing when it fails, so the search moves on to the next
 * id, list or type. Folder order carries the priority, the user's folders coming before the
 * system's. Nothing is cached between calls, so a changed file or environment counts from the next
 * call, and no program is started here.
 */
#include "platform/AplicacoesDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace {

// An XDG variable that names folders: relative entries are ignored, as the
// base-directory rules say.
QStringList Pastas(const char* variavel, const QStringList& padrao) {
  // "/a/:rel:/b" gives "/a" and "/b". When no absolute entry is left, the defaults are used as if
  // the variable were unset.
  QStringList r;
  for (const QString& p : qEnvironmentVariable(variavel).split(u':', Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(p)) r << QDir::cleanPath(p);
  return r.isEmpty() ? padrao : r;
}

QString Pasta(const char* variavel, const QString& padrao) {
  const QString p = qEnvironmentVariable(variavel);
  // An unset variable reads as an empty string, which is not absolute, so it takes the default as
  // well.
  return QDir::isAbsolutePath(p) ? QDir::cleanPath(p) : padrao;
}

QStringList PastasConfiguracao() {
  return QStringList{Pasta("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"))} +
         Pastas("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
}

// The "applications" folders, the user's first.
QStringList PastasAplicacoes() {
  QStringList r;
  const QStringList dados = QStringList{Pasta("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))} +
                            Pastas("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
  for (const QString& d : dados) r << d + QStringLiteral("/applications");
  return r;
}

// The association files in the order they are consulted: per folder, the
// current desktop's own file before the common one.
QStringList ArquivosAssociacoes() {
  QStringList desktops;
  // The list order is kept and names are lowered to match the file names: "Foo:Bar" looks for
  // foo-mimeapps.list and then bar-mimeapps.list in each folder.
  for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
    desktops << d.toLower();
  QStringList r;
  for (const QString& pasta : PastasConfiguracao() + PastasAplicacoes()) {
    for (const QString& d : desktops) r << pasta + u'/' + d + QStringLiteral("-mimeapps.list");
    r << pasta + QStringLiteral("/mimeapps.list");
  }
  return r;
}

// The groups of a key file ("[Grupo]" and "chave=valor" lines, UTF-8); the
// first value of a key wins.
using GruposChaves = QHash<QString, QHash<QString, QString>>;

// A file that cannot be opened gives no groups, so callers treat a missing file like one without
// the key.
GruposChaves LerArquivoChaves(const QString& arquivo) {
  GruposChaves grupos;
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return grupos;
  QTextStream in(&f);
  QString grupo;
  while (!in.atEnd()) {
    const QString linha = in.readLine().trimmed();
    if (linha.isEmpty() || linha.startsWith(u'#')) continue;
    if (linha.startsWith(u'[') && linha.endsWith(u']')) {
      grupo = linha.mid(1, linha.size() - 2);
      continue;
    }
    const qsizetype igual = linha.indexOf(u'=');
    // Drops lines without "=" and lines with nothing before it. Only the first "=" splits, so a
    // value such as "prog --a=b" stays whole.
    if (igual <= 0) continue;
    QHash<QString, QString>& chaves = grupos[grupo];
    const QString chave = linha.left(igual).trimmed();
    if (!chaves.contains(chave)) chaves.insert(chave, linha.mid(igual + 1).trimmed());
  }
  return grupos;
}

// A key file's escapes: \s \n \t \r and \\.
QString SemEscapes(const QString& valor) {
  QString r;
  for (qsizetype i = 0; i < valor.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (valor.at(i) != u'\\' || i + 1 >= valor.size()) {
      r += valor.at(i);
      continue;
    }
    const QChar c = valor.at(++i);
    // Any other escaped character stands for itself, which also covers the double backslash.
    r += c == u's' ? QChar(u' ') : c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c == u'r' ? QChar(u'\r') : c;
  }
  return r;
}

// An absolute path must be an executable file; a bare name is searched in PATH. Empty means that
// it cannot be run.
QString Executavel(const QString& nome) {
  if (nome.isEmpty()) return {};
  if (QDir::isAbsolutePath(nome)) {
    const QFileInfo f(nome);
    return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
  }
  return QStandardPaths::findExecutable(nome);
}

struct Entrada {
  QString caminho, nome, exec;
};

// The entry of a desktop id: "a-b.desktop" may also lie at "a/b.desktop".
std::optional<QString> ArquivoEntrada(const QString& id) {
  QStringList formas{id};
  // Each form starts from the full id and changes one hyphen: "a-b-c.desktop" also tries
  // "a/b-c.desktop" and "a-b/c.desktop".
  for (qsizetype i = id.indexOf(u'-'); i > 0; i = id.indexOf(u'-', i + 1)) {
    QString f = id;
    f[i] = u'/';
    formas << f;
  }
  // Folders form the outer loop, so any form in the user's folder wins over an exact name in a
  // system folder.
  for (const QString& pasta : PastasAplicacoes())
    for (const QString& f : formas)
      if (QFileInfo(pasta + u'/' + f).isFile()) return pasta + u'/' + f;
  return std::nullopt;
}

// An installed application: its entry exists, is not hidden and its
// programs are there.
std::optional<Entrada> EntradaInstalada(const QString& id) {
  if (!id.endsWith(QLatin1String(".desktop"))) return std::nullopt;
  const std::optional<QString> arquivo = ArquivoEntrada(id);
  if (!arquivo) return std::nullopt;
  const QHash<QString, QString> e = LerArquivoChaves(*arquivo).value(QStringLiteral("Desktop Entry"));
  const QString tipo = e.value(QStringLiteral("Type"), QStringLiteral("Application"));
  // ArquivoEntrada returns only the first file found, so a user's copy with Hidden=true also hides
  // the system's entry of that id.
  if (tipo != QLatin1String("Application") || e.value(QStringLiteral("Hidden")) == QLatin1String("true")) return std::nullopt;
  const QString tryExec = SemEscapes(e.value(QStringLiteral("TryExec")));
  // TryExec only tests whether the application is present; the program to run comes from Exec.
  if (!tryExec.isEmpty() && Executavel(tryExec).isEmpty()) return std::nullopt;
  const QString exec = SemEscapes(e.value(QStringLiteral("Exec")));
  if (exec.isEmpty()) return std::nullopt;
  return Entrada{*arquivo, e.value(QStringLiteral("Name")), exec};
}

// The Exec line split into words: blanks separate them outside double
// quotes; inside, a backslash keeps the next ", `, $ or \.
QStringList PalavrasExec(const QString& exec) {
  QStringList palavras;
  QString atual;
  // tem marks that quotes were seen, so that an empty argument counts: prog "" gives two words,
  // the second empty. Quotes may also cover part of a word: "a b"c becomes the single word a bc.
  bool aspas = false, tem = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec.at(i);
    if (aspas && c == u'\\' && i + 1 < exec.size() && QStringLiteral("\"`$\\").contains(exec.at(i + 1))) {
      atual += exec.at(++i);
    } else if (c == u'"') {
      aspas = !aspas;
      tem = true;
    } else if (!aspas && c.isSpace()) {
      if (tem || !atual.isEmpty()) palavras << atual;
      atual.clear();
      tem = false;
    } else {
      atual += c;
    }
  }
  if (tem || !atual.isEmpty()) palavras << atual;
  return palavras;
}

QString Endereco(const QString& arquivo) {
  return QDir::isAbsolutePath(arquivo) ? QUrl::fromLocalFile(arquivo).toString(QUrl::FullyEncoded) : arquivo;
}

// The requested type comes first and its ancestors last, so a specific match is tried before a
// general one such as text/plain. A type unknown to the database is still looked up under its own
// name.
QStringList TiposComAncestrais(const QString& tipo) {
  QStringList r{tipo};
  const QMimeType t = QMimeDatabase().mimeTypeForName(tipo);
  if (!t.isValid()) return r;
  for (const QString& n : QStringList{t.name()} + t.aliases() + t.allAncestors())
    if (!r.contains(n)) r << n;
  return r;
}

std::optional<ComandoDesktop> Comando(const Entrada& e, const QStringList& arquivos) {
  QStringList palavras = FuncArgumentosExec(e.exec, arquivos, e.nome, e.caminho);
  if (palavras.isEmpty()) return std::nullopt;
  // Takes the program off the list, leaving only its arguments, and resolves it to a full path.
  const QString programa = Executavel(palavras.takeFirst());
  if (programa.isEmpty()) return std::nullopt;
  return ComandoDesktop{programa, palavras};
}

// The first installed application of a list of desktop ids.
std::optional<ComandoDesktop> PrimeiraInstalada(const QString& lista, const QStringList& arquivos) {
  for (const QString& id : lista.split(u';', Qt::SkipEmptyParts))
    if (const std::optional<Entrada> e = EntradaInstalada(id.trimmed()))
      if (std::optional<ComandoDesktop> c = Comando(*e, arquivos)) return c;
  return std::nullopt;
}

// The applications named for a type in one group of the association files
// (and then of the legacy "defaults.list" files or the caches of the
// applications folders).
std::optional<ComandoDesktop> PorGrupo(const QStringList& listas, const QString& grupo, const QString& tipo,
                                       const QStringList& arquivos) {
  for (const QString& lista : listas) {
    const QString ids = LerArquivoChaves(lista).value(grupo).value(tipo);
    if (!ids.isEmpty())
      if (std::optional<ComandoDesktop> c = PrimeiraInstalada(ids, arquivos)) return c;
  }
  return std::nullopt;
}

}  // namespace

// Expands the field codes after splitting, so a file name with blanks stays one argument. For two
// files, "prog %F" gives prog and both names.
QStringList FuncArgumentosExec(const QString& exec, const QStringList& arquivos, const QString& nome,
                               const QString& entrada) {
  QStringList r;
  bool usouArquivos = false;
  for (const QString& palavra : PalavrasExec(exec)) {
    if (palavra == QLatin1String("%F") || palavra == QLatin1String("%U")) {
      for (const QString& a : arquivos) r << (palavra == QLatin1String("%U") ? Endereco(a) : a);
      usouArquivos = true;
      continue;
    }
    if (palavra == QLatin1String("%f") || palavra == QLatin1String("%u")) {
      // These codes take a single file, so only the first of the list is passed on.
      if (!arquivos.isEmpty()) r << (palavra == QLatin1String("%u") ? Endereco(arquivos.first()) : arquivos.first());
      usouArquivos = true;
      continue;
    }
    QString p;
    for (qsizetype i = 0; i < palavra.size(); ++i) {
      if (palavra.at(i) != u'%' || i + 1 >= palavra.size()) {
        p += palavra.at(i);
        continue;
      }
      // "%%" becomes "%", while a code not handled here, such as %i, is removed together with its
      // letter.
      const QChar codigo = palavra.at(++i);
      if (codigo == u'%') p += u'%';
      else if (codigo == u'c') p += nome;
      else if (codigo == u'k') p += entrada;
    }
    // A word that was only a code and expanded to nothing is dropped, but an empty argument
    // written as "" is kept.
    if (!p.isEmpty() || !palavra.startsWith(u'%')) r << p;
  }
  // An Exec line with no file code gets the files at its end. An empty result stays empty, or
  // Comando would take the first file for the program.
  if (!usouArquivos && r.size() > 0) r << arquivos;
  return r;
}

std::optional<ComandoDesktop> FuncComandoAplicacaoPadrao(const QString& tipoMime, const QStringList& arquivos,
                                                         bool herdados) {
  const QStringList associacoes = ArquivosAssociacoes();
  QStringList padroesAntigos, caches;
  for (const QString& pasta : PastasAplicacoes()) {
    padroesAntigos << pasta + QStringLiteral("/defaults.list");
    caches << pasta + QStringLiteral("/mimeinfo.cache");
  }
  const QStringList tipos = herdados ? TiposComAncestrais(tipoMime) : QStringList{tipoMime};
  // Defaults are tried for every type before any mere association, so with herdados a default set
  // for an ancestor beats an application that only lists the exact type.
  for (const QString& tipo : tipos) {
    if (auto c = PorGrupo(associacoes, QStringLiteral("Default Applications"), tipo, arquivos)) return c;
    if (auto c = PorGrupo(padroesAntigos, QStringLiteral("Default Applications"), tipo, arquivos)) return c;
  }
  // No default: an application that says it opens the type.
  for (const QString& tipo : tipos) {
    if (auto c = PorGrupo(associacoes, QStringLiteral("Added Associations"), tipo, arquivos)) return c;
    if (auto c = PorGrupo(caches, QStringLiteral("MIME Cache"), tipo, arquivos)) return c;
  }
  return std::nullopt;
}

QString FuncTipoMimeCaminho(const QString& caminho) {
  const QUrl url(caminho, QUrl::StrictMode);
  // "mailto:x" gives x-scheme-handler/mailto. An absolute path is never read as a URL even with a
  // colon in it, and a one-letter scheme such as "c:" is taken as part of a file name.
  if (!QDir::isAbsolutePath(caminho) && url.isValid() && url.scheme().size() > 1 && !url.isLocalFile())
    return QStringLiteral("x-scheme-handler/") + url.scheme().toLower();
  const QString local = url.isLocalFile() ? url.toLocalFile() : caminho;
  // Tested first so that a folder named like "a.txt" is not typed by its suffix.
  if (QFileInfo(local).isDir()) return QStringLiteral("inode/directory");
  return QMimeDatabase().mimeTypeForFile(local).name();
}
