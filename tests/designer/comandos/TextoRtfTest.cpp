// The about box's notice: RTF turned into HTML that a rich-text box shows
// with its paragraphs, characters and formats, the shipped notice read
// without leftovers, and the about box showing it formatted.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "designer/comandos/FormInformacoesSistema.h"
#include "designer/comandos/TextoRtf.h"
#include "engine/ambiente/Pastas.h"
#include "support/TestSupport.h"

namespace {

// The document the HTML makes, with the format of the text at a place.
struct Documento {
  explicit Documento(const QByteArray& rtf) { doc.setHtml(FuncRtfParaHtml(rtf)); }
  QString Texto() const { return doc.toPlainText(); }
  QTextCharFormat Formato(const QString& trecho) const {
    const QTextCursor c = doc.find(trecho);
    return c.isNull() ? QTextCharFormat() : c.charFormat();
  }
  Qt::Alignment Alinhamento(int bloco) const { return doc.findBlockByNumber(bloco).blockFormat().alignment(); }
  QTextDocument doc;
};

TEST(TextoRtfTest, TextoEParagrafos) {
  const struct {
    const char* rtf;
    const char* texto;
  } casos[] = {
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}Um\\par Dois\\par}", "Um\nDois"},
      {"{\\rtf1 Cart\\'e3o \\'80}", "Cartão €"},
      {"{\\rtf1 \\u8364?\\uc0\\u8364 x\\uc2\\u169 ab!}", "€€x©!"},
      {"{\\rtf1 a\\{b\\}c\\\\d <&>}", "a{b}c\\d <&>"},
      {"{\\rtf1{\\*\\generator Riched20;}{\\info{\\title T}}vis\\'edvel}", "visível"},
      {"{\\rtf1 um\\line dois\\tab tr\\emdash s\\~x}", "um\ndois    tr\u2014s x"},
      {"{\\rtf1 a\\par\\par b}", "a\n\nb"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.rtf);
    EXPECT_EQ(Documento(caso.rtf).Texto(), QString::fromUtf8(caso.texto));
  }
}

TEST(TextoRtfTest, FormatosDosGruposEDasPalavras) {
  const Documento d(
      "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\pard\\qc\\b\\fs40 Titulo\\b0\\fs24\\par"
      "\\pard normal {\\i inclinado} \\ul sub\\ulnone  \\cf1 vermelho\\cf0  fim\\par"
      "\\qr {\\b negrito}\\plain  puro\\par}");
  EXPECT_EQ(d.Formato("Titulo").fontWeight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(d.Formato("Titulo").fontPointSize(), 20);
  EXPECT_EQ(d.Alinhamento(0) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_NE(d.Formato("normal").fontWeight(), QFont::Bold);
  EXPECT_EQ(d.Alinhamento(1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_TRUE(d.Formato("inclinado").fontItalic());
  EXPECT_FALSE(d.Formato("sub").fontItalic());  // the group's end restores
  EXPECT_TRUE(d.Formato("sub").fontUnderline());
  EXPECT_FALSE(d.Formato("vermelho").fontUnderline());
  EXPECT_EQ(d.Formato("vermelho").foreground().color(), QColor(255, 0, 0));
  EXPECT_NE(d.Formato("fim").foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(d.Alinhamento(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(d.Formato("negrito").fontWeight(), QFont::Bold);
  EXPECT_NE(d.Formato("puro").fontWeight(), QFont::Bold);
}

// The notice shipped beside the program uses only what the reader knows: no
// control word or brace is left in its text.
TEST(TextoRtfTest, AvisoDoProgramaSemSobras) {
  QFile f(QStringLiteral(DRAVELT_TREE_DIR "/Programas/dravelt.RTF"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray rtf = f.readAll();
  ASSERT_TRUE(FuncTextoRtf(rtf));
  const Documento d(rtf);
  EXPECT_TRUE(d.Texto().startsWith(QStringLiteral("Dravelt\nCrachás, Cartões e Etiquetas"))) << d.Texto().toStdString();
  for (const char* sobra : {"\\", "{", "}", "Arial", "generator"})
    EXPECT_FALSE(d.Texto().contains(QLatin1String(sobra))) << sobra;
  EXPECT_EQ(d.Formato("Dravelt").fontWeight(), QFont::Bold);
}

// The about box shows the notice beside the program formatted; a file that
// is not RTF is shown as it stands.
TEST(TextoRtfTest, SobreAplicativoExibeTextoFormatado) {
  QTemporaryDir pasta;
  DefinirPastaPrograma(pasta.path());
  GravarArquivo(FuncArquivoSobre(), "{\\rtf1\\ansi\\qc\\b Produto\\b0\\par Vers\\'e3o 2\\par}");
  {
    TFormSobreAplicativo sobre;
    EXPECT_EQ(sobre.RichEditSobreAplicativo->toPlainText(), QStringLiteral("Produto\nVersão 2"));
    QTextCursor c = sobre.RichEditSobreAplicativo->document()->find(QStringLiteral("Produto"));
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
  }
  // The shipped notice, for a person to look at.
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_TREE_DIR "/Programas/dravelt.RTF"), FuncArquivoSobre() + ".novo"));
  QFile::remove(FuncArquivoSobre());
  ASSERT_TRUE(QFile::rename(FuncArquivoSobre() + ".novo", FuncArquivoSobre()));
  {
    TFormSobreAplicativo sobre;
    sobre.show();
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(sobre.grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/sobre-aplicativo.png")));
  }
  GravarArquivo(FuncArquivoSobre(), "texto simples");
  {
    TFormSobreAplicativo sobre;
    EXPECT_EQ(sobre.RichEditSobreAplicativo->toPlainText(), QStringLiteral("texto simples"));
  }
  DefinirPastaPrograma(QString());
}

}  // namespace
