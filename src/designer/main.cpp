#include <QApplication>

#include "designer/Inicializacao.h"
#include "platform_ui/MensagensJanela.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstalarServicoMensagensPrograma();
  return ExecutarDravelt();
}
