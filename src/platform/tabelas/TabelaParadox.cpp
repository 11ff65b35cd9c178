// A Paradox table (".db") read with pxlib: the field definitions, the
// records and their values decoded by the library (numbers, dates and
// times are stored in an order of their own), memo texts from the ".mb"
// file beside it.
//
// An encrypted table (its header's encryption field holds the checksum of
// its password) is read only with its password: the checksum of the
// password given, computed as Paradox computes it, must be the header's.
// pxlib then decrypts the blocks as it reads them, and the memo reader
// decrypts the memo file with the same key.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
// The checksum a table's header keeps of its password, as pxlib computes it
// to write an encrypted table; the library exports it without declaring it.
long px_passwd_checksum(const char* senha);
}

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/CaminhoMensagem.h"
#include "platform/tabelas/MemoParadox.h"
#include "platform/ArquivoSistema.h"
#include "platform/tabelas/PaginaCodigo.h"
#include "platform/tabelas/TabelaNativa.h"

namespace {

QByteArray Pagina(pxdoc_t* px) {
  float pagina = 0;
  PX_get_value(px, "codepage", &pagina);
  return FuncPaginaCodigoParadox(int(pagina));
}

// The encryption key of the table's header: the checksum of its password,
// 0 when the table is not encrypted.
quint32 CifraTabela(const pxdoc_t* px) { return px->px_head ? quint32(px->px_head->px_encryption & 0xFFFFFFFFu) : 0; }

// Paradox keeps passwords of up to 15 characters; pxlib's checksum copies
// the password into a buffer of 256 bytes, so a longer one is never taken
// to it (no table can have it).
constexpr qsizetype SenhaMaxima = 255;

// Whether senha is the password whose checksum the header holds, the
// password in the table's code page, as it was typed where it was set.
bool SenhaConfere(pxdoc_t* px, quint32 cifra, const QString& senha) {
  QByteArray bytes;
  if (senha.isEmpty() || senha.contains(QChar(0)) || !FuncCodificarTexto(Pagina(px), senha, bytes) ||
      bytes.size() > SenhaMaxima)
    return false;
  const bool confere = quint32(px_passwd_checksum(bytes.constData()) & 0xFFFFFFFF) == cifra;
  bytes.fill('\0');
  return confere;
}

// A Paradox date counts days from 1 January of year 1 (day 1), as the
// Julian day number 1721426 does.
constexpr qint64 DiaZeroParadox = 1721425;
constexpr double MsPorDia = 86400000.0;

void GuardarErro(pxdoc_t*, int tipo, const char* mensagem, void* dados) {
  if (tipo == PX_Warning || !dados || !mensagem) return;
  auto* erro = static_cast<QString*>(dados);
  if (erro->isEmpty()) *erro = QString::fromLocal8Bit(mensagem).trimmed();
}

// The table file as pxlib reads it while it opens the table: a chain of
// blocks that runs back on itself (a damaged header or block) would be
// followed for ever, so the reading stops, as a read error, once it has read
// several times the file's size. The records are read without a limit.
struct LeituraLimitada {
  int fd = -1;
  qint64 lidos = 0;
  qint64 limite = -1;  // no limit
};

ssize_t LerLimitado(void* c, char* destino, size_t tamanho) {
  auto* l = static_cast<LeituraLimitada*>(c);
  if (l->limite >= 0 && l->lidos > l->limite) {
    errno = EIO;
    return -1;
  }
  const ssize_t lido = ::read(l->fd, destino, tamanho);
  if (lido > 0) l->lidos += lido;
  return lido;
}
int PosicionarLimitado(void* c, off64_t* posicao, int origem) {
  auto* l = static_cast<LeituraLimitada*>(c);
  // A move counts as a small read: a chain that only moves to where it was
  // still comes to its end.
  l->lidos += 512;
  if (l->limite >= 0 && l->lidos > l->limite) {
    errno = EIO;
    return -1;
  }
  const off64_t r = ::lseek64(l->fd, *posicao, origem);
  if (r < 0) return -1;
  *posicao = r;
  return 0;
}
int FecharLimitado(void* c) { return ::close(static_cast<LeituraLimitada*>(c)->fd); }

struct FecharArquivo {
  void operator()(FILE* f) const { std::fclose(f); }
};

struct FecharParadox {
  void operator()(pxdoc_t* px) const {
    PX_close(px);
    PX_delete(px);
  }
};

TipoColunaNativa TipoDe(char tipo) {
  switch (tipo) {
    case pxfAlpha:
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb:
    case pxfBCD: return TipoColunaNativa::Texto;
    case pxfShort:
    case pxfLong:
    case pxfAutoInc: return TipoColunaNativa::Inteiro;
    case pxfCurrency:
    case pxfNumber: return TipoColunaNativa::Real;
    case pxfDate: return TipoColunaNativa::Data;
    case pxfTime: return TipoColunaNativa::Hora;
    case pxfTimestamp: return TipoColunaNativa::Momento;
    case pxfLogical: return TipoColunaNativa::Logico;
    default: return TipoColunaNativa::Binario;  // BLOb, OLE, graphic, bytes
  }
}

class LeitorParadox {
 public:
  LeitorParadox(pxdoc_t* px, const QString& arquivo, const QString& erroBiblioteca, quint32 cifra)
      : px_(px), arquivo_(arquivo), erroBiblioteca_(erroBiblioteca), texto_(Pagina(px)), memo_(arquivo, cifra) {}

