#include "production/controle/ReservaVarPrj.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "platform/CaminhoMensagem.h"
#include "platform/IniFile.h"
#include "production/controle/ContadoresVarPrj.h"

namespace {

bool VarPrjIncrementada(const TVarPrj& v) { return v.PrcsIncremento >= 1 && v.PrcsIncremento <= IncrementoSaltoPagina; }

// Values that only go one way, so that the values after a value are all new.
bool VarPrjReservavel(const TVarPrj& v) {
  const bool loteDoMesmoSentido =
      v.ConteudoLote <= 0 || v.ConteudoBloco == 0 || (v.ConteudoBloco > 0) == (v.ConteudoIncremento > 0);
  return v.TipoClasse == TipoVarPrjInteiro && VarPrjIncrementada(v) && v.ConteudoIncremento != 0 &&
         v.ConteudoLimite == 0 && v.ConteudoReutilizar <= 1 && v.PrcsInicializacao == 0 && loteDoMesmoSentido;
}

// A value as the steps count it: blank, or no number, is 0.
qint64 ValorContado(const QString& texto) { return FuncValorInteiroVarPrj(texto).value_or(0); }

bool AdianteNoSentido(qint64 a, qint64 b, bool crescente) { return crescente ? a > b : a < b; }
qint64 MaisAdiante(qint64 a, qint64 b, bool crescente) { return AdianteNoSentido(b, a, crescente) ? b : a; }

// The value after so many events of the variable, from valor with the
// variable's batch position: each event adds the increment, each full batch
// its batch add too. Past what 64 bits hold, the end that way.
qint64 ValorAposEventos(qint64 valor, const TVarPrj& v, qint64 eventos) {
  const bool crescente = v.ConteudoIncremento > 0;
  const qint64 extremo = crescente ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
  const qint64 lotes = v.ConteudoLote > 0 ? (qint64(std::max(v.ContadorLote, 0)) + eventos) / v.ConteudoLote : 0;
  qint64 passos = 0, blocos = 0, soma = 0, fim = 0;
  if (__builtin_mul_overflow(eventos, v.ConteudoIncremento, &passos) ||
      __builtin_mul_overflow(lotes, qint64(v.ConteudoBloco), &blocos) ||
      __builtin_add_overflow(passos, blocos, &soma) || __builtin_add_overflow(valor, soma, &fim))
    return extremo;
  return fim;
}

qint64 EventosDaVariavel(const TVarPrj& v, const TEventosTrabalho& e) {
  return v.PrcsIncremento <= IncrementoPagina ? e.Documentos : e.Todos;
}

}  // namespace

bool TReservaVarPrj::IniciarExecucao() {
  modo_ = Modo::Nenhum;
  trava_.Fechar();
  variaveis_.clear();
  faixas_.clear();
  if (Projeto.OffIncVar) return true;
  QStringList nomes;
  bool reservaveis = true;
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) {
    const TVarPrj& v = Projeto.VarPrj[i];
    if (!VarPrjIncrementada(v)) continue;
    variaveis_.push_back(i);
    nomes << v.Nome;
    reservaveis &= VarPrjReservavel(v);
  }
  const QString companheiro = FuncArquivoIniProjeto();
  // Without a companion file nothing is shared with another instance.
  if (variaveis_.empty() || companheiro.isEmpty()) return true;
  // The file, or the folder that is to take it, may be written.
  const QFileInfo info(companheiro);
  QString somenteLeitura;
  const bool gravavel =
      FuncIniProjetoGravavel(companheiro, somenteLeitura) &&
      (info.exists() ? ::access(QFile::encodeName(companheiro).constData(), W_OK) == 0
                     : ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) == 0);
  modo_ = reservaveis && gravavel ? Modo::Reserva : Modo::Exclusivo;

  // Runs that reserve share the project file; a run that steps its counters
  // alone holds it alone. A file that cannot be opened or locked here (a
  // file system without locks) leaves the run to the companion file's lock.
  const QString projeto = InformacoesSistema.EditArqProjeto;
  Descritor fd(::open(QFile::encodeName(projeto).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.Valido()) {
    const int operacao = (modo_ == Modo::Reserva ? LOCK_SH : LOCK_EX) | LOCK_NB;
    int r = 0;
    while ((r = ::flock(fd.fd(), operacao)) != 0 && errno == EINTR) {
    }
    if (r != 0 && errno == EWOULDBLOCK) {
      ProcErro(FuncMaiusculas(QStringLiteral("VARIÁVEIS DO PROJETO EM USO POR OUTRA TAREFA ! (%1)\r\r%2\r\r"
                                             "Outra tarefa imprime este projeto e incrementa as mesmas variáveis: "
                                             "imprima quando ela terminar.")
                                  .arg(nomes.join(QStringLiteral(", ")), FuncCaminhoMensagem(projeto))));
      modo_ = Modo::Nenhum;
      variaveis_.clear();
      return false;
    }
    if (r == 0) trava_ = std::move(fd);
  }
  if (modo_ == Modo::Exclusivo && gravavel) Sincronizar();
  return true;
}

