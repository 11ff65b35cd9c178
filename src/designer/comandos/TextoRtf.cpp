/*
 * Walks the RTF bytes once, left to right, and writes one HTML paragraph for each paragraph mark,
 * with its text in spans that carry inline styles. Passo takes a byte and hands control words
 * through Controle and Palavra to Aplicar, which changes the state on top of a stack that follows
 * the braces. Characters go through Caractere, which drops them, reads them as colour table
 * separators or passes them on to Texto. The paragraph being built and its open span live outside
 * the stack, so a group's end does not break them. Colours are looked up when a span opens, so the
 * colour table must come before the text that uses it.
 */
#include "designer/comandos/TextoRtf.h"

#include <QColor>
#include <QList>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/Cp1252.h"

namespace {

enum class Destino { Texto, Cores, Ignorar };

// What a group carries: the character format, the paragraph's alignment and
// where its text goes. A group's end restores the enclosing group's.
struct Estado {
  bool negrito = false, italico = false, sublinhado = false;
  int meiosPontos = 24;  // \fs: 12 pt
  int cor = 0;           // \cf: 0 is the text's own colour
  QString alinhamento = QStringLiteral("left");
  Destino destino = Destino::Texto;
  int substitutos = 1;   // \uc: characters that stand in for each \u

  bool MesmoFormato(const Estado& o) const {
    return negrito == o.negrito && italico == o.italico && sublinhado == o.sublinhado && meiosPontos == o.meiosPontos &&
           cor == o.cor;
  }
};

// The destinations whose text is not part of the notice.
bool DestinoIgnorado(const QByteArray& palavra) {
  // Matched as whole words, case included. The colour table is absent because Aplicar gives it a
  // destination of its own.
  static const QSet<QByteArray> ignorados = {
      "fonttbl", "stylesheet", "info",     "pict",       "header",     "footer",      "headerl",  "headerr",
      "footerl", "footerr",    "object",   "listtable",  "listoverridetable",         "rsidtbl",  "generator",
      "filetbl", "revtbl",     "fldinst",  "themedata",  "colorschememapping",        "latentstyles", "datastore",
      "xmlnstbl"};
  return ignorados.contains(palavra);
}

// Applied to document characters only; Aplicar's own markup, such as the line break, goes straight
// to Texto and must not be escaped.
QString Escapar(QChar c) {
  switch (c.unicode()) {
    case '&': return QStringLiteral("&amp;");
    case '<': return QStringLiteral("&lt;");
    case '>': return QStringLiteral("&gt;");
    case '"': return QStringLiteral("&quot;");
    default: return QString(c);
  }
}

class ConversorRtf {
 public:
  // The bottom state holds the defaults and is never popped, so Atual() has something to return
  // even outside any brace.
  explicit ConversorRtf(const QByteArray& rtf) : rtf_(rtf) { pilha_.push_back(Estado{}); }

  QString Html() {
    while (pos_ < rtf_.size()) Passo();
    // Text after the last \par has no mark to close it, so it is flushed here.
    if (!paragrafo_.isEmpty()) FecharParagrafo();
    // The pre-wrap style keeps runs of spaces, which HTML would otherwise collapse into one.
    return QStringLiteral("<html><body style=\"white-space:pre-wrap\">") + html_ + QStringLiteral("</body></html>");
  }

 private:
  Estado& Atual() { return pilha_.back(); }

  void Passo() {
    const char c = rtf_.at(pos_++);
    switch (c) {
      case '{':
        // The group starts as a copy of the enclosing state, so it inherits the format and an
        // ignored destination covers the groups nested in it.
        pilha_.push_back(Atual());
        inicioGrupo_ = true;
        return;
      case '}':
        if (pilha_.size() > 1) pilha_.pop_back();
        inicioGrupo_ = false;
        return;
      case '\\':
        Controle();
        return;
      case '\r':
      case '\n':
        // Raw line breaks are source layout, not text. They leave inicioGrupo_ set, so a
        // destination word on the next line still counts as the group's first.
        return;
      default:
        inicioGrupo_ = false;
        Caractere(CaractereCp1252(quint8(c)));
    }
  }

