/*
 * Moves bitmaps between memory and disk for the capture methods, with the file's extension
 * choosing the codec both ways. Loading tells the user what went wrong by itself, whereas
 * FuncGravarImagem only hands back the reason, which the caller passes to ProcErroGravarImagem.
 */
#include "production/captura/CarregarCaptura.h"

#include <QFileInfo>
#include <QSaveFile>

#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/LeituraQt.h"

bool FuncCarregarCaptura(const QString& arquivo, const QString& campo, QImage& imagem) {
  if (FuncAparar(arquivo).isEmpty()) {
    ProcAviso(QStringLiteral("ARQUIVO NÃO INFORMADO !\r\r") + campo);
    return false;
  }
  if (FuncTamanhoArquivo(arquivo) <= 0) {
    ProcAviso(FuncMaiusculas(QStringLiteral("CAPTURA CANCELADA OU FOTO NÃO EXISTE !\r\r") + FuncCaminhoMensagem(arquivo)));
    return false;
  }
  // Lower-casing lets "FOTO.JPG" through as "jpg"; "jpeg" is refused.
  const QString ext = QFileInfo(arquivo).suffix().toLower();
  if (ext != QLatin1String("bmp") && ext != QLatin1String("jpg")) {
    ProcErro(FuncMaiusculas(QStringLiteral("IMAGEM DESCONHECIDA ! (%1)").arg(FuncCaminhoMensagem(arquivo))));
    return false;
  }
  try {
    TBitmap bitmap;
    if (ext == QLatin1String("jpg"))
      ProcCarregarJpeg(bitmap, arquivo);
    else
      ProcCarregarImagemQt(bitmap, arquivo, "bmp");
    // Assigned only after decoding succeeded, so a read failure leaves the caller's image as it
    // was.
    imagem = bitmap.Imagem;
  } catch (const ErroImagem&) {
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA LEITURA !\r\r") + FuncCaminhoMensagem(arquivo)));
    return false;
  }
  return true;
}

bool FuncGravarImagem(const QImage& imagem, const QString& arquivo, QString* erro) {
  const bool jpeg = QFileInfo(arquivo).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
  try {
    if (jpeg) {
      ProcSalvarJpeg(imagem, arquivo);
      return true;
    }
  } catch (const ErroImagem& e) {
    if (erro) *erro = e.Mensagem();
    return false;
  }
  QSaveFile saida(arquivo);
  // Converting to RGB888 drops any alpha channel and gives 24 bits a pixel. The target is replaced
  // only by commit(); if opening or saving fails first, the existing file stays.
  if (!saida.open(QIODevice::WriteOnly) || !imagem.convertToFormat(QImage::Format_RGB888).save(&saida, "BMP") ||
      !saida.commit()) {
    if (erro) *erro = saida.errorString();
    return false;
  }
  return true;
}

void ProcErroGravarImagem(const QString& arquivo, const QString& erro) {
  ProcErro(FuncMaiusculas(QStringLiteral("FALHA GRAVAR IMAGEM !\r\rARQUIVO: \"%1\"\r\rERRO: %2")
                              .arg(FuncCaminhoMensagem(arquivo), erro)));
}
