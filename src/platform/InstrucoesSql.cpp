#include "platform/InstrucoesSql.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// One way of reading the text.
struct Leitura {
  bool barra = false;        // "\" escapes the next character in '...' and "..." (MySQL, old PostgreSQL)
  bool aninhados = false;    // /* */ comments nest (PostgreSQL)
  bool cifrao = false;       // $tag$...$tag$ texts and E'...' literals (PostgreSQL)
  bool colchetes = false;    // [...] names (SQLite, SQL Server)
  bool crase = false;        // `...` names (MySQL, SQLite)
  bool cerquilha = false;    // "#" comments to the end of the line (MySQL)
  bool tracoEspaco = false;  // "--" begins a comment only before a blank (MySQL)
  bool executavel = false;   // "/*!" holds code, not a comment (MySQL)
};

bool CaractereNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Where the quoted text opened before i ends (just past its closing quote),
// a doubled quote standing for one.
qsizetype FimCitacao(const QString& t, qsizetype i, QChar aspa, bool barra) {
  const qsizetype n = t.size();
  while (i < n) {
    const QChar c = t.at(i);
    if (barra && c == u'\\') {
      i += 2;
    } else if (c == aspa) {
      if (i + 1 < n && t.at(i + 1) == aspa)
        i += 2;
      else
        return i + 1;
    } else {
      ++i;
    }
  }
  return n;
}

qsizetype FimLinha(const QString& t, qsizetype i) {
  const qsizetype fim = t.indexOf(u'\n', i);
  return fim < 0 ? t.size() : fim + 1;
}

// Just past the block comment that opens at i ("/*").
qsizetype FimComentario(const QString& t, qsizetype i, bool aninhados) {
  const qsizetype n = t.size();
  int nivel = 1;
  i += 2;
  while (i < n) {
    if (t.at(i) == u'*' && i + 1 < n && t.at(i + 1) == u'/') {
      i += 2;
      if (--nivel == 0) return i;
    } else if (aninhados && t.at(i) == u'/' && i + 1 < n && t.at(i + 1) == u'*') {
      i += 2;
      ++nivel;
    } else {
      ++i;
    }
  }
  return n;
}

// The tag of a dollar quote opening at i ("$$", "$nome$"), or empty.
QString MarcaCifrao(const QString& t, qsizetype i) {
  if (i > 0 && CaractereNome(t.at(i - 1))) return {};  // "a$b$" is a name
  qsizetype j = i + 1;
  if (j < t.size() && t.at(j).isDigit()) return {};  // "$1" is a parameter
  while (j < t.size() && (t.at(j).isLetterOrNumber() || t.at(j) == u'_')) ++j;
  if (j >= t.size() || t.at(j) != u'$') return {};
  return t.mid(i, j - i + 1);
}

// The statements of the text by one reading; the bare words outside
// literals, quoted names and comments go into palavras when it is given.
int Contar(const QString& t, const Leitura& l, QStringList* palavras = nullptr) {
  const qsizetype n = t.size();
  int instrucoes = 0;
  bool conteudo = false;
  qsizetype i = 0;
  while (i < n) {
    const QChar c = t.at(i);
    const QChar proximo = i + 1 < n ? t.at(i + 1) : QChar();
    if (c == u';') {
      if (conteudo) ++instrucoes;
      conteudo = false;
      ++i;
      continue;
    }
    if (c.isSpace()) {
      ++i;
      continue;
    }
    if (c == u'-' && proximo == u'-' && (!l.tracoEspaco || i + 2 >= n || t.at(i + 2).isSpace())) {
      i = FimLinha(t, i);
      continue;
    }
    if (l.cerquilha && c == u'#') {
      i = FimLinha(t, i);
      continue;
    }
    if (c == u'/' && proximo == u'*' && !(l.executavel && i + 2 < n && t.at(i + 2) == u'!')) {
      i = FimComentario(t, i, l.aninhados);
      continue;
    }
    conteudo = true;
    if (c == u'\'') {
      // E'...' takes backslash escapes in PostgreSQL whatever the server's setting.
      const bool prefixoE =
          l.cifrao && i > 0 && (t.at(i - 1) == u'E' || t.at(i - 1) == u'e') && (i < 2 || !CaractereNome(t.at(i - 2)));
      i = FimCitacao(t, i + 1, c, l.barra || prefixoE);
    } else if (c == u'"') {
      i = FimCitacao(t, i + 1, c, l.barra);
    } else if (c == u'`' && l.crase) {
      i = FimCitacao(t, i + 1, c, false);
    } else if (c == u'[' && l.colchetes) {
      i = FimCitacao(t, i + 1, u']', false);
    } else if (const QString marca = c == u'$' && l.cifrao ? MarcaCifrao(t, i) : QString(); !marca.isEmpty()) {
      const qsizetype fim = t.indexOf(marca, i + marca.size());
      i = fim < 0 ? n : fim + marca.size();
    } else if (palavras && (c.isLetter() || c == u'_') && (i == 0 || !CaractereNome(t.at(i - 1)))) {
      qsizetype fim = i + 1;
      while (fim < n && CaractereNome(t.at(fim))) ++fim;
      palavras->append(t.mid(i, fim - i));
      i = fim;
    } else {
      ++i;
    }
  }
  if (conteudo) ++instrucoes;
  return instrucoes;
}

// A word as a case-blind comparison reads it: each character folded on its
// own (a word's characters are letters, digits, "_" and "$", never halves
// of a surrogate pair).
QString Dobrada(QString palavra) {
  for (QChar& c : palavra) c = c.toCaseFolded();
  return palavra;
}

std::vector<Leitura> Leituras(DialetoSql dialeto) {
  std::vector<Leitura> leituras;
  switch (dialeto) {
    case DialetoSql::PostgreSql:
      // standard_conforming_strings on (the default) and off.
      for (bool barra : {false, true}) leituras.push_back({barra, true, true, false, false, false, false, false});
      break;
    case DialetoSql::Sqlite: leituras.push_back({false, false, false, true, true, false, false, false}); break;
    case DialetoSql::Outro:
      for (unsigned m = 0; m < 256; ++m)
        leituras.push_back({(m & 1) != 0, (m & 2) != 0, (m & 4) != 0, (m & 8) != 0, (m & 16) != 0, (m & 32) != 0,
                            (m & 64) != 0, (m & 128) != 0});
      break;
  }
  return leituras;
}

}  // namespace

DialetoSql FuncDialetoSqlDriver(const QString& driver) {
  if (driver.compare(QLatin1String("QPSQL"), Qt::CaseInsensitive) == 0) return DialetoSql::PostgreSql;
  if (driver.compare(QLatin1String("QSQLITE"), Qt::CaseInsensitive) == 0) return DialetoSql::Sqlite;
  return DialetoSql::Outro;
}

int FuncQuantidadeInstrucoesSql(const QString& texto, DialetoSql dialeto) {
  int maior = 0;
  for (const Leitura& l : Leituras(dialeto)) maior = std::max(maior, Contar(texto, l));
  return maior;
}

QStringList FuncPalavrasSql(const QString& texto, DialetoSql dialeto) {
  QStringList palavras;
  QSet<QString> vistas;  // the words taken, case folded
  for (const Leitura& l : Leituras(dialeto)) {
    QStringList destas;
    Contar(texto, l, &destas);
    for (const QString& p : destas)
      if (const QString dobrada = Dobrada(p); !vistas.contains(dobrada)) {
        vistas.insert(dobrada);
        palavras << p;
      }
  }
  return palavras;
}
