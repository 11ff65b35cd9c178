#pragma once
// What the print dialog forecasts and the print run counts: the copies of a
// record (a quantity field), the break and page-break keys, and the number
// of documents and pages a run of the selection gives.

#include <QString>

// The data source is live and Conexao.CampoPerfil names a field.
bool FuncCampoQuantidadeAtivo();
// The current record's copies: the edited value of the quantity field as an
// integer (not a number counts 0), at least 0; with driver copies
// (CopDrvPrn) rounded up to a multiple of the positions per sheet. The print
// run asks it of the record its document has made current.
int FuncQuantidadeRegistroAtual();
// The same for the entry, which it makes current first (the forecast's sums).
int FuncQuantidadeRegistro(const QString& entrada);

// The break test of the current record: joins the edited values of the
// fields named by Imprimir.PrefPosQuebra1..3 (blank values as "<Não>"); True
// when PrefPosQuebra1 names a field, the key differs from ultimaChave
// (trimmed, any case), and documento is above 1 or SalQbrImpPri is on. The
// new key is always stored in ultimaChave.
bool FuncQuebraDocumentoAtual(int documento, QString& ultimaChave);
// The same with SaltoPagCpo1..3; never on the first document.
bool FuncSaltoPaginaAtual(int documento, QString& ultimaChave);

// A print run's forecast: the documents of the selection, completed to the
// last sheet, doubled with two faces when the back is printed in the same
// pass, plus the break documents, and the pages they fill. Its sums (the
// copies of every selected record, the break keys) are taken once and kept
// until the selected count changes or they are cleared. The run holds one for
// its life, so a run never sees another's sums.
class TPrevisaoImprimir {
 public:
  int Documentos(bool duasFaces);
  int Paginas();
  void Limpar() { somas_ = {}; }

 private:
  // The sums behind the documents, for the selected count they were taken
  // with.
  struct TSomas {
    bool Validas = false;
    int Selecionados = 0;
    qint64 Documentos = 0;
    qint64 Quebras = 0;
  };
  const TSomas& Somas();
  TSomas somas_;
};

// The forecast the print dialog shows: that of the run in progress, which
// sets its own here for its life (null after it), else the print
// selection's (SelecaoImprimir.Previsao).
void DefinirPrevisaoEmCurso(TPrevisaoImprimir* previsao);
int FuncPrevisaoDocumentos(bool duasFaces);
int FuncPrevisaoPaginas();
// The dialog's Apply and a change of printer: summed again when next asked.
void ProcLimparPrevisoes();

// The back printed by the opposite-side method (style 0, back with
// components), and in reverse order for side 2 ("Simples" project with
// Imprimir.ImpVerUlt).
bool FuncVersoLadoOposto();
bool FuncVersoReverso(int lado);
// The back printed on even pages (styles 2 and 3); the engine's
// (engine/projeto/Projeto.h).
bool FuncVersoPaginasPares();
