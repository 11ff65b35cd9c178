#pragma once
// The "&OK", "&Cancelar" and "&Aplicar" row of the property windows, with
// "&Aplicar" as the default button.

class QDialogButtonBox;
class QPushButton;

QDialogButtonBox* FuncCriarBotoesDialogo(QPushButton*& ok, QPushButton*& cancelar, QPushButton*& aplicar);
