#include "designer/aplicacao/SinaisTermino.h"

#include "engine/comum/PedidoTermino.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int paresSinal[2] = {-1, -1};

void AoSinal(int) {
  // Only async-signal-safe work here: mark the stop for the long steps and
  // wake the event loop through the pipe.
  ProcMarcarTerminoPedido();
  const char c = 1;
  [[maybe_unused]] ssize_t n = ::write(paresSinal[0], &c, 1);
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
  struct sigaction sa {};
  sa.sa_handler = AoSinal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
}
