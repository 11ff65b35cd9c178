/*
 * Wraps one raw output as a document that is begun, written to and ended. The flag documento_ and
 * the output saida_ change together, and failures of the output pass through Falha to OnError.
 */
#include "production/saida/RawPrint.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Impressora.h"
#include "production/saida/DestinosSaida.h"

TRawPrint::TRawPrint() : DeviceName(FuncImpressoraAtual()), JobName(QStringLiteral("RawPrint")) {}

// A failure while ending still calls OnError, so whatever the handler captured must be alive at
// this point.
TRawPrint::~TRawPrint() { EndDoc(); }

bool TRawPrint::Falha(const QString& mensagem) {
  QString texto = mensagem;
  if (OnError) OnError(*this, texto);
  return false;
}

bool TRawPrint::BeginDoc() {
  // A second call keeps the open document; a changed DeviceName or JobName counts from the next
  // one.
  if (documento_) return true;
  std::unique_ptr<SaidaBruta> saida = CriarSaidaBruta(FuncDestinoImpressora(DeviceName, JobName));
  QString erro;
  if (!saida->Iniciar(JobName, erro)) return Falha(erro);
  // Stored only once the start has worked, so a failed BeginDoc leaves the object closed.
  saida_ = std::move(saida);
  documento_ = true;
  return NewPage();
}

bool TRawPrint::NewPage() {
  if (!documento_) return false;
  // Raw jobs have no pages of their own: the device sees one stream of
  // bytes, and a page is only the caller's grouping of what it writes.
  return true;
}

bool TRawPrint::Write(quint8 byte) {
  const char c = char(byte);
  return Write(QByteArray(&c, 1));
}

bool TRawPrint::Write(const QByteArray& bytes) {
  if (!documento_) return false;
  QString erro;
  return saida_->Escrever(bytes.constData(), bytes.size(), erro) || Falha(erro);
}

bool TRawPrint::EndDoc() {
  if (!documento_) return true;
  QString erro;
  // On failure both members are kept, so EndDoc can be called again.
  if (!saida_->Terminar(erro)) return Falha(erro);
  saida_.reset();
  documento_ = false;
  return true;
}

void ProcErroRawPrint(TRawPrint&, QString& mensagem) { ProcErro(FuncMaiusculas(mensagem)); }
