// Draws the five placeholder pictures that the program shows where a
// picture cannot be: a picture frame in the colour of the cause and a short
// caption. They are kept in data/Programas and shipped beside the program;
// run this again only to change their look:
//
//   cmake --build build --target dravelt_imagens_padrao
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

struct Substituta {
  const char* arquivo;
  const char* linha1;
  const char* linha2;
  QColor cor;
};

const Substituta Substitutas[] = {
    {"VQ_VAZIA.BMP", "NOME DA IMAGEM", "VAZIO", QColor(110, 110, 110)},
    {"VQ_CAMPO.BMP", "CAMPO", "DESCONECTADO", QColor(30, 90, 180)},
    {"VQ_NOMES.BMP", "NOME", "INVÁLIDO", QColor(210, 120, 0)},
    {"VQ_FALTA.BMP", "IMAGEM", "AUSENTE", QColor(200, 30, 30)},
    {"VQ_DANIF.BMP", "IMAGEM", "DANIFICADA", QColor(130, 30, 130)},
};

constexpr int Largura = 160;
constexpr int Altura = 120;

// A small landscape in a frame: what every picture component would show.
void DesenharMoldura(QPainter& p, const QColor& cor) {
  const QRectF quadro(52, 10, 56, 42);
  p.setPen(QPen(cor, 2));
  p.setBrush(Qt::white);
  p.drawRect(quadro);
  p.setPen(Qt::NoPen);
  p.setBrush(cor.lighter(160));
  QPainterPath montanha;
  montanha.moveTo(quadro.left() + 2, quadro.bottom() - 2);
  montanha.lineTo(quadro.left() + 22, quadro.top() + 16);
  montanha.lineTo(quadro.left() + 34, quadro.top() + 28);
  montanha.lineTo(quadro.left() + 42, quadro.top() + 20);
  montanha.lineTo(quadro.right() - 2, quadro.bottom() - 2);
  montanha.closeSubpath();
  p.drawPath(montanha);
  p.setBrush(cor);
  p.drawEllipse(QPointF(quadro.right() - 12, quadro.top() + 10), 5, 5);
  // Crossed out: there is no picture to show.
  p.setPen(QPen(cor, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(quadro.topLeft() + QPointF(-4, -4), quadro.bottomRight() + QPointF(4, 4));
}

QImage Desenhar(const Substituta& s) {
  QImage imagem(Largura, Altura, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QPen(s.cor, 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2, 2, Largura - 4, Altura - 4));
  DesenharMoldura(p, s.cor);
  QFont fonte(QStringLiteral("DejaVu Sans"));
  fonte.setBold(true);
  fonte.setPixelSize(14);
  p.setFont(fonte);
  p.setPen(s.cor.darker(120));
  p.drawText(QRectF(6, 60, Largura - 12, 24), Qt::AlignCenter, QString::fromUtf8(s.linha1));
  p.drawText(QRectF(6, 84, Largura - 12, 24), Qt::AlignCenter, QString::fromUtf8(s.linha2));
  p.end();
  // 256 colours are plenty for a drawing and keep each file small.
  return imagem.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s PASTA\n", argv[0]);
    return 2;
  }
  const QDir pasta(QString::fromLocal8Bit(argv[1]));
  for (const Substituta& s : Substitutas) {
    const QString arquivo = pasta.filePath(QString::fromUtf8(s.arquivo));
    if (!Desenhar(s).save(arquivo, "BMP")) {
      std::fprintf(stderr, "falha ao gravar %s\n", qPrintable(arquivo));
      return 1;
    }
  }
  return 0;
}
