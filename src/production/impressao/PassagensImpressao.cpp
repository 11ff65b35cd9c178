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
#include "engine/comum/Gancho.h"
#include "engine/desenho/PedidoLado.h"
#include "engine/desenho/Impressora.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Predicados.h"
#include "engine/desenho/Tela.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VarPrjEventos.h"
#include "platform/ServicoImpressoras.h"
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
#include "production/relatorios/RelatorioCabecalhos.h"
#include "production/tarja/ImpressaoTarja.h"

namespace {

constexpr int Frente = 1;
constexpr int Verso = 2;
constexpr int MetodoLadoALado = 1;
const QString SemRegistro = QStringLiteral("<Não>");

int Outro(int lado) { return lado == Frente ? Verso : Frente; }
int Posicoes(int lado) { return Projeto.Lados[lado].QtdEtiquetas; }
// The positions of a sheet one record takes: all of them, or half when it is
// printed side by side with its back.
int PosicoesRegistro(int lado, int metodo) { return metodo == MetodoLadoALado ? Posicoes(lado) / 2 : Posicoes(lado); }
// Whole dots, halves to even (the default rounding mode).
int Pontos(double valor) { return int(std::nearbyint(valor)); }

Gancho<void(Tela&, const TPedidoLado&)> Desenho{"DesenhoDocumentoImpressao", TipoGancho::Costura};

// The variables stepped by no side's own event ("NÃO" and the "FRENTE+VERSO"
// events) are kept at each front page start and put back for the back, so
// both faces of a sheet show the same values.
bool VariavelGuardada(const TVarPrj& v) { return v.PrcsIncremento % 3 == 0; }

// Where a document of the side goes on the job's page, in dots: the page
// corner (the calibration less the unprintable margin) and the card corner
// (that plus the label position).
TPedidoLado PedidoImpressora(const TEntregaTrabalho& trabalho, int lado, int posicao) {
  const bool frente = lado == Frente;
  const MetricasImpressora& m = trabalho.Metricas();
  const double mmX = trabalho.PixelsMmX(), mmY = trabalho.PixelsMmY();
  const double calX = frente ? Projeto.CalibracaoFrenteX : Projeto.CalibracaoVersoX;
  const double calY = frente ? Projeto.CalibracaoFrenteY : Projeto.CalibracaoVersoY;
  return FuncPedidoPosicao(lado, posicao, Pontos(calX * mmX) - m.PhysicalOffsetX,
                           Pontos(calY * mmY) - m.PhysicalOffsetY, mmX, mmY, ModoPinturaImpressora);
}

}  // namespace

TPassagensImpressao::TPassagensImpressao(TMarcasTrabalho& marcas, bool controleCartao)
    : marcas_(marcas), controleCartao_(controleCartao), trabalho_(marcas) {}

TPassagensImpressao::~TPassagensImpressao() = default;

void TPassagensImpressao::Executar(TPrevisaoImprimir& previsao) {
  ProcRelatorioCabecalhos(CabecalhosIniciar, 0, QString());
  // The notices given once (Projeto.AvisosExibidos: a missing or damaged
  // photo, an unreadable font) are not forgotten as a run begins: a batch of
  // thousands of badges sharing one missing photo says so once.
  ladoOposto_ = FuncVersoLadoOposto();
  metodo_ = Projeto.Imprimir.ImprimirMetodo;
  entradas_ = FuncDadosFixos() ? TEntradasNavegacao{SemRegistro} : SelecaoImprimir.Selecionados.Entradas;
  const int passagens = ladoOposto_ ? 2 : 1;
  previsaoPassagem_ = previsao.Documentos(!ladoOposto_);
  previsaoLado_ = previsao.Documentos(false);
  lado_ = Frente;
  cancelado_ = false;
  // What a run reads of the data file is kept for that run alone.
  ProcEsquecerLeiturasGuardadas();
  marcas_.IniciarImpressao();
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
    if (trabalho_.Aberto()) {
      // The last page of a job that did not come out steps nothing.
      if (trabalho_.Terminar())
        ProcIncrementarVarPrjSaltoPagina(lado_);
      else
        Falhar();
    }
    if (!controleCartao_ && Projeto.MacroAtual <= 0) ProcTerminarControleSmartCard();
    ProcOcultarImprimindo();
  }
  ProcEsquecerLeiturasGuardadas();
}

