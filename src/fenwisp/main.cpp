// Fenwisp, the photo-capture program that Dravelt starts. The capture window
// is not built yet: the program reports that no capture driver is selected.
#include <QApplication>

#include "platform/Mensagens.h"
#include "platform_ui/MensagensJanela.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstalarServicoMensagensPrograma();
  CaixaMensagem c;
  c.titulo = QStringLiteral("Erro");
  c.texto = QStringLiteral("No capture driver selected");
  c.icone = IconeMensagem::Erro;
  MostrarMensagem(c);
  return 1;
}
