#pragma once
// The step vocabulary of production macros: one row per step code (0..37)
// with what the step drives (a main-window command, a button of the
// smart-card control or the runner itself), the captions its label is built
// from and what the runner waits for after it.

#include <QString>

enum class TipoPassoMacro { Proprio, Menu, Botao };
enum class EsperaPassoMacro { Nenhuma, Captura, Caminhos, CartaoLima };

struct TPassoMacro {
  TipoPassoMacro tipo = TipoPassoMacro::Proprio;
  // Menu steps: the command's name and the captions of its menu and item;
  // button steps: the button's name and caption; the runner's own steps:
  // the label in texto.
  const char* nome = "";
  const char* menu = "";
  const char* texto = "";
  const char* acrescimo = "";  // appended after " + " to a menu label
  EsperaPassoMacro espera = EsperaPassoMacro::Nenhuma;
};

constexpr int MaxCodigoMacro = 37;

// The row of a code; nullptr for a code outside 0..37.
const TPassoMacro* FuncPassoMacro(int codigo);
// The label of a step as the editor and the questions show it; "?" for an
// unknown code.
QString FuncNomeComandoMacro(int codigo, const QString& parametro);
// The caption of a command or button without its hotkey mark.
QString FuncCaptionPassoMacro(int codigo);
