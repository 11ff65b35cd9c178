#pragma once
// Opening a picture or a data file the way the preferences say: with the
// desktop's program for its type ("Padrão Windows"), or with the configured
// command ("Comando Específico", also when Ctrl and Shift are held). The
// command's parameters are split into arguments first and every "%1" inside
// an argument becomes the file, so a file name (which comes from data) is
// always one argument and never reaches a shell.

#include <QString>
#include <QStringList>

// A blank file warns "INFORME NOME DO ARQUIVO !", a missing one "ARQUIVO NÃO
// EXISTE !\r\r" with the file. When the chosen way fails, the fallback
// program runs with the file; its failure is told.
void ProcAbrirArquivoComando(bool usarComando, const QString& arquivo, const QString& programaPadrao,
                             const QString& parametros, const QString& comando);
// With the picture command; a disabled button that asked for it only beeps.
void ProcAbrirImagemEditor(const QString& arquivo, bool botaoDesabilitado = false);
// With the data-file command.
void ProcAbrirArquivoEditor(const QString& arquivo);

// The arguments of a command's parameters for a file.
QStringList FuncArgumentosComando(const QString& parametros, const QString& arquivo);
