/*
 * Turns a command's name into an icon whose picture is made on first use. FuncIconeAcao finds the
 * name's row in a constant table and returns a QIcon around an engine that holds a copy of that
 * row. The first call for pixels or sizes goes through Feito to Fazer, which asks the
 * application's style for a standard icon or has Sinal paint a tile, with Desenhar adding the
 * picture if the sign names one. The engine keeps the result for later calls. Making the picture
 * needs a live QApplication, for its style and font; looking up the name does not.
 */
#include "designer/principal/Icones.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace {
struct Icone {
  QStyle::StandardPixmap padrao;  // SP_CustomBase: none, draw the sign
  // Either text to draw as it stands, in UTF-8, or "@" and the name of a figure that Desenhar
  // knows. Unused when padrao is a standard icon.
  const char* sinal;
  // Tile colour as 0xRRGGBB. The missing alpha does no harm: QColor::fromRgb ignores it and gives
  // an opaque colour.
  QRgb cor;
};

// Qt keeps the values from SP_CustomBase up for custom pixmaps, so this marker can't collide with
// a built-in standard icon.
constexpr QStyle::StandardPixmap Desenhado = QStyle::SP_CustomBase;

const QHash<QString, Icone>& Tabela() {
  // Built once, on the first look-up, and constant from then on, so iterators into it stay valid.
  static const QHash<QString, Icone> t = {
      {"ActionNovoProjeto", {QStyle::SP_FileIcon, "", 0}},
      {"ActionAbrirProjeto", {QStyle::SP_DialogOpenButton, "", 0}},
      {"ActionFecharProjeto", {QStyle::SP_DialogCloseButton, "", 0}},
      {"ActionSalvarProjeto", {QStyle::SP_DialogSaveButton, "", 0}},
      {"ActionImprimir", {Desenhado, "@impressora", 0x3A6EA5}},
      {"ActionImprimirAtual", {Desenhado, "@impressora1", 0x3A6EA5}},
      {"ActionConfigurarImpressao", {Desenhado, "@engrenagem", 0x5A6B7B}},
      {"ActionVisualizarModelo", {Desenhado, "@folhas", 0x2E8B57}},
      {"ActionCaminhosPastas", {QStyle::SP_DirIcon, "", 0}},
      {"ActionErrosProjeto", {QStyle::SP_MessageBoxWarning, "", 0}},
      {"ActionPropriedadesProjeto", {Desenhado, "P", 0x7B4FA0}},
      {"ActionPropriedadesPapel", {Desenhado, "@cartao", 0x7B4FA0}},
      {"ActionPropriedadesCampos", {Desenhado, "C", 0xB8860B}},
      {"ActionPropriedadesVariaveis", {Desenhado, "V", 0xB8860B}},
      {"ActionGerarRelatorios", {QStyle::SP_FileDialogDetailedView, "", 0}},
      {"ActionExibirCamposVariaveis", {QStyle::SP_FileDialogListView, "", 0}},
      {"ActionTopicosAjuda", {QStyle::SP_DialogHelpButton, "", 0}},
      {"ActionIncluirComponente", {Desenhado, "+", 0x2E8B57}},
      {"ActionExcluirComponente", {QStyle::SP_TrashIcon, "", 0}},
      {"ActionRenomearComponente", {Desenhado, "Ab", 0x5A6B7B}},
      {"ActionMoverSobreComponente", {Desenhado, "@sobre", 0x5A6B7B}},
      {"ActionVincularXYComponente", {Desenhado, "@alvo", 0x5A6B7B}},
      {"ActionExibirCamposDados", {Desenhado, "=", 0xB8860B}},
      {"ActionAbrirImagemComponente", {Desenhado, "@imagem", 0x1E7FA8}},
      {"ActionCopiarImagemComponente", {Desenhado, "@copiar", 0x1E7FA8}},
      {"ActionTravarTodosComponentes", {Desenhado, "@cadeado", 0xA83232}},
      {"ActionAssistenteComponentes", {Desenhado, "\u2605", 0x2E8B57}},
      {"ActionPropriedadesComponentes", {Desenhado, "@lista", 0x7B4FA0}},
      {"ActionPrimeiroRegistro", {QStyle::SP_MediaSkipBackward, "", 0}},
      {"ActionRegistroAnterior", {QStyle::SP_MediaSeekBackward, "", 0}},
      {"ActionRegistroPosterior", {QStyle::SP_MediaSeekForward, "", 0}},
      {"ActionUltimoRegistro", {QStyle::SP_MediaSkipForward, "", 0}},
      {"ActionUltimoImpresso", {Desenhado, "\u2713", 0x3A6EA5}},
      {"ActionPosicionarDados", {Desenhado, "#", 0x5A6B7B}},
      {"ActionLocalizarDados", {Desenhado, "?", 0x5A6B7B}},
      {"ActionVisualizarDados", {QStyle::SP_FileDialogContentsView, "", 0}},
      {"ActionCapturarImagens", {Desenhado, "@camera", 0x1E7FA8}},
      {"ActionAjustarImagens", {Desenhado, "@ajustar", 0x1E7FA8}},
      {"ActionDigitarVariaveisProjeto", {Desenhado, "Vx", 0xB8860B}},
      {"ActionDigitarGravarCampos", {Desenhado, "@lapis", 0xB8860B}},
      {"ActionSelecionarArquivoDados", {QStyle::SP_FileDialogStart, "", 0}},
      {"ActionSelecionarBancoDados", {QStyle::SP_DriveHDIcon, "", 0}},
      {"ActionSelecionarNomeTabela", {Desenhado, "T", 0x5A6B7B}},
      {"ActionAbrirArquivoDados", {QStyle::SP_FileLinkIcon, "", 0}},
      {"ActionAbrirBancoDados", {QStyle::SP_DriveNetIcon, "", 0}},
      {"ActionRenovarDados", {QStyle::SP_BrowserReload, "", 0}},
      {"ActionPropriedadesDados", {Desenhado, "D", 0x7B4FA0}},
      {"ActionInformacoesSistema", {QStyle::SP_MessageBoxInformation, "", 0}},
      {"ActionSair", {QStyle::SP_DialogCloseButton, "", 0}},
  };
  return t;
}

