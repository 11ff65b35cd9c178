#pragma once
// The rules that turn keys of older project files, and keys that older
// files leave out, into the current fields. Every such rule of the project
// reader is here; the reader reads the current keys plainly and then hands
// each record, with its section, to the rule of its kind. "Older than" a
// version compares "Produto.Versao" with it as text, character by character
// (so "1.0.9" is not older than "1.0.13").

#include <QString>

class IniFile;
struct TLado;
struct TMacPrd;
struct TProjeto;
struct TPropriedadesCampo;
struct TPropriedadesComponente;
struct TVarPrj;

bool FuncVersaoAnterior(const QString& versaoProjeto, const QString& versao);

// Data field: "<" in CopiarDe means none ("<Não>"); with the manual field
// order (estilo 0) and no "Ordem" key the "Posicao" read is the column; no
// "ExeFunEdc" key runs the functions when there are any; a parameter's
// "...ItemIndex" key, when present, gives its Index.
void ProcRegrasLegadasCampo(const IniFile& ini, const QString& secao, quint8 estilo, TPropriedadesCampo& campo);

// Project variable: "ZerosEsquerda" is a fill with zeros on the left to that
// length; a text variable with a step event in a project older than
// "1.0.20" gets a notice.
void ProcRegrasLegadasVarPrj(const IniFile& ini, const QString& secao, const QString& versao, TVarPrj& variavel);

// Component k of the side (the earlier ones already read into lado):
// - data binding: a "Campo" without "TipoDados" takes its kind from its
//   first character ("#" text variable 4, "=" project variable 2, "[" program
//   variable 3, else data field 1) and loses the delimiters;
// - "RepeticaoX.Maximo"/"RepeticaoY.Maximo" 0 drops the repetition's component;
// - outline: older than "1.0.13" the base component has none, later
//   "Contorno.Nao" says so; fill: older than "1.0.13" texts and barcodes are
//   unfilled white, later "Cor.Transparente" says so;
// - "Fonte.Origem" must name an earlier component of the same kind (exact
//   name); "Fonte.TamanhoEstilo" 0 drops the font-fitting component;
// - copy mode named in "Efeitos.Modo", barcode standard named in
//   "CodigoBarras.Padrao";
// - "CodigoBarras.Leitura" and "CodigoBarras.Digito" above 0: a notice each;
// - a stripe track with a "TarMagCpo" and no "TarMagTpo" reads a data field.
void ProcRegrasLegadasComponente(const IniFile& ini, const QString& secao, const QString& versao, const TLado& lado,
                                 int k, TPropriedadesComponente& componente);

// [Geral] "Imprimir.ImprimirCabecalho" gives both sides a page header with the
// text "Imprimir.DefinidoCabecalho".
void ProcRegrasLegadasCabecalho(const IniFile& ini, TProjeto& projeto);

// A "wait seconds" step (code 13) without an argument waits 5 seconds.
void ProcRegrasLegadasMacro(TMacPrd& macro);
