#include "engine/desenho/Fontes.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

#include "engine/comum/Ferramentas.h"
#include "engine/projeto/Avisos.h"

namespace {

// A family that no system has: what it resolves to is fontconfig's fallback.
QString FamiliaReserva() {
  static const QString familia = QFontInfo(QFont(QStringLiteral("Dravelt Fonte Inexistente"))).family();
  return familia;
}

QString FamiliaResolvida(const QString& nome) { return QFontInfo(QFont(nome)).family(); }

}  // namespace

bool FuncFonteInstalada(const QString& nome) {
  if (nome.trimmed().isEmpty()) return true;
  static QHash<QString, bool> conhecidas;
  const QString chave = nome.toUpper();
  if (auto it = conhecidas.constFind(chave); it != conhecidas.cend()) return *it;
  const bool instalada = QFontDatabase::hasFamily(nome) || FamiliaResolvida(nome) != FamiliaReserva();
  conhecidas.insert(chave, instalada);
  return instalada;
}

int FuncPontosParaPixels(int pontos, int pixelsPorPolegada) {
  // MulDiv(points, ppi, 72): the product divided with rounding half away from zero.
  const qint64 produto = qint64(pontos) * pixelsPorPolegada;
  const qint64 pixels = (produto >= 0 ? produto + 36 : produto - 36) / 72;
  return int(std::max<qint64>(pixels, 1));
}

QFont FuncFonteQt(const FonteTela& fonte, int pixelsPorPolegada) {
  if (!FuncFonteInstalada(fonte.Nome))
    ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("FONTE NÃO INSTALADA (%1) !\r\rO TEXTO SERÁ EXIBIDO COM A FONTE \"%2\" !")
                                        .arg(fonte.Nome, FamiliaReserva())));
  QFont q = fonte.Nome.trimmed().isEmpty() ? QFont() : QFont(fonte.Nome);
  q.setPixelSize(FuncPontosParaPixels(fonte.Tamanho, pixelsPorPolegada));
  q.setBold(fonte.Negrito);
  q.setItalic(fonte.Italico);
  q.setUnderline(fonte.Sublinhado);
  q.setStrikeOut(fonte.Riscado);
  q.setKerning(false);
  return q;
}

MedidorFonte::MedidorFonte(int pixelsPorPolegada, QPaintDevice* dispositivo)
    : pixelsPorPolegada_(pixelsPorPolegada), dispositivo_(dispositivo) {
  DefinirFonte(fonte_);
}

void MedidorFonte::DefinirFonte(const FonteTela& fonte) {
  // Colour and escapement change the drawing only; the font and its
  // metrics stay.
  FonteTela mesmaForma = fonte;
  mesmaForma.Escapamento = fonte_.Escapamento;
  mesmaForma.Cor = fonte_.Cor;
  if (mesmaForma == fonte_ && metricas_) {
    fonte_ = fonte;
    return;
  }
  fonte_ = fonte;
  qfonte_ = FuncFonteQt(fonte_, pixelsPorPolegada_);
  metricas_.reset();
}

void MedidorFonte::DefinirPixelsPorPolegada(int pixelsPorPolegada) {
  pixelsPorPolegada_ = pixelsPorPolegada;
  qfonte_ = FuncFonteQt(fonte_, pixelsPorPolegada_);
  metricas_.reset();
}

const QFontMetrics& MedidorFonte::Metricas() const {
  if (!metricas_) {
    if (dispositivo_)
      metricas_.emplace(qfonte_, dispositivo_);
    else
      metricas_.emplace(qfonte_);
  }
  return *metricas_;
}

int MedidorFonte::LarguraTexto(const QString& texto) { return Metricas().horizontalAdvance(texto); }

int MedidorFonte::AlturaTexto(const QString&) { return Metricas().height(); }

int MedidorFonte::Ascendente() const { return Metricas().ascent(); }
