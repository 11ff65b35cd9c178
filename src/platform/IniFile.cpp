/*
 * Parses INI text into blocks of lines, finds values through two levels of hash index and rebuilds
 * the text for saving. Load hands a file's bytes to FromBytes, which decodes them; Analisar cuts
 * the text into blocos_, and Indexar and IndexarSecao then fill each block's chaves and the
 * document's secoes_. Both indexes hold plain positions, so WriteString, EraseSection and
 * DeleteKey must keep them in step with the lines they edit. Gravar writes what ToBytes builds,
 * and arquivoNaoLido_ carries a failed load forward to UpdateFile.
 */
#include "platform/IniFile.h"

#include "platform/CaminhoMensagem.h"
#include "platform/Cp1252.h"
#include "platform/GravacaoNoLugar.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

const QByteArray kBomUtf8("\xEF\xBB\xBF", 3);

// True for empty data too. The cast matters where char is signed: a byte such as 0xC3 would be
// negative there and pass as less than 0x80.
bool SomenteAscii(const QByteArray& dados) {
  return std::all_of(dados.begin(), dados.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

// Narrower than QChar::isSpace: a no-break space, for example, stays part of a name or value.
bool EhBranco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Bounds [ini, fim) of the text without its leading and trailing blanks.
void Aparar(const QString& t, qsizetype& ini, qsizetype& fim) {
  while (ini < fim && EhBranco(t[ini])) ++ini;
  while (fim > ini && EhBranco(t[fim - 1])) --fim;
}

// Each break character becomes one space, so "a\r\nb" turns into "a", two spaces and "b".
QString SemQuebras(QString t) {
  t.replace(QLatin1Char('\r'), QLatin1Char(' '));
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t;
}

// A name as the file holds it: no line breaks, no surrounding blanks.
QString NomeLimpo(const QString& nome) {
  // Breaks are replaced before trimming, so one at either end of the name goes away with the
  // blanks.
  const QString t = SemQuebras(nome);
  qsizetype ini = 0, fim = t.size();
  Aparar(t, ini, fim);
  return t.mid(ini, fim - ini);
}

// The form of a name used for lookups. The indexes fold names that are already trimmed, so both
// sides arrive at the same hash key.
QString Dobrado(const QString& nome) { return NomeLimpo(nome).toCaseFolded(); }

// "[name]" with the name up to the first ']'; *nome receives it trimmed.
bool EhSecao(const QString& linha, QString* nome) {
  qsizetype ini = 0, fim = linha.size();
  Aparar(linha, ini, fim);
  if (ini >= fim || linha[ini] != QLatin1Char('[')) return false;
  // Text after the first ']' is ignored: "[a] x" is section "a". "[]" also passes, as a section
  // with an empty name.
  const qsizetype fecha = linha.indexOf(QLatin1Char(']'), ini + 1);
  if (fecha < 0) return false;
  if (nome) {
    // The trimming works on bounds inside the line: for "[ ab ]" a and b go from 1 and 5 to 2 and
    // 4, which gives "ab".
    qsizetype a = ini + 1, b = fecha;
    Aparar(linha, a, b);
    *nome = linha.mid(a, b - a);
  }
  return true;
}

int ValorDigito(QChar c, int base) {
  const char16_t u = c.unicode();
  int d = 99;
  if (u >= '0' && u <= '9') d = u - '0';
  else if (u >= 'a' && u <= 'f') d = u - 'a' + 10;
  else if (u >= 'A' && u <= 'F') d = u - 'A' + 10;
  // The starting 99 is beyond either base, so a character that is no digit gives -1, as does 'A'
  // in base 10.
  return d < base ? d : -1;
}

// Delphi's Val as StrToIntDef uses it: optional sign, then decimal digits, or
// '$' / "0x" and hexadecimal digits. A hexadecimal number may use every bit of
// the type (its bit pattern is the value); a decimal one must fit the range.
template <typename T>
std::optional<T> LerInteiro(const QString& t) {
  using U = std::make_unsigned_t<T>;
  qsizetype i = 0;
  const qsizetype n = t.size();
  bool negativo = false;
  if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
    negativo = t[i] == QLatin1Char('-');
    ++i;
  }
  int base = 10;
  if (i < n && t[i] == QLatin1Char('$')) {
    base = 16;
    i += 1;
  } else if (i + 1 < n && t[i] == QLatin1Char('0') &&
             (t[i + 1] == QLatin1Char('x') || t[i + 1] == QLatin1Char('X'))) {
    base = 16;
    i += 2;
  }
  // Refuses an empty text, a lone sign and a prefix without digits, such as "$" or "0x".
  if (i >= n) return std::nullopt;
  // The negative limit is one higher because the range reaches one further below zero: for a
  // 32-bit int, 2147483648 is accepted only after a minus sign.
  const U limite = base == 16 ? std::numeric_limits<U>::max()
                   : negativo ? U(std::numeric_limits<T>::max()) + 1
                              : U(std::numeric_limits<T>::max());
  U acumulado = 0;
  for (; i < n; ++i) {
    const int d = ValorDigito(t[i], base);
    if (d < 0) return std::nullopt;
    // Tests for overflow before multiplying, as unsigned arithmetic would wrap silently. With
    // limit 2147483647 and 214748364 accumulated, a 7 passes (2147483640 / 10 is 214748364) but an
    // 8 does not (2147483639 / 10 is 214748363).
    if (acumulado > (limite - U(d)) / U(base)) return std::nullopt;
    acumulado = acumulado * U(base) + U(d);
  }
  // Negating in the unsigned type avoids signed overflow for the lowest value, whose magnitude
  // does not fit T.
  if (negativo) acumulado = U(0) - acumulado;
  return static_cast<T>(acumulado);
}

// [sign] digits [('.'|',') digits] [('e'|'E') [sign] digits], with at least
// one digit before the exponent.
std::optional<double> LerReal(const QString& t) {
  qsizetype i = 0;
  const qsizetype n = t.size();
  // Advances i over a run of digits and returns its length, so the caller can tell when digits are
  // missing.
  auto digitos = [&] {
    const qsizetype ini = i;
    while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) ++i;
    return i - ini;
  };
  if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
  qsizetype mantissa = digitos();
  if (i < n && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
    ++i;
    mantissa += digitos();
  }
  // Digits on either side of the separator count, so ",5" goes on while "." alone is refused.
  if (mantissa == 0) return std::nullopt;
  if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    ++i;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    if (digitos() == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  QString c = t;
  c.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  // The C locale makes the result independent of the user's settings; it wants a point, hence the
  // replacement of the comma above.
  const double v = QLocale::c().toDouble(c, &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Both arguments go to one arg() call, so a "%2" inside the path is not taken for the place of the
// reason.
QString MensagemGravacao(const QString& caminho, const QString& motivo) {
  return QStringLiteral("FALHA AO GRAVAR ARQUIVO !\r\r%1\r\r%2").arg(FuncCaminhoMensagem(caminho), motivo);
}

}  // namespace

IniFile::IniFile() { Limpar(); }

// The result of Load is dropped here, so a caller that needs to know about a failure has to look
// at UltimoErro().
IniFile::IniFile(const QString& caminho) { Load(caminho); }

// Records where key and value lie without changing the text, so an untouched line is saved as it
// was read. For " Cor = azul " the key is at position 1 with length 3 and the value at 7 with
// length 4. Blank lines, comments and lines without '=' keep chaveTam at -1; "=x" gets 0, which
// EhChave() refuses as well.
IniFile::Linha IniFile::LinhaAnalisada(QString texto) {
  Linha l;
  l.texto = std::move(texto);
  const QString& t = l.texto;
  qsizetype ini = 0, fim = t.size();
  Aparar(t, ini, fim);
  if (ini >= fim || t[ini] == QLatin1Char(';')) return l;
  const qsizetype igual = t.indexOf(QLatin1Char('='), ini);
  if (igual < 0) return l;
  qsizetype ci = ini, cf = igual, vi = igual + 1, vf = fim;
  Aparar(t, ci, cf);
  Aparar(t, vi, vf);
  l.chaveIni = ci;
  l.chaveTam = cf - ci;
  l.valorIni = vi;
  l.valorTam = vf - vi;
  return l;
}

// Leaves the one empty block that Analisar and the loops starting at 1 count on. The file name,
// the failed path and the last error are not touched; Load resets those itself.
void IniFile::Limpar() {
  blocos_.clear();
  blocos_.emplace_back();
  secoes_.clear();
  removidos_ = 0;
  codificacao_ = Codificacao::Cp1252;
  modificado_ = false;
}

// Appends to blocos_.back(), so it needs the state Limpar leaves. Lines before the first section
// land in block 0, which is never indexed and so is out of reach of lookups.
void IniFile::Analisar(const QString& texto) {
  const qsizetype n = texto.size();
  qsizetype inicio = 0;
  auto fecharLinha = [&](qsizetype fim) {
    QString linha = texto.mid(inicio, fim - inicio);
    QString nome;
    if (EhSecao(linha, &nome)) {
      Bloco b;
      b.nome = nome;
      // The section line is stored without being analysed, so "[a=b]" is not mistaken for a key
      // line by the loops that test EhChave().
      b.linhas.push_back(Linha{std::move(linha)});
      blocos_.push_back(std::move(b));
    } else {
      blocos_.back().linhas.push_back(LinhaAnalisada(std::move(linha)));
    }
  };
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = texto[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    fecharLinha(i);
    // Skips the LF of a CRLF pair, which would otherwise add an empty line after every line.
    if (c == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n')) ++i;
    inicio = i + 1;
  }
  // Takes a last line that has no line break; text that ends in a break adds no extra empty line.
  if (inicio < n) fecharLinha(n);
  for (int b = 1; b < int(blocos_.size()); ++b) {
    Indexar(b);
    IndexarSecao(b);
  }
}

void IniFile::Indexar(int bloco) {
  Bloco& b = blocos_[bloco];
  b.chaves.clear();
  b.ultimaChave = 0;
  for (int i = 1; i < int(b.linhas.size()); ++i) {
    const Linha& l = b.linhas[i];
    if (!l.EhChave()) continue;
    const QString chave = l.Chave().toCaseFolded();
    if (!b.chaves.contains(chave)) b.chaves.insert(chave, i);
    b.ultimaChave = i;
  }
}

// Blocks must be added in ascending order, since PrimeiroBloco takes the first of the list as the
// first in the file.
void IniFile::IndexarSecao(int bloco) {
  secoes_[blocos_[bloco].nome.toCaseFolded()].append(bloco);
}

// Moving the blocks renumbers them, so secoes_ is rebuilt from nothing. The chaves of each block
// stay valid because they count lines within the block. Block 0 is never marked as removed and so
// keeps its place.
void IniFile::Compactar() {
  std::vector<Bloco> vivos;
  vivos.reserve(blocos_.size() - removidos_);
  for (Bloco& b : blocos_) {
    if (!b.removido) vivos.push_back(std::move(b));
  }
  blocos_ = std::move(vivos);
  removidos_ = 0;
  secoes_.clear();
  for (int b = 1; b < int(blocos_.size()); ++b) IndexarSecao(b);
}

int IniFile::PrimeiroBloco(const QString& secao) const {
  const auto it = secoes_.constFind(Dobrado(secao));
  // first() needs a list that is not empty: lists are created by an append and taken out whole, so
  // none is left empty.
  return it == secoes_.constEnd() ? -1 : it->first();
}

// The pointer leads into the block's vector of lines and holds only until the document is next
// changed.
const IniFile::Linha* IniFile::LinhaDaChave(const QString& secao, const QString& chave) const {
  const int b = PrimeiroBloco(secao);
  if (b < 0) return nullptr;
  const Bloco& bloco = blocos_[b];
  const auto it = bloco.chaves.constFind(Dobrado(chave));
  return it == bloco.chaves.constEnd() ? nullptr : &bloco.linhas[*it];
}

// The document is emptied before anything can fail, so a failed load never leaves the former
// file's contents under the new name.
bool IniFile::Load(const QString& caminho, QString* erro) {
  Limpar();
  arquivo_ = caminho;
  arquivoNaoLido_.clear();
  ultimoErro_.clear();
  const QFileInfo info(caminho);
  // arquivo_ is already set, so a later UpdateFile() can create the missing file.
  if (!info.exists()) return true;
  // A named pipe or a device would be waited on for ever, or read without
  // end: only a regular file holds settings.
  if (!info.isFile()) {
    arquivoNaoLido_ = caminho;
    Falhar(QStringLiteral("FALHA AO LER ARQUIVO !\r\r%1\r\rNÃO É UM ARQUIVO COMUM").arg(FuncCaminhoMensagem(caminho)),
           erro);
    return false;
  }
  QFile f(caminho);
  QByteArray dados;
  if (f.open(QIODevice::ReadOnly)) dados = f.readAll();
  // readAll() returns only bytes, so a read that broke off half-way shows only in error().
  if (!f.isOpen() || f.error() != QFileDevice::NoError) {
    arquivoNaoLido_ = caminho;
    Falhar(QStringLiteral("FALHA AO LER ARQUIVO !\r\r%1\r\r%2").arg(FuncCaminhoMensagem(caminho), f.errorString()),
           erro);
    return false;
  }
  // A rewrite in place that was cut short reads as the text it left whole.
  const QByteArray texto = FuncTextoGravadoNoLugar(dados);
  IniFile lido = FromBytes(texto);
  if (texto != dados) {
    // A text that holds nothing where the file's own lines hold sections or
    // keys is no save of this program's (which never writes an empty
    // document in place): taking it would let the next save put defaults
    // over what the file holds.
    if (!lido.TemConteudo() && FromBytes(dados).TemConteudo()) {
      arquivoNaoLido_ = caminho;
      Falhar(QStringLiteral("FALHA AO LER ARQUIVO !\r\r%1\r\rGRAVAÇÃO INTERROMPIDA QUE O DEIXARIA VAZIO")
                 .arg(FuncCaminhoMensagem(caminho)),
             erro);
      return false;
    }
    // Left so by a run that was killed: the file is written as its text now,
    // so that other readers take it too.
    FuncRefazerGravacaoInterrompida(caminho, dados, texto);
  }
  // removidos_ and modificado_ are not copied: Limpar has already set them to what a freshly
  // parsed document has.
  blocos_ = std::move(lido.blocos_);
  secoes_ = std::move(lido.secoes_);
  codificacao_ = lido.codificacao_;
  return true;
}

bool IniFile::TemConteudo() const {
  // The min keeps the starting point within range when blocos_ is empty.
  if (std::any_of(blocos_.begin() + std::min<std::size_t>(1, blocos_.size()), blocos_.end(),
                  [](const Bloco& b) { return !b.removido; }))
    return true;
  return !blocos_.empty() &&
         std::any_of(blocos_[0].linhas.begin(), blocos_[0].linhas.end(), [](const Linha& l) { return l.EhChave(); });
}

IniFile IniFile::FromBytes(const QByteArray& dados) {
  IniFile ini;
  if (dados.startsWith(kBomUtf8)) {
    ini.codificacao_ = Codificacao::Utf8ComBom;
    ini.Analisar(QString::fromUtf8(dados.constData() + 3, dados.size() - 3));
  } else if (!SomenteAscii(dados) && Utf8Valido(dados)) {
    // The bytes C3 A9 are read as UTF-8 "é", while a lone E9 is not valid UTF-8 and goes to
    // Windows-1252. Pure ASCII also takes that last branch, which decides how it will be saved.
    ini.codificacao_ = Codificacao::Utf8;
    ini.Analisar(QString::fromUtf8(dados));
  } else {
    ini.Analisar(DecodificarCp1252(dados));
  }
  return ini;
}

// Erased blocks have no lines and so add nothing. codificacao_ stays as it is even when the text
// has to go out with a byte-order mark, so each save decides afresh.
QByteArray IniFile::ToBytes() const {
  qsizetype tamanho = 0;
  for (const Bloco& b : blocos_) {
    for (const Linha& l : b.linhas) tamanho += l.texto.size() + 2;
  }
  QString texto;
  texto.reserve(tamanho);
  for (const Bloco& b : blocos_) {
    for (const Linha& l : b.linhas) {
      texto += l.texto;
      texto += QLatin1String("\r\n");
    }
  }
  if (codificacao_ == Codificacao::Utf8) return texto.toUtf8();
  if (codificacao_ == Codificacao::Cp1252) {
    bool completo = false;
    QByteArray bytes = CodificarCp1252(texto, &completo);
    // Windows-1252 bytes that also spell valid UTF-8 ("Ã©") would read back
    // as other text ("é"): such a file is written with the byte-order mark.
    if (completo && (SomenteAscii(bytes) || !Utf8Valido(bytes))) return bytes;
  }
  // Reached by a document read with the mark, and by a Windows-1252 one whose text would not
  // survive that encoding.
  return kBomUtf8 + texto.toUtf8();
}

void IniFile::SetFileName(const QString& caminho) { arquivo_ = caminho; }

QString IniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const {
  const Linha* l = LinhaDaChave(secao, chave);
  return l ? l->Valor() : padrao;
}

int IniFile::ReadInteger(const QString& secao, const QString& chave, int padrao) const {
  const Linha* l = LinhaDaChave(secao, chave);
  // A value that is present but not a number gives the default, just like a missing key.
  return l ? LerInteiro<int>(l->Valor()).value_or(padrao) : padrao;
}

qint64 IniFile::ReadInt64(const QString& secao, const QString& chave, qint64 padrao) const {
  const Linha* l = LinhaDaChave(secao, chave);
  return l ? LerInteiro<qint64>(l->Valor()).value_or(padrao) : padrao;
}

bool IniFile::ReadBool(const QString& secao, const QString& chave, bool padrao) const {
  // Any number other than zero counts as true, so "2" is true, while the word "true" is no number
  // and gives the default.
  return ReadInteger(secao, chave, padrao ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& secao, const QString& chave, double padrao) const {
  const Linha* l = LinhaDaChave(secao, chave);
  return l ? LerReal(l->Valor()).value_or(padrao) : padrao;
}

void IniFile::WriteString(const QString& secao, const QString& chave, const QString& valor) {
  const QString nomeSecao = NomeLimpo(secao);
  const QString nomeChave = NomeLimpo(chave);
  const QString dobrada = nomeChave.toCaseFolded();
  const QString v = SemQuebras(valor);
  // Parses the finished line as a load would and asks for the same key back. Key "a=b" with value
  // "c" would read as key "a" and is refused. The value matters too: key "[x" passes with "1" but
  // not with "1]", which would make the line a section.
  auto legivel = [&](const QString& texto) {
    const Linha l = LinhaAnalisada(texto);
    return !EhSecao(texto, nullptr) && l.EhChave() && l.Chave().toCaseFolded() == dobrada;
  };
  // Nothing has been changed when this runs. The caller gets no return value, and the message
  // stays until another failure replaces it or a load or save clears it.
  auto recusar = [&] {
    ultimoErro_ = QStringLiteral("SEÇÃO OU CHAVE INVÁLIDA PARA ARQUIVO INI !\r\r[%1]\r\r%2")
                      .arg(nomeSecao, nomeChave);
  };

  const int b = PrimeiroBloco(nomeSecao);
  if (b < 0) {
    QString nomeLido;
    const QString cabecalho = QLatin1Char('[') + nomeSecao + QLatin1Char(']');
    const QString linha = nomeChave + QLatin1Char('=') + v;
    // The name is read back from the section line before anything is added: "a]b" comes back as
    // "a" and is refused. An empty name comes back equal and is accepted.
    if (!EhSecao(cabecalho, &nomeLido) || nomeLido != nomeSecao || !legivel(linha)) return recusar();
    Bloco novo;
    novo.nome = nomeSecao;
    novo.linhas.push_back(Linha{cabecalho});
    novo.linhas.push_back(LinhaAnalisada(linha));
    blocos_.push_back(std::move(novo));
    const int indice = int(blocos_.size()) - 1;
    Indexar(indice);
    IndexarSecao(indice);
    modificado_ = true;
    return;
  }

  Bloco& bloco = blocos_[b];
  const auto it = bloco.chaves.constFind(dobrada);
  if (it != bloco.chaves.constEnd()) {
    Linha& atual = bloco.linhas[*it];
    // The same value keeps the line exactly as the file has it.
    if (atual.Valor() == v) return;
    // Key spelling is kept, but indentation and blanks around '=' are not: writing "verde" over "
    // Cor = azul" gives "Cor=verde". The line keeps its position, so no index needs an update.
    const QString linha = atual.Chave() + QLatin1Char('=') + v;
    if (!legivel(linha)) return recusar();
    atual = LinhaAnalisada(linha);
    modificado_ = true;
    return;
  }
  const QString linha = nomeChave + QLatin1Char('=') + v;
  if (!legivel(linha)) return recusar();
  // Every key line sits at or before ultimaChave, so no indexed position moves.
  const int posicao = bloco.ultimaChave + 1;
  bloco.linhas.insert(bloco.linhas.begin() + posicao, LinhaAnalisada(linha));
  bloco.chaves.insert(dobrada, posicao);
  bloco.ultimaChave = posicao;
  modificado_ = true;
}

void IniFile::WriteInteger(const QString& secao, const QString& chave, int valor) {
  WriteString(secao, chave, QString::number(valor));
}

void IniFile::WriteInt64(const QString& secao, const QString& chave, qint64 valor) {
  WriteString(secao, chave, QString::number(valor));
}

void IniFile::WriteBool(const QString& secao, const QString& chave, bool valor) {
  WriteString(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList IniFile::ReadSections() const {
  QStringList nomes;
  QSet<QString> vistos;
  for (std::size_t b = 1; b < blocos_.size(); ++b) {
    // Without this an erased block, whose name is empty, would be listed as a section.
    if (blocos_[b].removido) continue;
    const QString dobrado = blocos_[b].nome.toCaseFolded();
    if (vistos.contains(dobrado)) continue;
    vistos.insert(dobrado);
    nomes << blocos_[b].nome;
  }
  return nomes;
}

QStringList IniFile::ReadSection(const QString& secao) const {
  QStringList chaves;
  const int b = PrimeiroBloco(secao);
  if (b < 0) return chaves;
  const Bloco& bloco = blocos_[b];
  for (int i = 1; i < int(bloco.linhas.size()); ++i) {
    const Linha& l = bloco.linhas[i];
    // A key is listed only at the line the index points to, so later duplicates drop out and the
    // first spelling is the one shown.
    if (l.EhChave() && bloco.chaves.value(l.Chave().toCaseFolded()) == i) chaves << l.Chave();
  }
  return chaves;
}

QStringList IniFile::ReadSectionValues(const QString& secao) const {
  QStringList valores;
  const int b = PrimeiroBloco(secao);
  if (b < 0) return valores;
  for (const Linha& l : blocos_[b].linhas) {
    if (l.EhChave()) valores << l.Chave() + QLatin1Char('=') + l.Valor();
  }
  return valores;
}

bool IniFile::SectionExists(const QString& secao) const { return PrimeiroBloco(secao) >= 0; }

bool IniFile::ValueExists(const QString& secao, const QString& chave) const {
  return LinhaDaChave(secao, chave) != nullptr;
}

void IniFile::EraseSection(const QString& secao) {
  // Taking the list out of secoes_ first means no lookup can reach the emptied blocks; an unknown
  // name gives an empty list and changes nothing.
  const QList<int> blocos = secoes_.take(Dobrado(secao));
  for (int b : blocos) {
    blocos_[b] = Bloco{};
    blocos_[b].removido = true;
    ++removidos_;
    modificado_ = true;
  }
  // Erased blocks stay as empty places so the indexes stay valid; squeeze them
  // out once they are most of the document.
  if (removidos_ > 64 && std::size_t(removidos_) * 2 > blocos_.size()) Compactar();
}

void IniFile::DeleteKey(const QString& secao, const QString& chave) {
  const int b = PrimeiroBloco(secao);
  if (b < 0) return;
  Bloco& bloco = blocos_[b];
  const auto it = bloco.chaves.constFind(Dobrado(chave));
  if (it == bloco.chaves.constEnd()) return;
  bloco.linhas.erase(bloco.linhas.begin() + *it);
  // The lines after the erased one have moved up, and a later duplicate may now be the first, so
  // the whole block is indexed again.
  Indexar(b);
  modificado_ = true;
}

void IniFile::Falhar(const QString& mensagem, QString* erro) {
  ultimoErro_ = mensagem;
  if (erro) *erro = mensagem;
}

bool IniFile::Gravar(const QString& caminho, QString* erro) {
  ultimoErro_.clear();
  if (caminho.isEmpty()) {
    Falhar(MensagemGravacao(caminho, QStringLiteral("Nome do arquivo não informado.")), erro);
    return false;
  }
  // QSaveFile writes a temporary file in the same folder and renames it over
  // the target on commit (keeping an existing file's permissions); it removes
  // the temporary file itself when the save is abandoned. Its commit() does not
  // notice a failed write or flush (Qt 6.4 renames the short file into place,
  // e.g. on a full disk), so both results are checked here first.
  QSaveFile f(caminho);
  const QByteArray bytes = ToBytes();
  if (!f.open(QIODevice::WriteOnly)) {
    QString motivo = f.errorString();
    const QFileInfo info(caminho);
    // Rewriting in place is tried only for an existing regular file in a folder that is not
    // writable; any other failure to open is reported with its own reason.
    if (info.isFile() && !QFileInfo(info.absolutePath()).isWritable()) {
      QString noLugar;
      if (FuncGravarNoLugar(caminho, bytes, noLugar)) return true;
      motivo = noLugar;
    }
    Falhar(MensagemGravacao(caminho, motivo), erro);
    return false;
  }
  if (f.write(bytes) != bytes.size() || !f.flush()) {
    // The reason is read before cancelWriting(), which can put its own error in its place.
    const QString motivo = f.errorString();
    f.cancelWriting();
    Falhar(MensagemGravacao(caminho, motivo), erro);
    return false;
  }
  if (!f.commit()) {
    Falhar(MensagemGravacao(caminho, f.errorString()), erro);
    return false;
  }
  return true;
}

bool IniFile::UpdateFile(QString* erro) {
  // The test for an empty name is needed because arquivoNaoLido_ is empty when no load has failed;
  // a document without a name goes on to Gravar, which reports that instead. A failed save leaves
  // modificado_ as it was.
  if (!arquivo_.isEmpty() && arquivo_ == arquivoNaoLido_) {
    Falhar(MensagemGravacao(arquivo_, QStringLiteral("O arquivo existente não pôde ser lido; "
                                                     "gravar sobre ele perderia o seu conteúdo.")),
           erro);
    return false;
  }
  if (!Gravar(arquivo_, erro)) return false;
  modificado_ = false;
  return true;
}

bool IniFile::SaveAs(const QString& caminho, QString* erro) {
  // The name changes only after the save succeeds, so a failure leaves the document tied to its
  // former file.
  if (!Gravar(caminho, erro)) return false;
  arquivo_ = caminho;
  // The file named now holds this document's text, so UpdateFile() has no unread content left to
  // protect.
  arquivoNaoLido_.clear();
  modificado_ = false;
  return true;
}
