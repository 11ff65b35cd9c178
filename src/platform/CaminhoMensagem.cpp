/*
 * Puts paths between two mark characters and takes the marks off again. FuncCaminhoMensagem strips
 * earlier marks before adding its own, so marking a path twice leaves one pair.
 * FuncMarcarCaminhosNoTexto scans a text once, copying it character by character and passing to
 * FuncCaminhoMensagem the words that the disk confirms as paths.
 */
#include "platform/CaminhoMensagem.h"

#include <QDir>
#include <QFileInfo>

QString FuncCaminhoMensagem(const QString& caminho) {
  return QChar(InicioCaminhoMensagem) + FuncSemMarcasCaminho(caminho) + QChar(FimCaminhoMensagem);
}

bool FuncMarcaCaminho(QChar c) { return c == QChar(InicioCaminhoMensagem) || c == QChar(FimCaminhoMensagem); }

QString FuncSemMarcasCaminho(const QString& texto) {
  if (!texto.contains(QChar(InicioCaminhoMensagem)) && !texto.contains(QChar(FimCaminhoMensagem))) return texto;
  QString r = texto;
  r.remove(QChar(InicioCaminhoMensagem));
  r.remove(QChar(FimCaminhoMensagem));
  return r;
}

QString FuncMarcarCaminhosNoTexto(const QString& texto) {
  if (!texto.contains(u'/')) return texto;
  const QString aspas = QStringLiteral("\"'`");
  const QString antes = QStringLiteral("\"'`([{=:");
  QString r;
  r.reserve(texto.size() + 8);
  bool marcado = false;
  qsizetype i = 0;
  while (i < texto.size()) {
    const QChar t = texto.at(i);
    // Text already between marks is copied unchanged, so its path does not get a second pair.
    if (t == QChar(InicioCaminhoMensagem)) marcado = true;
    if (t == QChar(FimCaminhoMensagem)) marcado = false;
    const bool inicio = i == 0 || texto.at(i - 1).isSpace() || antes.contains(texto.at(i - 1));
    if (!marcado && t == u'/' && inicio) {
      qsizetype fim = i;
      while (fim < texto.size() && !texto.at(fim).isSpace() && !aspas.contains(texto.at(fim)) &&
             !FuncMarcaCaminho(texto.at(fim)))
        ++fim;
      while (fim > i + 1 && QStringLiteral(".,;:?!)]}").contains(texto.at(fim - 1))) --fim;
      // Closing punctuation is cut by now: "/tmp/a.db)." is looked up as "/tmp/a.db", and the ")."
      // is copied afterwards, outside the marks.
      const QString caminho = texto.mid(i, fim - i);
      const QFileInfo info(caminho);
      if (caminho.size() > 1 && (info.exists() || info.dir().exists())) {
        r += FuncCaminhoMensagem(caminho);
        i = fim;
        continue;
      }
    }
    r += t;
    ++i;
  }
  return r;
}
