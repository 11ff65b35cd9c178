#pragma once
// The project file (".vqp"): an INI document that holds the design of the
// open project (style, paper, data fields, variables, both sides with their
// components, production macros, smart-card layout, print options and the
// project password). The workstation's run state goes to the companion file
// (engine/arquivo/IniProjeto.h), which is written first on every save.
//
// Format rules shared by the reader and the writer, which share one table
// of the keys too (engine/arquivo/ChavesProjeto.h):
// - Booleans are "1" and "0"; any non-zero integer reads as true. Colours are
//   the decimal RGB value (white 16777215).
// - Lengths are integer thousandths of a millimetre, the double times 1000
//   rounded to the nearest integer, ties to even. A length beyond
//   ±2,147,483.647 mm does not fit a 32-bit integer: the save is refused with
//   a message naming the section, the key and the value, and the old file
//   stays as it was.
// - Most keys are written only when their value differs from what the reader
//   assumes for an absent key, so the reader rebuilds the record from a file
//   that leaves them out.
// - Texts whose leading or trailing spaces matter ("Texto", "ForMskTxt" and
//   the stripe tracks' "TarMagCnt") are written between apostrophes.
// - "Imprimir.TextoSalto" and "AtuDadSql" hold line breaks in memory; the
//   file keeps them as "^". Other multi-line texts ("Texto", "TabelaItens",
//   "Conexao.FiltroCondicoesTxt") hold "^" in memory already. Any line break
//   that a text holds on writing (CR LF, or LF or CR alone) becomes "^", as
//   an INI line cannot hold one.
// - The picture file of picture components is written with its folder
//   macros compressed (the project folder included) and read expanded, its
//   "\" turned into "/".
//
// The project password ("SenPrjTxt"): the file stores a salted hash
// (platform/Protecao.h, FuncHashSenha), never the password itself. Older
// files hold a reversible scramble of the password keyed by "CriadoEm"; the
// reader turns such a value back into the clear password. So after reading,
// Projeto.SenPrjTxt holds either a hash (FuncEhHashSenha true; check a typed
// password with FuncSenhaConfereHash) or, for an older file, the clear text.
// On saving, a hash is written as it is and a clear password is hashed; the
// record then holds the hash that was written, so an older project's password
// becomes a hash at its next save and saving again rewrites the same text.

#include <QString>
#include <QStringList>

#include <optional>

class IniFile;

// The version written as "Produto.Versao".
QString FuncVersaoArquivoProjeto();

// Saves Projeto to the project file `arquivo`:
// - a blank name saves nothing and returns false without a box (the caller
//   offers Save As first);
// - a file without write permission shows the error "REMOVA ATRIBUTO
//   \"SOMENTE LEITURA\" !" and saves nothing;
// - the companion file is written first (FuncSalvarIniProjeto(true)), its own
//   failures do not stop the project save;
// - "CriadoEm" gets the current date and time when the file does not exist
//   yet or the stamp is blank;
// - the whole document is built in memory and saved over the old file at
//   once (temporary file and rename), so a failed save leaves the old file
//   whole.
// Folder macros are taken relative to the open project's path
// (InformacoesSistema.EditArqProjeto), which Save As sets before it saves.
// On success the record takes the stamp, the password hash and the version
// that were written and true is returned (FuncSalvarProjeto, in
// engine/sessao/SalvarProjeto.h, adds the refresh and the modified flag). On failure (read-only file, a length beyond the
// limit, the password not hashed, the file not written) the error box is
// shown, *erro gets the same text, the record and its modified flag are left
// as they were and false is returned.
bool FuncGravarArquivoProjeto(const QString& arquivo, QString* erro = nullptr);

// The whole project document of Projeto as it is, built in memory (the save
// uses it; so do the tests). A clear password is hashed on the way; the
// record is not changed. False, with the message in *erro, when a length
// does not fit the file or the password could not be hashed; the document
// is then incomplete.
bool FuncMontarDocumentoProjeto(IniFile& ini, QString* erro = nullptr);

// Progress of a reading: the components the file holds (the opening passes
// FuncQtdComponentesArquivo) and those read so far. The bars advance per
// component.
struct ProgressoLeitura {
  qint64 total = 0;
  qint64 lidos = 0;
};

// Reads the project file into Projeto in the order of an opening: version,
// stamp, group and unique-key fields; text variables; colours; locks,
// folder and smart-card switches with the smart-card sections; print,
// break and print-control options; the data-connection keys; the project
// variables; the paper name and cut marks; style and paper (read, then
// normalised); both sides with their components; the password and the
// after-opening options; the macros and the SQL write-back commands.
// Everything except the data fields (ProcLerCamposDados), which the opening
// may take from a data-structure file instead. Older keys are turned into
// the current fields (engine/arquivo/RegrasLegadas.h), with the notices they call
// for. Counts beyond the record's room are cut to it with a notice; a value
// that does not fit its field reads as the key's absent value.
//
// Components: for each side the sections "Lado<s>Componente<k>" are read for
// k = 1..200 (the record's room); a section whose "Nome" is empty or missing
// is skipped and the next ones are still read, so one damaged component does
// not drop the rest of the side. "ComponenteFinal" becomes the number read.
void ProcLerProjeto(const IniFile& ini, ProgressoLeitura* progresso = nullptr);

// "Estilo", "Separador", "Delimitador" and the [Campo<n>] sections.
void ProcLerCamposDados(const IniFile& ini);

// Section and key names.
QString FuncSecaoCampo(int n);                // "Campo1"
QString FuncSecaoVarPrj(int n);               // "VarPrj1"
QString FuncSecaoLado(int lado);              // "Lado1"
QString FuncSecaoAtuDad(int n);               // "AtuDad1"
QString FuncSecaoComponente(int lado, int k); // "Lado1Componente1"
QString FuncSecaoMacPrd(int m);               // "MacPrd1"
QString FuncSecaoMfrCpo(int n);               // "MfrCpoDef1"
QString FuncSecaoMfrBlc(int n);               // "MfrBlcDef0"
QString FuncSecaoMfrSet(int n);               // "MfrSetDef0"
QString FuncChaveDef(int i);                  // "Def1"
QString FuncChaveArg(int i);                  // "Arg1"
QString FuncChaveTarMag(const QString& parte, int trilha);  // "TarMagCpo1"
QString FuncChaveMacFon(const QString& parte, int n);       // "MacFonExe1"
QString FuncChaveFuncao(int j);               // "Edicao.Funcao1"
QString FuncChaveParametro(int k);            // "Parametro1"
QString FuncChaveFuncaoParametro(int j, int k);  // "Edicao.Funcao1Parametro1"

// Text forms.
QString FuncApostrofar(const QString& t);     // "'" + t + "'"
QString FuncDesapostrofar(const QString& t);  // one leading and one trailing "'" removed, each when present
QString FuncLinhasParaIni(const QString& t);  // every CR LF pair, lone LF and lone CR -> "^"
QString FuncIniParaLinhas(const QString& t);  // every "^" -> CR LF
// An editor's lines as one text: in each line "^" first becomes "¤", then
// the lines are joined with "^". FuncTextoParaLinhas undoes it: "»" and "^"
// break lines, then "¤" becomes "^" again.
QString FuncLinhasParaTexto(const QStringList& linhas);
QStringList FuncTextoParaLinhas(const QString& t);
QString FuncRetirarCircunflexoFinal(const QString& t);  // one final "^" removed

// A length in the file's thousandths, rounded half to even; nothing when it
// does not fit a signed 32-bit integer (or is not a number).
std::optional<qint32> FuncMilesimosArquivo(double mm);
