#include "platform/tabelas/MemoDbf.h"

#include "platform/BytesBinarios.h"
#include "platform/CaminhoMensagem.h"
#include "platform/Caminhos.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A memo above this size is a damaged length, not a text.
constexpr quint32 MemoMaximo = 64u << 20;

// The file beside the table with its name and that extension, any case.
QString Irmao(const QString& tabela, const QString& extensao) {
  const QFileInfo info(tabela);
  const QString caminho = FuncEntradaNaPasta(info.path(), info.completeBaseName() + extensao);
  return QFileInfo(caminho).isFile() ? caminho : QString();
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
               .arg(FuncCaminhoMensagem(QFileInfo(tabela).completeBaseName() + QStringLiteral(".dbt")));
    return false;
  }
  arquivo_.setFileName(caminho);
  if (!arquivo_.open(QIODevice::ReadOnly)) {
    erro = QStringLiteral("%1: %2").arg(FuncCaminhoMensagem(caminho), arquivo_.errorString());
    return false;
  }
  const QByteArray cabecalho = arquivo_.read(512);
  if (cabecalho.size() < 22) {
    erro = QStringLiteral("Arquivo de memorandos danificado: %1").arg(FuncCaminhoMensagem(caminho));
    return false;
  }
  if (formato_ == Formato::FoxPro) {
    tamanhoBloco_ = FuncBe16(cabecalho.constData() + 6);
    if (tamanhoBloco_ == 0) tamanhoBloco_ = 64;
  } else {
    // dBase IV writes its block size in the header; dBase III leaves it 0
    // (its blocks are always 512 bytes). Which of the two a memo is, its
    // block's first bytes tell.
    const quint32 tamanho = FuncLe16(cabecalho.constData() + 20);
    tamanhoBloco_ = tamanho >= 64 && cabecalho.at(16) != 3 ? tamanho : 512;
  }
  return true;
}

bool MemoDbf::Ler(quint64 bloco, QByteArray& texto, QString& erro) {
  texto.clear();
  auto danificado = [&] {
    erro = QStringLiteral("Memorando %1 danificado em %2").arg(bloco).arg(FuncCaminhoMensagem(arquivo_.fileName()));
    return false;
  };
  // The block must start inside the file: the blocks the file holds, the
  // last one perhaps cut, are those a pointer may name.
  const quint64 blocos = (quint64(arquivo_.size()) + tamanhoBloco_ - 1) / tamanhoBloco_;
  if (bloco == 0 || bloco >= blocos || !arquivo_.seek(qint64(bloco * tamanhoBloco_))) return danificado();
  const QByteArray cabecalho = arquivo_.peek(8);
  const bool dbase4 =
      formato_ == Formato::DBase && cabecalho.size() == 8 && FuncLe32(cabecalho.constData()) == 0x0008FFFFu;
  if (formato_ == Formato::FoxPro || dbase4) {
    if (cabecalho.size() < 8) return danificado();
    quint32 tamanho =
        formato_ == Formato::FoxPro ? FuncBe32(cabecalho.constData() + 4) : FuncLe32(cabecalho.constData() + 4);
    if (dbase4) tamanho = tamanho >= 8 ? tamanho - 8 : 0;
    // Nothing is set aside for more than the file still holds.
    if (tamanho > MemoMaximo || arquivo_.pos() + 8 + qint64(tamanho) > arquivo_.size()) return danificado();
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
