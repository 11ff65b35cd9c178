#include <malloc.h>

#include <memory>

#include "designer/aplicacao/AplicacaoDravelt.h"
#include "designer/aplicacao/Inicializacao.h"
#include "designer/SupressoesVazamentos.h"
#include "platform/CaminhosAmbiente.h"
#include "platform/Odbc.h"
#include "platform_ui/MensagensJanela.h"
#include "platform_ui/SemDisplay.h"

// A build with the address sanitizer checks for leaks as the process ends.
// The libraries tests/support/lsan.supp names keep allocations for the life
// of the process by design (the bus connection of Qt's X11 platform, the ODBC
// driver manager and its drivers, the printing system's page-size cache, the
// scanner backends): told as leaks, each report was symbolised for seconds
// after the last window had closed, and the run ended with a failure code.
// The build writes that file into SupressoesVazamentos.h.
#if defined(__SANITIZE_ADDRESS__)
#define DRAVELT_VERIFICA_VAZAMENTOS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define DRAVELT_VERIFICA_VAZAMENTOS 1
#endif
#endif
#ifdef DRAVELT_VERIFICA_VAZAMENTOS
extern "C" const char* __lsan_default_suppressions() { return SupressoesVazamentos; }
// Those suppressions are the build's own: they are not listed at every exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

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
  ProcFixarArquivosOdbcUsuario();
  // Without a display the program says so and ends with 1.
  auto vigia = std::make_unique<TVigiaDisplay>("dravelt");
  TAplicacaoDravelt app(argc, argv);
  vigia.reset();
  InstalarServicoMensagensPrograma();
  return ExecutarDravelt();
}