// Small pictures drawn in white on the tile, on a 24-pixel grid.
void Desenhar(QPainter& p, const QString& figura) {
  // Figures start as white outlines without fill; a branch that wants a solid shape sets the brush
  // after its outlined parts, so the order of calls within a branch matters.
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  if (figura.startsWith(QLatin1String("impressora"))) {
    p.drawRect(QRectF(8, 5, 8, 5));
    p.drawRoundedRect(QRectF(5, 10, 14, 6), 1.5, 1.5);
    // The sheet is filled because it overlaps the printer's body, which reaches down to y = 16
    // while the sheet starts at 14.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 14, 8, 5));
    if (figura.endsWith(QLatin1Char('1'))) {
      // The digit takes the tile's colour so that it reads as cut out of the white sheet. Keep it
      // equal to the colour of the "@impressora1" row in the table.
      p.setPen(QColor(0x3A6EA5));
      QFont f = QApplication::font();
      f.setPixelSize(7);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRectF(8, 13, 8, 7), Qt::AlignCenter, QStringLiteral("1"));
    }
  } else if (figura == QLatin1String("engrenagem")) {
    p.drawEllipse(QPointF(12, 12), 5, 5);
    p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
    // Eight teeth, 45 degrees apart, each from the rim (radius 5) out to radius 8. With i = 2 the
    // turn is 90 degrees and the tooth's tip lands at (20, 12). The save and restore keep the
    // turns from adding up.
    for (int i = 0; i < 8; ++i) {
      p.save();
      p.translate(12, 12);
      p.rotate(i * 45);
      p.drawLine(QPointF(0, -5), QPointF(0, -8));
      p.restore();
    }
  } else if (figura == QLatin1String("folhas")) {
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) p.drawRect(QRectF(5 + i * 7.5, 5 + j * 7.5, 6, 6));
  } else if (figura == QLatin1String("cartao")) {
    p.drawRoundedRect(QRectF(4, 7, 16, 11), 2, 2);
    p.drawLine(QPointF(7, 11), QPointF(13, 11));
    p.drawLine(QPointF(7, 14), QPointF(11, 14));
  } else if (figura == QLatin1String("sobre")) {
    p.drawRect(QRectF(4, 4, 10, 10));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 10, 10, 10));
  } else if (figura == QLatin1String("alvo")) {
    p.drawEllipse(QPointF(12, 12), 6, 6);
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
  } else if (figura == QLatin1String("imagem")) {
    p.drawRect(QRectF(4, 5, 16, 14));
    p.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(10, 11), QPointF(14, 15), QPointF(16, 13), QPointF(19, 17)}));
    p.drawEllipse(QPointF(16, 9), 1.5, 1.5);
  } else if (figura == QLatin1String("copiar")) {
    p.drawRect(QRectF(4, 4, 10, 12));
    // Filled with the tile's colour, not white, to hide the back sheet's lines where the two
    // overlap. It must match the colour of the "@copiar" row.
    p.setBrush(QColor(0x1E7FA8));
    p.drawRect(QRectF(9, 8, 10, 12));
  } else if (figura == QLatin1String("cadeado")) {
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
    // ellipse. It ends at y = 9, where the two straight lines carry the shackle down to the body
    // at 11.
    p.drawArc(QRectF(8, 4, 8, 10), 0, 180 * 16);
    p.drawLine(QPointF(8, 9), QPointF(8, 11));
    p.drawLine(QPointF(16, 9), QPointF(16, 11));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 11, 12, 9), 1.5, 1.5);
  } else if (figura == QLatin1String("lista")) {
    for (int i = 0; i < 3; ++i) {
      p.drawLine(QPointF(9, 7 + i * 5), QPointF(19, 7 + i * 5));
      // The round cap of the 1.6 pen makes this single point a visible bullet.
      p.drawPoint(QPointF(5.5, 7 + i * 5));
    }
  } else if (figura == QLatin1String("camera")) {
    p.drawRoundedRect(QRectF(4, 8, 16, 11), 2, 2);
    p.drawRect(QRectF(9, 5, 6, 3));
    p.drawEllipse(QPointF(12, 13.5), 3.5, 3.5);
  } else if (figura == QLatin1String("ajustar")) {
    p.drawRect(QRectF(7, 7, 10, 10));
    p.drawLine(QPointF(3, 3), QPointF(7, 7));
    p.drawLine(QPointF(21, 21), QPointF(17, 17));
    p.drawLine(QPointF(3, 3), QPointF(3, 7));
    p.drawLine(QPointF(3, 3), QPointF(7, 3));
    p.drawLine(QPointF(21, 21), QPointF(21, 17));
    p.drawLine(QPointF(21, 21), QPointF(17, 21));
  } else if (figura == QLatin1String("lapis")) {
    p.drawPolygon(QPolygonF({QPointF(6, 18), QPointF(7, 14), QPointF(16, 5), QPointF(19, 8), QPointF(10, 17)}));
    p.drawLine(QPointF(14, 7), QPointF(17, 10));
  }
}