// With the opposite-side method: whether this side's pass is printed.
bool TPassagensImpressao::IniciarPassagemLado() {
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
void TPassagensImpressao::IniciarAdiante() {
  const int lados = ladoOposto_ ? lado_ : (FuncVersoTemComponentes() ? Frente | Verso : Frente);
  const bool pdf = FuncImpressoraAtual().compare(QLatin1String(NomeImpressoraPdf), Qt::CaseInsensitive) == 0;
  adiante_.Iniciar(entradas_, FuncVersoReverso(lado_), lados, pdf);
}

void TPassagensImpressao::GuardarVariaveis() {
  guardadas_.clear();
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) guardadas_.append(Projeto.VarPrj[i].ConteudoAtual);
}

void TPassagensImpressao::RestaurarVariaveis() {
  for (int i = 1; i <= std::min<int>(int(guardadas_.size()), MaxVarPrj); ++i)
    if (VariavelGuardada(Projeto.VarPrj[i])) Projeto.VarPrj[i].ConteudoAtual = guardadas_.at(i - 1);
}

TPassagensImpressao::Procura TPassagensImpressao::ProcurarEntrada(TCtl& c) {
  for (;;) {
    const int n = int(entradas_.size());
    const int i = c.IndiceSelecao;
    const bool fora = i < 0 || i >= n;
    // Past the end of the selection there is no record left: the pass ends
    // there, though the forecast fills out the last sheet.
    if (fora) return Procura::Fim;
    const QString entrada = entradas_.at(FuncVersoReverso(lado_) ? n - 1 - i : i);
    Projeto.UltRegImp = entrada;
    const bool nova = entrada != c.Registro;
    // The records after a new entry are looked at first, which leaves one of
    // them current; then the document makes its own record current, once:
    // its copies, its keys and its drawing read it.
    if (nova) adiante_.Avancar(i, trabalho_.PixelsMmX(), trabalho_.PixelsMmY());
    if (!TornarAtual(entrada)) return Procura::Parada;
    if (nova) {
      c.Registro = entrada;
      c.Vezes = FuncCampoQuantidadeAtivo() ? FuncQuantidadeRegistroAtual() : Projeto.Imprimir.VezesPerfil;
      c.VezesRestantes = Projeto.CopDrvPrn ? PosicoesRegistro(lado_, metodo_) : c.Vezes;
      if (metodo_ == MetodoLadoALado) {
        TCtl& o = ctl_[Outro(lado_)];
        o.Registro = c.Registro;
        o.Vezes = c.Vezes;
        o.VezesRestantes = c.VezesRestantes;
      }
    }
    if (c.Vezes > 0) return Procura::Achada;
    ++c.IndiceSelecao;
  }
}

// The data file was replaced or changed under the run: what was printed
// from the file the lists came from is delivered, nothing more is. The
// record is read first and the file asked after: a change between a
// question and a later reading would leave the document drawn without its
// record, on a page already begun. Read from the listed file, the record
// stays loaded for the drawing; refused, the question says so. A project
// without data has no record to make current: its painter empties the
// fields itself.
bool TPassagensImpressao::TornarAtual(const QString& entrada) {
  if (FuncDadosFixos()) return true;
  adiante_.TornarAtual(entrada);
  if (FuncArquivoDadosTrocado()) return false;
  // The record could not be read (its box said why, and the exit code tells
  // it): no document is printed without its data, and the run stops with
  // what came out before it.
  return !FuncRenovacaoFalhou();
}

bool TPassagensImpressao::UltimoDaPagina(const TCtl& c, bool quebra) const {
  if (c.Posicao == Posicoes(lado_)) return true;
  if (quebra) return false;
  if (c.Documentos == previsaoLado_) return true;
  return c.VezesRestantes == 1 && c.IndiceSelecao == entradas_.size() - 1;
}

