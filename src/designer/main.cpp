#include "designer/aplicacao/AplicacaoDravelt.h"
#include "designer/aplicacao/Inicializacao.h"
#include "platform/CaminhosAmbiente.h"
#include "platform_ui/MensagensJanela.h"

int main(int argc, char** argv) {
  ProcFixarCaminhosAmbiente();
  TAplicacaoDravelt app(argc, argv);
  InstalarServicoMensagensPrograma();
  return ExecutarDravelt();
}
