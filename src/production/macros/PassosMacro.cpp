/*
 * Maps a macro step code to what the step drives and to the text shown for it. The table Passos is
 * indexed directly by code, and FuncPassoMacro is its range-checked way in for callers.
 * FuncNomeComandoMacro builds the full label from a row's parts, while FuncCaptionPassoMacro gives
 * the bare caption. Texts are kept as UTF-8 with their "&" hotkey marks, and lose the marks only
 * when a label or caption is made.
 */
#include "production/macros/PassosMacro.h"

#include "engine/comum/Textos.h"

namespace {

using T = TipoPassoMacro;
using E = EsperaPassoMacro;

// The smart-card control window's caption, the first part of its buttons'
// labels.
constexpr const char* JanelaCartao = "Controle do SmartCard";
// Shared by the rows of the Dados menu; the "&" stays here because the label code strips it.
constexpr const char* Dados = "&Dados";

// A row's position is its code, so a row inserted or removed in the middle shifts the meaning of
// each later code. A new step goes at the end, with MaxCodigoMacro raised to match; a size larger
// than the rows given would leave blank Proprio rows. Fields left out take the struct's defaults:
// no suffix and no wait. Rows 6, 11 and 14 share one command and differ in the suffix.
const TPassoMacro Passos[MaxCodigoMacro + 1] = {
    {T::Proprio, "", "", "CICLO : INICIO"},                                            // 0
    {T::Proprio, "", "", "CICLO : REPETIR"},                                           // 1
    {T::Menu, "ActionPrimeiroRegistro", Dados, "Pri&meiro Registro"},                  // 2
    {T::Menu, "ActionRegistroPosterior", Dados, "Registro Po&sterior"},                // 3
    {T::Menu, "ActionPosicionarDados", Dados, "P&osicionar Dados ..."},                // 4
    {T::Menu, "ActionDigitarVariaveisProjeto", Dados, "&Digitar Variáveis do Projeto ..."},  // 5
    {T::Menu, "ActionCapturarImagens", Dados, "&Capturar Imagens ...", "", E::Captura},      // 6
    {T::Menu, "ActionImprimirAtual", "&Arquivo", "Imprimir At&ual ..."},               // 7
    {T::Menu, "ActionSelecionarArquivoDados", Dados, "Selecionar Arq&uivo de Dados ..."},    // 8
    {T::Proprio, "", "", "MACRO : TERMINAR SE ÚLTIMO REGISTRO"},                       // 9
    {T::Menu, "ActionDigitarGravarCampos", Dados, "Digitar e &Gravar Campos ..."},     // 10
    {T::Menu, "ActionCapturarImagens", Dados, "&Capturar Imagens ...", "Capturar", E::Captura},       // 11
    {T::Menu, "ActionRegistroPosterior", Dados, "Registro Po&sterior"},                // 12 (label below)
    {T::Proprio, "", "", "MACRO : AGUARDAR %1 SEGUNDOS"},                              // 13
    {T::Menu, "ActionCapturarImagens", Dados, "&Capturar Imagens ...", "Capturar + OK", E::Captura},  // 14
    {T::Proprio, "", "", "MACRO : MUDAR PARA LADO FRENTE"},                            // 15
    {T::Proprio, "", "", "MACRO : MUDAR PARA LADO VERSO"},                             // 16
    {T::Menu, "ActionCaminhosPastas", "&Projeto", "&Caminhos das Pastas ...", "", E::Caminhos},  // 17
    {T::Menu, "ActionControleSmartCard", "&SmartCard", "&Controle do SmartCard ..."},  // 18
    {T::Botao, "ButtonTerminarControle", JanelaCartao, "&Terminar Controle"},             // 19
    {T::Botao, "ButtonCarregarCartao", JanelaCartao, "&Carregar Cartão", "", E::CartaoLima},    // 20
    {T::Botao, "ButtonEjetarCartao", JanelaCartao, "&Ejetar Cartão"},                     // 21
    {T::Botao, "ButtonImprimirCartao", JanelaCartao, "&Imprimir Cartão"},                 // 22
    {T::Botao, "ButtonGravarCampos", JanelaCartao, "&Gravar Campos", "", E::CartaoLima},  // 23
    {T::Botao, "ButtonGravarCondicoes", JanelaCartao, "Gravar C&ondições", "", E::CartaoLima},  // 24
    {T::Botao, "ButtonLimparLeitura", JanelaCartao, "&Limpar Leitura"},                   // 25
    {T::Botao, "ButtonPosicionarDados", JanelaCartao, "&Posicionar Dados", "", E::CartaoLima},  // 26
    {T::Proprio, "", "", "CICLO : TERMINAR SE ÚLTIMO REGISTRO"},                       // 27
    {T::Proprio, "", "", "MACRO : CONTINUAR ?"},                                       // 28
    {T::Proprio, "", "", "CICLO : CONTINUAR ?"},                                       // 29
    {T::Proprio, "", "", "MACRO : SMARTCARD : CARREGUE CARTÃO"},                       // 30
    {T::Proprio, "", "", "MACRO : SMARTCARD : EJETE CARTÃO"},                          // 31
    {T::Menu, "ActionRenovarDados", Dados, "&Renovar Dados"},                          // 32
    {T::Proprio, "", "", "MACRO : RENOVAR TELA"},                                      // 33
    {T::Menu, "MenuItemLimparVariaveis", "&Variáveis", "&Limpar Variáveis do Projeto ..."},  // 34
    {T::Proprio, "", "", "CICLO : DADOS OK ?"},                                        // 35
    {T::Botao, "ButtonRejeitarCartao", JanelaCartao, "&Rejeitar Cartão"},                 // 36
    {T::Proprio, "", "", "MACRO : MUDAR PARA OUTRO LADO"},                             // 37
};

// Code 12 names both commands it may run.
constexpr int CodigoPosteriorOuPrimeiro = 12;
// Must stay the index of the row whose text holds "%1", the place for the seconds.
constexpr int CodigoAguardar = 13;

}  // namespace

