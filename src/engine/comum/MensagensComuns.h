#pragma once
// Message texts and boxes that several windows show alike.

#include <QString>

QString FuncMensagemGuia(const QString& captionGuia, const QString& mensagem);
QString FuncMensagemImagemDesconhecida(const QString& nome);
// Warning box with the text and " - CONCLUÍDO !", hotkey marks removed,
// upper-cased.
void ProcMensagemConcluido(const QString& texto);
// Warning box of the project reader's compatibility notes.
void ProcAvisoVersao(const QString& texto);
