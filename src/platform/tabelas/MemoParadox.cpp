/*
 * Fetches the text of a Paradox memo field, from the record when it fits there and otherwise from
 * the memo file. Ler takes the pointer apart and opens the file at the first memo that needs it;
 * Bloco checks the block's header against that pointer and finds where the text starts; Trecho
 * does the reading and, when there is a key, the decryption. A length on which pointer and block
 * disagree is a failure, not a shortened text.
 */
#include "platform/tabelas/MemoParadox.h"

#include "platform/BytesBinarios.h"
#include "platform/CaminhoMensagem.h"
#include "platform/Caminhos.h"

#include <QDir>
#include <QFileInfo>

// pxlib decrypts a memo file's units with a function its header does not
// declare (the library exports it all the same).
extern "C" void px_decrypt_mb_block(unsigned char* origem, unsigned char* destino, unsigned long cifra,
                                    unsigned long tamanho);

namespace {

// A memo above this size is a damaged length, not a text.
constexpr quint32 MemoMaximo = 64u << 20;

}  // namespace

bool MemoParadox::Abrir(QString& erro) {
  // Set before the attempt, so a file that could not be opened is not looked for again: later
  // memos fail at once with the message Ler prepares.
  tentado_ = true;
  const QFileInfo info(tabela_);
  if (const QString caminho = FuncEntradaNaPasta(info.path(), info.completeBaseName() + QStringLiteral(".mb"));
      QFileInfo(caminho).isFile()) {
    arquivo_.setFileName(caminho);
    if (arquivo_.open(QIODevice::ReadOnly)) return true;
    erro = QStringLiteral("%1: %2").arg(FuncCaminhoMensagem(caminho), arquivo_.errorString());
    return false;
  }
  erro = QStringLiteral("Arquivo de memorandos não encontrado: %1")
             .arg(FuncCaminhoMensagem(info.completeBaseName() + QStringLiteral(".mb")));
  return false;
}

bool MemoParadox::Ler(const char* campo, int tamanho, QByteArray& texto, QString& erro) {
  texto.clear();
  const int lider = tamanho - 10;
  // A field too short to hold the pointer counts as an empty memo, not as an error.
  if (lider < 0) return true;
  const char* ponteiro = campo + lider;
  const quint32 comprimento = FuncLe32(ponteiro + 4);
  if (comprimento == 0) return true;
  // With a field of 240 bytes lider is 230: a text of 230 bytes is taken from the record, one of
  // 231 from the file.
  if (comprimento <= quint32(lider)) {
    texto = QByteArray(campo, comprimento);
    return true;
  }
  if (!arquivo_.isOpen()) {
    QString motivo = QStringLiteral("Arquivo de memorandos não encontrado: %1").arg(FuncCaminhoMensagem(tabela_));
    if (tentado_ || !Abrir(motivo)) {
      erro = motivo;
      return false;
    }
  }
  const quint32 endereco = FuncLe32(ponteiro);
  if (comprimento > MemoMaximo || !Bloco(endereco & 0xFFFFFF00u, endereco & 0xFFu, comprimento, texto)) {
    erro = QStringLiteral("Memorando danificado em %1").arg(FuncCaminhoMensagem(arquivo_.fileName()));
    return false;
  }
  return true;
}

QByteArray MemoParadox::Trecho(qint64 posicao, qint64 tamanho) {
  // A range that passes the end gives an empty array, not the part that exists, which is why the
  // callers compare sizes.
  if (posicao < 0 || tamanho < 0 || posicao + tamanho > arquivo_.size()) return {};
  if (cifra_ == 0) return arquivo_.seek(posicao) ? arquivo_.read(tamanho) : QByteArray();
  // The whole units that hold the bytes, each decrypted on its own; a last
  // unit that the file cuts short is filled with zeros, as a damaged one.
  constexpr qint64 Unidade = 256;
  // For 20 bytes at 500, inicio is 256 and fim 768: two units are read and decrypted, and the 20
  // bytes are cut out from position 244.
  const qint64 inicio = posicao / Unidade * Unidade;
  const qint64 fim = (posicao + tamanho + Unidade - 1) / Unidade * Unidade;
  if (!arquivo_.seek(inicio)) return {};
  QByteArray unidades = arquivo_.read(fim - inicio);
  unidades.resize(fim - inicio, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(unidades.data());
  px_decrypt_mb_block(bytes, bytes, cifra_, static_cast<unsigned long>(unidades.size()));
  return unidades.mid(posicao - inicio, tamanho);
}

bool MemoParadox::Bloco(quint32 deslocamento, quint32 indice, quint32 comprimento, QByteArray& texto) {
  if (deslocamento == 0) return false;
  const QByteArray cabecalho = Trecho(deslocamento, 12);
  if (cabecalho.size() < 12) return false;
  quint32 inicio = 0;
  if (cabecalho.at(0) == 2) {
    if (indice != 0xFF || FuncLe32(cabecalho.constData() + 3) != comprimento) return false;
    inicio = deslocamento + 9;
  } else if (cabecalho.at(0) == 3) {
    if (indice >= 64) return false;
    const QByteArray entrada = Trecho(qint64(deslocamento) + 12 + indice * 5, 5);
    if (entrada.size() < 5) return false;
    const quint32 unidades = quint8(entrada.at(1)), resto = quint8(entrada.at(4));
    // Two full units and a last one of 5 bytes are stored as 3 and 5: (3 - 1) * 16 + 5 = 37. Zero
    // units are refused first, since the unsigned subtraction would wrap.
    if (unidades == 0 || (unidades - 1) * 16 + resto != comprimento) return false;
    inicio = deslocamento + quint32(quint8(entrada.at(0))) * 16;
  } else {
    return false;  // a header or free block
  }
  texto = Trecho(inicio, comprimento);
  return quint32(texto.size()) == comprimento;
}
