// Test main shared by every suite: a Qt application (widgets when the suite
// links them), a pt_BR default locale so texts such as "12,50mm" are stable on
// a machine whose locale is C, and message boxes answered by a script so no
// test ever waits for a person.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#if defined(DRAVELT_APLICACAO_DESIGNER)
// The designer's suite runs under the program's own application object.
#include "designer/aplicacao/AplicacaoDravelt.h"
using AplicacaoTeste = TAplicacaoDravelt;
#elif __has_include(<QApplication>)
#include <QApplication>
using AplicacaoTeste = QApplication;
#else
#include <QGuiApplication>
using AplicacaoTeste = QGuiApplication;
#endif

#include "platform/Mensagens.h"
#include "platform/TrabalhoParalelo.h"

namespace {
// The exit code of a suite whose cases were all skipped.
constexpr int CodigoSuitePulada = 77;
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  qunsetenv("DRAVELT_MENSAGENS");
  // No test opens the desktop's programs (an editor, a picture viewer, the
  // browser): they are only recorded, in a file of this run. A test that
  // starts a program of its own unsets the variable for its scope.
  QTemporaryDir registro;
  qputenv("DRAVELT_PROGRAMAS", QFile::encodeName(registro.filePath(QStringLiteral("programas.txt"))));
  ::testing::InitGoogleTest(&argc, argv);
  AplicacaoTeste app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  DefinirServicoMensagens(std::make_unique<ServicoMensagensRoteiro>());
  const int resultado = RUN_ALL_TESTS();
  // As in the program: the printers' pages thread ends while the
  // application, whose fonts it holds, is still there.
  ProcEncerrarFioDesenho();
  // A run whose every case was skipped (no X server, a missing tool) says so
  // to ctest by the exit code its tests are given (SKIP_RETURN_CODE): a
  // suite with a failing case always fails, whatever else it prints.
  const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
  if (resultado == 0 && u.successful_test_count() == 0 && u.skipped_test_count() > 0) return CodigoSuitePulada;
  return resultado;
}