// Both ends are tested because the code indexes the array directly. The pointer leads into the
// static table, so it stays valid for the whole run and is not the caller's to delete.
const TPassoMacro* FuncPassoMacro(int codigo) {
  return codigo >= 0 && codigo <= MaxCodigoMacro ? &Passos[codigo] : nullptr;
}

// Three shapes come out: the wait step with its seconds filled in, the runner's own steps as
// stored, and menu or button steps as prefix, menu or window, and item. Code 13 with "5" gives
// "MACRO : AGUARDAR 5 SEGUNDOS"; code 21 gives "BOTÃO : Controle do SmartCard : Ejetar Cartão".
QString FuncNomeComandoMacro(int codigo, const QString& parametro) {
  const TPassoMacro* p = FuncPassoMacro(codigo);
  if (!p) return QStringLiteral("?");
  const QString texto = QString::fromUtf8(p->texto);
  // Has to come before the Proprio return below: row 13 is itself Proprio, and its label would
  // otherwise show a raw "%1". A blank parameter shows "X".
  if (codigo == CodigoAguardar) {
    const QString segundos = parametro.trimmed();
    return texto.arg(segundos.isEmpty() ? QStringLiteral("X") : segundos);
  }
  if (p->tipo == TipoPassoMacro::Proprio) return texto;
  QString item = FuncTextoCaption(texto);
  // Row 12 stores only the next-record caption; the alternative is read from row 2, so that row
  // must remain the first-record command.
  if (codigo == CodigoPosteriorOuPrimeiro)
    item += QStringLiteral(" ou ") + FuncTextoCaption(QString::fromUtf8(Passos[2].texto));
  // The suffix defaults to "" and not to null, so its first character tells whether there is one.
  if (*p->acrescimo) item += QStringLiteral(" + ") + QString::fromUtf8(p->acrescimo);
  // Proprio has already returned, which leaves Menu and Botao; a further type would be labelled as
  // a button here.
  const QString prefixo = p->tipo == TipoPassoMacro::Menu ? QStringLiteral("MENU  : ") : QStringLiteral("BOTÃO : ");
  return prefixo + FuncTextoCaption(QString::fromUtf8(p->menu)) + QStringLiteral(" : ") + FuncTextoCaption(item);
}

// Unlike the full label, this gives an empty string for an unknown code, leaves the "%1" of row 13
// unfilled and names only the first command of row 12.
QString FuncCaptionPassoMacro(int codigo) {
  const TPassoMacro* p = FuncPassoMacro(codigo);
  return p ? FuncTextoCaption(QString::fromUtf8(p->texto)) : QString();
}