// A rounded tile in the command's colour with its sign or picture in white.
QIcon Sinal(const QString& sinal, QColor cor) {
  QPixmap pixmap(24, 24);
  // A new pixmap's contents are undefined, so it must be cleared before painting; the corners
  // outside the rounded tile stay transparent.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath caminho;
  // The edge at 1.5 lets the one-pixel border cover exactly 1 to 2, a whole pixel, instead of
  // blurring over two.
  caminho.addRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
  p.fillPath(caminho, cor);
  p.setPen(cor.darker(140));
  p.drawPath(caminho);
  if (sinal.startsWith(QLatin1Char('@'))) {
    // A name that Desenhar doesn't know leaves the tile plain, without an error.
    Desenhar(p, sinal.mid(1));
    return QIcon(pixmap);
  }
  QFont fonte = QApplication::font();
  fonte.setBold(true);
  // Two characters need smaller type to fit: "Ab" gets 10 pixels, "P" and the star 14. The size
  // counts UTF-16 units.
  fonte.setPixelSize(sinal.size() > 1 ? 10 : 14);
  p.setFont(fonte);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, sinal);
  return QIcon(pixmap);
}

QIcon Fazer(const Icone& icone) {
  if (icone.padrao != Desenhado) return QApplication::style()->standardIcon(icone.padrao);
  return Sinal(QString::fromUtf8(icone.sinal), QColor::fromRgb(icone.cor));
}

// A command's icon made when something first asks for it: the print modes
// build the main window with all its commands and never show it, and
// drawing every tile and loading every standard icon was a tenth of such a
// run's start.
class IconeAdiado : public QIconEngine {
 public:
  explicit IconeAdiado(const Icone& icone) : icone_(icone) {}
  void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
    Feito().paint(p, r, Qt::AlignCenter, modo, estado);
  }
  QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
    return Feito().pixmap(tamanho, modo, estado);
  }
  QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado, qreal escala) override {
    return Feito().pixmap(tamanho, escala, modo, estado);
  }
  // Forwarded, like availableSizes, because the base class would just echo the size asked for and
  // list no sizes. Both calls make the real icon.
  QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
    return Feito().actualSize(tamanho, modo, estado);
  }
  QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
    return Feito().availableSizes(modo, estado);
  }
  // Never null: each command of the table has a standard icon of the style
  // or a drawn tile. Asked by every tool button's size, before any painting.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("IconeAdiado"); }
  // The copy carries the finished icon along if there is one, sharing its data; otherwise it makes
  // its own when first used.
  QIconEngine* clone() const override { return new IconeAdiado(*this); }

 private:
  // Makes the icon on the first call and returns the same one afterwards. A later change of the
  // application's style therefore doesn't reach an icon already made.
  const QIcon& Feito() {
    // A flag rather than a test of real_ for null: a style may return an empty icon, which would
    // otherwise be requested again on each call.
    if (!feito_) {
      real_ = Fazer(icone_);
      feito_ = true;
    }
    return real_;
  }

  Icone icone_;
  bool feito_ = false;
  QIcon real_;
};
}  // namespace

// A name without a row gives a null QIcon, which callers can test with isNull.
QIcon FuncIconeAcao(const QString& nome) {
  const auto it = Tabela().constFind(nome);
  if (it == Tabela().constEnd()) return {};
  // The QIcon takes ownership of the engine. Two calls with the same name give separate engines,
  // each drawing its own picture.
  return QIcon(new IconeAdiado(*it));
}
