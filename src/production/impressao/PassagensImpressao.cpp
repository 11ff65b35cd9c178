#include "production/impressao/PassagensImpressao.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/FlagErguida.h"
#include "engine/imagens/CargaImagem.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/Impressora.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Predicados.h"
#include "engine/desenho/Tela.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VarPrjEventos.h"
#include "platform/TrabalhoImpressao.h"
#include "production/controle/ContadoresVarPrj.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/dados/RenovacaoRegistro.h"
#include "production/impressao/CalibracaoImpressora.h"
#include "production/impressao/ControleSmartCard.h"
#include "production/impressao/DocumentoQuebra.h"
#include "production/impressao/ImagensAdiante.h"
#include "production/impressao/ExecucaoImpressao.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/impressao/PrevisaoImprimir.h"
#include "production/impressao/SelecaoImprimir.h"
#include "production/impressao/EntregaTrabalho.h"
#include "production/relatorios/RelatorioCabecalhos.h"
#include "production/tarja/ImpressaoTarja.h"

namespace {

// The run state of one side.
struct TCtl {
  bool NovaPagina = false;   // the page is full: the next document starts a new one
  int Documentos = 0;        // documents of this side in the pass, break documents included
  int IndiceSelecao = 0;     // entry of the selected list, from 0
  int Posicao = 1;           // where the next document goes, 1..label count
  int ProximaPosicao = 0;    // the position after the last document
  int Vezes = 0;             // copies of the entry
  int VezesRestantes = 0;    // copies still to print
  QString Registro;          // the entry
  QString ChaveQuebra;       // last break key
  QString ChaveSaltoPagina;  // last page-break key
};

constexpr int Frente = 1;
constexpr int Verso = 2;
constexpr int MetodoLadoALado = 1;
const QString SemRegistro = QStringLiteral("<Não>");

int Outro(int lado) { return lado == Frente ? Verso : Frente; }
int Posicoes(int lado) { return Projeto.Lados[lado].QtdEtiquetas; }
// Whole dots, halves to even (the default rounding mode).
int Pontos(double valor) { return int(std::nearbyint(valor)); }

class TPassagens {
 public:
  explicit TPassagens(bool controleCartao) : controleCartao_(controleCartao) {}
  TResultadoPassagens Executar();

 private:
  bool IniciarPassagemLado();
  void IniciarAdiante();
  bool Documento();
  // False when the pass has no entry left to print.
  bool ProcurarEntrada(TCtl& c);
  bool UltimoDaPagina(const TCtl& c, bool quebra) const;
  void PaginaETrabalho(TCtl& c, bool salto);
  void ImprimirNormal(TCtl& c, bool ultimo);
  void Avancar(TCtl& c, bool quebra, bool ultimo);
  bool Cancelar();
  // A failure that stops the run (its box has been shown).
  void Falhar();
  void IniciarDocumentoImpressora();
  void GuardarVariaveis();
  void RestaurarVariaveis();

  // The entries the pass goes through: the selected ones, or the one fixed
  // content of a project without data.
  const QStringList& Entradas() const { return entradas_; }

