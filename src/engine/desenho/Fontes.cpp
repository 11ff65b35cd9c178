#include "engine/desenho/Fontes.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QHashFunctions>
#include <QPaintDevice>
#include <QThread>

#include "engine/comum/Maiusculas.h"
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

namespace {

void AvisarSeAusente(const QString& nome) {
  if (!FuncFonteInstalada(nome))
    ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("FONTE NÃO INSTALADA (%1) !\r\rO TEXTO SERÁ EXIBIDO COM A FONTE \"%2\" !")
                                        .arg(nome, FamiliaReserva())));
}

QFont CriarFonteQt(const FonteTela& fonte, int pixelsPorPolegada) {
  QFont q = fonte.Nome.trimmed().isEmpty() ? QFont() : QFont(fonte.Nome);
  q.setPixelSize(FuncPontosParaPixels(fonte.Tamanho, pixelsPorPolegada));
  q.setBold(fonte.Negrito);
  q.setItalic(fonte.Italico);
  q.setUnderline(fonte.Sublinhado);
  q.setStrikeOut(fonte.Riscado);
  q.setKerning(false);
  return q;
}

// What tells one measured font from another: the face and style, the
// resolution of its size and that of the device it is measured on (-1 none).
// Colour and escapement do not change the metrics.
struct ChaveFonte {
  QString nome;
  int tamanho, pixelsPorPolegada, dpiDispositivo;
  unsigned estilo;
  bool operator==(const ChaveFonte&) const = default;
};

size_t qHash(const ChaveFonte& c, size_t semente = 0) {
  return qHashMulti(semente, c.nome, c.tamanho, c.pixelsPorPolegada, c.dpiDispositivo, c.estilo);
}

// Texts measured per font before its widths start again: a run's repeated
// texts stay, one-off ones (names of people) do not pile up.
constexpr qsizetype LargurasPorFonte = 4096;
// Fonts kept before all start again (fitting tries every size of a box).
constexpr qsizetype FontesGuardadas = 512;

}  // namespace

struct FonteMedida {
  QFont fonte;
  QFontMetrics metricas;
  QHash<QString, int> larguras;
};

QFont FuncFonteQt(const FonteTela& fonte, int pixelsPorPolegada) {
  AvisarSeAusente(fonte.Nome);
  return CriarFonteQt(fonte, pixelsPorPolegada);
}

MedidorFonte::MedidorFonte(int pixelsPorPolegada, QPaintDevice* dispositivo)
    : pixelsPorPolegada_(pixelsPorPolegada), dispositivo_(dispositivo) {
  Resolver();
}

void MedidorFonte::Resolver() {
  // Kept for the whole run and never destroyed: a font may not outlive the
  // application's font database. The drawing runs on the GUI thread; any
  // other thread measures with fonts of its own.
  static auto* const guardadas = new QHash<ChaveFonte, std::shared_ptr<FonteMedida>>;
  const QCoreApplication* aplicacao = QCoreApplication::instance();
  const bool guardar = aplicacao && QThread::currentThread() == aplicacao->thread();
  QHash<ChaveFonte, std::shared_ptr<FonteMedida>> propria;
  QHash<ChaveFonte, std::shared_ptr<FonteMedida>>& fontes = guardar ? *guardadas : propria;
  const unsigned estilo = unsigned(fonte_.Negrito) | unsigned(fonte_.Italico) << 1 |
                          unsigned(fonte_.Sublinhado) << 2 | unsigned(fonte_.Riscado) << 3;
  const ChaveFonte chave{fonte_.Nome, fonte_.Tamanho, pixelsPorPolegada_,
                         dispositivo_ ? dispositivo_->logicalDpiY() : -1, estilo};
  if (auto it = fontes.constFind(chave); it != fontes.cend()) {
    medida_ = *it;
    return;
  }
  if (fontes.size() >= FontesGuardadas) fontes.clear();
  const QFont q = CriarFonteQt(fonte_, pixelsPorPolegada_);
  medida_ = std::make_shared<FonteMedida>(
      FonteMedida{q, dispositivo_ ? QFontMetrics(q, dispositivo_) : QFontMetrics(q), {}});
  fontes.insert(chave, medida_);
}

void MedidorFonte::DefinirFonte(const FonteTela& fonte) {
  // Colour and escapement change the drawing only; the font and its
  // metrics stay.
  FonteTela mesmaForma = fonte;
  mesmaForma.Escapamento = fonte_.Escapamento;
  mesmaForma.Cor = fonte_.Cor;
  if (mesmaForma == fonte_) {
    fonte_ = fonte;
    return;
  }
  fonte_ = fonte;
  AvisarSeAusente(fonte_.Nome);
  Resolver();
}

void MedidorFonte::DefinirPixelsPorPolegada(int pixelsPorPolegada) {
  pixelsPorPolegada_ = pixelsPorPolegada;
  Resolver();
}

const QFont& MedidorFonte::FonteQt() const { return medida_->fonte; }

int MedidorFonte::LarguraTexto(const QString& texto) {
  QHash<QString, int>& larguras = medida_->larguras;
  if (auto it = larguras.constFind(texto); it != larguras.cend()) return *it;
  if (larguras.size() >= LargurasPorFonte) larguras.clear();
  const int largura = medida_->metricas.horizontalAdvance(texto);
  larguras.insert(texto, largura);
  return largura;
}

int MedidorFonte::AlturaTexto(const QString&) { return medida_->metricas.height(); }

int MedidorFonte::Ascendente() const { return medida_->metricas.ascent(); }
