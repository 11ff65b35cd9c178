#include <malloc.h>

#include <memory>

#include "designer/aplicacao/AplicacaoDravelt.h"
#include "designer/aplicacao/Inicializacao.h"
#include "platform/CaminhosAmbiente.h"
#include "platform_ui/MensagensJanela.h"
#include "platform_ui/SemDisplay.h"

int main(int argc, char** argv) {
  // A print run builds each page's content (hundreds of kilobytes) and each
  // photo's pixels in buffers that are freed a moment later: by default the
  // C library gives that memory back to the system and takes it again at
  // once, faulting every page in anew, a tenth of the run's time. Freed
  // memory is kept for the next page instead, up to what one page needs.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
  ProcFixarCaminhosAmbiente();
  // Without a display the program says so and ends with 1.
  auto vigia = std::make_unique<TVigiaDisplay>("dravelt");
  TAplicacaoDravelt app(argc, argv);
  vigia.reset();
  InstalarServicoMensagensPrograma();
  return ExecutarDravelt();
}
