#pragma once
// A desktop of one test's own: the XDG configuration and data folders in a
// temporary folder, with applications whose programs are stubs that never
// run, since DRAVELT_PROGRAMAS records each program that would start
// instead of starting it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "support/TestSupport.h"

class DesktopTeste {
 public:
  DesktopTeste();
  DesktopTeste(const DesktopTeste&) = delete;
  DesktopTeste& operator=(const DesktopTeste&) = delete;

  // Installs the application "<id>.desktop" (in the shared applications
  // folder, or the user's) whose Exec is its stub program followed by exec,
  // default for the given types in the user's "mimeapps.list"; returns the
  // stub's path.
  QString Aplicacao(const QString& id, const QString& exec, const QStringList& padraoPara, bool doUsuario = true);
  // The same without making it the default of anything.
  QString AplicacaoSemPadrao(const QString& id, const QString& linhas);
  // Appends lines to one association file of the desktop's folders.
  void Associar(const QString& relativo, const QString& linhas);
  QString Pasta(const QString& relativo) const { return dir_.filePath(relativo); }

  // The variables of this desktop, "NOME=valor", for a program started by
  // the test.
  QStringList Ambiente() const;
  // The programs that would have started, each as its program and
  // arguments, in order.
  QList<QStringList> Iniciados() const;

 private:
  static QString Modelo();
  QTemporaryDir dir_{Modelo()};
  std::vector<std::unique_ptr<VariavelAmbiente>> variaveis_;
  QStringList padroes_;
};
