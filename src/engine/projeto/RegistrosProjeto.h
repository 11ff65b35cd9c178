#pragma once
// The project's records besides its components: data fields with their edit
// functions, project variables, production macros and the smart-card layout
// (fields, blocks and sectors of a MIFARE Classic 1K card). Plain data; run
// state is marked and never saved in the project file.

#include <QString>

#include <optional>

#include "engine/comum/Vetor.h"

constexpr int MaxFuncoesEdicao = 10;    // edit functions per data field
constexpr int MaxParametrosFuncao = 6;  // parameters per edit function
constexpr int MaxPassosMacro = 99;      // steps per production macro

struct TPropriedadesParametro {
  QString Texto;     // the parameter's text
  qint32 Index = 0;  // chosen item of a list parameter
  bool operator==(const TPropriedadesParametro&) const = default;
};

struct TFuncaoEdicao {
  quint8 TipoFuncao = 0;  // function type 1..71 of the catalogue; 0 an unused slot
  Vetor<TPropriedadesParametro, 1, MaxParametrosFuncao> Parametros;
  bool operator==(const TFuncaoEdicao&) const = default;
};

struct TEdicaoConteudo {
  QString ConteudoInicial;
  bool NaoEdtVaz = false;   // a blank value gives an empty result at every function
  bool NaoEdtZer = false;   // so does a value of only zeros and spaces
  qint32 FuncaoFinal = 0;   // functions in use, 0..10; the other slots stay zeroed
  Vetor<TFuncaoEdicao, 1, MaxFuncoesEdicao> Funcoes;  // applied in order
  bool operator==(const TEdicaoConteudo&) const = default;
};

// Capture of a picture field. Tratar, Abrir, Interfaces, Overlay, Rotacao,
// Comando, Parametros and Arquivo belong to the workstation and are kept in
// the companion settings file.
struct TCampoImagem {
  bool Captura = false;     // the field is a picture captured per record
  bool AutoCrop = false;
  quint8 Rotacao = 0;       // rotation of the captured picture
  bool Tratar = false;      // open the treatment window after capture
  bool Abrir = false;       // open the picture after capture
  bool Interfaces = false;  // show the device's own dialogs (true when the setting is absent)
  bool Overlay = false;     // video overlay
  quint8 Tipo = 0;          // file type: 0 BMP, 1 JPEG
  qint32 AlturaMin = 0;     // minimum height in tens of pixels; 0 none
  quint8 SimetriaTipo = 0;  // proportions: 0 original, 1 as given below, 2 square, 3 3x4, 4 4x3
  qint32 SimetriaLargura = 0;
  qint32 SimetriaAltura = 0;
  // Capture method: 0 folder, 1 file, 2 command, 3 scanner, 4 camera,
  // 5 clipboard, 6 the photo-capture program.
  quint8 Metodo = 0;
  QString Comando;
  QString Parametros;
  QString Arquivo;          // picture file of the capture
  qint32 LarAlt = 0;        // pixels of the saved picture's width or height (see Tamanho)
  quint8 Tamanho = 0;       // saved size: 0 original, 1 width LarAlt, 2 height LarAlt
  bool operator==(const TCampoImagem&) const = default;
};

