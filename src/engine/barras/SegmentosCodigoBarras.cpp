/*
 * Turns the raw text of a barcode into segments that each follow the rules of one row of the
 * standards table. The text is split first, then normalised, given its check digit, filled,
 * brought to the fixed length and normalised again. Each step changes the segments in place and
 * relies on the ones before it, so their order matters. An unknown standard, or a line break
 * outside the Code 128 family, ends the work early with only the error set.
 */
#include "engine/barras/SegmentosCodigoBarras.h"

#include <array>

#include "engine/barras/MensagensCodigoBarras.h"
#include "engine/barras/PadroesCodigoBarras.h"

const QString MarcadorFnc1 = QStringLiteral("[FNC1]");
const QString MarcadorRetrocesso = QStringLiteral("[BS]");

namespace {

// The set markers and the codes of the sets they switch to.
struct MarcadorConjunto {
  QString texto;
  // Index into the standards table, where rows 2, 3 and 4 must remain Code128-A, B and C.
  int codigo;
};
const std::array<MarcadorConjunto, 3> MarcadoresConjunto{{
    {QStringLiteral("[COD-A]"), 2},
    {QStringLiteral("[COD-B]"), 3},
    {QStringLiteral("[COD-C]"), 4},
}};
// Shared by the three markers; a marker of another length would need its own comparison and its
// own step in Dividir.
constexpr qsizetype TamanhoMarcadorConjunto = 7;

// Near the end of the text the slice comes out shorter than a marker and simply does not match.
const MarcadorConjunto* MarcadorEm(const QString& texto, qsizetype i) {
  for (const MarcadorConjunto& m : MarcadoresConjunto)
    if (QStringView(texto).mid(i, TamanhoMarcadorConjunto).compare(m.texto, Qt::CaseInsensitive) == 0)
      return &m;
  return nullptr;
}

bool QuebraLinha(QChar c) { return c == u'\r' || c == u'\n'; }

// Splits at line breaks (CR LF, CR or LF), a line break having been put in
// front of every set marker first. A segment that starts with a marker takes
// its set; one that a line break of the text itself starts goes on in the
// set of the one before.
std::vector<SegmentoCodigoBarras> Dividir(const QString& texto, int padrao) {
  // One segment exists from the start, so back() is valid throughout. In standard 3, "AB[COD-C]12"
  // gives "AB" with code 3 and "12" with code 4; a text that opens with a marker leaves an empty
  // first segment.
  std::vector<SegmentoCodigoBarras> segmentos{{QString(), padrao}};
  for (qsizetype i = 0; i < texto.size();) {
    const MarcadorConjunto* m = MarcadorEm(texto, i);
    const QChar c = texto.at(i);
    if (m) {
      segmentos.push_back({QString(), m->codigo});
      i += TamanhoMarcadorConjunto;
    } else if (QuebraLinha(c)) {
      segmentos.push_back({QString(), segmentos.back().codigo});
      // CR LF is skipped as a pair; taken singly it would add an empty segment between the two
      // lines.
      i += c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n' ? 2 : 1;
    } else {
      segmentos.back().texto += c;
      ++i;
    }
  }
  return segmentos;
}

QString Normalizar(QString texto, int codigo, const AuxiliaresCodigoBarras& aux) {
  // Accents go first, since upper-casing alone would leave an accented capital.
  if (aux.retirarAcentos) texto = aux.retirarAcentos(texto);
  const PadraoCodigoBarras* p = FuncPadraoCodigoBarras(codigo);
  for (QChar& c : texto) {
    switch (p->normalizacao) {
      case NormalizacaoPadrao::Maiusculas: c = c.toUpper(); break;
      case NormalizacaoPadrao::Manter: break;
      case NormalizacaoPadrao::Codabar:
        if ((c < u'0' || c > u'9') && !QStringLiteral("$+-./:").contains(c)) c = u'0';
        break;
      case NormalizacaoPadrao::Digitos:
        if (c < u'0' || c > u'9') c = u'0';
        break;
    }
  }
  return texto;
}

// With rule -1 five characters give 6 and six stay 6; with a fixed 13 the result is 13 whatever
// the text.
int TamanhoFixo(const SegmentoCodigoBarras& s) {
  const int regra = FuncPadraoCodigoBarras(s.codigo)->tamanho;
  if (regra > 0) return regra;
  const int n = int(s.texto.size());
  return regra < 0 ? n + n % 2 : n;
}

void ProcDigitoVerificador(std::vector<SegmentoCodigoBarras>& segmentos, int padrao, const QString& juntos,
                           const ConteudoCodigoBarras& c, const AuxiliaresCodigoBarras& aux) {
  // Without a kind or without both helpers the segments stay as they are.
  if (c.digitoVerificador == 0 || !aux.digitoVerificador || !aux.qtdDigitosVerificadores) return;
  const int n = aux.qtdDigitosVerificadores(c.digitoVerificador);
  if (n <= 0) return;
  const QString digitos = aux.digitoVerificador(juntos, c.digitoVerificador, c.digitoTratamento).right(n);
  QString& ultimo = segmentos.back().texto;
  // With one check digit 7, "12345" becomes "123457" under treatment 1, "12347" under 2 and just
  // "7" under 3, which also drops the other segments and returns to the chosen standard. Treatment
  // 2 removes no more than the last segment holds, because chopped needs a count within the size.
  if (c.digitoTratamento == 1)
    ultimo += digitos;
  else if (c.digitoTratamento == 2)
    ultimo = ultimo.chopped(std::min<qsizetype>(n, ultimo.size())) + digitos;
  else if (c.digitoTratamento == 3)
    segmentos = {{digitos, padrao}};
}

void ProcCompletar(std::vector<SegmentoCodigoBarras>& segmentos, qsizetype tamanhoJuntos,
                   const ConteudoCodigoBarras& c) {
  // The fill only lengthens: a text already at or over the wanted size is not cut.
  if (c.formatarConteudo < 1 || c.formatarConteudo > 4 || c.formatarTamanho <= tamanhoJuntos) return;
  const QString enchimento(c.formatarTamanho - tamanhoJuntos, c.formatarConteudo <= 2 ? u'0' : u' ');
  // Odd kinds fill before the first segment and even ones after the last. A size of 8 over 5
  // joined characters adds 3.
  if (c.formatarConteudo % 2 == 1)
    segmentos.front().texto.prepend(enchimento);
  else
    segmentos.back().texto.append(enchimento);
}

}  // namespace

