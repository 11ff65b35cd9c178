#pragma once
// The marks that keep a path in a message as the user wrote it. Messages
// are upper-cased as a whole before they are shown (engine/comum/
// Maiusculas.h), but on this system "Projetos/a.vqp" and "PROJETOS/A.VQP"
// are two different files: whoever puts a path (a file, a folder, a
// program) into a message's text marks it, at the place the text is built,
// however deep, and the upper-casing leaves the marked letters as they are.
// The message boxes drop marks that reach them.

#include <QChar>
#include <QString>

// Two characters of the private-use area, which no file name or message holds.
constexpr char16_t InicioCaminhoMensagem = 0xE000;
constexpr char16_t FimCaminhoMensagem = 0xE001;

QString FuncCaminhoMensagem(const QString& caminho);
QString FuncSemMarcasCaminho(const QString& texto);
// Another's text (a driver's, a library's) with the paths it names marked:
// each word that begins with "/" (after a blank, a quote or a bracket, up to
// the next blank or quote, a final full stop or comma left out) whose file
// or folder exists, or whose folder does.
QString FuncMarcarCaminhosNoTexto(const QString& texto);
// One of those marks (FuncMaiusculas drops it, so it changes the length).
bool FuncMarcaCaminho(QChar c);
