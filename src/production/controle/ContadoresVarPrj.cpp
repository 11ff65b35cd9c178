#include "production/controle/ContadoresVarPrj.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VarPrjEventos.h"
#include "platform/Cp1252.h"

namespace {

constexpr quint8 TipoTexto = 0;

// The value as a 64-bit integer: digits with an optional sign, blanks around
// allowed; nothing when it is not one (or does not fit).
std::optional<qint64> Inteiro(const QString& valor) {
  bool ok = false;
  const qint64 n = valor.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

// Digits with an optional sign, blanks around allowed, of any length: a
// number, though perhaps one that 64 bits cannot hold.
bool SoDigitos(const QString& valor) {
  const QString t = valor.trimmed();
  const qsizetype inicio = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
  if (t.size() <= inicio) return false;
  return std::all_of(t.begin() + inicio, t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A counter never goes past what 64 bits hold: it would come back at the
// other end and print numbers already printed. It stays where it is, the
// notice is given once per variable and step, and the run counts as failed.
// acima: the limit passed is the largest value, otherwise the smallest.
void AvisarLimite(const TVarPrj& v, const QString& rotulo, qint64 passo, bool acima) {
  const qint64 limite = acima ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
  ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("FALHA INCREMENTAR VARIÁVEL ! (%1)\r\r%2 = %3\r\r"
                                                 "O VALOR PASSARIA DO LIMITE DE %4 E NÃO FOI ALTERADO !")
                                      .arg(v.Nome, rotulo, QString::number(passo), QString::number(limite))));
  ProcRegistrarFalhaExecucao();
}

QString PassoTexto(const QString& valor, qint64 passo) {
  int codigo = CodigoCp1252(valor.at(0));
  if (codigo < 0) codigo = u'?';  // what the code page writes for a character it cannot hold
  const int deslocamento = int(((passo % 256) + 256) % 256);
  return QString(CaractereCp1252((codigo + deslocamento) % 256));
}

// The limit folds the value back: with a positive increment a value above
// the limit starts again at "1"; with a negative one a value below it stops
// at the limit. A value that is not a number counts as 0.
void AplicarLimite(TVarPrj& v) {
  if (v.ConteudoLimite == 0 || v.ConteudoIncremento == 0) return;
  const qint64 valor = Inteiro(v.ConteudoAtual).value_or(0);
  if (v.ConteudoIncremento > 0 && valor > v.ConteudoLimite)
    ProcDefinirConteudoVarPrj(v, QStringLiteral("1"));
  else if (v.ConteudoIncremento < 0 && valor < v.ConteudoLimite)
    ProcDefinirConteudoVarPrj(v, QString::number(v.ConteudoLimite));
}

void Passo(TVarPrj& v) {
  // "Valor Repetir" 0 and 1 both mean that every event adds.
  if (++v.ContadorReutilizar >= std::max<qint32>(v.ConteudoReutilizar, 1)) {
    v.ContadorReutilizar = 0;
    ProcSomarVarPrj(v, FuncRotuloIncremento(), v.ConteudoIncremento);
    if (v.ConteudoLote > 0 && ++v.ContadorLote >= v.ConteudoLote) {
      v.ContadorLote = 0;
      ProcSomarVarPrj(v, FuncRotuloLote(), v.ConteudoBloco);
    }
  }
  AplicarLimite(v);
}

// The farthest values the steps took each variable to, both ways.
struct TAlcance {
  std::optional<qint64> Maior, Menor;
};
std::array<TAlcance, MaxVarPrj + 1>& Alcances() {
  static std::array<TAlcance, MaxVarPrj + 1> alcances;
  return alcances;
}

void Alcancar(int i) {
  const std::optional<qint64> valor = Inteiro(Projeto.VarPrj[i].ConteudoAtual);
  if (!valor) return;
  TAlcance& a = Alcances()[i];
  a.Maior = std::max(a.Maior.value_or(*valor), *valor);
  a.Menor = std::min(a.Menor.value_or(*valor), *valor);
}

void Grupo(int todos, int frente, int verso, int lado) {
  ProcIncrementarVarPrjEvento(todos);
  if (lado == 1) ProcIncrementarVarPrjEvento(frente);
  else if (lado == 2) ProcIncrementarVarPrjEvento(verso);
}

}  // namespace

QString FuncRotuloIncremento() { return QStringLiteral("Conteúdo Incremento (+ ou -)"); }
QString FuncRotuloLote() { return QStringLiteral("Lote Somar"); }

void ProcSomarVarPrj(TVarPrj& v, const QString& rotulo, qint64 passo) {
  if (passo == 0)
    ProcErro(FuncMaiusculas(QStringLiteral("%1 = %2 ! (%3)").arg(rotulo).arg(passo).arg(v.Nome)));
  if (Projeto.OffIncVar || passo == 0) return;
  if (FuncTextoVazio(v.ConteudoAtual)) v.ConteudoAtual = QStringLiteral("0");
  if (v.TipoClasse == TipoTexto) {
    v.ConteudoAtual = PassoTexto(v.ConteudoAtual, passo);
    return;
  }
  const std::optional<qint64> valor = Inteiro(v.ConteudoAtual);
  if (!valor) {
    // A number too long for 64 bits is a counter past its limit; anything
    // else is no number and starts again from "0".
    if (SoDigitos(v.ConteudoAtual))
      AvisarLimite(v, rotulo, passo, !v.ConteudoAtual.trimmed().startsWith(u'-'));
    else
      ProcDefinirConteudoVarPrj(v, QStringLiteral("0"));
    return;
  }
  qint64 soma = 0;
  if (__builtin_add_overflow(*valor, passo, &soma)) {
    AvisarLimite(v, rotulo, passo, passo > 0);
    return;
  }
  v.ConteudoAtual = QString::number(soma);
}

void ProcIncrementarVarPrjEvento(int evento) {
  if (Projeto.OffIncVar || evento == 0) return;
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i)
    if (Projeto.VarPrj[i].PrcsIncremento == evento) {
      Passo(Projeto.VarPrj[i]);
      Alcancar(i);
    }
}

