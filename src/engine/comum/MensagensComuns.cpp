/*
 * Builds short texts from a caption, message, file name or status, and passes two of them on to
 * ProcAviso.
 */
#include "engine/comum/MensagensComuns.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"

QString FuncMensagemGuia(const QString& captionGuia, const QString& mensagem) {
  // Both texts go in with a single arg call, so a "%2" inside the caption stays plain text.
  QString r = QStringLiteral("GUIA \"%1\" !\r\r%2 !").arg(captionGuia, mensagem);
  return FuncMaiusculas(r.remove(u'&'));
}

QString FuncMensagemImagemDesconhecida(const QString& nome) {
  return QStringLiteral("IMAGEM DESCONHECIDA ! (%1)").arg(FuncCaminhoMensagem(nome));
}

void ProcMensagemConcluido(const QString& texto) {
  QString r = texto + QStringLiteral(" - CONCLUÍDO !");
  ProcAviso(FuncMaiusculas(r.remove(u'&')));
}

void ProcAvisoVersao(const QString& texto) {
  ProcAviso(QStringLiteral("ATUALIZAÇÃO DE VERSÃO !\r\r") + texto);
}
