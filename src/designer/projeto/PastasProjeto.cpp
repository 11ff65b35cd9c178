/*
 * Decides where the project's two picture folders point. ProcAssumirPastasProjeto settles the
 * project folder once, then passes each stored path through FuncAssumirPasta with its own names
 * and writes the result back to Projeto.
 */
#include "designer/projeto/PastasProjeto.h"

#include <QDir>
#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"

namespace {
bool Pasta(const QString& p) { return !p.isEmpty() && QFileInfo(p).isDir(); }
}  // namespace

// With a blank start and only "fotos" inside the project folder, "foto" finds nothing, "fotos"
// becomes the folder, and the next round returns it. A missing folder is searched the same way and
// comes back unchanged if no name matches.
QString FuncAssumirPasta(const QString& inicial, const QString& projeto, const QStringList& nomes) {
  QString pasta = inicial;
  for (const QString& nome : nomes) {
    if (pasta.trimmed().isEmpty()) pasta = projeto;
    if (Pasta(pasta) && !FuncTextosIguais(pasta, projeto)) return pasta;
    const QString dentro = QDir(pasta).filePath(nome);
    const QString ao_lado = QDir(QFileInfo(QDir::cleanPath(pasta)).path()).filePath(nome);
    if (Pasta(dentro)) pasta = QDir::cleanPath(dentro);
    else if (Pasta(ao_lado)) pasta = QDir::cleanPath(ao_lado);
  }
  return pasta;
}

QString FuncPastaProjetoAssumida() {
  const QString p = InformacoesSistema.EditDirProjeto;
  return Pasta(p) ? p : FuncPastaExemplos();
}

void ProcAssumirPastasProjeto() {
  if (Projeto.NaoAssDir) return;
  const QString projeto = FuncPastaProjetoAssumida();
  Projeto.Conexao.ImagensDadosPasta =
      FuncAssumirPasta(Projeto.Conexao.ImagensDadosPasta, projeto,
                       {QStringLiteral("foto"), QStringLiteral("fotos"), QStringLiteral("photo"), QStringLiteral("photos")});
  Projeto.PastaImagensUsuario =
      FuncAssumirPasta(Projeto.PastaImagensUsuario, projeto,
                       {QStringLiteral("arte"), QStringLiteral("artes"), QStringLiteral("art"), QStringLiteral("arts")});
}
