#pragma once
// The code page of a dBase or Paradox table and the decoding of its bytes.
// Both formats keep text in the code page of the machine that wrote them:
// a dBase file names it by its language driver byte (or by a ".cpg" file
// beside it), a Paradox file by its DOS code page number. Decoding goes
// through iconv, which knows every code page these files name.

#include <QByteArray>
#include <QString>

#include <iconv.h>

// The iconv name of a dBase table's code page: from the ".cpg" text when
// there is one ("1252", "CP850", "UTF-8", "ANSI 1252" ...), else from the
// language driver byte of the header; Windows-1252 when neither names one.
QByteArray FuncPaginaCodigoDbf(int idioma, const QString& cpg);
// The iconv name of a Paradox table's code page number; Windows-1252 for 0.
QByteArray FuncPaginaCodigoParadox(int pagina);

// The text in the code page (an iconv name): false when a character has no
// byte there.
bool FuncCodificarTexto(const QByteArray& pagina, const QString& texto, QByteArray& bytes);

// Decodes texts of one code page. A byte that the code page leaves
// undefined becomes U+FFFD, so a damaged value still reads.
class DecodificadorTexto {
 public:
  explicit DecodificadorTexto(const QByteArray& pagina);
  ~DecodificadorTexto();
  DecodificadorTexto(const DecodificadorTexto&) = delete;
  DecodificadorTexto& operator=(const DecodificadorTexto&) = delete;

  // The code page in use: the one asked for, or Windows-1252 when iconv
  // does not know it.
  const QByteArray& Pagina() const { return pagina_; }
  QString operator()(const char* bytes, qsizetype tamanho) const;
  QString operator()(const QByteArray& bytes) const { return (*this)(bytes.constData(), bytes.size()); }

 private:
  QByteArray pagina_;
  iconv_t conversor_ = reinterpret_cast<iconv_t>(-1);
};
