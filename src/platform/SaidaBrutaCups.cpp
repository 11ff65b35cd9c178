/*
 * Prints raw bytes through CUPS as a job with a single document. Iniciar checks the queue, creates
 * the job and opens its document, Escrever streams blocks into that open request, and Terminar
 * closes it. The job number in trabalho_ is the state they share: it is nonzero just while a
 * document is open, which makes Terminar and Abandonar harmless at other times.
 */
#include "platform/SaidaBrutaCups.h"

#include <cups/cups.h>

namespace {

QString UltimoErroCups() { return QString::fromUtf8(cupsLastErrorString()); }

bool FilaExiste(const QByteArray& fila) {
  // The destination returned is a copy owned by the caller, hence the cupsFreeDests below.
  cups_dest_t* destino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, fila.constData(), nullptr);
  if (!destino) return false;
  cupsFreeDests(1, destino);
  return true;
}

// The job goes over the calling thread's default connection to the
// scheduler; the document stays open from Iniciar to Terminar.
class SaidaCups : public SaidaBruta {
 public:
  explicit SaidaCups(const QString& fila) : fila_(fila.toUtf8()) {}
  ~SaidaCups() override { Abandonar(); }

  bool Iniciar(const QString& trabalho, QString& erro) override {
    if (trabalho_ != 0) return true;
    if (!FilaExiste(fila_)) {
      erro = QStringLiteral("A impressora \"%1\" não existe (%2)").arg(QString::fromUtf8(fila_), UltimoErroCups());
      return false;
    }
    const QByteArray titulo = trabalho.toUtf8();
    const int trabalhoCups = cupsCreateJob(CUPS_HTTP_DEFAULT, fila_.constData(), titulo.constData(), 0, nullptr);
    // CUPS returns 0 when no job was made, so 0 can also stand for "no job" in trabalho_.
    if (trabalhoCups == 0) return Falhou(erro);
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, fila_.constData(), trabalhoCups, titulo.constData(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
      // The error text is taken before the cancel, whose own result would overwrite it.
      Falhou(erro);
      cupsCancelJob2(CUPS_HTTP_DEFAULT, fila_.constData(), trabalhoCups, 0);
      return false;
    }
    // Set only once the document is open, so Abandonar does not finish a request that never began.
    trabalho_ = trabalhoCups;
    return true;
  }

  bool Escrever(const char* dados, qint64 tamanho, QString& erro) override {
    if (trabalho_ == 0) {
      erro = QStringLiteral("%1 : nenhum trabalho iniciado").arg(QString::fromUtf8(fila_));
      return false;
    }
    if (tamanho <= 0) return true;
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, dados, size_t(tamanho)) == HTTP_STATUS_CONTINUE) return true;
    return Falhou(erro);
  }

  bool Terminar(QString& erro) override {
    if (trabalho_ == 0) return true;
    // Cleared before the result is known: after a failed finish, the destructor neither finishes
    // nor cancels again.
    trabalho_ = 0;
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, fila_.constData()) == IPP_STATUS_OK || Falhou(erro);
  }

  void Abandonar() override {
    if (trabalho_ == 0) return;
    // The open document's request ends first, so the cancel can go over
    // the same connection.
    cupsFinishDocument(CUPS_HTTP_DEFAULT, fila_.constData());
    // The last argument, 0, cancels the job without purging it.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, fila_.constData(), trabalho_, 0);
    trabalho_ = 0;
  }

 private:
  bool Falhou(QString& erro) const {
    erro = QString::fromUtf8(fila_) + QStringLiteral(" : ") + UltimoErroCups();
    return false;
  }

  QByteArray fila_;
  int trabalho_ = 0;
};

}  // namespace

std::unique_ptr<SaidaBruta> CriarSaidaBrutaCups(const QString& fila) { return std::make_unique<SaidaCups>(fila); }
