#pragma once
// One component of a side: the card or label itself (always component 1), a
// group, a text, a picture, a drawing, a barcode, the magnetic stripe or a
// text region. Plain data: lengths in millimetres, colours Windows RGB values
// (qint32 holding 0x00BBGGRR), other components referred to by their name,
// which is unique within the side. Members marked "run state" are working
// values that the layout and the painter rewrite on every drawing; the project
// file never holds them.

#include <QString>
#include <QStringView>

#include "engine/comum/Vetor.h"

// Component kinds (Tipo).
constexpr quint8 TipoComponenteBase = 0;  // the card, label or document itself
constexpr quint8 TipoComponenteGrupo = 1;
constexpr quint8 TipoComponenteTexto = 2;
constexpr quint8 TipoComponenteImagem = 3;
constexpr quint8 TipoComponenteDesenho = 4;         // a box
constexpr quint8 TipoComponenteCodigoBarras = 5;
constexpr quint8 TipoComponenteTarjaMagnetica = 6;  // at most one per project
constexpr quint8 TipoComponenteRegiao = 7;          // text region
constexpr int QtdTiposComponente = 8;

// What each kind is and which groups of fields it uses (the project file holds
// a group only for the kinds that use it).
struct TTipoComponente {
  QStringView Legenda;  // empty for the base component, which takes the media word
  bool Posicionavel;    // alignment, size, repetition, limiter and locks
  bool Conteudo;        // data binding, content pipeline, mask, check digit, effects
  bool Preenchimento;   // fill (Cor)
  bool Contorno;        // rounded-rectangle outline
  bool Fonte;           // font
};

// The entry of a kind; an unknown kind gets an entry with no caption that
// uses nothing.
const TTipoComponente& FuncTipoComponente(int tipo);
// Caption of a kind: "Texto", "Código de Barras", ...; the base component
// shows the media word ("Etiqueta", "Cartão" or "Documento"); unknown kinds
// give an empty text.
QString FuncLegendaTipoComponente(int tipo, const QString& palavraMidia);


// Horizontal placement; TComponenteAlinhaY is the same for the vertical axis.
struct TComponenteAlinhaX {
  quint8 Estilo = 0;       // placement rule
  quint8 Lado = 0;         // edge of the reference component measured from
  double Valor = 0;        // position given, relative to the reference
  double Calculado = 0;    // run state: the position the layout computed
  double Somar = 0;        // added to the position
  QString Componente;      // reference component; empty = the base component
  qint32 Referencia = 0;   // run state: number of the reference component found, 0 none
  bool operator==(const TComponenteAlinhaX&) const = default;
};
using TComponenteAlinhaY = TComponenteAlinhaX;

// Repetition along one axis.
struct TComponenteRepete {
  qint32 Vezes = 0;        // copies along the axis; 0 and 1 both mean a single copy
  double Somar = 0;        // gap between copies, added to the copy's size
  QString Componente;      // component whose size gives the count; empty = Somar alone
  qint32 Referencia = 0;   // run state: number of that component, 0 none
  bool operator==(const TComponenteRepete&) const = default;
};

// Width or height rule.
struct TComponenteDimensao {
  quint8 Estilo = 0;       // size rule
  double Valor = 0;        // size given
  double Calculado = 0;    // run state: the size the layout computed (the label size for the base)
  double Somar = 0;        // added to the size
  double Fator = 0;        // factor applied; 1.0 = none (0 in a fresh record, read back as 1.0)
  QString Componente;      // reference component
  qint32 Referencia = 0;   // run state: number of the reference component found, 0 none
  bool operator==(const TComponenteDimensao&) const = default;
};

// Frame lines along the edges and diagonals of the component's box.
struct TComponenteMoldura {
  quint8 Estilo = 0;       // pen style
  double Largura = 0;      // line width
  bool Superior = false;   // top
  bool Inferior = false;   // bottom
  bool Esquerda = false;
  bool Direita = false;
  bool DiagSup = false;    // top-left to bottom-right
  bool DiagInf = false;    // top-right to bottom-left
  qint32 Cor = 0;
  QString Pintar;          // colour expression, evaluated per record
  bool operator==(const TComponenteMoldura&) const = default;
};

// Outline of the base component and of drawings: a rounded rectangle.
struct TComponenteContorno {
  quint8 Estilo = 0;       // pen style; 5 = no outline
  double Largura = 0;      // pen width
  double CurvaX = 0;       // corner rounding across
  bool CurvaXMaximo = false;  // round across as far as the width allows
  double CurvaY = 0;       // corner rounding down
  bool CurvaYMaximo = false;
  qint32 Cor = 0;
  QString Pintar;          // colour expression
  qint32 LarguraPixels = 0;  // run state: pen width in pixels of the last drawing
  bool operator==(const TComponenteContorno&) const = default;
};

