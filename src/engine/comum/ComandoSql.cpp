#include "engine/comum/ComandoSql.h"

namespace {

enum class Contexto { Livre, Literal, Nome, Crase, Colchete, ComentarioLinha, ComentarioBloco };

// The context after one more character of the design's text; proximo is the
// character after it (or null), and pula is set when both form one token.
Contexto Avancar(Contexto ctx, QChar c, QChar proximo, bool& pula) {
  pula = false;
  switch (ctx) {
    case Contexto::Livre:
      if (c == u'\'') return Contexto::Literal;
      if (c == u'"') return Contexto::Nome;
      if (c == u'`') return Contexto::Crase;
      if (c == u'[') return Contexto::Colchete;
      if (c == u'-' && proximo == u'-') {
        pula = true;
        return Contexto::ComentarioLinha;
      }
      if (c == u'/' && proximo == u'*') {
        pula = true;
        return Contexto::ComentarioBloco;
      }
      return ctx;
    // A doubled quote inside a literal or a name closes and reopens it, which
    // leaves the context as it was.
    case Contexto::Literal: return c == u'\'' ? Contexto::Livre : ctx;
    case Contexto::Nome: return c == u'"' ? Contexto::Livre : ctx;
    case Contexto::Crase: return c == u'`' ? Contexto::Livre : ctx;
    case Contexto::Colchete: return c == u']' ? Contexto::Livre : ctx;
    case Contexto::ComentarioLinha: return c == u'\n' || c == u'\r' ? Contexto::Livre : ctx;
    case Contexto::ComentarioBloco:
      if (c == u'*' && proximo == u'/') {
        pula = true;
        return Contexto::Livre;
      }
      return ctx;
  }
  return ctx;
}

QString Dobrar(const QString& texto, QChar aspas) { return QString(texto).replace(aspas, QString(2, aspas)); }

// Adjacent pieces of the design's text as one, so that a two-character token
// ("--", "/*") is seen even where the text was cut.
TTextoPecas Juntar(const TTextoPecas& pecas) {
  TTextoPecas r;
  for (const TPecaTexto& p : pecas) {
    if (!p.valor && !r.empty() && !r.back().valor) r.back().texto += p.texto;
    else r.push_back(p);
  }
  return r;
}

}  // namespace

QString FuncComandoSql(const TTextoPecas& pecas, QVariantList* valores) {
  QString comando;
  Contexto ctx = Contexto::Livre;
  for (const TPecaTexto& p : Juntar(pecas)) {
    if (!p.valor) {
      const QString& t = p.texto;
      for (qsizetype i = 0; i < t.size(); ++i) {
        bool pula = false;
        ctx = Avancar(ctx, t.at(i), i + 1 < t.size() ? t.at(i + 1) : QChar(), pula);
        comando += t.at(i);
        if (pula) comando += t.at(++i);
      }
      continue;
    }
    switch (ctx) {
      case Contexto::Literal: comando += Dobrar(p.texto, u'\''); break;
      case Contexto::Nome: comando += Dobrar(p.texto, u'"'); break;
      case Contexto::Crase: comando += Dobrar(p.texto, u'`'); break;
      case Contexto::ComentarioLinha:
      case Contexto::ComentarioBloco: break;
      // "[" opens a name in SQLite (where "?" would not be a parameter) and
      // an index elsewhere: either way a string literal, without any "]"
      // that could close the brackets early.
      case Contexto::Colchete: comando += u'\'' + Dobrar(p.texto, u'\'').remove(u']') + u'\''; break;
      case Contexto::Livre:
        if (valores) {
          comando += u'?';
          valores->append(p.texto);
        } else {
          comando += u'\'' + Dobrar(p.texto, u'\'') + u'\'';
        }
        break;
    }
  }
  return comando;
}
