/*
 * Sets a line rate through termios2 and then reads it back, so success rests on the rate the
 * kernel reports and not just on an accepted request.
 */
#include "platform/VelocidadeLivre.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cstdlib>

namespace {
constexpr int VelocidadesLivres[] = {7200, 14400, 128000};
constexpr int ToleranciaPorMil = 20;  // 2%
}  // namespace

bool FuncVelocidadeLivre(int baud) {
  for (const int v : VelocidadesLivres)
    if (v == baud) return true;
  return false;
}

bool FuncDefinirVelocidadeLivre(int fd, int baud) {
  if (baud <= 0) return false;
  termios2 t{};
  if (::ioctl(fd, TCGETS2, &t) != 0) return false;
  // Both directions take the rate given in the structure.
  t.c_cflag &= ~tcflag_t(CBAUD | (CBAUD << IBSHIFT));
  t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  t.c_ispeed = speed_t(baud);
  t.c_ospeed = speed_t(baud);
  if (::ioctl(fd, TCSETS2, &t) != 0) return false;
  const long feita = FuncVelocidadeTerminal(fd);
  // Compared in thousandths to stay in integers: for 7200 a reading of 7344 passes (144 * 1000 =
  // 7200 * 20) and 7345 fails, as does the 0 of a failed reading.
  return std::labs(feita - baud) * 1000 <= long(baud) * ToleranciaPorMil;
}

int FuncVelocidadeTerminal(int fd) {
  termios2 t{};
  if (::ioctl(fd, TCGETS2, &t) != 0) return 0;
  return int(t.c_ospeed);
}