  bool controleCartao_;
  std::array<TCtl, 3> ctl_{};  // 1 front, 2 back
  int lado_ = Frente;
  int previsaoPassagem_ = 0;
  int previsaoLado_ = 0;
  int documentos_ = 0;
  bool cancelado_ = false;
  bool falhou_ = false;
  bool ladoOposto_ = false;
  int metodo_ = 0;
  QStringList entradas_;
  QStringList guardadas_;
  TImagensAdiante adiante_;
};

TResultadoPassagens TPassagens::Executar() {
  FlagImprimindo = true;
  ProcRelatorioCabecalhos(CabecalhosIniciar, 0, QString());
  // A notice given once (a missing or damaged photo, an unreadable font) is
  // not given again for every document: a batch of thousands of badges
  // sharing one missing photo says so once.
  ladoOposto_ = FuncVersoLadoOposto();
  metodo_ = Projeto.Imprimir.ImprimirMetodo;
  entradas_ = FuncDadosFixos() ? QStringList{SemRegistro} : SelecaoImprimir.Selecionados.Entradas;
  const int passagens = ladoOposto_ ? 2 : 1;
  previsaoPassagem_ = FuncPrevisaoDocumentos(!ladoOposto_);
  previsaoLado_ = FuncPrevisaoDocumentos(false);
  lado_ = Frente;
  cancelado_ = false;
  falhou_ = false;
  ProcIniciarMarcasImpressao();
  ProcCarregarCalibracao();
  GuardarVariaveis();
  for (int p = 1; p <= passagens && !cancelado_ && FuncLadoTemComponentes(lado_); ++p) {
    const int ladoPassagem = lado_;
    if (ladoOposto_ && !IniciarPassagemLado()) {
      lado_ = Outro(lado_);
      continue;
    }
    ctl_ = {};
    ctl_[Frente].Posicao = ctl_[Verso].Posicao = std::max(Projeto.MPosAtual, 1);
    documentos_ = 0;
    Projeto.PaginaAtual = 0;
    ProcIniciarImprimindo(0, previsaoPassagem_);
    IniciarAdiante();
    while (documentos_ < previsaoPassagem_ && !cancelado_ && Documento()) {
    }
    adiante_.Terminar();
    // A pass of one side always ends on it, also when its entries ran out
    // before the forecast, which counts the filled-out last sheet.
    if (ladoOposto_ && lado_ == ladoPassagem) lado_ = Outro(lado_);
    if (FuncTrabalhoAberto()) {
      // The last page of a job that did not come out steps nothing.
      if (ProcTerminarTrabalhoImpressao())
        ProcIncrementarVarPrjSaltoPagina(lado_);
      else
        Falhar();
    }
    if (!controleCartao_ && Projeto.MacroAtual <= 0) ProcTerminarControleSmartCard();
    ProcOcultarImprimindo();
  }
  return {cancelado_, falhou_, ctl_[Frente].ProximaPosicao, ctl_[Verso].ProximaPosicao};
}

// With the opposite-side method: whether this side's pass is printed.
bool TPassagens::IniciarPassagemLado() {
  if (Posicoes(lado_) <= 0 || !FuncLadoTemComponentes(lado_)) return false;
  bool versoImprimivel = false;
  for (int k = 1; k <= std::min<int>(FuncComponenteFinal(Verso), MaxComponentesLado); ++k) {
    const TPropriedadesComponente& c = Projeto.Lados[Verso].Componentes[k];
    versoImprimivel |= c.Tipo != TipoComponenteTarjaMagnetica && c.OcultarImpressao == 0;
  }
  if (!versoImprimivel) return lado_ == Frente;
  const TImprimir& imp = Projeto.Imprimir;
  if (lado_ == Frente)
    return FuncPerguntarLadoPronto(lado_, QStringLiteral("FRENTE !\r\rPRONTO PARA IMPRIMIR ?"), imp.ExibirCfgImpAposFre,
                                   imp.ExibirOpcImpAposFre);
  const QString virar = imp.ImprimirVirar == 0 ? QStringLiteral("Horizontal (Esquerda ou Direita)")
                                               : QStringLiteral("Vertical (Topo ou Rodapé)");
  const QString reverso =
      FuncVersoReverso(Verso)
          ? QStringLiteral("\r\rImprimir verso partindo do último registro ao primeiro registro (impressão reversa)")
          : QString();
  return FuncPerguntarLadoPronto(lado_, QStringLiteral("VERSO !\r\r%1 -> %2%3\r\rPRONTO PARA IMPRIMIR ?")
                                     .arg(QStringLiteral("Verso - Girar na Direção"), virar, reverso),
                                 imp.ExibirCfgImpAposVer, imp.ExibirOpcImpAposVer);
}

// The photos of the next records are decoded ahead, in the order this pass
// prints its entries, for the sides it prints.
void TPassagens::IniciarAdiante() {
  QStringList ordem = Entradas();
  if (FuncVersoReverso(lado_)) std::reverse(ordem.begin(), ordem.end());
  const int lados = ladoOposto_ ? lado_ : (FuncVersoTemComponentes() ? Frente | Verso : Frente);
  adiante_.Iniciar(ordem, lados);
}

// The variables stepped by no side's own event ("NÃO" and the "FRENTE+VERSO"
// events) are kept at each front page start and put back for the back, so
// both faces of a sheet show the same values.
bool VariavelGuardada(const TVarPrj& v) { return v.PrcsIncremento % 3 == 0; }

void TPassagens::GuardarVariaveis() {
  guardadas_.clear();
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) guardadas_.append(Projeto.VarPrj[i].ConteudoAtual);
}

void TPassagens::RestaurarVariaveis() {
  for (int i = 1; i <= std::min<int>(int(guardadas_.size()), MaxVarPrj); ++i)
    if (VariavelGuardada(Projeto.VarPrj[i])) Projeto.VarPrj[i].ConteudoAtual = guardadas_.at(i - 1);
}

