#pragma once
// Making the named controls of the data windows: each control carries its
// own name, so tests and the window's tables find it by that name.

#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

QComboBox* FuncNovoCombo(const char* nome, const QStringList& itens = {}, bool editavel = false);
QCheckBox* FuncNovaCaixa(const char* nome, const QString& legenda);
QLineEdit* FuncNovoEdit(const char* nome);
QPlainTextEdit* FuncNovoMemo(const char* nome);
// The edit's whole number, 0 when it holds none.
qint32 FuncNumeroEdit(const QLineEdit* edit);
QPushButton* FuncNovoBotao(const char* nome, const QString& legenda);
// A row of the box and its chooser button at its right.
QWidget* FuncComBotao(QWidget* campo, QPushButton* botao);
// A sunken panel that shows a state word in colour.
QLabel* FuncNovoPainel(const char* nome);
// A group box (given back in caixa) of radio buttons one under the other,
// ids 0.. in the order of the captions.
QButtonGroup* FuncNovoGrupoRadio(const char* nome, const QString& titulo, const QStringList& legendas, QWidget*& caixa);
