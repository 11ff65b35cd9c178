#include "platform/IndicePastas.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstring>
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

// A folder's modification time moves in steps (a clock tick on Linux file
// systems, two seconds on FAT): a change made in the same step as the last
// one leaves it as it was. An index read less than this after the folder's
// last change may miss such a change, so it is read again at each lookup
// until it is older.
constexpr qint64 MargemNs = 2'000'000'000;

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

struct Indice {
  Identidade identidade;
  bool provisorio = true;
  std::unordered_map<std::u32string, QString> nomes;  // folded name -> real name
};

using Lista = std::list<std::pair<QString, Indice>>;  // most recently used first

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

// Every entry but "." and "..", in the order of QDir's listing by name
// ignoring case: where two entries fold alike the first one listed wins, as
// in the lookup that read the folder at every miss. QDir builds a file
// information for each entry and sorts with a comparison that lowers both
// names each time: a tenth of the cost for a folder of 10,000 photos.
QStringList Listar(const QString& pasta) {
  QStringList nomes;
  DIR* d = ::opendir(QFile::encodeName(pasta.isEmpty() ? QStringLiteral(".") : pasta).constData());
  if (!d) return nomes;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      nomes.append(QFile::decodeName(e->d_name));
  }
  ::closedir(d);
  // QDir orders by the lowered names, entries that lower alike in the order
  // the system listed them.
  std::vector<std::pair<QString, qsizetype>> chaves;
  chaves.reserve(size_t(nomes.size()));
  for (qsizetype i = 0; i < nomes.size(); ++i) chaves.emplace_back(nomes[i].toLower(), i);
  std::stable_sort(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList ordenados;
  ordenados.reserve(nomes.size());
  for (const auto& [_, i] : chaves) ordenados.append(nomes[i]);
  return ordenados;
}

void Ler(Cache& c, const QString& pasta, const Identidade& id, Indice& indice) {
  timespec agora {};
  ::clock_gettime(CLOCK_REALTIME, &agora);
  const QStringList entradas = Listar(pasta);
  c.entradas -= qsizetype(indice.nomes.size());
  indice.nomes.clear();
  indice.nomes.reserve(size_t(entradas.size()));
  for (const QString& e : entradas) indice.nomes.try_emplace(FuncNomeDobrado(e), e);
  c.entradas += qsizetype(indice.nomes.size());
  indice.identidade = id;
  indice.provisorio = id.modificacao + MargemNs > Nanossegundos(agora);
  ++c.leituras;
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

QString FuncNomeIgnorandoCaixa(const QString& pasta, const QString& nome, bool* pastaLida) {
  Identidade id;
  const bool existe = LerIdentidade(pasta, id);
  if (pastaLida) *pastaLida = existe;
  Cache& c = Global();
  const std::lock_guard<std::mutex> trava(c.mutex);
  auto achada = c.porPasta.find(pasta);
  if (!existe) {
    if (achada != c.porPasta.end()) Esquecer(c, achada.value());
    return {};
  }
  Lista::iterator it;
  if (achada == c.porPasta.end()) {
    c.lista.emplace_front(pasta, Indice{});
    it = c.lista.begin();
    c.porPasta.insert(pasta, it);
    Ler(c, pasta, id, it->second);
  } else {
    it = achada.value();
    c.lista.splice(c.lista.begin(), c.lista, it);
    if (it->second.provisorio || !(it->second.identidade == id)) Ler(c, pasta, id, it->second);
  }
  QString real;
  if (const auto n = it->second.nomes.find(FuncNomeDobrado(nome)); n != it->second.nomes.end()) real = n->second;
  // The folder just used stays, even when it alone is over the limit.
  while (c.lista.size() > 1 && (qsizetype(c.lista.size()) > MaxPastas || c.entradas > MaxEntradas))
    Esquecer(c, std::prev(c.lista.end()));
  return real;
}

quint64 FuncLeiturasPastas() {
  Cache& c = Global();
  const std::lock_guard<std::mutex> trava(c.mutex);
  return c.leituras;
}
