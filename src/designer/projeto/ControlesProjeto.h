#pragma once
// Named entry controls of the project's dialogs: the object name is the
// control's name in the window, so tests and the window's placement find
// them.

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

QLineEdit* FuncCriarEdit(const char* nome);
QCheckBox* FuncCriarCheckBox(const char* nome, const char* legenda);
QComboBox* FuncCriarCombo(const char* nome, const QStringList& itens = {});
// A sunken panel with a background of its own (state colours, colours).
QLabel* FuncCriarPainel(const char* nome);
// Items given as UTF-8 texts.
QStringList FuncItens(std::initializer_list<const char*> itens);
