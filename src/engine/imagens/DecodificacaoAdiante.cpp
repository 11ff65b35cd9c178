#include "engine/imagens/DecodificacaoAdiante.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QRunnable>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>

#include <sys/stat.h>

#include "engine/comum/DescricaoImagem.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/LeituraQt.h"

TDecodificacaoAdiante DecodificacaoAdiante;

namespace {

enum class Formato { Nenhum, Bmp, Jpeg, Png };

Formato FormatoDe(const QString& caminho) {
  switch (FuncTipoImagem(caminho)) {
    case 0: return Formato::Bmp;
    case 1: return Formato::Jpeg;
    default:
      return caminho.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? Formato::Png : Formato::Nenhum;
  }
}

// Bytes taken from the budget, given back when the holder goes.
class Reserva {
 public:
  explicit Reserva(std::shared_ptr<std::atomic<qint64>> total) : total_(std::move(total)) {}
  ~Reserva() { Devolver(); }
  Reserva(const Reserva&) = delete;
  Reserva& operator=(const Reserva&) = delete;
  bool Tomar(qint64 bytes) {
    qint64 atual = total_->load();
    do {
      if (atual + bytes > TDecodificacaoAdiante::Memoria) return false;
    } while (!total_->compare_exchange_weak(atual, atual + bytes));
    bytes_ += bytes;
    return true;
  }
  void Devolver() {
    total_->fetch_sub(bytes_);
    bytes_ = 0;
  }

 private:
  std::shared_ptr<std::atomic<qint64>> total_;
  qint64 bytes_ = 0;
};

struct Versao {
  qint64 modificado = 0;  // milliseconds since the epoch, as QFileInfo gives them
  qint64 tamanho = -1;    // -1: no regular file
};

// The file's time and size, read with stat: no time is turned into local
// time, which goes through the C library's time zone state (a check of the
// zone's file at each conversion, on the drawing thread once per photo).
Versao VersaoDe(const QString& caminho) {
  struct stat s {};
  if (::stat(QFile::encodeName(caminho).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return {};
  return {qint64(s.st_mtim.tv_sec) * 1000 + s.st_mtim.tv_nsec / 1000000, qint64(s.st_size)};
}

// Whether the file still has this time and size.
bool MesmaVersao(const QString& caminho, qint64 modificado, qint64 tamanho) {
  const Versao v = VersaoDe(caminho);
  return v.tamanho >= 0 && v.modificado == modificado && v.tamanho == tamanho;
}

// The size a decoding of these bytes gives, from the header alone.
QSize TamanhoDecodificado(Formato formato, const QByteArray& dados, QSize alvo) {
  if (formato == Formato::Jpeg) return FuncTamanhoDecodificadoJpeg(dados, alvo);
  QBuffer buffer;
  buffer.setData(dados);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer, formato == Formato::Bmp ? "bmp" : "png").size();
}

}  // namespace

// One request, shared by the main thread and its worker.
struct TDecodificacaoAdiante::Pedido {
  enum Estado { Esperando, Trabalhando, Pronto, Abandonado };

  Pedido(QString c, qint64 m, qint64 t, QSize a, qint64 s, bool adiar, std::shared_ptr<std::atomic<qint64>> total)
      : caminho(std::move(c)),
        modificado(m),
        tamanho(t),
        alvo(a),
        sequencia(s),
        adiarPixels(adiar),
        formato(FormatoDe(caminho)),
        reservaArquivo(total),
        reservaPixels(std::move(total)) {}

  const QString caminho;
  const qint64 modificado, tamanho;
  const QSize alvo;
  const qint64 sequencia;
  const bool adiarPixels;
  const Formato formato;

  std::atomic<int> estado{Esperando};
  std::mutex mutex;
  std::condition_variable pronto;
  // Written by the worker before it marks the request ready.
  bool usavel = false;  // the worker read this very file version
  TImagemAdiante resultado;
  int reducao = 1;
  Reserva reservaArquivo, reservaPixels;

  void Trabalhar();
  void Decodificar(const QByteArray& dados);
};

void TDecodificacaoAdiante::Pedido::Decodificar(const QByteArray& dados) {
  const QSize saida = TamanhoDecodificado(formato, dados, alvo);
  // A header that cannot be read, or a picture beyond what the budget
  // holds: the cache reads it there and then, and says what is wrong.
  if (!saida.isValid() || !reservaPixels.Tomar(qint64(saida.width()) * saida.height() * 4)) return;
  try {
    TBitmap b;
    if (formato == Formato::Jpeg)
      ProcDecodificarJpeg(b, dados, alvo, adiarPixels);
    else
      ProcDecodificarImagemQt(b, dados, formato == Formato::Bmp ? "bmp" : "png");
    resultado.Lida = true;
    resultado.Bitmap = std::move(b);
    reducao = formato == Formato::Jpeg ? FuncReducaoJpeg(resultado.Bitmap.Natural, alvo) : 1;
  } catch (const ErroImagem& e) {
    resultado.Erro = e.Mensagem();
  } catch (const std::bad_alloc&) {
    return;  // left to the cache, which tells it as it does
  }
  usavel = true;
}

void TDecodificacaoAdiante::Pedido::Trabalhar() {
  QElapsedTimer relogio;
  relogio.start();
  {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
      resultado.Erro = arquivo.errorString();
      usavel = true;
    } else {
      const QByteArray dados = arquivo.readAll();
      if (arquivo.error() != QFileDevice::NoError) {
        resultado.Erro = arquivo.errorString();
        usavel = true;
      } else {
        Decodificar(dados);
      }
    }
  }
  reservaArquivo.Devolver();
  // The file changed while it was read: what was read may be neither
  // version, and the cache reads the file as it is then.
  if (!MesmaVersao(caminho, modificado, tamanho)) usavel = false;
  if (!usavel) {
    resultado = {};
    reservaPixels.Devolver();
  }
  resultado.DuracaoMs = relogio.elapsed();
}

