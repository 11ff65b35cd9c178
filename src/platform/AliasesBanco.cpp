/*
 * Keeps database aliases as sections of one ini file, opening it anew for each call, so no state
 * is held between calls. Writing and removing load the whole file, change one section in memory
 * and save through Salvar, which leaves the other aliases in place. Passwords pass through
 * FuncProtegerSegredo on the way in and FuncRevelarSegredo on the way out.
 */
#include "platform/AliasesBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/IniFile.h"
#include "platform/Protecao.h"

namespace {

const QString Driver = QStringLiteral("Driver");
const QString Banco = QStringLiteral("Banco");
const QString Servidor = QStringLiteral("Servidor");
const QString Porta = QStringLiteral("Porta");
const QString Usuario = QStringLiteral("Usuario");
const QString Senha = QStringLiteral("Senha");
const QString Opcoes = QStringLiteral("Opcoes");

bool Falhar(const QString& motivo, QString* erro) {
  if (erro) *erro = motivo;
  return false;
}

// The file holds sealed passwords and server names: only its user reads it.
bool Salvar(IniFile& ini, QString* erro) {
  // On a first run the settings folder may not exist yet, and the file could not be written
  // without it.
  if (!QDir().mkpath(QFileInfo(ini.FileName()).absolutePath()))
    return Falhar(QStringLiteral("Pasta não criada: %1").arg(QFileInfo(ini.FileName()).absolutePath()), erro);
  if (!ini.UpdateFile(erro)) return false;
  QFile::setPermissions(ini.FileName(), QFile::ReadOwner | QFile::WriteOwner);
  return true;
}

}  // namespace

QString FuncArquivoAliasesBanco() { return FuncPastaChaves() + QStringLiteral("/Aliases.ini"); }

QStringList FuncListarAliasesBanco() { return IniFile(FuncArquivoAliasesBanco()).ReadSections(); }

std::optional<TAliasBanco> FuncLerAliasBanco(const QString& nome) {
  const QString secao = nome.trimmed();
  if (secao.isEmpty()) return std::nullopt;
  const IniFile ini(FuncArquivoAliasesBanco());
  if (!ini.SectionExists(secao)) return std::nullopt;
  TAliasBanco a;
  // Returns the name as the file spells it: asking for "rh" finds section [RH] and sets Nome to
  // "RH".
  for (const QString& s : ini.ReadSections())
    if (s.compare(secao, Qt::CaseInsensitive) == 0) a.Nome = s;
  a.Driver = ini.ReadString(secao, Driver, QString());
  a.Banco = ini.ReadString(secao, Banco, QString());
  a.Servidor = ini.ReadString(secao, Servidor, QString());
  a.Porta = ini.ReadInteger(secao, Porta, 0);
  a.Usuario = ini.ReadString(secao, Usuario, QString());
  a.Senha = FuncRevelarSegredo(ini.ReadString(secao, Senha, QString())).value_or(QString());
  a.Opcoes = ini.ReadString(secao, Opcoes, QString());
  return a;
}

bool FuncGravarAliasBanco(const TAliasBanco& alias, QString* erro) {
  const QString secao = alias.Nome.trimmed();
  if (secao.isEmpty()) return Falhar(QStringLiteral("Alias sem nome"), erro);
  QString senha;
  // An empty password is stored as empty and needs no key. An empty result from sealing means
  // failure, and returning here leaves the file untouched.
  if (!alias.Senha.isEmpty()) {
    senha = FuncProtegerSegredo(alias.Senha);
    if (senha.isEmpty()) return Falhar(QStringLiteral("Senha não protegida: chave indisponível"), erro);
  }
  IniFile ini;
  // A failed load must stop the write, or saving would replace the file with this alias alone.
  if (!ini.Load(FuncArquivoAliasesBanco(), erro)) return false;
  // Replaces the section as a whole, so keys not written below do not survive from the old alias.
  ini.EraseSection(secao);
  ini.WriteString(secao, Driver, alias.Driver);
  ini.WriteString(secao, Banco, alias.Banco);
  ini.WriteString(secao, Servidor, alias.Servidor);
  ini.WriteInteger(secao, Porta, alias.Porta);
  ini.WriteString(secao, Usuario, alias.Usuario);
  ini.WriteString(secao, Senha, senha);
  ini.WriteString(secao, Opcoes, alias.Opcoes);
  if (!ini.UltimoErro().isEmpty()) return Falhar(ini.UltimoErro(), erro);
  return Salvar(ini, erro);
}

bool FuncRemoverAliasBanco(const QString& nome, QString* erro) {
  IniFile ini;
  if (!ini.Load(FuncArquivoAliasesBanco(), erro)) return false;
  // A missing alias already counts as removed: true is returned and the file is not rewritten.
  if (!ini.SectionExists(nome.trimmed())) return true;
  ini.EraseSection(nome.trimmed());
  return Salvar(ini, erro);
}
