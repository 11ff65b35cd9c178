#pragma once
// Making the named controls of the windows: each control carries its own
// name, so tests and the window's tables find it by that name. A control
// made with a parent joins the parent's tab order where it is made; one
// made without joins it where a layout takes it.

#include <QStringList>

#include <initializer_list>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QWidget;

QLineEdit* FuncNovoEdit(const QString& nome, QWidget* pai = nullptr);
// An editable list takes typed text without adding it to its items.
QComboBox* FuncNovoCombo(const QString& nome, const QStringList& itens = {}, bool editavel = false,
                         QWidget* pai = nullptr);
QCheckBox* FuncNovoCheckBox(const QString& nome, const QString& legenda, QWidget* pai = nullptr);
QLabel* FuncNovoRotulo(const QString& nome, const QString& texto = {}, QWidget* pai = nullptr);
// A memo whose lines do not wrap.
QPlainTextEdit* FuncNovoMemo(const QString& nome, QWidget* pai = nullptr);
// The fixed-width font of the memos that show columns; its size in points
// when given.
void ProcFonteFixa(QWidget* controle, int pontos = 0);
QPushButton* FuncNovoBotao(const QString& nome, const QString& legenda, QWidget* pai = nullptr);
// A button beside a field (a chooser, an administrator) that Enter never
// presses: Enter stays the window's default button's.
QPushButton* FuncNovoBotaoAuxiliar(const QString& nome, const QString& legenda, QWidget* pai = nullptr);
// An up-down beside its edit box: only the arrows show.
QSpinBox* FuncNovoUpDown(const QString& nome, int minimo, int maximo, QWidget* pai = nullptr);
// A sunken panel with a background of its own (state colours, colours).
QLabel* FuncNovoPainel(const QString& nome, QWidget* pai = nullptr, Qt::Alignment alinhamento = Qt::AlignCenter);

// The edit's whole number, 0 when it holds none.
qint32 FuncNumeroEdit(const QLineEdit* edit);
// A row of the box and its chooser button at its right.
QWidget* FuncComBotao(QWidget* campo, QPushButton* botao);
// A group box (given back in caixa) of radio buttons one under the other,
// ids 0.. in the order of the captions.
QButtonGroup* FuncNovoGrupoRadio(const char* nome, const QString& titulo, const QStringList& legendas, QWidget*& caixa);
// Items given as UTF-8 texts.
QStringList FuncItens(std::initializer_list<const char*> itens);