// One data field: a column of the data source and how its value is edited.
struct TPropriedadesCampo {
  QString Nome;             // referenced as "<" + Nome + ">"
  QString CopiarDe;         // field whose column this one copies; "<Não>" none
  qint32 Ordem = 0;         // column number in a delimited data file
  qint32 OrdemBak = 0;      // Ordem kept while the data layout has a manual field order
  qint32 Posicao = 0;       // start position in a fixed-column data file, from 1
  qint32 Tamanho = 0;       // length there
  bool Preenchido = false;  // required (the required-fields filter tests it)
  TEdicaoConteudo Edicao;
  TCampoImagem Imagem;
  bool ExeFunEdc = false;   // apply the edit functions
  QString ValorOriginal;    // run state: the value in the current record, as read
  QString ValorEditado;     // run state: the value after the edit functions, what references show
  // Run state: the column settings the data renewal used for this field, its
  // own or those of the field named in CopiarDe.
  qint32 OrdemUsada = 0;
  qint32 PosicaoUsada = 0;
  qint32 TamanhoUsado = 0;
  bool NaoVldTab = false;   // left out of the placement checks of the project error list
  bool DigGrvExe = false;   // typed and recorded into the data file
  qint32 DigGrvOrd = 0;     // typing order 1..200; 0 not typed
  bool DigGrvVaz = false;   // accept an empty value
  bool DigGrvNum = false;   // accept digits only
  bool DigGrvRed = false;   // confirm by typing again
  quint8 DigGrvFmt = 0;     // fill: 0 none, 1 zeros left, 2 zeros right, 3 spaces left, 4 spaces right
  qint32 DigGrvTam = 0;     // length of that fill
  quint8 CorDisOpc = 0;     // picture correction: 0 none, 1 width, 2 height
  double CorDisFat = 0;     // its factor, 0.1..9.0 (1.0 when off)
  bool operator==(const TPropriedadesCampo&) const = default;
};

// A project variable's TipoClasse.
constexpr quint8 TipoVarPrjTexto = 0;
constexpr quint8 TipoVarPrjInteiro = 1;

// One project variable, referenced as "=" + Nome + "=".
struct TVarPrj {
  QString Nome;
  quint8 TipoClasse = 0;         // 0 text, 1 integer of up to 18 digits
  quint8 PrcsInicializacao = 0;  // event that sets the initial value, 0..8
  quint8 PrcsIncremento = 0;     // event that steps the value, 0..12
  qint32 ExibirCaixa = 0;        // entry box 1..10 of the print dialog that shows it; 0 none
  qint32 DigitarIndividual = 0;  // place 1..10 among the typed variables; 0 not typed
  bool DigitarAntesImprimir = false;  // the print dialog's box takes typing
  quint8 CmpCar = 0;             // fill: 0 none, 1 zeros left, 2 zeros right, 3 spaces left, 4 spaces right
  qint32 CmpTam = 0;             // length to fill to
  qint32 TamMin = 0;             // shortest typed value, 0..999
  qint32 TamMax = 0;             // longest typed value, 0..999
  bool TamDig = false;           // the typed value must have exactly TamMax characters
  QString TabelaItens;           // items offered in the box, "^" between them
  QString ConteudoAtual;         // current value; kept in the companion settings file
  QString ConteudoInicio;        // initial content; references expanded when initialised
  qint64 ConteudoIncremento = 0; // step (1 when the setting is absent)
  qint64 ConteudoLimite = 0;     // limit; 0 none
  qint32 ConteudoLote = 0;       // batch size
  qint32 ConteudoBloco = 0;      // added once per batch
  qint32 ContadorLote = 0;       // run state: position in the batch
  qint32 ConteudoReutilizar = 0; // each value is used this many times (1 when absent; 0 counts as 1)
  qint32 ContadorReutilizar = 0; // run state: uses of the current value
  // Run state: the value was set in this run (typed, initialised by its
  // event, folded back by its limit) rather than only stepped, so a save
  // writes it as it is instead of adding its steps to the file's value.
  bool ConteudoDefinido = false;
  quint8 ConteudoEstilo = 0;     // print dialog box: 0 plain, 1 list, 2 list and typing
  quint8 DigitoVerificador = 0;  // check-digit kind
  quint8 DigitoTratamento = 0;   // check-digit treatment
  bool operator==(const TVarPrj&) const = default;
};

// Sets a variable's value as a value, not a step (see ConteudoDefinido).
inline void ProcDefinirConteudoVarPrj(TVarPrj& v, const QString& valor) {
  if (v.ConteudoAtual == valor) return;
  v.ConteudoAtual = valor;
  v.ConteudoDefinido = true;
}