// Fill.
struct TComponenteCor {
  quint8 Estilo = 0;       // brush style; 1 = no fill
  qint32 Cor = 0;
  QString Pintar;          // colour expression
  bool operator==(const TComponenteCor&) const = default;
};

struct TComponenteFonte {
  QString Pintar;          // colour expression of the font
  QString Origem;          // earlier component of the same kind whose font this one takes
  QString Nome;            // font face
  bool Negrito = false;
  bool Italico = false;
  bool Sublinhado = false;
  bool Riscado = false;
  qint32 Cor = 0;
  quint8 Justificar = 0;   // 0 left, 1 right, 2 centred
  QString TamanhoComponente;  // component whose box the font shrinks to fit; empty = no fitting
  qint32 TamanhoInformado = 0;  // size in points as typed, 1..999
  qint32 TamanhoCalculado = 0;  // run state: the size in points after fitting
  bool SimMet = false;     // draw each line as a stretchable picture
  double SimLar = 0;       // width factor of such a line; 1.0 = none (0 in a fresh record)
  double SimAlt = 0;       // height of such a line; for plain text, the line height found
  double EspHor = 0;       // extra space between characters
  double EspVer = 0;       // extra space between lines
  bool operator==(const TComponenteFonte&) const = default;
};

struct TComponenteImagem {
  QString Arquivo;         // picture file; folder macros allowed
  QString ArquivoCarregado;  // run state: the file loaded, a placeholder picture when none was found
  bool Ajustar = false;    // takes part in the per-picture adjustments of the data menu
  bool Ausente = false;    // ignored by the missing-picture filter
  bool SomenteDados = false;  // look for the picture in the data-images folder only
  // Run state: the picture's own adjustments, read from its adjustment file
  // when Ajustar is on: offsets of the position and of the size.
  double AjsX = 0;
  double AjsY = 0;
  double AjsL = 0;
  double AjsA = 0;
  bool operator==(const TComponenteImagem&) const = default;
};

struct TComponenteCodigoBarras {
  quint8 Padrao = 0;       // barcode standard: 0 Interleaved 2 of 5, 1 Code 39, 2-4 Code 128 A/B/C, 5 EAN-8, 6 EAN-13, ...
  QString Conteudo;        // content when not taken from Campo
  qint32 AlturaBarras = 0;
  qint32 ProporBarras = 0; // wide-to-narrow ratio choice
  quint8 LeituraHumana = 0;  // where the human-readable text goes
  qint32 CorBG = 0;        // background
  qint32 CorFG = 0;        // bars
  quint8 EAN14LeiHum = 0;  // human-readable layout of the EAN-14 style
  qint32 EAN14SpcSep = 0;  // separator spacing
  QString EAN14MskFmt;     // display mask
  qint32 EAN14TrcHor = 0;  // horizontal bearer bars
  qint32 EAN14TrcVer = 0;  // vertical bearer bars
  qint32 EAN14MarLat = 0;  // side margin
  // Content treatment, used by texts and pictures as well as barcodes.
  quint8 DigitoVerificador = 0;  // check-digit kind 0..9; 0 none
  quint8 DigitoTratamento = 0;   // 0 "Não", 1 "Juntar", 2 "Substituir", 3 "Resultado", 4 "Validade"
  quint8 FormatarConteudo = 0;   // fill: 0 none, 1..4 zeros or spaces on the left or right
  qint32 FormatarTamanho = 0;    // length of that fill
  bool operator==(const TComponenteCodigoBarras&) const = default;
};

// Locks against moving and sizing in the designer.
struct TComponenteTravar {
  bool X = false;
  bool Y = false;
  bool Largura = false;
  bool Altura = false;
  bool operator==(const TComponenteTravar&) const = default;
};

// How a picture-like bitmap (picture, barcode, text drawn as picture) is turned and copied.
struct TComponenteEfeitos {
  // Raster operation: 0 and 11 SRCCOPY, 1 BLACKNESS, 2 DSTINVERT, 3 MERGECOPY,
  // 4 MERGEPAINT, 5 NOTSRCCOPY, 6 NOTSRCERASE, 7 PATCOPY, 8 PATINVERT,
  // 9 PATPAINT, 10 SRCAND, 12 SRCERASE, 13 SRCINVERT, 14 SRCPAINT, 15 WHITENESS.
  quint8 CopyMode = 0;
  quint8 Metodo = 0;       // paint method 0..4
  quint8 Rotacao = 0;      // 0, 90, 180, 270 degrees for 0..3
  quint8 RotacaoMetodo = 0;
  quint8 Espelho = 0;      // mirroring
  bool Transparente = false;   // leave the pixels of TransparenteCor undrawn
  qint32 TransparenteCor = 0;
  bool operator==(const TComponenteEfeitos&) const = default;
};

