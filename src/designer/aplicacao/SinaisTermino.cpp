#include "designer/aplicacao/SinaisTermino.h"

#include "engine/comum/PedidoTermino.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {
int paresSinal[2] = {-1, -1};
int vigia[2] = {-1, -1};

// How long the program has to take a stop in hand (the event loop, or a
// long step between its pieces of work) before the watch ends it, and then
// how long the close of its windows may take.
constexpr int EsperaMs = 3000;
constexpr int EsperaEncerramentoMs = 5000;

void AoSinal(int) {
  // Only async-signal-safe work here: mark the stop for the long steps and
  // wake the event loop and the watch.
  const int salvo = errno;
  ProcMarcarTerminoPedido();
  const char c = 1;
  [[maybe_unused]] ssize_t n = ::write(paresSinal[0], &c, 1);
  n = ::write(vigia[1], &c, 1);
  errno = salvo;
}

// The watch: a thread that wakes with each stop asked for. A program held
// in a call that does not come back (an open or a lock that waits, a
// database query blocked in its driver) never reaches its event loop nor
// its next piece of work; when the stop is still pending after the wait,
// the watch ends the program itself, as the program would (its task slot
// released). A stop taken in hand (the main window closing as the user
// would) is forgotten; the close answers its own questions, and one that
// has still not ended the program after its wait (a window that would not
// close) is cut short the same way.
void Vigiar() {
  for (;;) {
    char c;
    const ssize_t n = ::read(vigia[0], &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    for (int esperado = 0; esperado < EsperaMs && FuncTerminoPedido(); esperado += 50) {
      ::poll(nullptr, 0, 50);
    }
    ProcAtenderTermino();
    if (!FuncEncerramentoPedido()) continue;
    ::poll(nullptr, 0, EsperaEncerramentoMs);
    ProcMarcarTerminoPedido();
    ProcAtenderTermino();
  }
}
}  // namespace

void ProcInstalarSinaisTermino(std::function<void()> aoTerminar) {
  if (paresSinal[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paresSinal) != 0) return;
  auto* notificador = new QSocketNotifier(paresSinal[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notificador, &QSocketNotifier::activated, notificador, [aoTerminar = std::move(aoTerminar)] {
    char c;
    [[maybe_unused]] ssize_t n = ::read(paresSinal[1], &c, 1);
    aoTerminar();
  });
  if (::pipe2(vigia, O_CLOEXEC) == 0) std::thread(Vigiar).detach();
  struct sigaction sa {};
  sa.sa_handler = AoSinal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
}
