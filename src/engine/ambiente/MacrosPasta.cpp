#include "engine/ambiente/MacrosPasta.h"

#include <QDir>
#include <QList>

#include "engine/comum/Textos.h"
#include "engine/ambiente/Pastas.h"

namespace {

struct Macro {
  QString macro;
  QString pasta;
  bool programa = false;  // a program's path, not a folder
};

QString PastaMae(const QString& pasta) { return QDir::cleanPath(pasta + QStringLiteral("/..")); }

QList<Macro> Macros(bool comProjeto) {
  QList<Macro> macros;
  if (comProjeto) {
    const QString projeto = FuncPastaProjeto();
    macros.append({QStringLiteral("[PP]"), projeto});
    macros.append({QStringLiteral("[PA]"), PastaMae(projeto)});
  }
  macros.append({QStringLiteral("[CS]"), FuncComspec(), true});
  macros.append({QStringLiteral("[WC]"), FuncPastaWindowsCommand()});
  macros.append({QStringLiteral("[WS]"), FuncPastaSystem()});
  macros.append({QStringLiteral("[WT]"), FuncPastaTemp()});
  macros.append({QStringLiteral("[WD]"), FuncPastaWindows()});
  macros.append({QStringLiteral(".."), FuncPastaInstalacao()});
  return macros;
}

// Where a folder's name ends: a path separator or the end of the text; the
// command interpreter, a program at the head of a command line, also ends
// at a blank.
bool FimDeNome(const QString& texto, qsizetype i, bool programa) {
  if (i == texto.size()) return true;
  const QChar c = texto.at(i);
  return c == u'/' || c == u'\\' || (programa && c == u' ');
}

// Every occurrence of pasta, in any letter case, that ends where a name
// ends. The root alone is never replaced: it begins every path.
QString SubstituirPasta(const QString& texto, const QString& pasta, const QString& macro, bool programa) {
  if (pasta.isEmpty() || pasta == QStringLiteral("/")) return texto;
  QString r;
  qsizetype de = 0;
  for (qsizetype i; (i = texto.indexOf(pasta, de, Qt::CaseInsensitive)) >= 0;) {
    const qsizetype fim = i + pasta.size();
    if (FimDeNome(texto, fim, programa)) {
      r += QStringView(texto).mid(de, i - de);
      r += macro;
      de = fim;
    } else {
      r += QStringView(texto).mid(de, i + 1 - de);
      de = i + 1;
    }
  }
  r += QStringView(texto).mid(de);
  return r;
}

}  // namespace

QString FuncExpandirMacrosPasta(const QString& caminho, bool comProjeto) {
  QString r = caminho;
  for (const Macro& m : Macros(comProjeto)) r = FuncSubstituirSemCaixa(r, m.macro, m.pasta);
  return FuncAparar(r);
}

QString FuncComprimirMacrosPasta(const QString& caminho, bool comProjeto) {
  QString r = caminho;
  for (const Macro& m : Macros(comProjeto)) r = SubstituirPasta(r, m.pasta, m.macro, m.programa);
  return FuncAparar(r);
}

QString FuncCaminhoArmazenado(const QString& caminho, bool comProjeto) {
  return FuncExpandirMacrosPasta(caminho, comProjeto).replace(u'\\', u'/');
}

QString FuncCaminhoMenuReabrir(const QString& texto, bool comProjeto) {
  return texto.size() < 4 ? QString() : FuncExpandirMacrosPasta(texto.mid(3), comProjeto);
}
