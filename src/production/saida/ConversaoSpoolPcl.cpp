#include "production/saida/ConversaoSpoolPcl.h"

#include <QByteArray>
#include <QFileDevice>

#include <cstring>

#include "production/saida/SequenciasPcl.h"

namespace {

QString ErroDe(QIODevice& d) {
  const auto* arquivo = qobject_cast<QFileDevice*>(&d);
  return arquivo ? arquivo->fileName() + QStringLiteral(" : ") + d.errorString() : d.errorString();
}

}  // namespace

TConversaoSpool FuncConverterSpoolPcl(QIODevice& dados, QIODevice& trabalho, bool duplex,
                                      const std::function<bool(qint64, qint64)>& continuar) {
  const QByteArray& inicio = FuncInicioPaginaPcl();
  const QByteArray chamadas[2] = {FuncChamadaMacroPcl(1), FuncChamadaMacroPcl(2)};
  TConversaoSpool r;
  int macro = 0;  // index into chamadas
  QByteArray bloco(TamanhoBlocoSpool, '\0');
  QByteArray saida;
  qint64 posicao = 0;
  while (true) {
    if (!dados.seek(posicao)) {
      r.Erro = ErroDe(dados);
      return r;
    }
    const qint64 lidos = dados.read(bloco.data(), TamanhoBlocoSpool);
    if (lidos < 0) {
      r.Erro = ErroDe(dados);
      return r;
    }
    const bool fim = dados.atEnd() || lidos < TamanhoBlocoSpool;
    // The last bytes of a block that does not end the file are read again
    // with the next one, so a page start is only taken where all of it was read.
    const qint64 processados = fim ? lidos : lidos - SobraBlocoSpool;
    qint64 pular = 0;  // bytes of a page start already written that lie past the processed part
    saida.clear();
    const char* p = bloco.constData();
    qint64 j = 0;
    while (j < processados) {
      const void* esc = std::memchr(p + j, inicio[0], size_t(processados - j));
      const qint64 k = esc ? static_cast<const char*>(esc) - p : processados;
      saida.append(p + j, k - j);
      j = k;
      if (j >= processados) break;
      if (j + inicio.size() <= lidos && std::memcmp(p + j, inicio.constData(), size_t(inicio.size())) == 0) {
        saida.append(chamadas[macro]);
        ++r.Paginas;
        if (duplex) macro = 1 - macro;
        pular = std::max<qint64>(0, j + inicio.size() - processados);
        j += inicio.size();
      } else {
        saida.append(p[j]);
        ++j;
      }
    }
    if (trabalho.write(saida) != saida.size()) {
      r.Erro = ErroDe(trabalho);
      return r;
    }
    posicao += processados + pular;
    if (!continuar(posicao, r.Paginas)) {
      r.Cancelada = true;
      return r;
    }
    if (fim) return r;
  }
}
