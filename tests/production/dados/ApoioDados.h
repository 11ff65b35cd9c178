#pragma once
// Helpers of the data-source tests: running the independent Python checks
// that live beside the tests, and the message texts of the line index.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs one of the Python scripts of this folder with its arguments; its
// standard output, or an empty array (and a test failure) when it fails.
QByteArray ExecutarPython(const QString& script, const QStringList& argumentos);

// A fresh project whose data come from a connected text file, with these
// data fields (in order) and no data file yet.
void ProjetoDadosTexto(const QStringList& campos);

// A clean data state for one test: no command line, no project, an empty
// record list; on the way out the working folder comes back and the project,
// the list and the line index are cleared again.
class DadosLimpos {
 public:
  DadosLimpos();
  ~DadosLimpos();
  DadosLimpos(const DadosLimpos&) = delete;
  DadosLimpos& operator=(const DadosLimpos&) = delete;

 private:
  QString pastaAtual_;
};

// The messages of the index build, with the data file's path.
QString MensagemUnicode(const QString& arquivo);
QString MensagemRetornoSemAvanco(const QString& arquivo);

#include <ostream>

// Readable lists in failure messages.
inline void PrintTo(const QStringList& lista, std::ostream* os) {
  *os << '{';
  for (const QString& t : lista) *os << " \"" << t.toStdString() << '"';
  *os << " }";
}