namespace {

class Trabalho : public QRunnable {
 public:
  explicit Trabalho(std::shared_ptr<TDecodificacaoAdiante::Pedido> p) : pedido_(std::move(p)) {}
  void run() override;

 private:
  std::shared_ptr<TDecodificacaoAdiante::Pedido> pedido_;
};

}  // namespace

void Trabalho::run() {
  using P = TDecodificacaoAdiante::Pedido;
  int esperado = P::Esperando;
  if (!pedido_->estado.compare_exchange_strong(esperado, P::Trabalhando)) return;  // abandoned
  pedido_->Trabalhar();
  {
    const std::lock_guard<std::mutex> trava(pedido_->mutex);
    pedido_->estado = P::Pronto;
  }
  pedido_->pronto.notify_all();
}

TDecodificacaoAdiante::TDecodificacaoAdiante() : reservada_(std::make_shared<std::atomic<qint64>>(0)) {
  pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

TDecodificacaoAdiante::~TDecodificacaoAdiante() { Esvaziar(); }

void TDecodificacaoAdiante::Pedir(const QString& caminho, QSize alvo, qint64 sequencia, bool adiarPixels) {
  if (FormatoDe(caminho) == Formato::Nenhum || int(pedidos_.size()) >= MaxPedidos) return;
  for (const auto& p : pedidos_)
    if (p->caminho == caminho && p->alvo == alvo) return;
  const Versao versao = VersaoDe(caminho);
  if (versao.tamanho < 0) return;
  auto pedido =
      std::make_shared<Pedido>(caminho, versao.modificado, versao.tamanho, alvo, sequencia, adiarPixels, reservada_);
  if (!pedido->reservaArquivo.Tomar(versao.tamanho)) return;
  pedidos_.push_back(pedido);
  pool_.start(new Trabalho(pedido));
}

// The bytes a request holds go back at once when no worker will touch it
// again: dropped before its worker began, or done.
void TDecodificacaoAdiante::Descartar(const std::shared_ptr<Pedido>& p) {
  int esperado = Pedido::Esperando;
  if (p->estado.compare_exchange_strong(esperado, Pedido::Abandonado) || esperado == Pedido::Pronto) {
    p->reservaArquivo.Devolver();
    p->reservaPixels.Devolver();
  }
}

std::optional<TImagemAdiante> TDecodificacaoAdiante::Tomar(const QString& caminho, qint64 modificado, qint64 tamanho,
                                                           QSize alvo) {
  const auto achado = std::find_if(pedidos_.begin(), pedidos_.end(), [&](const std::shared_ptr<Pedido>& p) {
    return p->caminho == caminho && p->modificado == modificado && p->tamanho == tamanho;
  });
  if (achado == pedidos_.end()) return std::nullopt;
  const std::shared_ptr<Pedido> p = *achado;
  // What was asked for earlier records and not taken by now never will be.
  pedidos_.erase(std::remove_if(pedidos_.begin(), pedidos_.end(),
                                [&](const std::shared_ptr<Pedido>& o) {
                                  if (o == p) return true;
                                  if (o->sequencia >= p->sequencia) return false;
                                  Descartar(o);
                                  return true;
                                }),
                 pedidos_.end());
  // Not begun yet: reading it here is as quick as waiting for it.
  int esperado = Pedido::Esperando;
  if (p->estado.compare_exchange_strong(esperado, Pedido::Abandonado)) {
    p->reservaArquivo.Devolver();
    return std::nullopt;
  }
  {
    std::unique_lock<std::mutex> trava(p->mutex);
    p->pronto.wait(trava, [&] { return p->estado.load() == Pedido::Pronto; });
  }
  // The picture is the cache's from here on.
  p->reservaPixels.Devolver();
  if (!p->usavel) return std::nullopt;
  // Decoded for another reduction than this drawing needs, or failed for
  // another target: the cache decodes it itself.
  if (p->resultado.Lida ? p->formato == Formato::Jpeg &&
                              p->reducao != FuncReducaoJpeg(p->resultado.Bitmap.Natural, alvo)
                        : p->alvo != alvo)
    return std::nullopt;
  return std::move(p->resultado);
}

void TDecodificacaoAdiante::Esvaziar() {
  for (const auto& p : pedidos_) Descartar(p);
  pedidos_.clear();
  pool_.waitForDone();
}
