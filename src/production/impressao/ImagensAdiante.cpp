#include "production/impressao/ImagensAdiante.h"

#include <algorithm>
#include <memory>

#include "engine/comum/FalhaExecucao.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/CargaImagem.h"
#include "engine/imagens/DecodificacaoAdiante.h"
#include "engine/imagens/ImagemComponente.h"
#include "engine/imagens/RastreiosAdiante.h"
#include "engine/pintura/ConteudoComponente.h"
#include "engine/pintura/ConteudoPorTipo.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"
#include "engine/sessao/VarPrjEventos.h"
#include "platform/Mensagens.h"
#include "production/dados/RenovacaoRegistro.h"

namespace {

// After this many records in a row whose photos were all in the cache
// already, only every Sondagem-th record is looked at.
constexpr int Sondagem = 16;

int Janela() { return std::clamp(2 * DecodificacaoAdiante.Trabalhadores(), 2, 16); }

// Counts the boxes that would have been shown, and shows none.
class ServicoRetido : public ServicoMensagens {
 public:
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override {
    ++retidas;
    return caixa.botaoPadrao();
  }
  int retidas = 0;
};

// Holds the boxes back for its lifetime; puts back what a held box may
// have changed when one was held.
class Retencao {
 public:
  Retencao()
      : avisos_(Projeto.AvisosExibidos), resposta_(Projeto.RespostaImagemRecente),
        falhaRenovacao_(FuncFalhaRenovacaoContada()), falhou_(FuncExecucaoFalhou()),
        anterior_(DefinirServicoMensagens(std::make_unique<ServicoRetido>())) {}
  ~Retencao() {
    const std::unique_ptr<ServicoMensagens> retido = DefinirServicoMensagens(std::move(anterior_));
    if (static_cast<ServicoRetido&>(*retido).retidas == 0) return;
    Projeto.AvisosExibidos = avisos_;
    Projeto.RespostaImagemRecente = resposta_;
    // A failure held back is told, and counted, when the drawing meets it.
    ProcRestaurarFalhaRenovacaoContada(falhaRenovacao_);
    ProcRestaurarFalhaExecucao(falhou_);
    // What the held renewal read and kept is read again, and its boxes
    // shown, when the drawing renews the record.
    ProcEsquecerLeiturasGuardadas();
  }
  Retencao(const Retencao&) = delete;
  Retencao& operator=(const Retencao&) = delete;
  bool Retidas() const { return static_cast<const ServicoRetido&>(ServicoMensagensAtual()).retidas > 0; }

 private:
  QString avisos_;
  qint32 resposta_;
  QString falhaRenovacao_;
  bool falhou_;
  std::unique_ptr<ServicoMensagens> anterior_;
};

bool VariavelPorRegistro() {
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) {
    const TVarPrj& v = Projeto.VarPrj[i];
    if (v.PrcsInicializacao == EventoRegistroCarregado && v.ConteudoInicio.contains(u'$')) return true;
  }
  return false;
}

}  // namespace

bool TImagensAdiante::Possivel() const {
  if (qEnvironmentVariableIntValue("DRAVELT_SEM_DECODIFICACAO_ADIANTE") == 1) return false;
  return !FuncDadosFixos() && entradas_.size() > 1 && !VariavelPorRegistro();
}

void TImagensAdiante::Iniciar(const TEntradasNavegacao& entradas, bool reverso, int lados, bool semPixels) {
  Terminar();
  entradas_ = entradas;
  reverso_ = reverso;
  lados_ = lados;
  semPixels_ = semPixels;
  proximo_ = 0;
  inuteis_ = 0;
  ligado_ = Possivel();
}

void TImagensAdiante::Avancar(int indice, double pixelsMmX, double pixelsMmY) {
  if (!ligado_) return;
  const int ultimo = std::min<int>(indice + Janela(), int(entradas_.size()) - 1);
  for (int i = std::max(proximo_, indice + 1); i <= ultimo && ligado_; ++i) {
    if (inuteis_ >= 2 * Janela() && i % Sondagem != 0) continue;
    inuteis_ = Resolver(i, pixelsMmX, pixelsMmY) ? 0 : inuteis_ + 1;
  }
  proximo_ = std::max(proximo_, ultimo + 1);
}

bool TImagensAdiante::Resolver(int indice, double mmX, double mmY) {
  const QString entrada = Entrada(indice);
  struct Rastreio {
    QString nome, achado;
    bool somenteDados;
    int lado, k;
    bool semPixels;
  };
  QList<Rastreio> rastreios;
  bool retidas = false;
  {
    Retencao retencao;
    registroAdiante_ = true;
    ProcRenovarRegistroDados(entrada, false);
    for (int lado = 1; lado <= 2; ++lado) {
      if (!(lados_ & lado)) continue;
      const int final = std::min<int>(Projeto.Lados[lado].ComponenteFinal, MaxComponentesLado);
      for (int k = 1; k <= final; ++k) {
        const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
        if (c.Tipo != TipoComponenteImagem || c.Imagem.Arquivo.contains(u'$')) continue;
        const QString nome = FuncConteudoComponente(c, c.Imagem.Arquivo, false, entrada);
        rastreios.append({nome, FuncRastrearImagem(nome, nullptr, c.Imagem.SomenteDados, nullptr),
                          c.Imagem.SomenteDados, lado, k, semPixels_ && FuncImagemComoCarregada(c, k)});
      }
    }
    retidas = retencao.Retidas();
  }
  if (retidas) {
    // The drawing shows it, and everything after it, in its own order.
    ligado_ = false;
    ProcEsvaziarRastreiosAdiante();
    return false;
  }
  bool pedida = false;
  for (const Rastreio& r : rastreios) {
    ProcGuardarRastreioAdiante(r.nome, r.somenteDados, r.achado);
    const QString arquivo = FuncImagemParaCarregar(r.achado);
    if (arquivo != r.achado.trimmed()) continue;  // a placeholder, in the cache after its first use
    const QSize alvo = FuncAlvoImagem(r.lado, r.k, mmX, mmY);
    if (CacheImagens.Contem(arquivo, alvo)) continue;
    DecodificacaoAdiante.Pedir(arquivo, alvo, indice, r.semPixels);
    pedida = true;
  }
  return pedida;
}

void TImagensAdiante::TornarAtual(const QString& entrada) {
  ProcRenovarRegistroDados(entrada, false);
  registroAdiante_ = false;
}

void TImagensAdiante::Terminar() {
  DecodificacaoAdiante.Esvaziar();
  ProcEsvaziarRastreiosAdiante();
  entradas_.clear();
  ligado_ = false;
}
