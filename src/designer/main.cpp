#include "designer/AplicacaoDravelt.h"
#include "designer/Inicializacao.h"
#include "platform_ui/MensagensJanela.h"

int main(int argc, char** argv) {
  TAplicacaoDravelt app(argc, argv);
  InstalarServicoMensagensPrograma();
  return ExecutarDravelt();
}