bool TPassagens::ProcurarEntrada(TCtl& c) {
  for (;;) {
    const int n = int(Entradas().size());
    const int i = c.IndiceSelecao;
    const bool fora = i < 0 || i >= n;
    // Past the end of the selection there is no record left: the pass ends
    // there, though the forecast fills out the last sheet.
    if (fora) return false;
    const QString entrada = Entradas().at(FuncVersoReverso(lado_) ? n - 1 - i : i);
    Projeto.UltRegImp = entrada;
    if (entrada != c.Registro) {
      adiante_.Avancar(i);
      c.Registro = entrada;
      c.Vezes = FuncCampoQuantidadeAtivo() ? FuncQuantidadeRegistro(entrada) : Projeto.Imprimir.VezesPerfil;
      const int folha = Posicoes(lado_);
      c.VezesRestantes = Projeto.CopDrvPrn ? (metodo_ == MetodoLadoALado ? folha / 2 : folha) : c.Vezes;
      if (metodo_ == MetodoLadoALado) {
        TCtl& o = ctl_[Outro(lado_)];
        o.Registro = c.Registro;
        o.Vezes = c.Vezes;
        o.VezesRestantes = c.VezesRestantes;
      }
    }
    if (c.Vezes > 0) return true;
    ++c.IndiceSelecao;
  }
}

bool TPassagens::UltimoDaPagina(const TCtl& c, bool quebra) const {
  if (c.Posicao == Posicoes(lado_)) return true;
  if (quebra) return false;
  if (c.Documentos == previsaoLado_) return true;
  return c.VezesRestantes == 1 && c.IndiceSelecao == Entradas().size() - 1;
}

// Where a document of the side goes on the printer page, in dots: the
// page corner (the calibration less the unprintable margin) and the card
// corner (that plus the label position).
struct TOrigem {
  int ClipX = 0, ClipY = 0, X = 0, Y = 0;
};
TOrigem Origem(int lado, int posicao) {
  const bool frente = lado == Frente;
  const double mmX = FuncImpressoraPixelsMmX(), mmY = FuncImpressoraPixelsMmY();
  const double calX = frente ? Projeto.CalibracaoFrenteX : Projeto.CalibracaoVersoX;
  const double calY = frente ? Projeto.CalibracaoFrenteY : Projeto.CalibracaoVersoY;
  const TPosicaoEtiqueta& p = Projeto.Lados[lado].Posicoes[posicao];
  TOrigem o;
  o.ClipX = Pontos(calX * mmX) - FuncImpressoraPhysicalOffsetX();
  o.ClipY = Pontos(calY * mmY) - FuncImpressoraPhysicalOffsetY();
  o.X = o.ClipX + Pontos(p.X * mmX);
  o.Y = o.ClipY + Pontos(p.Y * mmY);
  return o;
}

bool TPassagens::Documento() {
  if (cancelado_) return false;
  TCtl& c = ctl_[lado_];
  if (lado_ == Frente && !ladoOposto_ && c.Posicao == 1) GuardarVariaveis();
  if (lado_ == Verso && ((!ladoOposto_ && c.Posicao == 1) || (ladoOposto_ && c.Documentos == 0))) RestaurarVariaveis();
  if (!ProcurarEntrada(c)) return false;
  // The data file was replaced or changed under the run: what was printed
  // from the file the lists came from is delivered, nothing more is. The
  // document's record is read first and the file asked after: a change
  // between a question and a later reading would leave the document drawn
  // without its record, on a page already begun. Read from the listed file,
  // the record stays loaded for the drawing; refused, the question says so.
  // The reading also brings the record back after the look ahead.
  if (!FuncDadosFixos()) {
    adiante_.TornarAtual(Projeto.UltRegImp);
    if (FuncArquivoDadosTrocado()) {
      cancelado_ = true;
      return false;
    }
    // The record could not be read (its box said why, and the exit code
    // tells it): no document is printed without its data, and the run stops
    // with what came out before it.
    if (FuncRenovacaoFalhou()) {
      cancelado_ = true;
      return false;
    }
  }
  // From here on the page, its header and the document are drawn, never
  // over a record looked at ahead: that would print another record's data.
  if (!adiante_.ConferirAtual()) {
    Falhar();
    return false;
  }
  ++documentos_;
  ++c.Documentos;
  const bool quebra = FuncQuebraDocumento(c.Documentos, Projeto.UltRegImp, c.ChaveQuebra);
  const bool salto = FuncSaltoPagina(c.Documentos, Projeto.UltRegImp, c.ChaveSaltoPagina);
  if (salto) c.Posicao = 1;
  const bool ultimo = UltimoDaPagina(c, quebra);
  Projeto.PosicaoAtual = c.Posicao;
  Projeto.LadoDesenho = lado_;
  PaginaETrabalho(c, salto);
  if (cancelado_ || !FuncTrabalhoAberto()) return false;
  if (FlagNovaPagina) {
    if (Projeto.Imprimir.PaginasImps < std::numeric_limits<qint64>::max()) ++Projeto.Imprimir.PaginasImps;
    ProcInicializarVarPrjEvento(EventoAntesIniciarPagina);
  }
  if (Cancelar()) return false;
  if (quebra) {
    ProcIncrementarVarPrjQuebra(lado_);
    ProcInicializarVarPrjEvento(EventoDepoisQuebrarDocumento);
    TrabalhoImpressao& t = *FuncTrabalhoAberto();
    Tela tela(*t.Painter(), t.Resolucao());
    const TOrigem o = Origem(lado_, c.Posicao);
    ProcImprimirDocumentoQuebra(tela, lado_, o.X, o.Y, FuncImpressoraPixelsMmX(), FuncImpressoraPixelsMmY());
  } else {
    ImprimirNormal(c, ultimo);
  }
  // Only the first document of a page starts it; the painter lowers the flag
  // after its drawings, a break document is drawn here.
  FlagNovaPagina = false;
  if (Cancelar()) return false;
  Avancar(c, quebra, ultimo);
  return true;
}

