#include "platform/tabelas/MemoDbf.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A memo above this size is a damaged length, not a text.
constexpr quint32 MemoMaximo = 64u << 20;

quint32 Le16(const QByteArray& b, int i) { return quint8(b[i]) | quint32(quint8(b[i + 1])) << 8; }
quint32 Be16(const QByteArray& b, int i) { return quint32(quint8(b[i])) << 8 | quint8(b[i + 1]); }
quint32 Le32(const QByteArray& b, int i) { return Le16(b, i) | Le16(b, i + 2) << 16; }
quint32 Be32(const QByteArray& b, int i) { return Be16(b, i) << 16 | Be16(b, i + 2); }

QString Irmao(const QString& tabela, const QString& extensao) {
  const QFileInfo info(tabela);
  const QString nome = info.completeBaseName() + extensao;
  for (const QString& arquivo : QDir(info.path()).entryList(QDir::Files))
    if (arquivo.compare(nome, Qt::CaseInsensitive) == 0) return info.dir().filePath(arquivo);
  return QString();
}

}  // namespace

bool MemoDbf::Abrir(const QString& tabela, QString& erro) {
  QString caminho = Irmao(tabela, QStringLiteral(".fpt"));
  formato_ = Formato::FoxPro;
  if (caminho.isEmpty()) {
    caminho = Irmao(tabela, QStringLiteral(".dbt"));
    formato_ = Formato::DBase;
  }
  if (caminho.isEmpty()) {
    erro = QStringLiteral("Arquivo de memorandos não encontrado: %1")
               .arg(QFileInfo(tabela).completeBaseName() + QStringLiteral(".dbt"));
    return false;
  }
  arquivo_.setFileName(caminho);
  if (!arquivo_.open(QIODevice::ReadOnly)) {
    erro = QStringLiteral("%1: %2").arg(caminho, arquivo_.errorString());
    return false;
  }
  const QByteArray cabecalho = arquivo_.read(512);
  if (cabecalho.size() < 22) {
    erro = QStringLiteral("Arquivo de memorandos danificado: %1").arg(caminho);
    return false;
  }
  if (formato_ == Formato::FoxPro) {
    tamanhoBloco_ = Be16(cabecalho, 6);
    if (tamanhoBloco_ == 0) tamanhoBloco_ = 64;
  } else {
    // dBase IV writes its block size in the header; dBase III leaves it 0
    // (its blocks are always 512 bytes). Which of the two a memo is, its
    // block's first bytes tell.
    const quint32 tamanho = Le16(cabecalho, 20);
    tamanhoBloco_ = tamanho >= 64 && cabecalho.at(16) != 3 ? tamanho : 512;
  }
  return true;
}

bool MemoDbf::Ler(quint32 bloco, QByteArray& texto, QString& erro) {
  texto.clear();
  auto danificado = [&] {
    erro = QStringLiteral("Memorando %1 danificado em %2").arg(bloco).arg(arquivo_.fileName());
    return false;
  };
  const qint64 inicio = qint64(bloco) * tamanhoBloco_;
  if (bloco == 0 || inicio >= arquivo_.size() || !arquivo_.seek(inicio)) return danificado();
  const QByteArray cabecalho = arquivo_.peek(8);
  const bool dbase4 = formato_ == Formato::DBase && cabecalho.size() == 8 && Le32(cabecalho, 0) == 0x0008FFFFu;
  if (formato_ == Formato::FoxPro || dbase4) {
    if (cabecalho.size() < 8) return danificado();
    quint32 tamanho = formato_ == Formato::FoxPro ? Be32(cabecalho, 4) : Le32(cabecalho, 4);
    if (dbase4) tamanho = tamanho >= 8 ? tamanho - 8 : 0;
    if (tamanho > MemoMaximo) return danificado();
    arquivo_.skip(8);
    texto = arquivo_.read(tamanho);
    if (quint32(texto.size()) != tamanho) return danificado();
    return true;
  }
  // dBase III: up to the end mark, block after block.
  while (true) {
    const QByteArray parte = arquivo_.read(tamanhoBloco_);
    const qsizetype fim = parte.indexOf('\x1A');
    texto += fim >= 0 ? parte.left(fim) : parte;
    if (fim >= 0) return true;
    // The file ended before the end mark: a cut memo file.
    if (parte.size() < qsizetype(tamanhoBloco_) || quint32(texto.size()) > MemoMaximo) return danificado();
  }
}
