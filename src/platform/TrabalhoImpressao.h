#pragma once
// A printer job as the print run drives it: begin, pages, end or abort, one
// QPainter over the whole job. The "PDF" printer's job is built in (a PDF
// file through QPdfWriter); CUPS queues come from platform_ui, which
// installs its factory at start-up; tests install a recording one.

#include <QString>

#include <functional>
#include <memory>

#include "platform/ServicoImpressoras.h"

class QImage;
class QPainter;
class QRectF;

class TrabalhoImpressao {
 public:
  virtual ~TrabalhoImpressao() = default;
  // BeginDoc: a job named titulo, with that many driver copies, in portrait
  // or landscape. False, with Erro(), when the printer cannot start it.
  virtual bool Iniciar(const QString& titulo, int copias, bool paisagem) = 0;
  // A new page of the open job (the orientation may change per page).
  virtual bool NovaPagina(bool paisagem) = 0;
  // EndDoc; Abortar drops what the job holds, as far as the printer allows.
  virtual bool Terminar() = 0;
  virtual void Abortar() = 0;
  virtual bool Aberto() const = 0;
  // The painter of the open job, at Resolucao() dots per inch.
  virtual QPainter* Painter() = 0;
  virtual int Resolucao() const = 0;
  // The job's page in that orientation, as its own printer measures it on
  // the paper the job prints: where a document goes on the page is measured
  // with these, whatever printer is selected meanwhile.
  virtual MetricasImpressora Metricas(bool paisagem) const = 0;
  virtual QString Erro() const = 0;
  // After Terminar delivered the job: what the user should know about it
  // all the same (a file whose name may not have reached the disk), or
  // empty.
  virtual QString Aviso() const { return {}; }

  // Draws the whole picture into destino on Painter() by a way of the
  // job's own (the "PDF" printer's job puts a JPEG file's own bytes in the
  // file, platform/SaidaPdfJpeg.h); false, with nothing drawn, when the job
  // has none for it.
  virtual bool DesenharImagemInteira(const QRectF& destino, const QImage& imagem) {
    (void)destino;
    (void)imagem;
    return false;
  }
  // Runs when the job's output is whole and before it is delivered, with a
  // line by which its delivery can be told later (a PDF file's identity,
  // platform/ArquivoInteiro.h); false, with erro, stops the delivery and
  // the job fails with that reason. It may run on the job's own thread
  // while the caller waits in Terminar. A job with no such output (a
  // printer queue) never runs it.
  using AntesDeEntregar = std::function<bool(const QString& saida, QString& erro)>;
  virtual void DefinirAntesDeEntregar(AntesDeEntregar antes) { (void)antes; }
};

using FabricaTrabalhoImpressao = std::function<std::unique_ptr<TrabalhoImpressao>(const QString& impressora)>;
// A job on the named printer; null when there is no such printer.
std::unique_ptr<TrabalhoImpressao> FuncCriarTrabalhoImpressao(const QString& impressora);
// Installs a factory and gives back the previous one; an empty one puts the
// built-in back ("PDF" only).
FabricaTrabalhoImpressao DefinirFabricaTrabalhoImpressao(FabricaTrabalhoImpressao fabrica);