void TPassagens::PaginaETrabalho(TCtl& c, bool salto) {
  if (!FuncTrabalhoAberto()) {
    Projeto.PaginaAtual = 1;
    FlagNovaPagina = true;
    ProcInicializarVarPrjDocumento(FlagImprimindo);
    IniciarDocumentoImpressora();
    return;
  }
  if (!salto && !c.NovaPagina) return;
  c.NovaPagina = false;
  FlagNovaPagina = true;
  const int pagina = Projeto.PaginaAtual;
  const bool paresDriver = metodo_ >= 2 && pagina % 2 == 0;
  const bool novoTrabalho = FuncAcionarControleSmartCard() ||
                            (Projeto.QuebraSpool > 0 && pagina % Projeto.QuebraSpool == 0) ||
                            (Projeto.CopDrvPrn && (metodo_ <= MetodoLadoALado || paresDriver));
  // Each job answers for its own records: they count as printed when it is
  // delivered, not page by page.
  if (novoTrabalho) {
    if (!ProcTerminarTrabalhoImpressao()) {
      Falhar();
      return;
    }
    IniciarDocumentoImpressora();
  } else {
    ProcPrepararImpressoraLado(lado_);
    if (!FuncTrabalhoAberto()->NovaPagina(Projeto.Lados[lado_].Orientacao == 1)) {
      ProcErro(FuncMaiusculas(QStringLiteral("FALHA NA IMPRESSORA !\r\r%1").arg(FuncTrabalhoAberto()->Erro())));
      ProcCancelarImpressao();
      Falhar();
      return;
    }
  }
  if (salto) {
    ProcIncrementarVarPrjSaltoPagina(lado_);
    ProcInicializarVarPrjEvento(EventoDepoisQuebrarPagina);
  }
  ++Projeto.PaginaAtual;
}

void TPassagens::ImprimirNormal(TCtl& c, bool ultimo) {
  TrabalhoImpressao& t = *FuncTrabalhoAberto();
  const TOrigem o = Origem(lado_, c.Posicao);
  Tela tela(*t.Painter(), t.Resolucao());
  {
    const FlagErguida desenhando(FlagImprimindoPagina);
    const FlagErguida imagens(SituacaoImagens.ImprimindoPagina);
    ProcPintarLado(tela, lado_, c.Posicao, o.ClipX, o.ClipY, o.X, o.Y, FuncImpressoraPixelsMmX(),
                   FuncImpressoraPixelsMmY(), ModoPinturaImpressora, Projeto.UltRegImp, Projeto.ImpNumPos,
                   Projeto.ImpMldPos);
  }
  // The file changed between the question before this document and its
  // reading: the document holds no record of the listed file, and the job
  // that holds it is given up.
  if (!FuncDadosFixos() && FuncRegistroRecusadoPorTroca()) {
    ProcCancelarImpressao();
    cancelado_ = true;
    return;
  }
  // A document whose output failed is told, and neither marked printed nor
  // written back: one whose corner lies beyond the printable page did not
  // come out, and one whose stripe settings were wrong has a stripe that
  // cannot be trusted.
  const bool foraDaPagina = o.X > FuncImpressoraPhysicalWidth() - FuncImpressoraPhysicalOffsetX() ||
                            o.Y > FuncImpressoraPhysicalHeight() - FuncImpressoraPhysicalOffsetY();
  if (foraDaPagina)
    ProcErro(FuncMaiusculas(QStringLiteral("%1 EXCEDE TAMANHO DA PÁGINA ! (LADO %2 / POSIÇÃO %3)")
                                .arg(FuncNomeMidia(), FuncNomeLado(lado_))
                                .arg(c.Posicao)));
  const bool tarja = !(FuncTarjaValida() && FuncTarjaGravaLado(lado_)) || ProcImprimirTarja(tela, c.Posicao);
  if (!foraDaPagina && tarja) ProcAnotarRegistroImpresso(lado_ == Frente);
  if (lado_ == Frente) ProcInicializarVarPrjEvento(EventoDepoisImprimirFrente);
  if (ultimo) ProcIncrementarVarPrjPagina(lado_);
  ProcIncrementarVarPrjDocumento(lado_);
  if (--c.VezesRestantes == 0) {
    ++c.IndiceSelecao;
    if (Projeto.CopDrvPrn) {
      // The copies the driver makes count as printed.
      const int folha = Posicoes(lado_);
      const int extra = c.Vezes - (metodo_ == MetodoLadoALado ? folha / 2 : folha);
      documentos_ += extra;
      c.Documentos += extra;
    }
  }
}