bool TPassagensImpressao::Documento() {
  if (cancelado_) return false;
  TCtl& c = ctl_[lado_];
  if (lado_ == Frente && !ladoOposto_ && c.Posicao == 1) GuardarVariaveis();
  if (lado_ == Verso && ((!ladoOposto_ && c.Posicao == 1) || (ladoOposto_ && c.Documentos == 0))) RestaurarVariaveis();
  switch (ProcurarEntrada(c)) {
    case Procura::Achada: break;
    case Procura::Fim: return false;
    case Procura::Parada: cancelado_ = true; return false;
  }
  ++documentos_;
  ++c.Documentos;
  const bool quebra = FuncQuebraDocumentoAtual(c.Documentos, c.ChaveQuebra);
  const bool salto = FuncSaltoPaginaAtual(c.Documentos, c.ChaveSaltoPagina);
  if (salto) c.Posicao = 1;
  const bool ultimo = UltimoDaPagina(c, quebra);
  Projeto.PosicaoAtual = c.Posicao;
  Projeto.LadoDesenho = lado_;
  PaginaETrabalho(c, salto);
  if (cancelado_ || !trabalho_.Aberto()) return false;
  if (novaPagina_) {
    if (Projeto.Imprimir.PaginasImps < std::numeric_limits<qint64>::max()) ++Projeto.Imprimir.PaginasImps;
    ProcInicializarVarPrjEvento(EventoAntesIniciarPagina);
  }
  if (Cancelar()) return false;
  if (quebra) {
    ProcIncrementarVarPrjQuebra(lado_);
    ProcInicializarVarPrjEvento(EventoDepoisQuebrarDocumento);
    Tela tela(trabalho_.Painter(), trabalho_.Resolucao());
    ProcImprimirDocumentoQuebra(tela, PedidoImpressora(trabalho_, lado_, c.Posicao));
  } else {
    ImprimirNormal(c, ultimo);
  }
  // Only the first document of a page starts it, a break document too.
  novaPagina_ = false;
  if (Cancelar()) return false;
  Avancar(c, quebra, ultimo);
  return true;
}

