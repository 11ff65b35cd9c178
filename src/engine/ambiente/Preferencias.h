#pragma once
// The workstation's preferences: how the work area and rulers look, what the
// template preview draws, the style and paper model suggested for new
// projects, which programs open pictures and data files and the terms that
// translate the data-images folder. They are kept in the per-task settings
// file, most of them in the section "FormPreferenciasAplicativo" (shared by
// every run mode) under the name of the control that edits them; the
// preferences window shows this record, and every other part of the program
// reads it. Colours are Windows RGB values (0x00BBGGRR).
//
// Preferences: (engine/ambiente/Preferencias.h) are a record the preferences
// window shows; every change round-trips through the per-task settings file,
// and what is written is already normalised (term lists without blanks beside
// their commas, parameters with "%1", commands trimmed or their defaults). The
// reopen list's nine captions and the last project folder are written with
// them.

#include <QString>

inline constexpr char SecaoPreferencias[] = "FormPreferenciasAplicativo";
inline constexpr char CabecalhoPadrao[] = "Projeto: [NP] ([LD]) - Data: [C] - Página: [PG]";
inline constexpr char ComandoImagemPadrao[] = "MSPAINT";
inline constexpr char ComandoDadosPadrao[] = "WORDPAD";
inline constexpr char ParametrosComandoPadrao[] = "%1";
inline constexpr char ModeloNenhum[] = "<Não>";

// How a file is opened: 0 "Padrão Windows" (the desktop's program for its
// type), 1 "Comando Específico" (the command of the preferences).
constexpr int MetodoComandoPadrao = 0;
constexpr int MetodoComandoEspecifico = 1;

struct TPreferencias {
  // Aparência / Área de Trabalho
  bool CheckBoxExibirReferenciasOrigemXY = true;
  qint32 PanelAreaTrabalhoCorBG = 0xC08000;  // red 0, green 128, blue 192
  // Aparência / Réguas de Trabalho
  bool CheckBoxExibirReguaSup = true;
  bool CheckBoxExibirReguaInf = false;
  bool CheckBoxExibirReguaEsq = true;
  bool CheckBoxExibirReguaDir = false;
  qint32 PanelReguasDesenhoCorBG = 0xC0C0C0;  // silver
  qint32 PanelReguasDesenhoCorFG = 0x000000;  // black
  // Aparência / Visualizar Modelo
  bool CheckBoxExibirPosicaoVisualizarModelo = true;
  bool CheckBoxExibirContornoPerfil = true;
  // Aparência / Cabeçalho da Página
  QString EditCabecalhoPadraoDefine = QString::fromUtf8(CabecalhoPadrao);
  // Sugestão / Estilo do Projeto (item indexes, as the project's style bytes)
  int RadioGroupAplEstiloProjetoMidia = 0;
  int RadioGroupAplEstiloProjetoForma = 0;
  int RadioGroupAplEstiloProjetoDados = 0;
  int RadioGroupAplEstiloProjetoLados = 0;
  // Sugestão / Modelo do Programa: per medium and form, a project of the
  // "Modelos" folder whose paper a new project takes.
  QString ComboBoxAplEstiloProjetoEtiMul = QString::fromUtf8(ModeloNenhum);
  QString ComboBoxAplEstiloProjetoEtiSim = QString::fromUtf8(ModeloNenhum);
  QString ComboBoxAplEstiloProjetoCarMul = QString::fromUtf8(ModeloNenhum);
  QString ComboBoxAplEstiloProjetoCarSim = QString::fromUtf8(ModeloNenhum);
  QString ComboBoxAplEstiloProjetoDocMul = QString::fromUtf8(ModeloNenhum);
  QString ComboBoxAplEstiloProjetoDocSim = QString::fromUtf8(ModeloNenhum);
  // Comando / Abrir Imagem and Abrir Arquivo
  int ComboBoxCmdAbrImgMetodo = MetodoComandoPadrao;
  QString EditCmdAbrImgComando = QString::fromUtf8(ComandoImagemPadrao);
  QString EditCmdAbrImgParametros = QString::fromUtf8(ParametrosComandoPadrao);
  int ComboBoxCmdEdtDadMetodo = MetodoComandoPadrao;
  QString EditCmdEdtDadComando = QString::fromUtf8(ComandoDadosPadrao);
  QString EditCmdEdtDadParametros = QString::fromUtf8(ParametrosComandoPadrao);
  // Pastas: old and new terms, comma-separated, of the data-images folder
  QString EditNovaImgOld;
  QString EditNovaImgNew;

  // Section "Geral"
  bool FlagTopicosAjuda = true;  // the first activation in edit mode offers the tutorial
  int DirectXIndex = 0;          // the video-capture driver chosen last
  // Section of the mode and "FormPrincipal"
  bool CheckBoxExbMldCom = false;  // the design view draws the component limits

  bool operator==(const TPreferencias&) const = default;
};

extern TPreferencias Preferencias;

// The paper model suggested for a medium (0 Etiqueta, 1 Cartão, 2 Documento)
// and form (0 Múltiplo, 1 Simples); null for any other pair.
QString* FuncModeloSugerido(TPreferencias& preferencias, int midia, int forma);

// Reads the preferences, the reopen list and the last project folder from
// the per-task settings file; a missing key keeps the value in memory.
void ProcLerPreferencias();
// Writes all of them (the file is updated in place; one that cannot be
// written is left as it was).
void ProcGravarPreferencias();

// Fills in what is missing and puts the texts in their form: an empty page
// header gets the default, both term lists lose the blanks beside their
// commas, the commands are trimmed and an empty one gets its default, and
// parameters without "%1" become "%1".
void ProcNormalizarPreferencias(TPreferencias& preferencias);
// ", " and " ," become "," until none is left; then trimmed.
QString FuncNormalizarTermos(const QString& termos);
