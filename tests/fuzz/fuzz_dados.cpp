// The data file's line reader and the column splitter on any bytes. The
// first byte chooses the block size of the scan; the line records must be
// those of a plain byte-by-byte reading, the UTF-8 decision that of the
// whole-text check, each line's bytes free of line ends and as long as its
// record, and splitting each line must end with sane columns.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Cp1252.h"
#include "production/dados/DivisaoColunas.h"
#include "production/dados/LeitorLinhas.h"
#include "production/dados/VarredorLinhas.h"

namespace {

std::vector<TRegistroIndice> Referencia(const QByteArray& d) {
  std::vector<TRegistroIndice> r;
  qint64 inicio = 0, tamanho = 0;
  for (qint64 i = 0; i < d.size(); ++i) {
    if (d[i] == '\n') {
      r.push_back({qint32(inicio), qint32(std::min<qint64>(tamanho, TamanhoMaximoLinha))});
      inicio = i + 1;
      tamanho = 0;
    } else if (d[i] != '\r') {
      ++tamanho;
    }
  }
  if (tamanho > 0) r.push_back({qint32(inicio), qint32(std::min<qint64>(tamanho, TamanhoMaximoLinha))});
  return r;
}

const char* const Separadores[] = {";", " ", "\t", ",", "", "ab"};
const char* const Delimitadores[] = {"\"", "'", "", "q"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho < 1) return 0;
  const int bloco = 1 + dados[0] % 97;
  const QByteArray texto(reinterpret_cast<const char*>(dados) + 1, qsizetype(tamanho - 1));

  std::vector<TRegistroIndice> registros;
  TProblemasIndice problemas;
  TVarredorLinhas varredor(registros, problemas, texto.size());
  for (qsizetype i = 0; i < texto.size(); i += bloco)
    varredor.Bloco(texto.constData() + i, std::min<qsizetype>(bloco, texto.size() - i));
  varredor.Fim();
  if (registros != Referencia(texto)) std::abort();
  if (varredor.Utf8() != Utf8Valido(texto)) std::abort();

  for (std::size_t k = 0; k < registros.size(); ++k) {
    const TRegistroIndice& r = registros[k];
    const QByteArray linha = FuncBytesLinha(texto.constData() + r.Inicio, texto.size() - r.Inicio, r.Tamanho);
    if (linha.size() != r.Tamanho || linha.contains('\n') || linha.contains('\r')) std::abort();
    const QString t = FuncTextoLinha(linha, varredor.Utf8(), r.Inicio);
    const std::size_t s = (k + dados[0]) % (sizeof Separadores / sizeof *Separadores);
    const std::size_t d = (k + dados[0] / 7) % (sizeof Delimitadores / sizeof *Delimitadores);
    const QStringList colunas =
        FuncDividirColunas(t, QString::fromLatin1(Separadores[s]), QString::fromLatin1(Delimitadores[d]));
    if (colunas.size() > t.size() + 1) std::abort();
  }
  return 0;
}
