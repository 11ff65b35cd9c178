#include "platform/IndicePastas.h"

#include "platform/ArquivoSistema.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <ctime>
#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Memory stays bounded whatever the folders: the indexes of the folders used
// least recently go first when there are more than this many, or more
// entries in all than this (about 25 MB of names).
constexpr qsizetype MaxPastas = 64;
constexpr qsizetype MaxEntradas = 200000;

// A folder's modification time moves in steps: a change made in the same
// step as the last one leaves it as it was. An index read less than a step
// after the folder's last change may miss such a change, so until a step has
// passed a name it does not hold sends the lookup back to the folder (a
// name it holds is confirmed by its own file status instead). The step is
// the folder's file system's: the kernel's clock tick on the Linux file
// systems, which keep nanoseconds (50 ms covers the coarsest tick), two
// seconds on FAT and wherever the clock is another machine's or unknown.
constexpr qint64 MargemFinaNs = 50'000'000;
constexpr qint64 MargemGrossaNs = 2'000'000'000;

qint64 MargemDe(const QByteArray& pasta) {
  struct statfs s {};
  if (::statfs(pasta.constData(), &s) != 0) return MargemGrossaNs;
  switch (static_cast<unsigned long>(s.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // XFS
    case 0x9123683E:  // Btrfs
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
    case 0x794C7630:  // overlayfs (the times of the file system below)
    case 0xF2F52010:  // F2FS
    case 0x2FC12FC1:  // ZFS
    case 0xCA451A4E:  // bcachefs
    case 0x7366746E:  // NTFS (the kernel's ntfs3 driver)
      return MargemFinaNs;
    default: return MargemGrossaNs;
  }
}

qint64 Nanossegundos(const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// What tells a folder apart from the same folder after an entry was added,
// removed or renamed, or from another folder put in its place.
struct Identidade {
  dev_t dispositivo = 0;
  ino_t inode = 0;
  qint64 modificacao = 0;
  qint64 mudanca = 0;
  off_t tamanho = 0;
  bool operator==(const Identidade&) const = default;
};

bool LerIdentidade(const QString& pasta, Identidade& id) {
  struct stat s {};
  if (::stat(QFile::encodeName(pasta.isEmpty() ? QStringLiteral(".") : pasta).constData(), &s) != 0 ||
      !S_ISDIR(s.st_mode))
    return false;
  id = {s.st_dev, s.st_ino, Nanossegundos(s.st_mtim), Nanossegundos(s.st_ctim), s.st_size};
  return true;
}

using Nomes = std::unordered_map<std::u32string, QString>;  // folded name -> real name

struct Indice {
  Identidade identidade;
  qint64 margem = MargemGrossaNs;
  quint64 leitura = 0;  // which reading made it: a later one replaces it, an earlier one does not
  qint64 inicio = 0;    // when that reading began
  Nomes nomes;
  // Listed a whole step after the folder's last change: any later change
  // gives the folder another time.
  bool Final() const { return inicio >= identidade.modificacao + margem; }
  // Still within that step.
  bool Provisorio(qint64 agora) const { return identidade.modificacao + margem > agora; }
};

using Lista = std::list<std::pair<QString, Indice>>;  // most recently used first

// Called with each folder about to be listed: nothing in the program; the
// tests hold a listing there to see the other lookups go on.
std::function<void(const QString&)> GanchoListagemPasta = [](const QString&) {};

struct Cache {
  std::mutex mutex;
  Lista lista;
  QHash<QString, Lista::iterator> porPasta;
  qsizetype entradas = 0;
  quint64 leituras = 0;
};

Cache& Global() {
  static Cache cache;
  return cache;
}

qint64 Agora() {
  timespec agora{};
  ::clock_gettime(CLOCK_REALTIME, &agora);
  return Nanossegundos(agora);
}

// What a listing of the folder gave: its entries by folded name, or, when
// the folder could not be listed, the system's reason.
struct Listagem {
  bool ok = false;
  QString erro;
  Nomes nomes;
  qint64 margem = MargemGrossaNs;
};

// Every entry but "." and "..", where two entries fold alike the first in
// the order of QDir's listing by name ignoring case, as in the lookup that
// read the folder at every miss. QDir builds a file information for each
// entry and sorts with a comparison that lowers both names each time: a
// tenth of the cost for a folder of 10,000 photos.
Listagem Listar(const QString& pasta) {
  Listagem l;
  const QByteArray caminho = QFile::encodeName(pasta.isEmpty() ? QStringLiteral(".") : pasta);
  l.margem = MargemDe(caminho);
  QStringList nomes;
  DIR* d = ::opendir(caminho.constData());
  if (!d) {
    l.erro = FuncErroSistema();
    return l;
  }
  while (true) {
    errno = 0;
    const dirent* e = ::readdir(d);
    if (!e) break;
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      nomes.append(QFile::decodeName(e->d_name));
  }
  const int erro = errno;
  ::closedir(d);
  if (erro != 0) {
    l.erro = FuncErroSistema(erro);
    return l;
  }
  // QDir orders by the lowered names, entries that lower alike in the order
  // the system listed them.
  std::vector<std::pair<QString, qsizetype>> chaves;
  chaves.reserve(size_t(nomes.size()));
  for (qsizetype i = 0; i < nomes.size(); ++i) chaves.emplace_back(nomes[i].toLower(), i);
  std::stable_sort(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  l.nomes.reserve(size_t(nomes.size()));
  for (const auto& [_, i] : chaves) l.nomes.try_emplace(FuncNomeDobrado(nomes[i]), nomes[i]);
  l.ok = true;
  return l;
}

bool Existe(const QString& pasta, const QString& nome) {
  struct stat s {};
  return ::lstat(QFile::encodeName(pasta + QLatin1Char('/') + nome).constData(), &s) == 0;
}

void Esquecer(Cache& c, Lista::iterator it) {
  c.entradas -= qsizetype(it->second.nomes.size());
  c.porPasta.remove(it->first);
  c.lista.erase(it);
}

}  // namespace

std::u32string FuncNomeDobrado(QStringView nome) {
  std::u32string r;
  r.reserve(size_t(nome.size()));
  char16_t anterior = 0;
  for (const QChar q : nome) {
    const char16_t u = q.unicode();
    const char32_t ponto = QChar::isLowSurrogate(u) && QChar::isHighSurrogate(anterior)
                               ? QChar::surrogateToUcs4(anterior, u)
                               : char32_t(u);
    r.push_back(QChar::toCaseFolded(ponto));
    anterior = u;
  }
  return r;
}

QString FuncNomeIgnorandoCaixa(const QString& pasta, const QString& nome, bool* pastaLida, QString* erro) {
  if (erro) erro->clear();
  Identidade id;
  const bool existe = LerIdentidade(pasta, id);
  if (pastaLida) *pastaLida = existe;
  // No entry of a listing has a name of more than NAME_MAX bytes, and each
  // UTF-16 unit of a name takes at least one of its bytes: a longer name is
  // in no folder, and is not folded (a pasted text can be megabytes long).
  if (nome.size() > NAME_MAX) return {};
  const std::u32string dobrado = FuncNomeDobrado(nome);
  Cache& c = Global();
  quint64 leitura = 0;
  {
    const std::lock_guard<std::mutex> trava(c.mutex);
    const auto achada = c.porPasta.find(pasta);
    if (!existe) {
      if (achada != c.porPasta.end()) Esquecer(c, achada.value());
      return {};
    }
    if (achada != c.porPasta.end() && achada.value()->second.identidade == id) {
      const Lista::iterator it = achada.value();
      c.lista.splice(c.lista.begin(), c.lista, it);
      const Indice& indice = it->second;
      const auto n = indice.nomes.find(dobrado);
      if (indice.Final()) return n != indice.nomes.end() ? n->second : QString();
      // Listed within a step of the folder's last change: a name it holds
      // is confirmed by its own file status; a name it lacks, or the step
      // now past, has the folder listed again (and then final).
      if (n != indice.nomes.end() && indice.Provisorio(Agora()) && Existe(pasta, n->second)) return n->second;
    }
    leitura = ++c.leituras;
  }
  // The folder is listed without holding the lock: a slow folder (a network
  // share, thousands of photos) keeps no other lookup waiting.
  const qint64 inicio = Agora();
  GanchoListagemPasta(pasta);
  Listagem l = Listar(pasta);
  const std::lock_guard<std::mutex> trava(c.mutex);
  auto achada = c.porPasta.find(pasta);
  if (!l.ok) {
    // A folder that exists but cannot be read is told as such, and not kept:
    // the next lookup tries it again.
    if (pastaLida) *pastaLida = false;
    if (erro) *erro = l.erro;
    if (achada != c.porPasta.end()) Esquecer(c, achada.value());
    return {};
  }
  QString real;
  if (const auto n = l.nomes.find(dobrado); n != l.nomes.end()) real = n->second;
  Lista::iterator it;
  if (achada == c.porPasta.end()) {
    c.lista.emplace_front(pasta, Indice{});
    it = c.lista.begin();
    c.porPasta.insert(pasta, it);
  } else {
    it = achada.value();
    c.lista.splice(c.lista.begin(), c.lista, it);
    if (it->second.leitura > leitura) return real;  // a later reading is there already
  }
  Indice& indice = it->second;
  c.entradas -= qsizetype(indice.nomes.size());
  indice.nomes = std::move(l.nomes);
  c.entradas += qsizetype(indice.nomes.size());
  indice.identidade = id;
  indice.margem = l.margem;
  indice.leitura = leitura;
  indice.inicio = inicio;
  // The folder just used stays, even when it alone is over the limit.
  while (c.lista.size() > 1 && (qsizetype(c.lista.size()) > MaxPastas || c.entradas > MaxEntradas))
    Esquecer(c, std::prev(c.lista.end()));
  return real;
}

void DefinirListagemPastaTeste(std::function<void(const QString&)> gancho) {
  GanchoListagemPasta = gancho ? std::move(gancho) : [](const QString&) {};
}

quint64 FuncLeiturasPastas() {
  Cache& c = Global();
  const std::lock_guard<std::mutex> trava(c.mutex);
  return c.leituras;
}
