// Fenwisp, the photo-capture program that Dravelt starts: one window, and the
// photo file as its only result. Its argument, when given, is the folder the
// photo goes to (see ArquivosFenwisp.h). It ends with exit code 0, but
// where no display can be opened: then one line on standard error says so
// and it ends with 1 (platform_ui/SemDisplay.h).
#include <QApplication>
#include <QTimer>

#include <memory>

#include "fenwisp/ArquivosFenwisp.h"
#include "fenwisp/FormPrincipal.h"
#include "fenwisp/RespostaAutomatica.h"
#include "platform/Mensagens.h"
#include "platform/video/CatalogoVideo.h"
#include "platform_ui/MensagensJanela.h"
#include "platform_ui/SemDisplay.h"
#include "platform_ui/TraducoesQt.h"

int main(int argc, char** argv) {
  auto vigia = std::make_unique<TVigiaDisplay>("fenwisp");
  QApplication app(argc, argv);
  vigia.reset();
  ProcInstalarTraducoesQt();
  InstalarServicoMensagensPrograma();
  fenwisp::TFormPrincipal janela(
      CriarCatalogoVideo(), fenwisp::FuncArquivosFenwisp(QCoreApplication::applicationFilePath(), app.arguments().mid(1)));
  janela.show();
  if (ModoMensagensAutomatico()) QTimer::singleShot(0, &janela, [&janela] { fenwisp::ProcResponderSemOperador(janela); });
  app.exec();
  return 0;
}
