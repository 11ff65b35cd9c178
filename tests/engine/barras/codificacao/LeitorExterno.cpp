/*
 * Helpers that give the barcode tests something independent to compare with. Images are saved,
 * read by one zbarimg run and returned as texts in the order they came. A component's symbol can
 * be drawn, turned or not, on a white image. For comparison by modules, zint's dump and the
 * encoder's own elements are both brought to strings of 1 for bar and 0 for space, without
 * trailing spaces.
 */
#include "LeitorExterno.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <map>

std::vector<QString> FuncLerComZbar(const std::vector<QImage>& imagens, const QStringList& configuracoes) {
  QTemporaryDir pasta;
  QStringList argumentos = {QStringLiteral("--nodbus"), QStringLiteral("--xml"), QStringLiteral("-q")};
  argumentos << configuracoes;
  std::map<QString, std::size_t> indice;
  for (std::size_t i = 0; i < imagens.size(); ++i) {
    const QString arquivo = pasta.filePath(QStringLiteral("simbolo%1.png").arg(i));
    imagens[i].save(arquivo, "PNG");
    argumentos << arquivo;
    // The XML names each source by its path, which leads back to the image's position.
    indice[arquivo] = i;
  }
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), argumentos);
  zbar.waitForFinished(120000);
  // An image in which nothing is read keeps an empty string.
  std::vector<QString> lidos(imagens.size());
  QXmlStreamReader xml(zbar.readAllStandardOutput());
  std::size_t atual = 0;
  bool gs1 = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"source") atual = indice[xml.attributes().value(QStringLiteral("href")).toString()];
    if (xml.name() == u"symbol") gs1 = xml.attributes().value(QStringLiteral("modifiers")).contains(u"GS1");
    if (xml.name() == u"data") {
      // Data with control characters comes in base64.
      const bool base64 = xml.attributes().value(QStringLiteral("format")) == u"base64";
      // Moves the reader past the element, so the format attribute has to be read before.
      const QString texto = xml.readElementText();
      QString& lido = lidos[atual];
      // Several symbols in one image are joined, as "A|B".
      if (!lido.isEmpty()) lido += u'|';
      if (gs1) lido += QStringLiteral("]C1");
      lido += base64 ? QString::fromLatin1(QByteArray::fromBase64(texto.toLatin1())) : texto;
    }
  }
  return lidos;
}

QImage FuncImagemBarcode(const TKpBarcode& barcode) {
  // The bounding box of the turned symbol, and twenty modules of quiet zone
  // around it.
  TKpBarcode b = barcode;
  const int margem = 20 * b.Modul();
  const double a = b.Angle() * M_PI / 180.0;
  const double w = b.Width(), h = b.Height();
  // A 100 x 50 symbol at 30 degrees needs 86.6 + 25, so 112 pixels; the absolute values keep this
  // right beyond 90 degrees.
  const int largura = int(std::ceil(std::abs(w * std::cos(a)) + std::abs(h * std::sin(a))));
  const int altura = int(std::ceil(std::abs(w * std::sin(a)) + std::abs(h * std::cos(a))));
  b.SetLeft(margem);
  b.SetTop(margem);
  QImage imagem(largura + 2 * margem, altura + 2 * margem, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  b.DrawBarcode(pintor);
  return imagem;
}

QStringList FuncModulosZint(const QStringList& argumentos) {
  QProcess zint;
  zint.start(QStringLiteral("zint"), QStringList{QStringLiteral("--dump")} + argumentos);
  zint.waitForFinished(30000);
  if (zint.exitCode() != 0) return {};
  QStringList linhas;
  for (const QString& linha :
       QString::fromLatin1(zint.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
    QString bits;
    for (const QChar c : linha) {
      bool ok = false;
      const int v = QString(c).toInt(&ok, 16);
      // Each hex digit is four modules, "A" giving 1010; separators are skipped.
      if (ok) bits += QStringLiteral("%1").arg(v, 4, 2, QChar(u'0'));
    }
    while (bits.endsWith(u'0')) bits.chop(1);
    linhas << bits;
  }
  return linhas;
}

QString FuncModulos(const LinhasBarras& linhas, int razao, bool somenteAltas) {
  QString r;
  for (const ElementoBarras& e : linhas) {
    const int n = e.classe == 0 ? 1 : int(FuncLarguraModulos(e, razao));
    // A short bar left out still fills its width with zeros, keeping later modules in place.
    r += QString(n, e.barra && !(somenteAltas && e.curta) ? u'1' : u'0');
  }
  while (r.endsWith(u'0')) r.chop(1);
  return r;
}
