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
  modo_ = Modo::Fim;
  retidos_.clear();
  inicioRetidos_ = escritos_;
}

void TSaidaPdfJpeg::TerminarFim() {
  modo_ = Modo::Direto;
  if (!Falhou()) {
    // With nothing replaced every offset is the engine's own.
    if (desvios_.empty())
      Passar(retidos_);
    else
      MoverTabela();
  }
  retidos_.clear();
}

qint64 TSaidaPdfJpeg::writeData(const char* dados, qint64 tamanho) {
  if (Falhou()) return -1;
  escritos_ += tamanho;
  if (modo_ != Modo::Direto) {
    retidos_.append(dados, qsizetype(tamanho));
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
// then the trailer and "startxref", the table's offset, "%%EOF".
bool TSaidaPdfJpeg::MoverTabela() {
  QByteArray t = retidos_;
  const QByteArray marca = QByteArrayLiteral("startxref\n");
  const qsizetype posicaoMarca = t.lastIndexOf(marca);
  qsizetype p = posicaoMarca + marca.size();
  const qint64 tabela = posicaoMarca < 0 ? -1 : Numero(t, p);
  const qsizetype fimNumero = p;
  qsizetype q = qsizetype(tabela - inicioRetidos_);
  if (tabela < inicioRetidos_ || q >= t.size() || t.mid(q, 5) != "xref\n")
    return Falha(QStringLiteral("O fim do PDF não tem a tabela de seus objetos"));
  q += 5;
  while (q < t.size() && t[q] >= '0' && t[q] <= '9') {
    if (Numero(t, q) < 0 || q >= t.size() || t[q++] != ' ') break;
    const qint64 quantos = Numero(t, q);
    if (quantos < 0 || q >= t.size() || t[q++] != '\n' || q + quantos * 20 > t.size()) break;
    for (qint64 i = 0; i < quantos; ++i, q += 20) {
      if (t[q + 17] != 'n') continue;
      qsizetype d = q;
      const qint64 posicao = Numero(t, d);
      if (d != q + 10) return Falha(QStringLiteral("Uma entrada da tabela do PDF não pôde ser lida"));
      char numero[32];
      const int n = std::snprintf(numero, sizeof numero, "%010lld", static_cast<long long>(Deslocado(posicao)));
      if (n != 10) return Falha(QStringLiteral("O PDF passou do tamanho que sua tabela pode indicar"));
      t.replace(q, 10, numero, 10);
    }
  }
  if (!t.mid(q).startsWith("trailer")) return Falha(QStringLiteral("A tabela do PDF não pôde ser lida"));
  t.replace(posicaoMarca + marca.size(), fimNumero - posicaoMarca - marca.size(),
            QByteArray::number(Deslocado(tabela)));
  return Passar(t);
}