void TPassagens::Avancar(TCtl& c, bool quebra, bool ultimo) {
  if (c.Posicao < Posicoes(lado_)) {
    ++c.Posicao;
  } else {
    c.Posicao = 1;
    c.NovaPagina = true;
  }
  c.ProximaPosicao = c.Posicao;
  // A project without a back prints its front alone, whatever the back style.
  if (!FuncVersoTemComponentes()) return;
  switch (metodo_) {
    case 0:
      if (c.Documentos == previsaoPassagem_) lado_ = Outro(lado_);
      break;
    case MetodoLadoALado:
      if (!quebra) {
        TCtl& o = ctl_[Outro(lado_)];
        o.Posicao = c.Posicao;
        o.NovaPagina = c.NovaPagina;
        o.ChaveQuebra = c.ChaveQuebra;
        o.ChaveSaltoPagina = c.ChaveSaltoPagina;
        lado_ = Outro(lado_);
      }
      break;
    case 2:
    case 3:
      if (ultimo) {
        c.Posicao = 1;
        lado_ = Outro(lado_);
        ctl_[lado_].NovaPagina = true;
      }
      break;
    default:
      break;
  }
}

void TPassagens::Falhar() {
  falhou_ = true;
  ProcRegistrarFalhaExecucao();
  cancelado_ = true;
  // Whatever the job in progress holds is not printed, and the last printed
  // record is that of the last job delivered.
  ProcDescartarMarcasTrabalho();
}

// The progress window's Cancel aborted the job.
bool TPassagens::Cancelar() {
  if (FuncCancelarImprimindo(documentos_, lado_)) cancelado_ = true;
  return cancelado_;
}

void TPassagens::IniciarDocumentoImpressora() {
  // A card job needs its card in the printer first; without one nothing is
  // begun, so no document of a failed card reaches the printer.
  if (FuncAcionarControleSmartCard() && !FuncAlimentarCartao(lado_ == Frente, controleCartao_)) {
    // The card failed and was not to be tried again: the records left are
    // not printed.
    ProcRegistrarFalhaExecucao();
    cancelado_ = true;
    return;
  }
  const int folha = std::max(Posicoes(lado_), 1);
  const int copias = Projeto.CopDrvPrn ? std::max(ctl_[lado_].Vezes / folha, 1) : 1;
  const bool paisagem = Projeto.Lados[lado_].Orientacao == 1;
  ProcPrepararImpressoraLado(lado_);
  // What the job's documents step is given back should it not come out.
  ProcIniciarMarcasTrabalho();
  std::unique_ptr<TrabalhoImpressao> t = FuncCriarTrabalhoImpressao(FuncImpressoraAtual());
  if (!t) {
    ProcErro(FuncMaiusculas(QStringLiteral("IMPRESSORA NÃO ENCONTRADA ! (%1)").arg(FuncImpressoraAtual())));
    Falhar();
    return;
  }
  if (!t->Iniciar(FuncTituloTrabalho(lado_), copias, paisagem)) {
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA AO INICIAR IMPRESSÃO ! (%1)\r\r%2").arg(FuncImpressoraAtual(), t->Erro())));
    Falhar();
    return;
  }
  DefinirTrabalhoAberto(std::move(t));
}

}  // namespace

TResultadoPassagens FuncExecutarPassagens(bool controleCartao) { return TPassagens(controleCartao).Executar(); }