  void Controle() {
    if (pos_ >= rtf_.size()) return;
    const char c = rtf_.at(pos_);
    if (std::isalpha(quint8(c))) return Palavra();
    ++pos_;
    const bool inicio = inicioGrupo_;
    inicioGrupo_ = false;
    switch (c) {
      case '\'': {
        bool ok = false;
        // For \'e7 the two digits give 231, looked up in Windows-1252. Digits that are not
        // hexadecimal are consumed without showing anything, and pos_ may pass the end, which is
        // why the loops compare with less-than.
        const int codigo = rtf_.mid(pos_, 2).toInt(&ok, 16);
        pos_ += 2;
        if (ok) Caractere(CaractereCp1252(codigo));
        return;
      }
      case '*':
        // The flag was cleared above, so the word after \* is no longer the group's first and
        // cannot turn the destination back to text or colours.
        if (inicio) Atual().destino = Destino::Ignorar;
        return;
      case '\\':
      case '{':
      case '}': return Caractere(QChar::fromLatin1(c));
      case '~': return Caractere(QChar(0x00A0));
      case '_': return Caractere(QChar(u'-'));
      case '\r':
      case '\n': return Paragrafo();
      default: return;  // \- and the other symbols show nothing
    }
  }

  void Palavra() {
    // For "\fs28 Aviso" the word is "fs", the number 28, and the one space is consumed, so the
    // text starts at the A.
    const qsizetype inicio = pos_;
    while (pos_ < rtf_.size() && std::isalpha(quint8(rtf_.at(pos_)))) ++pos_;
    const QByteArray palavra = rtf_.mid(inicio, pos_ - inicio);
    const qsizetype inicioNumero = pos_;
    if (pos_ < rtf_.size() && rtf_.at(pos_) == '-') ++pos_;
    while (pos_ < rtf_.size() && std::isdigit(quint8(rtf_.at(pos_)))) ++pos_;
    bool temNumero = false;
    const int numero = rtf_.mid(inicioNumero, pos_ - inicioNumero).toInt(&temNumero);
    if (pos_ < rtf_.size() && rtf_.at(pos_) == ' ') ++pos_;  // the word's delimiter
    const bool primeira = inicioGrupo_;
    inicioGrupo_ = false;
    // A missing number is passed as -1, which the n > 0 and n >= 0 tests in Aplicar reject;
    // temNumero tells it from a written -1.
    Aplicar(palavra, temNumero ? numero : -1, temNumero, primeira);
  }

