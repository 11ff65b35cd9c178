/*
 * Ties each placeholder reason to a file name and a message through one table, read both ways:
 * from the reason to a path in the program folder, and from a path back to its row. The way back
 * compares whole paths, so a bare "VQ_FALTA.BMP" without the folder counts as a real picture's
 * name. The extension and ".." helpers work on the text of the name alone and never look at the
 * disk.
 */
#include "engine/imagens/NomesImagem.h"

#include <array>

#include "engine/ambiente/Pastas.h"

namespace {

struct Substituta {
  TImagemSubstituta qual;
  const char* arquivo;
  const char* motivo;
};

constexpr std::array<Substituta, 5> Substitutas{{
    {TImagemSubstituta::Vazia, "VQ_VAZIA.BMP", "NOME DA IMAGEM VAZIO !"},
    {TImagemSubstituta::Campo, "VQ_CAMPO.BMP", "NOME DA IMAGEM DESCONECTADO !"},
    {TImagemSubstituta::Nomes, "VQ_NOMES.BMP", "NOME DA IMAGEM INVÁLIDO !"},
    {TImagemSubstituta::Falta, "VQ_FALTA.BMP", "ARQUIVO DA IMAGEM AUSENTE !"},
    {TImagemSubstituta::Danificada, "VQ_DANIF.BMP", "ARQUIVO DA IMAGEM DANIFICADO !"},
}};

// The pointer leads into the constant table, so it stays valid after the return; null means the
// path is no placeholder.
const Substituta* SubstitutaDoCaminho(const QString& caminho) {
  const QString c = caminho.trimmed();
  for (const Substituta& s : Substitutas)
    if (c.compare(FuncArquivoImagemSubstituta(s.qual), Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

bool TemExtensaoImagem(const QString& nome) {
  const QString n = nome.trimmed();
  return n.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ||
         n.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
}

QString ComExtensao(const QString& nome, bool forcar, const QString& extensao) {
  if (!forcar && TemExtensaoImagem(nome)) return nome;
  QString n = nome.trimmed();
  // Both known extensions have four characters, so one cut fits either: "ana.JPG" forced to ".bmp"
  // gives "ana.bmp", while "ana.png" gives "ana.png.bmp".
  if (TemExtensaoImagem(n)) n.chop(4);
  return n + extensao;
}

}  // namespace

QString FuncNomeImagemSubstituta(TImagemSubstituta qual) {
  for (const Substituta& s : Substitutas)
    if (s.qual == qual) return QString::fromUtf8(s.arquivo);
  return {};
}

QString FuncArquivoImagemSubstituta(TImagemSubstituta qual) {
  return FuncPastaPrograma() + u'/' + FuncNomeImagemSubstituta(qual);
}

bool FuncNomeImagemReal(const QString& caminho) {
  return !caminho.trimmed().isEmpty() && !SubstitutaDoCaminho(caminho);
}

QString FuncMensagemImagem(const QString& caminho) {
  const Substituta* s = SubstitutaDoCaminho(caminho);
  return s ? QString::fromUtf8(s->motivo) : QString();
}

bool FuncNomeImagemForaDaPasta(const QString& nome) {
  QString n = nome;
  // Names written with backslashes must split into parts too. Whole parts are compared, so "a..b"
  // passes.
  n.replace(u'\\', u'/');
  for (const QString& parte : n.split(u'/'))
    if (parte.trimmed() == QLatin1String("..")) return true;
  return false;
}

QString FuncMensagemImagemForaDaPasta() {
  return QStringLiteral("NOME DA IMAGEM FORA DA PASTA DAS IMAGENS (\"..\") !");
}

QString FuncExtensaoBmp(const QString& nome, bool forcar) { return ComExtensao(nome, forcar, QStringLiteral(".bmp")); }
QString FuncExtensaoJpg(const QString& nome, bool forcar) { return ComExtensao(nome, forcar, QStringLiteral(".jpg")); }