void TPassagensImpressao::PaginaETrabalho(TCtl& c, bool salto) {
  if (!trabalho_.Aberto()) {
    Projeto.PaginaAtual = 1;
    novaPagina_ = true;
    // The passes run only inside a print run (FuncImprimindo()): the
    // document's own events, not those of the screen.
    ProcInicializarVarPrjDocumento(true);
    IniciarDocumentoImpressora();
    return;
  }
  if (!salto && !c.NovaPagina) return;
  c.NovaPagina = false;
  novaPagina_ = true;
  const int pagina = Projeto.PaginaAtual;
  const bool paresDriver = metodo_ >= 2 && pagina % 2 == 0;
  const bool novoTrabalho = FuncAcionarControleSmartCard() ||
                            (Projeto.QuebraSpool > 0 && pagina % Projeto.QuebraSpool == 0) ||
                            (Projeto.CopDrvPrn && (metodo_ <= MetodoLadoALado || paresDriver));
  // Each job answers for its own records: they count as printed when it is
  // delivered, not page by page.
  if (novoTrabalho) {
    if (!trabalho_.Terminar()) {
      Falhar();
      return;
    }
    IniciarDocumentoImpressora();
  } else {
    ProcPrepararImpressoraLado(lado_);
    if (!trabalho_.NovaPagina(Projeto.Lados[lado_].Orientacao == 1)) {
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

void TPassagensImpressao::ImprimirNormal(TCtl& c, bool ultimo) {
  TPedidoLado pedido = PedidoImpressora(trabalho_, lado_, c.Posicao);
  pedido.Chave = Projeto.UltRegImp;
  pedido.ExibirNumero = Projeto.ImpNumPos;
  pedido.ExibirContorno = Projeto.ImpMldPos;
  // The document made its record current before the page was begun.
  pedido.RegistroAtual = !FuncDadosFixos();
  pedido.NovaPagina = novaPagina_;
  Tela tela(trabalho_.Painter(), trabalho_.Resolucao());
  {
    const FlagErguida desenhando(imprimindoPagina_);
    if (Desenho)
      Desenho(tela, pedido);
    else
      ProcExibirAreaTrabalho(tela, pedido);
  }
  // The file changed between the question before this document and its
  // reading: the document holds no record of the listed file, and the job
  // that holds it is given up.
  if (!FuncDadosFixos() && FuncRegistroRecusadoPorTroca()) {
    trabalho_.Cancelar();
    cancelado_ = true;
    return;
  }
  // A document is counted one way: marked printed, written back and stepped
  // together. One drawn with a problem of its own (a missing or damaged
  // photo, a bar code value refused: the drawing said so,
  // ProcAvisarDocumento), one whose corner lies beyond the printable page,
  // one whose stripe settings were wrong: each is told, counts as printed,
  // and the run ends as done with something to look at. Other boxes shown
  // meanwhile (the operator's answer to Cancel, a diagnostic) are no
  // document's.
  const MetricasImpressora& pagina = trabalho_.Metricas();
  const bool foraDaPagina = pedido.OrigemX > pagina.PhysicalWidth - pagina.PhysicalOffsetX ||
                            pedido.OrigemY > pagina.PhysicalHeight - pagina.PhysicalOffsetY;
  if (foraDaPagina)
    ProcErro(FuncMaiusculas(QStringLiteral("%1 EXCEDE TAMANHO DA PÁGINA ! (LADO %2 / POSIÇÃO %3)")
                                .arg(FuncNomeMidia(), FuncNomeLado(lado_))
                                .arg(c.Posicao)));
  const bool tarja = !(FuncTarjaValida() && FuncTarjaGravaLado(lado_)) || ProcImprimirTarja(tela, c.Posicao);
  marcas_.AnotarRegistroImpresso(lado_ == Frente);
  if (foraDaPagina || !tarja) ProcRegistrarAvisoExecucao();
  if (lado_ == Frente) ProcInicializarVarPrjEvento(EventoDepoisImprimirFrente);
  if (ultimo) ProcIncrementarVarPrjPagina(lado_);
  ProcIncrementarVarPrjDocumento(lado_);
  if (--c.VezesRestantes == 0) {
    ++c.IndiceSelecao;
    if (Projeto.CopDrvPrn) {
      // The copies the driver makes count as printed.
      const int extra = c.Vezes - PosicoesRegistro(lado_, metodo_);
      documentos_ += extra;
      c.Documentos += extra;
    }
  }
}

void TPassagensImpressao::Avancar(TCtl& c, bool quebra, bool ultimo) {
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

void TPassagensImpressao::Falhar() {
  falhou_ = true;
  ProcRegistrarFalhaExecucao();
  cancelado_ = true;
  // Whatever the job in progress holds is not printed, and the last printed
  // record is that of the last job delivered.
  marcas_.DescartarTrabalho();
}

// The progress window's Cancel aborted the job.
bool TPassagensImpressao::Cancelar() {
  if (FuncCancelarImprimindo(documentos_, lado_)) {
    trabalho_.Cancelar();
    cancelado_ = true;
  }
  return cancelado_;
}

void TPassagensImpressao::IniciarDocumentoImpressora() {
  // A card job needs its card in the printer first; without one nothing is
  // begun, so no document of a failed card reaches the printer.
  if (FuncAcionarControleSmartCard() && !FuncAlimentarCartao(lado_ == Frente, controleCartao_)) {
    // The card failed and was not to be tried again: the records left are
    // not printed.
    ProcRegistrarFalhaExecucao();
    cancelado_ = true;
    return;
  }
  // The driver's copies of a sheet of one record: as many as make its
  // quantity, the last one filled out, so that no fewer badges come out
  // than the run counts (a sheet holds half its positions of the record
  // side by side with its back).
  const int folha = std::max(PosicoesRegistro(lado_, metodo_), 1);
  const int vezes = ctl_[lado_].Vezes;
  const int copias = Projeto.CopDrvPrn ? std::max(vezes / folha + (vezes % folha != 0 ? 1 : 0), 1) : 1;
  const bool paisagem = Projeto.Lados[lado_].Orientacao == 1;
  ProcPrepararImpressoraLado(lado_);
  if (!trabalho_.Iniciar(FuncTituloTrabalho(lado_), copias, paisagem, EventosRestantes())) Falhar();
}

TEventosTrabalho TPassagensImpressao::EventosRestantes() const {
  // The document that begins the job is counted already.
  const qint64 previstos = std::max<qint64>(qint64(previsaoPassagem_) - documentos_ + 1, 0);
  TEventosTrabalho e;
  e.Todos = previstos + 1;
  e.Documentos = previstos;
  // Without a quantity field each entry left gives its copies (a sheet of
  // them for the driver's copies), on both sides when one pass prints both.
  if (!FuncCampoQuantidadeAtivo()) {
    const qint64 entradas = std::max<qint64>(qint64(entradas_.size()) - ctl_[lado_].IndiceSelecao, 0);
    const qint64 folha = Projeto.CopDrvPrn ? Posicoes(lado_) : 0;
    const qint64 vezes = std::max<qint64>({qint64(Projeto.Imprimir.VezesPerfil), folha, 1});
    const qint64 lados = !ladoOposto_ && FuncVersoTemComponentes() ? 2 : 1;
    e.Documentos = std::min(e.Documentos, entradas * vezes * lados);
  }
  return e;
}

DesenhoDocumento DefinirDesenhoDocumentoImpressao(DesenhoDocumento desenho) {
  return Desenho.Definir(std::move(desenho));
}
