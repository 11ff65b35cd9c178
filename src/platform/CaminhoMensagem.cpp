#include "platform/CaminhoMensagem.h"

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