  void Aplicar(const QByteArray& w, int n, bool temNumero, bool primeira) {
    Estado& e = Atual();
    if (primeira && DestinoIgnorado(w)) e.destino = Destino::Ignorar;
    else if (primeira && w == "colortbl") e.destino = Destino::Cores;
    else if (w == "par") Paragrafo();
    else if (w == "line") Texto(QStringLiteral("<br>"));
    else if (w == "tab") Texto(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
    else if (w == "b") e.negrito = !temNumero || n != 0;
    else if (w == "i") e.italico = !temNumero || n != 0;
    else if (w == "ul") e.sublinhado = !temNumero || n != 0;
    else if (w == "ulnone") e.sublinhado = false;
    else if (w == "plain") {
      const Estado padrao;
      e.negrito = padrao.negrito;
      e.italico = padrao.italico;
      e.sublinhado = padrao.sublinhado;
      e.meiosPontos = padrao.meiosPontos;
      e.cor = padrao.cor;
    }
    else if (w == "fs" && n > 0) e.meiosPontos = n;
    else if (w == "cf" && n >= 0) e.cor = n;
    else if (w == "pard") e.alinhamento = QStringLiteral("left");
    else if (w == "ql") e.alinhamento = QStringLiteral("left");
    else if (w == "qc") e.alinhamento = QStringLiteral("center");
    else if (w == "qr") e.alinhamento = QStringLiteral("right");
    else if (w == "qj") e.alinhamento = QStringLiteral("justify");
    else if (w == "uc" && n >= 0) e.substitutos = n;
    else if (w == "u" && temNumero) {
      Caractere(QChar(char16_t(n < 0 ? n + 65536 : n)));
      pular_ = e.substitutos;
    } else if (w == "red" || w == "green" || w == "blue") Componente(w, n);
    else {
      static const QList<std::pair<QByteArray, char16_t>> simbolos = {
          {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},   {"lquote", 0x2018},
          {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
      for (const auto& [nome, codigo] : simbolos)
        if (w == nome) Caractere(QChar(codigo));
    }
  }

  void Componente(const QByteArray& w, int n) {
    if (Atual().destino != Destino::Cores) return;
    (w == "red" ? r_ : w == "green" ? g_ : b_) = std::clamp(n, 0, 255);
    corDefinida_ = true;
  }

  void Caractere(QChar c) {
    if (pular_ > 0) {
      --pular_;
      return;
    }
    const Estado& e = Atual();
    if (e.destino == Destino::Ignorar) return;
    if (e.destino == Destino::Cores) {
      if (c == u';') {
        // An entry without components still takes its place, as an invalid colour, to keep the
        // indexes right: ";\red255\green0\blue0;" puts nothing at 0 and red at 1, where \cf1 finds
        // it.
        cores_.push_back(corDefinida_ ? QColor(r_, g_, b_) : QColor());
        r_ = g_ = b_ = 0;
        corDefinida_ = false;
      }
      return;
    }
    Texto(Escapar(c));
  }

  // Text of the paragraph in the current character format.
  void Texto(const QString& html) {
    const Estado& e = Atual();
    if (e.destino != Destino::Texto) return;
    if (!span_ || !span_->MesmoFormato(e)) {
      if (span_) paragrafo_ += QStringLiteral("</span>");
      // A copy, because the state it came from may be popped while the span is still open.
      span_ = e;
      paragrafo_ += QStringLiteral("<span style=\"%1\">").arg(Estilo(e));
    }
    // The last text added decides the paragraph's alignment, so a change with no text after it
    // does not touch this paragraph.
    alinhamento_ = e.alinhamento;
    paragrafo_ += html;
  }

  QString Estilo(const Estado& e) const {
    // Dividing by 2.0 keeps half points: \fs21 gives 10.5pt.
    QString s = QStringLiteral("font-size:%1pt;").arg(e.meiosPontos / 2.0);
    if (e.negrito) s += QStringLiteral("font-weight:bold;");
    if (e.italico) s += QStringLiteral("font-style:italic;");
    if (e.sublinhado) s += QStringLiteral("text-decoration:underline;");
    // Colour 0, an index past the table and an entry without components leave the widget's own
    // colour.
    if (e.cor > 0 && e.cor < int(cores_.size()) && cores_[e.cor].isValid())
      s += QStringLiteral("color:%1;").arg(cores_[e.cor].name());
    return s;
  }

  void Paragrafo() {
    if (Atual().destino != Destino::Texto) return;
    // No text has set the alignment yet, so a blank line takes the current one instead of the
    // previous paragraph's.
    if (paragrafo_.isEmpty()) alinhamento_ = Atual().alinhamento;
    FecharParagrafo();
  }

  // An empty paragraph is a blank line (the rich-text box's own mark for one).
  void FecharParagrafo() {
    if (span_) paragrafo_ += QStringLiteral("</span>");
    span_.reset();
    const bool vazio = paragrafo_.isEmpty();
    // The three values are substituted in a single pass, so a "%1" inside the notice's text is
    // left as it is.
    html_ += QStringLiteral("<p style=\"%1margin:0; text-align:%2\">%3</p>")
                 .arg(vazio ? QStringLiteral("-qt-paragraph-type:empty; ") : QString(), alinhamento_,
                      vazio ? QStringLiteral("<br />") : paragrafo_);
    paragrafo_.clear();
  }

  const QByteArray& rtf_;
  qsizetype pos_ = 0;
  std::vector<Estado> pilha_;
  bool inicioGrupo_ = false;
  int pular_ = 0;
  std::vector<QColor> cores_;
  int r_ = 0, g_ = 0, b_ = 0;
  bool corDefinida_ = false;
  QString html_, paragrafo_;
  QString alinhamento_ = QStringLiteral("left");
  std::optional<Estado> span_;
};

}  // namespace

// Whitespace before the brace is accepted, and only the prefix is compared, so "{\rtf1" passes.
bool FuncTextoRtf(const QByteArray& bytes) { return bytes.trimmed().startsWith("{\\rtf"); }

QString FuncRtfParaHtml(const QByteArray& rtf) { return ConversorRtf(rtf).Html(); }
