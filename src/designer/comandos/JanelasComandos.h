#pragma once
// The modal dialogs the main window's commands open (the new-project
// sequence, the opening actions), each reached through one entry of this
// table: true when the dialog was confirmed. The program's entries open the
// windows by their names; tests put their own answers in their place (a
// seam, engine/comum/Gancho.h).

#include <QString>

#include "engine/comum/Gancho.h"

struct TJanelasComandos {
  // "Propriedades do Projeto" on its first page.
  RotinaGancho<"JanelasComandos", bool(), TipoGancho::Costura> PropriedadesProjeto;
  // "Caminhos das Pastas".
  RotinaGancho<"JanelasComandos", bool(), TipoGancho::Costura> CaminhosPastas;
  // "Propriedades do Papel" on page 0 or 1.
  RotinaGancho<"JanelasComandos", bool(int pagina), TipoGancho::Costura> PropriedadesPapel;
  // "Propriedades dos Dados" on a page (and a sub-page, or empty); whether
  // a page is shown for the project.
  RotinaGancho<"JanelasComandos", bool(const QString& pagina, const QString& subpagina), TipoGancho::Costura>
      PropriedadesDados;
  RotinaGancho<"JanelasComandos", bool(const QString& pagina), TipoGancho::Costura> PaginaDadosExibida;
  // "Importar Campos de Dados" is enabled; runs the import.
  RotinaGancho<"JanelasComandos", bool(), TipoGancho::Costura> ImportarCamposHabilitado;
  RotinaGancho<"JanelasComandos", void(), TipoGancho::Costura> ImportarCampos;
  // "Propriedades dos Campos de Dados".
  RotinaGancho<"JanelasComandos", bool(), TipoGancho::Costura> PropriedadesCampos;
  // The component wizard, when it is enabled after a new project.
  RotinaGancho<"JanelasComandos", void(), TipoGancho::Costura> AssistenteComponentes;
  // The smart-card control (modeless).
  RotinaGancho<"JanelasComandos", void(), TipoGancho::Costura> ControleSmartCard;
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
