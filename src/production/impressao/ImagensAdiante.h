#pragma once
// The print run's look ahead: while a record is drawn, the photos of the
// next few records are decoded on worker threads (DecodificacaoAdiante),
// so the drawing finds them decoded. Each record ahead is made current, the
// picture contents of the sides the pass prints are expanded and the picture
// search is run, all on this thread and by the same routines the drawing
// uses; only reading and decoding the files goes to the workers.
//
// Looking ahead changes nothing that the run prints or says:
// - a record is looked at ahead only when the run moves to another record
//   (copies of one record are not disturbed);
// - looking ahead leaves a record ahead current on the project's record
//   (its line, columns and field values): the run looks ahead at the start
//   of a document, before the document makes its own record current through
//   TornarAtual, the one renewal its copies, keys and drawing read;
// - the line a record ahead was read from is kept by the renewal
//   (TLeiturasGuardadas), so TornarAtual reads it again only when the data
//   file is no longer that version;
// - a picture content with a text call ("$"), which may keep variables
//   between calls, is not expanded ahead, nor anything when a project
//   variable set up at every record has a text call in its content;
// - boxes are held back while looking ahead: when one would have been
//   shown, the notices, answers and failures it touched are put back, its
//   search and the lines read are not kept, and the pass stops looking
//   ahead, so every box comes from the drawing in its own order.
// A run of shared photos, whose pictures stay in the cache, soon looks
// ahead only now and then.

#include <QString>

#include "production/dados/EntradasNavegacao.h"

class TImagensAdiante {
 public:
  // The pass's entries, printed from the last to the first with reverso;
  // lados: the sides it prints (1 front, 2 back, 3 both). semPixels: the
  // pass prints to a job that holds a JPEG photo's own file (the "PDF"
  // printer), so a photo drawn as it was loaded is asked for with its pixels
  // put off (FuncImagemComoCarregada).
  void Iniciar(const TEntradasNavegacao& entradas, bool reverso, int lados, bool semPixels = false);
  // The pass moves to its entry "indice" (in the order it prints): looks at
  // the next records, leaving one of them current. Their photos are scaled
  // at the job's dots per millimetre (pixelsMmX, pixelsMmY).
  void Avancar(int indice, double pixelsMmX, double pixelsMmY);
  // Makes the run's record current (renews it), after whatever was looked at
  // ahead.
  void TornarAtual(const QString& entrada);
  // Whether a record looked at ahead is current.
  bool RegistroAdiante() const { return registroAdiante_; }
  // Drops what was decoded or searched ahead and not used.
  void Terminar();
  ~TImagensAdiante() { Terminar(); }

 private:
  // True when some picture was asked for.
  bool Resolver(int indice, double mmX, double mmY);
  bool Possivel() const;

  // The entry the pass prints at position i.
  QString Entrada(int i) const { return entradas_.at(reverso_ ? entradas_.size() - 1 - i : i); }

  TEntradasNavegacao entradas_;
  bool reverso_ = false;
  int lados_ = 0;
  bool semPixels_ = false;
  int proximo_ = 0;   // the first entry not looked at yet
  int inuteis_ = 0;   // entries in a row that asked for nothing
  bool ligado_ = false;
  bool registroAdiante_ = false;
};
