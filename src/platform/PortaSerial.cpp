#include "platform/PortaSerial.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "platform/IniFile.h"
#include "platform/Protecao.h"
#include "platform/VelocidadeLivre.h"

namespace {

struct Porta {
  int fd = -1;
  QString nome;
};

// Gives the terminal's exclusive mode back before closing: the mode stays on
// the device while any other handle is open, and would refuse the next
// opening by anyone but root.
void Fechar(int fd) {
  if (fd < 0) return;
  ::ioctl(fd, TIOCNXCL);
  ::close(fd);
}

// Closes every port when the program ends, as the table is static; the same
// loop as ProcFecharPortas, which would reach the table being destroyed.
struct TabelaPortas {
  Porta portas[MaxPortasSerial + 1];
  ~TabelaPortas() {
    for (Porta& p : portas) Fechar(p.fd);
  }
};

Porta& Slot(int slot) {
  static TabelaPortas tabela;
  if (slot < 1 || slot > MaxPortasSerial) throw std::out_of_range("serial port slot " + std::to_string(slot));
  return tabela.portas[slot];
}

// The speeds termios can set by name; the few others go through termios2
// (VelocidadeLivre.h).
struct Velocidade {
  int baud;
  speed_t codigo;
};
constexpr Velocidade Velocidades[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},     {150, B150},       {200, B200},
    {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},   {2400, B2400},     {4800, B4800},
    {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600}, {115200, B115200}, {230400, B230400},
    {460800, B460800}, {921600, B921600},
};

bool CodigoVelocidade(int baud, speed_t& codigo) {
  for (const Velocidade& v : Velocidades)
    if (v.baud == baud) {
      codigo = v.codigo;
      return true;
    }
  return false;
}

tcflag_t BitsDados(int bits) {
  switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

// Raw line: no echo, no line editing, no translation of carriage returns,
// no XON/XOFF or hardware flow control, modem lines ignored, and reads that
// return at once with what is waiting (VMIN 0, VTIME 0).
// A rate without a name (livre) is set after the rest of the line.
bool ConfigurarLinha(int fd, speed_t velocidade, int livre, int bitsDados, int paridade, int bitsParada) {
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return false;
  ::cfmakeraw(&t);
  t.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY | INPCK);
  t.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  t.c_cflag |= BitsDados(bitsDados) | CREAD | CLOCAL;
  if (paridade == ParidadeImpar) t.c_cflag |= PARENB | PARODD;
  if (paridade == ParidadePar) t.c_cflag |= PARENB;
  if (bitsParada != UmBitParada) t.c_cflag |= CSTOPB;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::cfsetispeed(&t, velocidade) != 0 || ::cfsetospeed(&t, velocidade) != 0) return false;
  if (::tcsetattr(fd, TCSANOW, &t) != 0) return false;
  if (livre > 0 && !FuncDefinirVelocidadeLivre(fd, livre)) return false;
  ::tcflush(fd, TCIOFLUSH);
  // DTR on. A device without modem lines (a pseudo-terminal) refuses it,
  // which changes nothing for the line.
  int dtr = TIOCM_DTR;
  ::ioctl(fd, TIOCMBIS, &dtr);
  return true;
}

// Opens the device only when it already exists and is a terminal, and takes
// it exclusively: a lock no other instance of this program can take, and the
// terminal's own exclusive mode against other programs.
int AbrirDispositivo(const QString& caminho) {
  const QByteArray arquivo = QFile::encodeName(caminho);
  const int fd = ::open(arquivo.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      ::ioctl(fd, TIOCEXCL) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

QString FuncDispositivoPorta(const QString& nome) {
  const QString n = nome.trimmed();
  if (n.startsWith(u'/')) return n;
  static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]?)$"), QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = com.match(n);
  if (!m.hasMatch()) return QString();
  const int numero = m.captured(1).toInt();
  if (numero > MaxPortasSerial) return QString();
  const IniFile ini(FuncPastaChaves() + QStringLiteral("/PortasSeriais.ini"));
  const QString mapeado = ini.ReadString(QStringLiteral("Portas"), QStringLiteral("COM%1").arg(numero), QString()).trimmed();
  if (mapeado.startsWith(u'/')) return mapeado;
  return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

bool FuncAbrirPorta(int slot, const QString& nome, int filaEntrada, int filaSaida, int baud, int bitsDados,
                    int paridade, int bitsParada) {
  ProcFecharPorta(slot);
  // A rate set through termios2 starts from a named one the line surely runs.
  speed_t velocidade = B9600;
  const int livre = FuncVelocidadeLivre(baud) ? baud : 0;
  if (filaEntrada <= 0 || filaSaida <= 0 || bitsDados < 5 || bitsDados > 8 ||
      (livre == 0 && !CodigoVelocidade(baud, velocidade)))
    return false;
  const QString caminho = FuncDispositivoPorta(nome);
  if (caminho.isEmpty()) return false;
  const int fd = AbrirDispositivo(caminho);
  if (fd < 0) return false;
  if (!ConfigurarLinha(fd, velocidade, livre, bitsDados, paridade, bitsParada)) {
    Fechar(fd);
    return false;
  }
  Porta& p = Slot(slot);
  p.fd = fd;
  p.nome = nome;
  return true;
}

bool FuncPortaAberta(int slot) { return Slot(slot).fd >= 0; }

QString FuncNomePorta(int slot) { return Slot(slot).nome; }

int FuncVelocidadePorta(int slot) {
  const Porta& p = Slot(slot);
  return p.fd < 0 ? 0 : FuncVelocidadeTerminal(p.fd);
}

void ProcFecharPorta(int slot) {
  Porta& p = Slot(slot);
  Fechar(p.fd);
  p = Porta{};
}

void ProcFecharPortas() {
  for (int s = 1; s <= MaxPortasSerial; ++s) ProcFecharPorta(s);
}

int FuncEscreverPorta(int slot, const QByteArray& texto) {
  const Porta& p = Slot(slot);
  if (p.fd < 0) return 0;
  using Relogio = std::chrono::steady_clock;
  const auto limite = Relogio::now() + std::chrono::milliseconds(2 * qint64(texto.size()) + 2);
  qsizetype escritos = 0;
  while (escritos < texto.size()) {
    const ssize_t n = ::write(p.fd, texto.constData() + escritos, size_t(texto.size() - escritos));
    if (n > 0) {
      escritos += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
    // The line took nothing for now: wait until it can take more or the
    // time the whole text was given runs out.
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Relogio::now()).count();
    if (resta <= 0) break;
    pollfd espera{p.fd, POLLOUT, 0};
    if (::poll(&espera, 1, int(resta)) < 0 && errno != EINTR) break;
  }
  return int(escritos);
}

int FuncLerPorta(int slot, QByteArray& texto) {
  texto.clear();
  const Porta& p = Slot(slot);
  if (p.fd < 0) return 0;
  char buffer[255];
  ssize_t n;
  do n = ::read(p.fd, buffer, sizeof buffer);
  while (n < 0 && errno == EINTR);
  if (n <= 0) return 0;
  texto = QByteArray(buffer, qsizetype(n));
  return int(n);
}
