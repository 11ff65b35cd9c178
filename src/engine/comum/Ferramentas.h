#pragma once
// General helpers shared by the whole program: text comparison and clean-up,
// numbers and hexadecimal, files and folders, the desktop shell, keyboard
// gestures, diagnostic switches, font styles, the project authentication code
// and the scramble that keeps the project password in the project file.
// Failures are told in a message box and answered with a failure value; none
// of these throws.

#include <QLocale>
#include <QString>
#include <QStringList>

class QFont;

// Upper-casing used by every message: character by character, so the length
// is kept and accented small letters become accented capitals ("ação" ->
// "AÇÃO"). Letters whose capital Windows-1252 cannot hold stay as they are.
QString FuncMaiusculas(const QString& texto);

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

// Files and folders. Paths are native: stored Windows paths have had their
// "\" turned into "/" before they get here.
QString FuncJuntarCaminho(const QString& pasta, const QString& nome);  // pasta + "/" + nome
qint64 FuncTamanhoArquivo(const QString& caminho);  // bytes; -1 when not a file
// DOS date-time stamp of the modification time (local time, two-second
// steps); 0 when the file does not exist or its year is outside 1980..2107.
qint64 FuncDataArquivo(const QString& caminho);
// True when another open holds the file exclusively (an flock of its own) or
// the file cannot be opened for reading and writing; warns when asked.
bool FuncArquivoBloqueado(const QString& caminho, bool avisar);
// The read-only attribute of Windows: the file exists and has no write
// permission for its owner (which even the superuser respects here) or none
// for this user.
bool FuncArquivoSomenteLeitura(const QString& caminho);
bool FuncCriarPasta(const QString& caminho);  // with every parent; error box on failure

// Opens a document, folder or address with the desktop's program for it, or
// starts a program (a path or a name on PATH) with the parameters split into
// arguments. False only when nothing by that name exists or nothing can open
// it; with relatar set that is told in the error box.
bool FuncShellExecute(const QString& arquivo, const QString& parametros, bool relatar);
void ProcAbrirShell(const QString& caminho);

// Keyboard: true only while this application is the active one.
bool FuncTeclaCtrl();
bool FuncTeclaShift();
bool FuncTeclasCtrlShift();  // the abort gesture of long operations

// The command line searched by the diagnostic switches: the program's
// arguments without the program name, unless a test defined its own.
QStringList ArgumentosLinhaComando();
void DefinirArgumentosLinhaComando(const QStringList& argumentos);
void RestaurarArgumentosLinhaComando();  // back to the real command line
// True when the command line holds "/D:" + chave (case ignored); then a
// non-empty texto is shown in the diagnostic box.
bool FuncChaveDiagnostico(const QString& chave, const QString& texto);

struct EstiloFonte {
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  bool riscado = false;
  void AplicarEm(QFont& fonte) const;
  bool operator==(const EstiloFonte&) const = default;
};
EstiloFonte FuncEstiloFonte(bool negrito, bool italico, bool sublinhado, bool riscado);

// The project authentication code: an 8-digit weighted sum of the file's
// bytes with two check digits. A missing file gives the code of a sum of 0.
QString FuncCrcBinario(const QString& caminho);
