#pragma once
// The main window's menus and popups, in order. An entry is an action of the
// command table, a separator, an item with a handler of its own, or a
// submenu (its entries follow up to the matching end). A hidden action's
// entry is in the menu but never shown: the command is reached by its
// shortcut alone.

#include <vector>

enum class TipoEntradaMenu { Acao, AcaoOculta, Separador, Item, Submenu, FimSubmenu };

struct TEntradaMenu {
  TipoEntradaMenu tipo;
  const char* nome = "";     // the action's or the item's name
  const char* legenda = "";  // items and submenus
  const char* atalho = "";   // items
};

struct TDefinicaoMenu {
  const char* nome;
  const char* legenda;  // the state table may change it (the paper menu)
  std::vector<TEntradaMenu> entradas;
};

const std::vector<TDefinicaoMenu>& TabelaMenus();
const std::vector<TEntradaMenu>& EntradasPopupArquivo();
const std::vector<TEntradaMenu>& EntradasPopupComponentes();