// One production macro.
struct TMacPrd {
  QString Nom;
  Vetor<quint8, 1, MaxPassosMacro> Def;   // step codes 0..37
  Vetor<QString, 1, MaxPassosMacro> Arg;  // step arguments
  qint32 Fim = 0;                         // last step; 0 = an empty macro
  qint32 PassoSelecionado = 0;            // run state: step selected in the macro editor
  bool operator==(const TMacPrd&) const = default;
};

// One smart-card block (0..63).
struct TMfrBlc {
  // Fill of the bytes of a written block that no written field covers: 0
  // keeps the byte read from the card, k = 1..256 writes the byte k - 1.
  qint32 MfrBlcCmp = 0;
  QString DadosLidos;  // run state: the block read from the card, 32 hexadecimal digits
  bool operator==(const TMfrBlc&) const = default;
};

// One smart-card sector (0..15); keys are 12 hexadecimal digits.
struct TMfrSet {
  QString MfrSetCAA;        // key A to log in with
  QString MfrSetCBA;        // key B to log in with
  QString MfrSetCAN;        // key A written into the trailer; blank = the same as MfrSetCAA
  QString MfrSetCBN;        // key B written; blank = MfrSetCBA
  bool MfrSetCnd = false;   // write the sector's access conditions
  bool MfrSetBL0 = false;   // data-block marks of the sector's blocks 0..2
  bool MfrSetBL1 = false;
  bool MfrSetBL2 = false;
  qint32 MfrCndAcs = 0;     // access-condition template, index into the template list
  bool operator==(const TMfrSet&) const = default;
};

// One smart-card field, referenced as "&" + MfrCpoNom + "&".
struct TMfrCpo {
  QString MfrCpoNom;
  qint32 MfrCpoBlc = 0;     // card block 0..63
  qint32 MfrCpoPos = 0;     // first byte in the block, 1..16
  qint32 MfrCpoTam = 0;     // size in bytes
  quint8 MfrCpoFmt = 0;     // data format 0..5
  bool MfrCpoInv = false;   // reverse the byte order
  bool MfrCpoZer = false;   // drop leading zeros when decoding
  bool MfrCpoGrv = false;   // written to the card
  quint8 MfrCpoTpo = 0;     // reference kind of MfrCpoCpo, as a component's TipoDados
  quint8 MfrCpoCmp = 0;     // fill to the size: 0 none, 1 zeros left, 2 zeros right, 3 spaces left, 4 spaces right
  QString MfrCpoCpo;        // data field or variable that fills it
  QString MfrCpoFix;        // fixed text, references allowed
  QString ValorLido;        // run state: the value decoded from the card
  QString ValorGravado;     // run state: the hexadecimal digits last encoded for writing
  bool operator==(const TMfrCpo&) const = default;
};

// Rules that bring a record read from an older project file up to date. The
// reader tells which keys the section held.

// CopiarDe holding "<" becomes "<Não>"; in a text data file with a manual
// field order (estiloDados 0) and no "Ordem" key, the position read is the
// column number; without an "ExeFunEdc" key, the functions run when there
// are any.
void ProcAjustarCampoLido(TPropriedadesCampo& campo, quint8 estiloDados, bool temChaveOrdem,
                          bool temChaveExeFunEdc);

// The value that marks the "ItemIndex" key of a parameter as absent.
constexpr qint32 IndiceParametroAusente = 999;
// A parameter's Index: from its "ItemIndex" key when that was present, else
// from its "Index" key.
qint32 FuncIndiceParametroLido(qint32 itemIndex, qint32 index);

// An old "ZerosEsquerda" key means a fill with zeros on the left to that length.
void ProcAjustarVarPrjLida(TVarPrj& variavel, std::optional<qint32> zerosEsquerda);

// The notice for a text variable with a step event in a project saved before
// version "1.0.20" (the version compared as text, character by character),
// whose step now works on the character rather than the value; empty when
// there is nothing to say.
QString FuncAvisoVersaoVarPrj(const TVarPrj& variavel, const QString& versaoProjeto);