  bool Ler(ReceptorTabela& receptor, QString& erro) {
    QList<TColunaNativa> colunas;
    const int quantos = PX_get_num_fields(px_);
    int deslocamento = 0;
    for (int i = 0; i < quantos; ++i) {
      const pxfield_t* f = PX_get_field(px_, i);
      if (!f) return Danificada(erro);
      campos_.push_back({f->px_ftype, deslocamento, f->px_flen});
      deslocamento += f->px_flen;
      colunas.append({texto_(f->px_fname, qsizetype(std::strlen(f->px_fname))), TipoDe(f->px_ftype)});
    }
    if (deslocamento != PX_get_recordsize(px_) || colunas.isEmpty()) return Danificada(erro);
    if (!receptor.Colunas(colunas, erro)) return false;
    std::vector<char> registro(size_t(deslocamento) + 1);
    QVariantList valores;
    for (int r = 0; r < PX_get_num_records(px_); ++r) {
      if (!PX_get_record(px_, r, registro.data())) {
        erro = QStringLiteral("Registro %1 danificado em %2").arg(r + 1).arg(FuncCaminhoMensagem(arquivo_));
        if (!erroBiblioteca_.isEmpty()) erro += QStringLiteral(" (%1)").arg(erroBiblioteca_);
        return false;
      }
      valores.clear();
      for (const Campo& c : campos_) {
        QVariant v;
        if (!Valor(c, registro.data() + c.deslocamento, v, erro)) return false;
        valores.append(v);
      }
      if (!receptor.Linha(valores, erro)) return false;
    }
    return true;
  }

 private:
  struct Campo {
    char tipo;
    int deslocamento, tamanho;
  };

  bool Danificada(QString& erro) const {
    erro = QStringLiteral("Tabela Paradox danificada: %1").arg(FuncCaminhoMensagem(arquivo_));
    return false;
  }

  bool Valor(const Campo& c, char* p, QVariant& v, QString& erro) {
    switch (c.tipo) {
      case pxfAlpha: v = texto_(p, qsizetype(strnlen(p, size_t(c.tamanho)))); return true;
      case pxfMemoBLOb:
      case pxfFmtMemoBLOb: {
        QByteArray bytes;
        if (!memo_.Ler(p, c.tamanho, bytes, erro)) return false;
        v = texto_(bytes);
        return true;
      }
      case pxfShort: {
        short s = 0;
        if (PX_get_data_short(px_, p, c.tamanho, &s) > 0) v = qlonglong(s);
        return true;
      }
      case pxfLong:
      case pxfAutoInc: {
        long l = 0;
        if (PX_get_data_long(px_, p, c.tamanho, &l) > 0) v = qlonglong(l);
        return true;
      }
      case pxfCurrency:
      case pxfNumber: {
        double d = 0;
        if (PX_get_data_double(px_, p, c.tamanho, &d) > 0) v = d;
        return true;
      }
      case pxfDate: {
        long dias = 0;
        if (PX_get_data_long(px_, p, c.tamanho, &dias) > 0 && dias > 0) v = QDate::fromJulianDay(dias + DiaZeroParadox);
        return true;
      }
      case pxfTime: {
        long ms = 0;
        if (PX_get_data_long(px_, p, c.tamanho, &ms) > 0) v = QTime(0, 0).addMSecs(int(ms));
        return true;
      }
      case pxfTimestamp: {
        double ms = 0;
        if (PX_get_data_double(px_, p, c.tamanho, &ms) > 0 && ms > 0) {
          const double dias = std::floor(ms / MsPorDia);
          v = QDateTime(QDate::fromJulianDay(qint64(dias) + DiaZeroParadox),
                        QTime(0, 0).addMSecs(int(ms - dias * MsPorDia)));
        }
        return true;
      }
      case pxfLogical: {
        char b = 0;
        if (PX_get_data_byte(px_, p, c.tamanho, &b) > 0) v = b != 0;
        return true;
      }
      case pxfBCD: {
        char* texto = nullptr;
        if (PX_get_data_bcd(px_, reinterpret_cast<unsigned char*>(p), c.tamanho, &texto) > 0 && texto) {
          v = QString::fromLatin1(texto);
          px_->free(px_, texto);
        }
        return true;
      }
      default: return true;
    }
  }