void TReservaVarPrj::Sincronizar() {
  QString erro;
  std::vector<std::pair<int, QString>> valores;
  // Told by the save as the program ends, should it fail there too.
  const bool gravado = FuncAtualizarVarPrjIniProjeto(
      [&](IniFile& ini) {
        for (int n : variaveis_) {
          const QString valor = FuncVarPrjMesclada(n, FuncVarPrjIniProjeto(ini, n));
          ProcGravarVarPrjIniProjeto(ini, n, valor);
          valores.emplace_back(n, valor);
        }
        return true;
      },
      erro);
  if (!gravado) return;
  for (const auto& [n, valor] : valores) {
    TVarPrj& v = Projeto.VarPrj[n];
    if (v.ConteudoAtual != valor) {
      v.ConteudoAtual = valor;
      v.ContadorLote = v.ContadorReutilizar = 0;
    }
    ProcBaseVarPrjIniProjeto(n, valor);
  }
}

TReservaVarPrj::TFaixa* TReservaVarPrj::Faixa(int variavel) {
  for (TFaixa& f : faixas_)
    if (f.Variavel == variavel) return &f;
  return nullptr;
}

bool TReservaVarPrj::IniciarTrabalho(const TEventosTrabalho& eventos) {
  ProcIniciarAlcanceVarPrj();
  if (modo_ != Modo::Reserva) return true;
  // What the values this job may print still need: those its run holds
  // already need nothing.
  std::vector<int> pedidas;
  for (int n : variaveis_) {
    const TVarPrj& v = Projeto.VarPrj[n];
    const bool crescente = v.ConteudoIncremento > 0;
    const qint64 atual = ValorContado(v.ConteudoAtual);
    const TFaixa* f = Faixa(n);
    const bool coberta =
        f && !v.ConteudoDefinido && !AdianteNoSentido(f->Inicio, atual, crescente) &&
        !AdianteNoSentido(ValorAposEventos(atual, v, EventosDaVariavel(v, eventos)), f->Fim, crescente);
    if (!coberta) pedidas.push_back(n);
  }
  if (pedidas.empty()) return true;

  struct TPedido {
    int Variavel;
    QString Inicio;
    qint64 Fim;
    bool Tomado;   // the value another instance left in the file replaces the run's
    bool Propria;  // the file still holds what the run reserved before
  };
  std::vector<TPedido> pedidos;
  QString erro;
  const bool ok = FuncAtualizarVarPrjIniProjeto(
      [&](IniFile& ini) {
        pedidos.clear();
        for (int n : pedidas) {
          const TVarPrj& v = Projeto.VarPrj[n];
          const QString noArquivo = FuncVarPrjIniProjeto(ini, n);
          QString inicio;
          const TFaixa* f = Faixa(n);
          const bool propria = f && !v.ConteudoDefinido && ValorContado(noArquivo) == f->Fim;
          if (v.ConteudoDefinido || propria)
            inicio = v.ConteudoAtual;  // a value set in this run, or the run's own, goes on
          else if (f)
            inicio = noArquivo;  // another instance reserved after this run
          else
            inicio = FuncVarPrjMesclada(n, noArquivo);
          const bool tomado = inicio != v.ConteudoAtual;
          TVarPrj copia = v;
          if (tomado) copia.ContadorLote = 0;
          qint64 fim = ValorAposEventos(ValorContado(inicio), copia, EventosDaVariavel(v, eventos));
          // What the run reserved before stays reserved.
          if (propria) fim = MaisAdiante(fim, f->Fim, v.ConteudoIncremento > 0);
          ProcGravarVarPrjIniProjeto(ini, n, QString::number(fim));
          pedidos.push_back({n, inicio, fim, tomado, propria});
        }
        return true;
      },
      erro);
  if (!ok) {
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA RESERVAR VARIÁVEIS DO PROJETO !\r\r%1").arg(erro)));
    return false;
  }
  for (const TPedido& p : pedidos) {
    TVarPrj& v = Projeto.VarPrj[p.Variavel];
    if (p.Tomado) {
      v.ConteudoAtual = p.Inicio;
      v.ContadorLote = v.ContadorReutilizar = 0;
    }
    // Should the program stop before the run ends, its save only adds
    // steps to what the file holds then: a gap, never a value again.
    ProcBaseVarPrjIniProjeto(p.Variavel, p.Inicio);
    const qint64 inicio = ValorContado(p.Inicio);
    TFaixa* f = Faixa(p.Variavel);
    const bool crescente = v.ConteudoIncremento > 0;
    TFaixa nova{p.Variavel, inicio, p.Fim, inicio, crescente};
    if (f && p.Propria) {
      nova.Inicio = MaisAdiante(inicio, f->Inicio, !crescente);
      nova.Alcancado = MaisAdiante(inicio, f->Alcancado, crescente);
    }
    if (f)
      *f = nova;
    else
      faixas_.push_back(nova);
  }
  return true;
}

