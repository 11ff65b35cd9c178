#pragma once
// An INI document held in memory, with the reading and writing rules of
// Windows profile files, and an explicit, atomic save.
//
// Reading rules:
// - A section line is "[name]": blanks (spaces, tabs) around the line and the
//   name are ignored, and the name ends at the first ']'. A line that starts
//   with '[' but has no ']' is not a section line.
// - A key line is "key=value", split at the first '='; key and value are
//   trimmed of blanks and taken as they are: no escapes, no quote removal.
// - Lines that start with ';', lines without '=' and key lines with an empty
//   key are kept for rewriting but never match a key. Lines before the first
//   section belong to no section.
// - Names compare case-insensitively (Unicode case folding, after trimming).
//   The first match wins: a lookup sees only the first section of a name (later
//   sections of the same name stay in the file but are not read, as Windows
//   does), and inside it the first line of a key.
// - Line ends: CRLF, LF or a lone CR; the last line may lack one.
// - A file that starts with the UTF-8 byte-order mark is UTF-8; one without
//   it is UTF-8 when its bytes are valid UTF-8 and not all ASCII (as Linux
//   editors save it), otherwise Windows-1252 (where every byte is a
//   character, so nothing is rejected).
//
// Writing rules:
// - An existing key keeps its line, its place and its spelling; only the value
//   changes. A new key goes after the last key line of the first section of
//   that name (or right after its section line), a new section goes at the end
//   as "[section]" followed by the key.
// - A carriage return or line feed inside a section, key or value becomes a
//   space, so a value can never add lines (keys, sections) to the file; the
//   same replacement applies to names used for lookups.
// - Names that could not be read back as written are refused: an empty key, a
//   key holding '=' or starting with ';', a key line that would read as a
//   section line, a section name holding ']'. The document is left as it was
//   and UltimoErro() says why.
// - Saved text has CRLF after every line and the encoding the file was read
//   in: UTF-8 with or without its BOM as it came, otherwise Windows-1252 (a
//   new document and a pure-ASCII file too). When a character does not fit
//   Windows-1252 the text is saved as UTF-8 with a BOM, so nothing is lost.
//
// Lookups use hash indexes of the folded names (sections, and keys within a
// section), so large project files read in linear time overall.
//
// INI files: (platform/IniFile.h) have the semantics of Windows profile files:
// section and key names compare without regard to case; the first matching
// section, and in it the first matching key, wins; values are trimmed and
// never unescaped or unquoted (readers that wrap values in apostrophes remove
// them themselves); comment lines and lines without "=" are kept as they are.
// Files are read as UTF-8 when they start with a UTF-8 byte-order mark or,
// without one, when their bytes are valid UTF-8 (as Linux editors save them),
// otherwise as Windows-1252, the rule of the data files. They are written with
// CRLF in the encoding they were read in: UTF-8 with or without its byte-order
// mark as it came, otherwise Windows-1252 (a new file and a pure-ASCII file
// too), or UTF-8 with a byte-order mark when a character does not fit
// Windows-1252, so nothing is lost. A line break inside a section, key or
// value becomes a space on writing, so no value can add lines to a file.
// Saving writes a temporary file beside the target and renames it over the old
// one: a failed save leaves the old file byte-identical and returns a readable
// message. Where the folder takes no new file the file is rewritten in place,
// its new text first kept whole after the old one, so a kill at any instant
// leaves one of the two for the next load.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class IniFile {
 public:
  IniFile();
  // Loads the file when it exists; a missing file gives an empty document.
  // When the file exists but cannot be read the document is empty and
  // UltimoErro() holds the message.
  explicit IniFile(const QString& caminho);

  // Replaces the document with the file's contents and makes it the file
  // name. A missing file gives an empty document and returns true; a file that
  // exists but cannot be read returns false with the message. After a failed
  // load UpdateFile() refuses to write over that file, so content that could
  // not be read is never replaced by an empty document. A file that a
  // rewrite in place left mid-way is rewritten as the text it reads as
  // (platform/GravacaoNoLugar.h), unless that text holds no section and no
  // key while the file's own lines do: such a file fails to load.
  bool Load(const QString& caminho, QString* erro = nullptr);
  static IniFile FromBytes(const QByteArray& dados);
  QByteArray ToBytes() const;

  QString FileName() const { return arquivo_; }
  void SetFileName(const QString& caminho);

  QString ReadString(const QString& secao, const QString& chave, const QString& padrao) const;
  // Delphi's StrToIntDef on the trimmed value: decimal with an optional sign,
  // or "$" / "0x" followed by hexadecimal digits (taken as the 32-bit pattern,
  // "$FFFFFFFF" is -1). Anything else, or a decimal out of range: the default.
  int ReadInteger(const QString& secao, const QString& chave, int padrao) const;
  qint64 ReadInt64(const QString& secao, const QString& chave, qint64 padrao) const;
  // ReadInteger(secao, chave, padrao ? 1 : 0) != 0.
  bool ReadBool(const QString& secao, const QString& chave, bool padrao) const;
  // Decimal number with '.' or ',' as the separator and an optional exponent.
  double ReadFloat(const QString& secao, const QString& chave, double padrao) const;

  void WriteString(const QString& secao, const QString& chave, const QString& valor);
  void WriteInteger(const QString& secao, const QString& chave, int valor);
  void WriteInt64(const QString& secao, const QString& chave, qint64 valor);
  void WriteBool(const QString& secao, const QString& chave, bool valor);  // "1" / "0"

  // Section names in the order of their first line, each once, as written.
  QStringList ReadSections() const;
  // Keys of the first section of that name, in order, each once, as written.
  QStringList ReadSection(const QString& secao) const;
  // "key=value" for every key line of the first section of that name,
  // duplicates included, key and value trimmed.
  QStringList ReadSectionValues(const QString& secao) const;
  bool SectionExists(const QString& secao) const;
  bool ValueExists(const QString& secao, const QString& chave) const;
  // Removes every section of that name, with all its lines.
  void EraseSection(const QString& secao);
  // Removes the first line of the key in the first section of that name; a
  // later line of the same key then becomes the one that is read.
  void DeleteKey(const QString& secao, const QString& chave);

  // Atomic save to FileName(): a temporary file beside it is written, flushed
  // and renamed over the old one, so a failed save leaves the old file as it
  // was. Where the folder takes no new file (read-only, the file itself
  // writable) the file is rewritten in place instead, so that a kill at any
  // instant leaves the old or the new text whole to Load()
  // (platform/GravacaoNoLugar.h). Returns false with a message on any failure.
  bool UpdateFile(QString* erro = nullptr);
  // The same to another path, which becomes the file name on success.
  bool SaveAs(const QString& caminho, QString* erro = nullptr);
  // True after a change of the document's text, false after a load or a
  // successful save.
  bool Modified() const { return modificado_; }
  QString UltimoErro() const { return ultimoErro_; }

 private:
  struct Linha {
    QString texto;           // the line as written, without its line break
    qsizetype chaveIni = 0;  // key and value (trimmed) as positions in texto;
    qsizetype chaveTam = -1; // chaveTam < 0 for lines that are not key lines
    qsizetype valorIni = 0;
    qsizetype valorTam = 0;
    bool EhChave() const { return chaveTam > 0; }
    QString Chave() const { return texto.mid(chaveIni, chaveTam); }
    QString Valor() const { return texto.mid(valorIni, valorTam); }
  };
  // A section line and the lines up to the next one. blocos_[0] holds the
  // lines before the first section and has no section line.
  struct Bloco {
    QString nome;                 // trimmed name as written
    std::vector<Linha> linhas;    // linhas[0] is the section line
    QHash<QString, int> chaves;   // folded key -> index of its first line
    int ultimaChave = 0;          // last key line, or 0 (the section line)
    bool removido = false;
  };

  static Linha LinhaAnalisada(QString texto);
  // A section or a key line anywhere.
  bool TemConteudo() const;
  void Analisar(const QString& texto);
  void Limpar();
  void Indexar(int bloco);
  void IndexarSecao(int bloco);
  void Compactar();
  int PrimeiroBloco(const QString& secao) const;
  const Linha* LinhaDaChave(const QString& secao, const QString& chave) const;
  bool Gravar(const QString& caminho, QString* erro);
  void Falhar(const QString& mensagem, QString* erro);

  std::vector<Bloco> blocos_;
  QHash<QString, QList<int>> secoes_;  // folded name -> live blocks in file order
  int removidos_ = 0;                  // erased blocks still in blocos_
  QString arquivo_;
  QString arquivoNaoLido_;             // path whose last load failed
  QString ultimoErro_;
  // How the file was read, and so how it is saved.
  enum class Codificacao { Cp1252, Utf8, Utf8ComBom };
  Codificacao codificacao_ = Codificacao::Cp1252;
  bool modificado_ = false;
};