QString SegmentosCodigoBarras::Juntos() const {
  QString r;
  for (const SegmentoCodigoBarras& s : segmentos) r += s.texto;
  return r;
}

bool FuncTemMarcadorFuncao(const QString& texto) {
  return texto.contains(MarcadorFnc1, Qt::CaseInsensitive) ||
         texto.contains(MarcadorRetrocesso, Qt::CaseInsensitive);
}

SegmentosCodigoBarras FuncSegmentosCodigoBarras(const QString& textoOriginal, int padrao,
                                                const ConteudoCodigoBarras& conteudo,
                                                const AuxiliaresCodigoBarras& aux) {
  SegmentosCodigoBarras r;
  const PadraoCodigoBarras* p = FuncPadraoCodigoBarras(padrao);
  if (!p) {
    r.erro = FuncMsgPadraoDesconhecido(padrao);
    return r;
  }
  // "<Não>" anywhere in the text discards all of it. An empty text then becomes "0", so there is
  // something to encode.
  QString texto = textoOriginal.contains(QStringLiteral("<Não>")) ? QString() : textoOriginal;
  if (texto.isEmpty()) texto = QStringLiteral("0");
  // "12345" becomes "1234[COD-B]5", which Dividir splits into whole pairs for set C and a last
  // digit for set B.
  if (p->imparShiftB && texto.size() % 2 != 0) texto.insert(texto.size() - 1, MarcadoresConjunto[1].texto);

  const bool familia128 = p->conjunto.has_value();
  if (familia128) {
    r.segmentos = Dividir(texto, padrao);
  } else {
    // Outside the Code 128 family a line break starts nothing: it is a
    // character that the standard cannot hold.
    for (const QChar c : texto)
      if (QuebraLinha(c)) {
        r.erro = FuncMsgCaractereInvalido(QString::fromUtf8(p->nome), c);
        return r;
      }
    r.segmentos = {{texto, padrao}};
  }

  // Segments with function markers are left as they are: the markers must
  // survive, and the Code 128 encoder checks every character itself.
  const auto livre = [&](const SegmentoCodigoBarras& s) {
    return !familia128 || !FuncTemMarcadorFuncao(s.texto);
  };
  const auto normalizar = [&] {
    for (SegmentoCodigoBarras& s : r.segmentos)
      if (livre(s)) s.texto = Normalizar(s.texto, s.codigo, aux);
  };
  normalizar();
  // The check digit is computed on normalised text, and the joined length is taken again
  // afterwards so that the fill counts it.
  ProcDigitoVerificador(r.segmentos, padrao, r.Juntos(), conteudo, aux);
  ProcCompletar(r.segmentos, r.Juntos().size(), conteudo);
  for (SegmentoCodigoBarras& s : r.segmentos) {
    if (!livre(s)) continue;
    const int n = TamanhoFixo(s);
    // Zeros go in on the left and any excess is cut on the left: for EAN-8, "123" becomes
    // "00000123" and "123456789" becomes "23456789".
    s.texto = s.texto.rightJustified(n, u'0').right(n);
  }
  // The check digits and the fill came after the first pass; in a digits-only standard, for
  // example, filling spaces turn into "0" here.
  normalizar();
  return r;
}