void ProcIniciarAlcanceVarPrj() { Alcances().fill({}); }

std::optional<qint64> FuncAlcanceVarPrj(int i, bool crescente) {
  if (i < 1 || i > MaxVarPrj) return std::nullopt;
  return crescente ? Alcances()[i].Maior : Alcances()[i].Menor;
}

void ProcIncrementarVarPrjDocumento(int lado) {
  Grupo(IncrementoDocumento, IncrementoDocumentoFrente, IncrementoDocumentoVerso, lado);
}
void ProcIncrementarVarPrjPagina(int lado) {
  Grupo(IncrementoPagina, IncrementoPaginaFrente, IncrementoPaginaVerso, lado);
}
void ProcIncrementarVarPrjQuebra(int lado) {
  Grupo(IncrementoQuebra, IncrementoQuebraFrente, IncrementoQuebraVerso, lado);
}
void ProcIncrementarVarPrjSaltoPagina(int lado) {
  Grupo(IncrementoSaltoPagina, IncrementoSaltoPaginaFrente, IncrementoSaltoPaginaVerso, lado);
}

void ProcInicializarVarPrjDocumento(bool imprimindo) {
  for (int evento : {EventoRegistroCarregado, EventoAntesIniciarPagina, EventoDepoisQuebrarPagina,
                     EventoDepoisQuebrarDocumento})
    ProcInicializarVarPrjEvento(evento);
  if (imprimindo) return;
  for (int evento : {EventoAntesDigitarTela, EventoDepoisDigitarTela, EventoDepoisImprimirFrente})
    ProcInicializarVarPrjEvento(evento);
}
