#pragma once
// The modal dialogs the main window's commands open (the new-project
// sequence, the opening actions), each reached through one entry of this
// table: true when the dialog was confirmed. The program's entries open the
// windows by their names; tests put their own answers in their place.

#include <QString>

#include <functional>

struct TJanelasComandos {
  // "Propriedades do Projeto" on its first page.
  std::function<bool()> PropriedadesProjeto;
  // "Caminhos das Pastas".
  std::function<bool()> CaminhosPastas;
  // "Propriedades do Papel" on page 0 or 1.
  std::function<bool(int pagina)> PropriedadesPapel;
  // "Propriedades dos Dados" on a page (and a sub-page, or empty); whether
  // a page is shown for the project.
  std::function<bool(const QString& pagina, const QString& subpagina)> PropriedadesDados;
  std::function<bool(const QString& pagina)> PaginaDadosExibida;
  // "Importar Campos de Dados" is enabled; runs the import.
  std::function<bool()> ImportarCamposHabilitado;
  std::function<void()> ImportarCampos;
  // "Propriedades dos Campos de Dados".
  std::function<bool()> PropriedadesCampos;
  // The component wizard, when it is enabled after a new project.
  std::function<void()> AssistenteComponentes;
  // The smart-card control (modeless).
  std::function<void()> ControleSmartCard;
};

// The table in use; an empty entry takes the program's own.
const TJanelasComandos& JanelasComandos();
// Puts another table; the old one is given back.
TJanelasComandos DefinirJanelasComandos(TJanelasComandos janelas);

// The data dialog's pages the new-project sequence walks, in order.
inline constexpr char PaginaDadosAutomatica[] = "Cone&xão Automática";
inline constexpr char SubpaginaDadosOdbc[] = "Criar Conexão ODBC";
inline constexpr char PaginaDadosTexto[] = "Arquivo de &Dados Texto";
inline constexpr char PaginaDadosBanco[] = "Banco de &Dados";
inline constexpr char PaginaDadosConsulta[] = "Co&nsulta dos Dados";
inline constexpr char PaginaDadosNavegacao[] = "&Barra de Navegação";
