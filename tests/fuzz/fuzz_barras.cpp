// libFuzzer target for the barcode encoders: any text, in every symbology of
// the component and every standard of the layer, gives bars or a message,
// never a crash, a hang or bars out of proportion to the text. Code 128 bars
// are decoded here, independently of the encoder, and must hold exactly the
// text the encoder says they hold.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "../engine/barras/ApoioBarras.h"
#include "engine/barras/codificacao/Code128.h"
#include "engine/barras/Code128Segmentos.h"
#include "engine/barras/DesenhoBarras.h"
#include "engine/barras/GeracaoCodigoBarras.h"
#include "engine/barras/codificacao/Simbologias.h"

namespace {

void Conferir(bool condicao) {
  if (!condicao) std::abort();
}

// Bars alternate from a bar to a bar, every class is 0..3 and only bars are
// short; at most 24 elements a character, beside start and stop.
void ConferirLinhas(const LinhasBarras& linhas, qsizetype tamanhoTexto) {
  Conferir(!linhas.empty());
  Conferir(linhas.size() <= std::size_t(24 * (tamanhoTexto + 10)));
  Conferir(linhas.front().barra && linhas.back().barra);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    Conferir(linhas[i].barra == (i % 2 == 0));
    Conferir(linhas[i].classe <= 3);
    Conferir(!linhas[i].curta || linhas[i].barra);
  }
}

// The text of Code 128 bars: the values through the table, the check
// character verified, the sets followed through starts, switches and shifts.
// FNC1 and control characters are left out.
QString DecodificarCode128(const LinhasBarras& linhas) {
  // Six elements a value, then the stop's seven.
  Conferir(linhas.size() >= 7 && (linhas.size() - 7) % 6 == 0);
  Conferir(FuncCodigosLinha(LinhasBarras(linhas.end() - 7, linhas.end())) == QStringLiteral("6270506"));
  const std::vector<int> valores = FuncValoresCode128(linhas);
  for (const int v : valores) Conferir(v >= 0);
  Conferir(valores.size() >= 2 && valores.front() >= 103);
  int soma = valores.front();
  for (std::size_t k = 1; k + 1 < valores.size(); ++k)
    soma = int((soma + qint64(valores[k]) * qint64(k)) % 103);
  Conferir(soma % 103 == valores.back());
  char conjunto = char('A' + valores.front() - 103);
  bool desvio = false;
  QString texto;
  for (std::size_t k = 1; k + 1 < valores.size(); ++k) {
    const int v = valores[k];
    const char agora = desvio ? (conjunto == 'A' ? 'B' : 'A') : conjunto;
    desvio = false;
    if (v == 102) continue;  // FNC1
    if (agora == 'C' && v < 100) {
      texto += QStringLiteral("%1").arg(v, 2, 10, QChar(u'0'));
      continue;
    }
    if (agora != 'C' && v == 98) {
      desvio = true;
      continue;
    }
    if (v == 99 || v == 100 || v == 101) {
      const char destino = v == 99 ? 'C' : v == 100 ? 'B' : 'A';
      Conferir(destino != agora);  // never FNC4 nor the digits 99
      conjunto = destino;
      continue;
    }
    Conferir(v < 96);
    if (agora == 'A' && v >= 64) continue;  // a control character
    texto += QChar(char16_t(32 + v));
  }
  return texto;
}

}  // namespace

// The readable line is measured and drawn with fonts: an offscreen
// application for the whole run, its arguments in storage that outlives it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nome[] = "fuzz_barras";
  static char* argv[] = {nome, nullptr};
  static QGuiApplication aplicacao(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  const uint8_t escolha = dados[0];
  const QByteArray bytes(reinterpret_cast<const char*>(dados + 1), static_cast<qsizetype>(tamanho - 1));
  // Half the runs read the bytes as Latin-1, so every byte is a character.
  const QString texto = escolha & 0x80 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);

  const bool checksum = escolha & 0x40;
  for (int t = 0; t <= QtdTiposBarcode; ++t) {
    const TBarcodeType tipo = TBarcodeType(t);
    const SimboloBarras s = FuncCodificarBarcode(tipo, texto, {checksum, TCheckSumMethod(escolha & 1)});
    if (!s.Valido()) {
      Conferir(s.linhas.empty() && !s.erro.isEmpty());
      continue;
    }
    ConferirLinhas(s.linhas, s.texto.size());
    const SimbologiaBarcode* simbologia = FuncSimbologia(tipo);
    if (simbologia->numerico)
      for (const QChar c : s.texto) Conferir(c >= u'0' && c <= u'9');
    if (tipo >= bcCode128A && tipo <= bcCode128C) Conferir(DecodificarCode128(s.linhas) == s.texto);
    if (tipo >= bcCodeEAN128A) Conferir(DecodificarCode128(s.linhas) == s.texto);
  }

  const int padrao = escolha % 20;  // one code past the last standard
  const SegmentosCodigoBarras segmentos = FuncSegmentosCodigoBarras(texto, padrao);
  if (segmentos.erro.isEmpty()) {
    const SimboloBarras proprio = FuncCodificarCode128Segmentos(segmentos.segmentos, padrao);
    if (proprio.Valido()) {
      ConferirLinhas(proprio.linhas, segmentos.Juntos().size());
      Conferir(DecodificarCode128(proprio.linhas) == proprio.texto);
    }
  }
  ParametrosCodigoBarras p;
  p.Padrao = padrao;
  p.Texto = texto;
  p.AlturaBarras = 2;
  p.LeituraHumana = escolha % 7;
  TKpBarcode componente;
  componente.SetModul(1 + escolha % 4);
  const PlanoCodigoBarras plano =
      FuncPlanejarCodigoBarras(componente, p, {}, [](const QString& t) { return QSize(int(t.size()), 1); });
  if (plano.erro.isEmpty()) {
    Conferir(plano.tamanho.width() <= 32767);
    const QImage imagem = FuncDesenharPlanoCodigoBarras(plano);
    Conferir(imagem.size() == plano.tamanho);
  }
  return 0;
}
