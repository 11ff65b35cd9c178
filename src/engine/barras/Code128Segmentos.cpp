/*
 * Turns a list of text segments into one Code 128 bar sequence. The encoder object keeps the
 * sequence and the set in force together, so characters, markers and set switches must all pass
 * through it in reading order. The main function walks each segment by position, consuming a
 * marker, a digit pair or one character per step, and collects the readable text alongside. Bars
 * are handed over only after the last segment.
 */
#include "engine/barras/Code128Segmentos.h"

#include "engine/barras/codificacao/Code128.h"
#include "engine/barras/MensagensCodigoBarras.h"
#include "engine/barras/PadroesCodigoBarras.h"

namespace {

class Codificador {
 public:
  // The sequence opens with the start character of this set, so atual_ has to begin with the same
  // value.
  Codificador(ConjuntoCode128 inicio) : sequencia_(inicio), atual_(inicio) {}

  // Switches to a set unless it is in force already: in set C the value of
  // a switch to C would be the digits "99", in set B a switch to B FNC4.
  void Conjunto(ConjuntoCode128 c) {
    if (c == atual_) return;
    sequencia_.Acrescentar(FuncMudancaCode128(c));
    atual_ = c;
  }

  // From set B the shift covers the next value alone, so atual_ stays B. From set C the switch
  // lasts: what follows finds set A in force.
  void Retrocesso() {
    if (atual_ == ConjuntoCode128::B) sequencia_.Acrescentar(Code128ShiftAB);
    else Conjunto(ConjuntoCode128::A);
    sequencia_.Acrescentar(Code128Retrocesso);
  }

  void Valor(int v) { sequencia_.Acrescentar(v); }
  ConjuntoCode128 Atual() const { return atual_; }
  LinhasBarras Linhas() const { return sequencia_.Linhas(); }

 private:
  SequenciaCode128 sequencia_;
  ConjuntoCode128 atual_;
};

std::optional<ConjuntoCode128> ConjuntoDe(int codigo) {
  const PadraoCodigoBarras* p = FuncPadraoCodigoBarras(codigo);
  return p ? p->conjunto : std::nullopt;
}

bool MarcadorEm(const QString& texto, qsizetype i, const QString& marcador) {
  return QStringView(texto).mid(i, marcador.size()).compare(marcador, Qt::CaseInsensitive) == 0;
}

}  // namespace

SimboloBarras FuncCodificarCode128Segmentos(const std::vector<SegmentoCodigoBarras>& segmentos, int padrao) {
  SimboloBarras r;
  const PadraoCodigoBarras* p = FuncPadraoCodigoBarras(padrao);
  if (!p || !p->conjunto || segmentos.empty()) {
    r.erro = FuncMsgPadraoDesconhecido(padrao);
    return r;
  }
  const QString nome = QString::fromUtf8(p->nome);
  // A segment whose code has no set of its own falls back to the set of the whole standard.
  const ConjuntoCode128 primeiro = ConjuntoDe(segmentos.front().codigo).value_or(*p->conjunto);
  Codificador cod(primeiro);
  if (p->ean128) cod.Valor(Code128Fnc1);
  for (const SegmentoCodigoBarras& s : segmentos) {
    const ConjuntoCode128 conjunto = ConjuntoDe(s.codigo).value_or(*p->conjunto);
    const QString& t = s.texto;
    for (qsizetype i = 0; i < t.size();) {
      if (MarcadorEm(t, i, MarcadorRetrocesso)) {
        cod.Retrocesso();
        i += MarcadorRetrocesso.size();
        continue;
      }
      if (MarcadorEm(t, i, MarcadorFnc1)) {
        cod.Valor(Code128Fnc1);  // the same value in every set
        i += MarcadorFnc1.size();
        continue;
      }
      const QChar c = t.at(i);
      const bool par = i + 1 < t.size() && FuncDigitoAscii(c) && FuncDigitoAscii(t.at(i + 1));
      if (conjunto == ConjuntoCode128::C && par) {
        cod.Conjunto(ConjuntoCode128::C);
        // The pair "47" becomes the single value 47; "123" gives 12 here and leaves 3 as a lone
        // digit.
        cod.Valor((c.unicode() - u'0') * 10 + t.at(i + 1).unicode() - u'0');
        r.texto += t.mid(i, 2);
        i += 2;
        continue;
      }
      // One character: in its own set A or B, or, for a lone digit of a set C
      // segment, in set B.
      ConjuntoCode128 um = conjunto;
      QChar lido = conjunto == ConjuntoCode128::A ? c.toUpper() : c;
      if (conjunto == ConjuntoCode128::C) {
        if (!FuncDigitoAscii(c)) {
          r.erro = FuncMsgCaractereInvalido(nome, c);
          return r;
        }
        // Set A stays in force if a backspace has just switched to it, which saves a switch: in
        // "12[BS]3" the 3 is written in set A.
        um = cod.Atual() == ConjuntoCode128::A ? ConjuntoCode128::A : ConjuntoCode128::B;
      }
      const int v = FuncValorCode128(um, lido);
      if (v < 0) {
        r.erro = FuncMsgCaractereInvalido(nome, c);
        return r;
      }
      cod.Conjunto(um);
      cod.Valor(v);
      // Set A text is shown as encoded, so "ab" reads "AB".
      r.texto += lido;
      ++i;
    }
  }
  r.linhas = cod.Linhas();
  return r;
}
