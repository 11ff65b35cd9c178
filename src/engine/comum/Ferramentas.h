#pragma once
// Pure helpers shared by the whole program: text comparison and clean-up,
// numbers and hexadecimal, font styles and the scramble that older project
// files kept their password in. None of these shows a box or throws. Files
// and folders are in engine/comum/Arquivos.h, the desktop shell, keyboard
// and command line in engine/ambiente/Shell.h.

#include <QLocale>
#include <QString>
#include <QStringList>

class QFont;

// Upper-casing used by every message: character by character, so the length
// is kept and accented small letters become accented capitals ("ação" ->
// "AÇÃO"). Letters whose capital Windows-1252 cannot hold stay as they are.
// A path marked with FuncCaminhoMensagem keeps its letters as they are (the
// marks are dropped): on this system "Projetos/a.vqp" and "PROJETOS/A.VQP"
// are two different files, so a message upper-cased whole still names the
// file the user has.
QString FuncMaiusculas(const QString& texto);
// Marks a path (a file, a folder, a program) put into a message that is
// upper-cased afterwards. The message boxes drop marks that reach them.
QString FuncCaminhoMensagem(const QString& caminho);
QString FuncSemMarcasCaminho(const QString& texto);

// Removes control characters and spaces (codes up to 32) at both ends; other
// Unicode spaces, such as the no-break space, are kept as text.
QString FuncAparar(const QString& texto);

// The locale that numbers are shown and read in: the default QLocale, which
// is the system's unless a test sets another with QLocale::setDefault.
QLocale LocaleSistema();

// Text.
bool FuncTextosIguais(const QString& a, const QString& b);  // trimmed, upper-cased
int FuncIndiceTexto(const QString& texto, const QStringList& lista);  // A-Z case ignored; -1 absent
bool FuncLetra(QChar c);  // A-Z after removing accents and upper-casing
QString FuncRetirarAcentos(const QString& texto);
QString FuncSomenteDigitos(const QString& texto);
QString FuncCompactarEspacos(const QString& texto);
QString FuncTextoCaption(const QString& caption);  // drops "...", "&", trims
QString FuncEntreAspas(const QString& texto);
QString FuncAspasSeEspaco(const QString& texto);
QString FuncVirgulasParaLinhas(const QString& texto);  // "," -> CR LF
QString FuncRetirarDelimitadores(const QString& valor, const QString& abertura,
                                 const QString& fechamento);
QString FuncSemPrimeiraPalavra(const QString& texto);

// The password scramble: five digits per character, the product of the
// character's and a key character's Windows-1252 codes. An empty key gives an
// empty text.
QString FuncCodificarTexto(const QString& texto, const QString& chave);
QString FuncDecodificarTexto(const QString& texto, const QString& chave);

// Numbers.
QString FuncZerosEsquerda(qint64 numero, int largura);  // -42, 6 -> "-000042"
QString FuncZerosEsquerdaTexto(const QString& texto, int largura);
qint64 FuncHexParaInteiro(const QString& texto);  // non-hex characters count 0
QString FuncHexParaTexto(const QString& texto);   // "41 42" -> "AB"; odd length -> ""
QString FuncSeparadorDecimal(const QString& texto);  // "." and "," -> the locale's
// Reads a number in the locale (no digit grouping, finite only); false when
// the text is not one.
bool FuncTentarStrToFloat(const QString& texto, double& valor);
double FuncStrToFloatDef(const QString& texto, double padrao);
int FuncLimitarByte(qint64 valor);

struct EstiloFonte {
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  bool riscado = false;
  void AplicarEm(QFont& fonte) const;
  bool operator==(const EstiloFonte&) const = default;
};
EstiloFonte FuncEstiloFonte(bool negrito, bool italico, bool sublinhado, bool riscado);
