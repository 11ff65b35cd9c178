#include "platform/SaidaPdfJpeg.h"

#include <algorithm>
#include <cstdio>

namespace {

const QByteArray FimStream = QByteArrayLiteral("\nendstream\nendobj\n");

// The number written at p (digits only), or -1; p moves past it.
qint64 Numero(const QByteArray& texto, qsizetype& p) {
  const qsizetype inicio = p;
  qint64 n = 0;
  while (p < texto.size() && p - inicio < 18 && texto[p] >= '0' && texto[p] <= '9') n = n * 10 + (texto[p++] - '0');
  return p == inicio ? -1 : n;
}

// The integer value of /Chave in the dictionary, or -1.
qint64 Valor(const QByteArray& dicionario, const char* chave) {
  const QByteArray procurada = QByteArray(chave) + ' ';
  qsizetype p = dicionario.indexOf(procurada);
  if (p < 0) return -1;
  p += procurada.size();
  return Numero(dicionario, p);
}

}  // namespace

TSaidaPdfJpeg::TSaidaPdfJpeg(QIODevice& destino) : destino_(destino) {
  QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void TSaidaPdfJpeg::Abrir(const TJpegOriginal& jpeg, bool escrito) {
  modo_ = Modo::Desenho;
  retidos_.clear();
  inicioRetidos_ = escritos_;
  jpeg_ = jpeg;
  escrito_ = escrito;
}

bool TSaidaPdfJpeg::Fechar() {
  modo_ = Modo::Direto;
  const bool trocado = !Falhou() && TrocarMarcador();
  retidos_.clear();
  jpeg_ = {};
  return trocado;
}

void TSaidaPdfJpeg::IniciarFim() {
  // With nothing replaced every offset is the engine's own: the end goes
  // through as it is.
  if (desvios_.empty()) return;
  modo_ = Modo::Fim;
  retidos_.clear();
  inicioRetidos_ = escritos_;
  fim_ = Fim::Objetos;
  tabela_ = -1;
}

void TSaidaPdfJpeg::TerminarFim() {
  if (modo_ != Modo::Fim) return;
  modo_ = Modo::Direto;
  if (!Falhou()) {
    // What is left has no end of line ("%%EOF" may have none).
    LinhasDoFim(true);
    if (!Falhou() && fim_ != Fim::Final) Falha(QStringLiteral("O fim do PDF não tem a tabela de seus objetos"));
    if (!Falhou()) Passar(saidaFim_);
  }
  retidos_.clear();
  saidaFim_.clear();
}

qint64 TSaidaPdfJpeg::writeData(const char* dados, qint64 tamanho) {
  if (Falhou()) return -1;
  escritos_ += tamanho;
  if (modo_ != Modo::Direto) {
    retidos_.append(dados, qsizetype(tamanho));
    if (modo_ == Modo::Fim && !LinhasDoFim(false)) return -1;
    return tamanho;
  }
  return destino_.write(dados, tamanho) == tamanho ? tamanho : -1;
}

bool TSaidaPdfJpeg::Passar(const QByteArray& dados) { return dados.isEmpty() || destino_.write(dados) == dados.size(); }

bool TSaidaPdfJpeg::Falha(const QString& erro) {
  erro_ = erro;
  return false;
}

qint64 TSaidaPdfJpeg::Deslocado(qint64 posicao) const {
  const auto depois = std::upper_bound(desvios_.begin(), desvios_.end(), posicao,
                                       [](qint64 p, const Desvio& d) { return p < d.posicao; });
  return depois == desvios_.begin() ? posicao : posicao + std::prev(depois)->desvio;
}

// The engine writes a new image's object first of all it writes for a
// drawing ("N 0 obj", the image's dictionary, its stream), then the
// object of its length and whatever else the drawing needs (a
// transparency's state).
bool TSaidaPdfJpeg::TrocarMarcador() {
  const QByteArray& w = retidos_;
  qsizetype p = 0;
  const qint64 objeto = Numero(w, p);
  const QByteArray cabecalho = QByteArrayLiteral(" 0 obj\n<<\n");
  const qsizetype fimDicionario = w.indexOf(">>\nstream\n");
  const bool imagem = objeto >= 0 && w.mid(p, cabecalho.size()) == cabecalho && fimDicionario > p &&
                      w.mid(p, fimDicionario - p).contains("/Subtype /Image");
  if (!imagem) {
    // The job wrote this marker before: the drawing uses that object.
    if (escrito_) {
      Passar(w);
      return false;
    }
    return Falha(QStringLiteral("A imagem da foto não apareceu no PDF"));
  }
  const QByteArray dicionario = w.mid(p, fimDicionario - p);
  const qsizetype inicioDados = fimDicionario + qsizetype(sizeof(">>\nstream\n") - 1);
  const qsizetype fimDados = w.indexOf(FimStream, inicioDados);
  if (fimDados < 0) return Falha(QStringLiteral("A imagem da foto no PDF não terminou"));
  QByteArray pixels = w.mid(inicioDados, fimDados - inicioDados);
  if (dicionario.contains("/Filter /FlateDecode")) {
    // qUncompress takes the expected size first, in 4 bytes.
    pixels = qUncompress(QByteArrayLiteral("\0\0\0\3") + pixels);
  } else if (dicionario.contains("/Filter")) {
    pixels.clear();
  }
  const char marcador[] = {char(qRed(CorMarcadorJpeg)), char(qGreen(CorMarcadorJpeg)), char(qBlue(CorMarcadorJpeg))};
  if (Valor(dicionario, "/Width") != 1 || Valor(dicionario, "/Height") != 1 ||
      !dicionario.contains("/ColorSpace /DeviceRGB") || pixels != QByteArray(marcador, sizeof marcador))
    return Falha(QStringLiteral("Outra imagem apareceu no PDF no lugar da foto"));

  QByteArray novo;
  novo.reserve(jpeg_.Dados.size() + 256);
  novo += QByteArray::number(objeto) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width " +
          QByteArray::number(jpeg_.Largura) + "\n/Height " + QByteArray::number(jpeg_.Altura) +
          "\n/BitsPerComponent 8\n/ColorSpace " + (jpeg_.Cinza ? "/DeviceGray" : "/DeviceRGB") + "\n/Length " +
          QByteArray::number(jpeg_.Dados.size()) + "\n";
  if (dicionario.contains("/Interpolate true")) novo += "/Interpolate true\n";
  novo += "/Filter /DCTDecode\n>>\nstream\n";
  novo += jpeg_.Dados;
  novo += FimStream;
  const qsizetype fimObjeto = fimDados + FimStream.size();
  const qint64 antes = desvios_.empty() ? 0 : desvios_.back().desvio;
  desvios_.push_back({inicioRetidos_ + fimObjeto, antes + novo.size() - fimObjeto});
  return Passar(novo) && Passar(w.mid(fimObjeto));
}

// The table as the engine writes it: "xref", then sections of a line
// "first count" and count entries of 20 bytes ("0000012345 00000 n \n"),
// then the trailer and "startxref", the table's offset, "%%EOF". The end is
// read a line at a time as the engine writes it, each entry's offset moved
// as it goes by, so a table of millions of objects is never held whole;
// what is ready goes to the file in blocks.
bool TSaidaPdfJpeg::LinhasDoFim(bool tudo) {
  qsizetype inicio = 0;
  while (!Falhou()) {
    qsizetype fim = retidos_.indexOf('\n', inicio);
    if (fim < 0) {
      if (!tudo || inicio == retidos_.size()) break;
      fim = retidos_.size() - 1;
    }
    const qsizetype tamanho = fim + 1 - inicio;
    const QByteArrayView linha(retidos_.constData() + inicio, tamanho);
    const qint64 posicao = inicioRetidos_ + inicio;
    switch (fim_) {
      case Fim::Objetos:
        // The engine's last objects come first; the table starts at a line
        // of its own.
        if (linha == "xref\n") {
          tabela_ = posicao;
          fim_ = Fim::Secao;
        }
        saidaFim_.append(linha);
        break;
      case Fim::Secao: {
        QByteArray texto = linha.toByteArray();
        qsizetype p = 0;
        const qint64 primeiro = Numero(texto, p);
        qint64 quantos = -1;
        if (primeiro >= 0 && p < texto.size() && texto[p] == ' ') {
          ++p;
          quantos = Numero(texto, p);
          if (p + 1 != texto.size()) quantos = -1;
        }
        if (quantos > 0) {
          restantes_ = quantos;
          fim_ = Fim::Entradas;
        } else if (linha.startsWith("trailer")) {
          fim_ = Fim::Trailer;
        } else if (quantos < 0) {
          // "xref" was a line of an object's data, not the table.
          fim_ = Fim::Objetos;
        }
        saidaFim_.append(linha);
        break;
      }
      case Fim::Entradas: {
        if (tamanho != 20 || (linha[17] != 'n' && linha[17] != 'f'))
          return Falha(QStringLiteral("Uma entrada da tabela do PDF não pôde ser lida"));
        QByteArray entrada = linha.toByteArray();
        if (entrada[17] == 'n') {
          qsizetype d = 0;
          const qint64 objeto = Numero(entrada, d);
          if (d != 10) return Falha(QStringLiteral("Uma entrada da tabela do PDF não pôde ser lida"));
          char numero[32];
          const int n = std::snprintf(numero, sizeof numero, "%010lld", static_cast<long long>(Deslocado(objeto)));
          if (n != 10) return Falha(QStringLiteral("O PDF passou do tamanho que sua tabela pode indicar"));
          entrada.replace(0, 10, QByteArrayView(numero, 10));
        }
        saidaFim_ += entrada;
        if (--restantes_ == 0) fim_ = Fim::Secao;
        break;
      }
      case Fim::Trailer:
        if (linha == "startxref\n") fim_ = Fim::Posicao;
        saidaFim_.append(linha);
        break;
      case Fim::Posicao: {
        const QByteArray texto = linha.toByteArray();
        qsizetype p = 0;
        const qint64 posicaoTabela = Numero(texto, p);
        if (tabela_ < 0 || posicaoTabela != tabela_)
          return Falha(QStringLiteral("O fim do PDF não tem a tabela de seus objetos"));
        saidaFim_ += QByteArray::number(Deslocado(posicaoTabela)) + texto.mid(p);
        fim_ = Fim::Final;
        break;
      }
      case Fim::Final: saidaFim_.append(linha); break;
    }
    inicio = fim + 1;
  }
  retidos_.remove(0, inicio);
  inicioRetidos_ += inicio;
  if (saidaFim_.size() >= 65536) {
    if (!Passar(saidaFim_)) return Falha(QStringLiteral("Não foi possível gravar o fim do PDF"));
    saidaFim_.clear();
  }
  return !Falhou();
}