void TReservaVarPrj::TrabalhoEntregue() {
  for (TFaixa& f : faixas_) {
    qint64 alcancado = MaisAdiante(f.Alcancado, ValorContado(Projeto.VarPrj[f.Variavel].ConteudoAtual), f.Crescente);
    if (const std::optional<qint64> a = FuncAlcanceVarPrj(f.Variavel, f.Crescente))
      alcancado = MaisAdiante(alcancado, *a, f.Crescente);
    // Never past what was reserved: a value outside it is not this run's.
    f.Alcancado = AdianteNoSentido(alcancado, f.Fim, f.Crescente) ? f.Fim : alcancado;
  }
  ProcIniciarAlcanceVarPrj();
}

void TReservaVarPrj::TerminarExecucao() {
  const Modo modo = std::exchange(modo_, Modo::Nenhum);
  if (modo == Modo::Exclusivo) Sincronizar();
  if (modo == Modo::Reserva && !faixas_.empty()) {
    // The next value: after the last one delivered, and after the steps
    // taken once the last job was out (the end of a pass); a job that did
    // not come out put its values back and took no such step.
    for (TFaixa& f : faixas_)
      f.Alcancado = MaisAdiante(f.Alcancado, ValorContado(Projeto.VarPrj[f.Variavel].ConteudoAtual), f.Crescente);
    QString erro;
    FuncAtualizarVarPrjIniProjeto(
        [this](IniFile& ini) {
          bool mudou = false;
          for (const TFaixa& f : faixas_) {
            if (ValorContado(FuncVarPrjIniProjeto(ini, f.Variavel)) != f.Fim || f.Alcancado == f.Fim) continue;
            ProcGravarVarPrjIniProjeto(ini, f.Variavel, QString::number(f.Alcancado));
            mudou = true;
          }
          return mudou;
        },
        erro);
    // The file still holds each reservation's end where it could not be
    // given back: a gap, and the save as the program ends says why.
    for (const TFaixa& f : faixas_) {
      TVarPrj& v = Projeto.VarPrj[f.Variavel];
      // The next value is never behind what was printed.
      if (AdianteNoSentido(f.Alcancado, ValorContado(v.ConteudoAtual), f.Crescente))
        v.ConteudoAtual = QString::number(f.Alcancado);
      ProcBaseVarPrjIniProjeto(f.Variavel, QString::number(f.Alcancado));
    }
  }
  faixas_.clear();
  variaveis_.clear();
  trava_.Fechar();
}