  pxdoc_t* px_;
  QString arquivo_;
  const QString& erroBiblioteca_;
  DecodificadorTexto texto_;
  MemoParadox memo_;
  std::vector<Campo> campos_;
};

}  // namespace

bool FuncLerTabelaParadox(const QString& arquivo, ReceptorTabela& receptor, QString& erro) {
  return FuncLerTabelaParadox(arquivo, QString(), receptor, erro);
}

bool FuncLerTabelaParadox(const QString& arquivo, const QString& senha, ReceptorTabela& receptor, QString& erro) {
  if (!QFileInfo(arquivo).isFile()) {
    erro = QStringLiteral("Tabela não encontrada: %1").arg(FuncCaminhoMensagem(arquivo));
    return false;
  }
  QString erroBiblioteca;
  LeituraLimitada leitura;
  leitura.fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC);
  if (leitura.fd < 0) {
    erro = QStringLiteral("%1: %2").arg(FuncCaminhoMensagem(arquivo), FuncErroSistema());
    return false;
  }
  const std::unique_ptr<FILE, FecharArquivo> fp(
      fopencookie(&leitura, "rb", cookie_io_functions_t{LerLimitado, nullptr, PosicionarLimitado, FecharLimitado}));
  if (!fp) {
    ::close(leitura.fd);
    erro = QStringLiteral("Sem memória para ler %1").arg(FuncCaminhoMensagem(arquivo));
    return false;
  }
  // Unbuffered, so that each read and move of the library reaches the count.
  std::setvbuf(fp.get(), nullptr, _IONBF, 0);
  leitura.limite = 8 * QFileInfo(arquivo).size() + (1 << 20);
  // Declared after the file, so the table is closed before the file is.
  const std::unique_ptr<pxdoc_t, FecharParadox> px(PX_new3(GuardarErro, nullptr, nullptr, nullptr, &erroBiblioteca));
  if (!px) {
    erro = QStringLiteral("Sem memória para ler %1").arg(FuncCaminhoMensagem(arquivo));
    return false;
  }
  if (PX_open_fp(px.get(), fp.get()) < 0) {
    // When the block index fails to build, pxlib frees it but leaves the
    // pointer to it, which PX_delete would free again; after a failed open
    // it never points to anything of use.
    px->px_indexdata = nullptr;
    px->px_indexdatalen = 0;
    erro = QStringLiteral("Tabela Paradox danificada ou ilegível: %1").arg(FuncCaminhoMensagem(arquivo));
    if (!erroBiblioteca.isEmpty()) erro += QStringLiteral(" (%1)").arg(erroBiblioteca);
    return false;
  }
  leitura.limite = -1;
  const quint32 cifra = CifraTabela(px.get());
  if (cifra != 0 && !SenhaConfere(px.get(), cifra, senha)) {
    erro = (senha.isEmpty() ? QStringLiteral("Tabela Paradox protegida por senha, sem senha no login da conexão: %1")
                            : QStringLiteral("Senha incorreta para a tabela Paradox %1"))
               .arg(FuncCaminhoMensagem(arquivo));
    return false;
  }
  LeitorParadox leitor(px.get(), arquivo, erroBiblioteca, cifra);
  return leitor.Ler(receptor, erro);
}