// One track of the magnetic stripe.
struct TTarMagTrilha {
  bool Grv = false;        // encode this track
  bool Lmp = false;        // clear it
  QString Cpo;             // field or variable that fills it
  QString Cnt;             // content text with references
  quint8 Tpo = 0;          // reference kind of Cpo, as the component's TipoDados
  quint8 Fmt = 0;          // format
  qint32 Tam = 0;          // length
  bool operator==(const TTarMagTrilha&) const = default;
};

struct TTarMag {
  bool TarMagVis = false;  // the stripe is shown
  quint8 TarMagExb = 0;    // display mode
  quint8 TarMagCoe = 0;    // coercivity
  quint8 TarMagMac = 0;    // side whose pass encodes the stripe: 0 front, 1 back
  QString TarMagImp;       // printer settings file whose stripe keys are used
  Vetor<TTarMagTrilha, 1, 3> Trilhas;
  bool operator==(const TTarMag&) const = default;
};

// Inline font macro: a span of the text between the marks Ini and Fim is
// drawn in this style and colour.
struct TMacFon {
  bool Exe = false;        // macro on
  bool Neg = false;        // bold
  bool Ita = false;        // italic
  bool Sub = false;        // underline
  bool Ris = false;        // strike-out
  qint32 Cor = 0;
  QString Ini;
  QString Fim;
  bool operator==(const TMacFon&) const = default;
};
using TMacFonDef = Vetor<TMacFon, 1, 3>;

struct TPropriedadesComponente {
  quint8 Tipo = 0;         // kind, TipoComponente* above
  QString Nome;            // unique in the side
  // Reference kind of Campo: 0 fixed or merged text, 1 data field, 2 project
  // variable, 3 program variable, 4 text variable, 5 environment variable,
  // 6 smart-card field.
  quint8 TipoDados = 0;
  QString Campo;           // field or variable whose value the component shows
  QString Texto;           // fixed or merged text, "^" between lines
  QString TextoQuebra;     // component whose width (height when turned) wraps the lines
  QString AbreviarNomes;   // component whose box the text fits by abbreviating middle words
  QString ConteudoExibido; // run state: the content resolved for the record drawn
  QString TextoDisposto;   // run state: the text's lines as laid out, joined with line breaks
  QString ComponenteLimitador;  // component whose box clips this one
  TComponenteTravar TravarComponente;
  qint32 AlturaLinha = 0;  // run state: text line height in pixels
  TComponenteAlinhaX AlinhamentoX;
  TComponenteAlinhaY AlinhamentoY;
  TComponenteRepete RepeticaoX;
  TComponenteRepete RepeticaoY;
  TComponenteDimensao Largura;
  TComponenteDimensao Altura;
  TComponenteMoldura Moldura;
  TComponenteContorno Contorno;
  TComponenteCor Cor;
  qint32 EspacoLinhas = 0; // run state: extra line spacing in pixels
  TComponenteFonte Fonte;
  TComponenteImagem Imagem;
  TComponenteCodigoBarras CodigoBarras;
  TComponenteEfeitos Efeitos;
  // 0 always shown; 1 hidden when exported, previewed and printed; 2 also
  // hidden on screen outside edit mode.
  quint8 OcultarImpressao = 0;
  bool OcultarCndAtv = false;  // hide only when OcultarCndLst holds for the record
  QString OcultarCndLst;   // hiding conditions
  TTarMag TarMag;
  TMacFonDef MacFon;
  qint32 MacroAtual = 0;   // run state: inline macro 1..3 in force while laying out, 0 none
  qint32 LarguraNatural = 0;  // run state: pixel size of the picture or barcode bitmap
  qint32 AlturaNatural = 0;
  QString ForMskTxt;       // content mask
  QString ForMskCmp;       // mask parameters
  qint32 ForMskTam = 0;
  QString ForMskRem;
  qint32 ForMskDir = 0;    // 0 the mask fills from the left, 1 from the right
  bool ForMskNum = false;
  bool ForMskDvc = false;  // mask before the check digit; otherwise after it and the fill
  bool SomenteNumeros = false;  // keep digits only
  bool LimparZerosEsq = false;  // drop leading zeros, keeping at least one character
  bool LimparLinhas = false;    // drop blank lines before the first and after the last text line
  bool LmpLinInt = false;       // drop blank lines between them
  bool operator==(const TPropriedadesComponente&) const = default;
};

// A component just created, before its name and position are given: the
// fresh-record values of its kind. The card size is the resolved size of the
// side's base component; a picture is at most 30 mm and at most the resolved
// size of the component it is placed on (referencia). A non-empty campo binds
// a text, picture or barcode to that data field. Kind 0 gets the values of
// the front's base component (a back's base component is a copy of the
// front's).
TPropriedadesComponente FuncNovoComponente(quint8 tipo, double larguraCartao, double alturaCartao,
                                           double larguraReferencia, double alturaReferencia,
                                           const QString& campo = QString());
