/*
 * Finds the program that manages ODBC sources or BDE aliases and starts it, or opens the files
 * behind it when no program is found. A table gives each kind its candidate programs and a
 * function that returns its files. FuncAdministradorBanco resolves one row of it against the PATH;
 * ProcIniciarAdministradorBanco first asks for confirmation if a connection is open, then acts on
 * that result.
 */
#include "designer/dados/AdministradoresBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/ambiente/AbrirArquivoComando.h"
#include "engine/ambiente/IniciarPrograma.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "platform/AliasesBanco.h"
#include "platform/Odbc.h"
#include "platform/ProgramasDesktop.h"
#include "production/banco/ConexoesDados.h"

namespace {

struct Definicao {
  AdministradorBanco qual;
  QStringList programas;           // tried in order on the PATH
  // A function rather than a stored list, so the paths are worked out at each request and not when
  // this static table is built.
  QStringList (*arquivos)();       // opened when no program is found
};

const Definicao Definicoes[] = {
    {AdministradorBanco::Odbc,
     {QStringLiteral("ODBCManageDataSourcesQ5"), QStringLiteral("ODBCManageDataSourcesQ4")},
     [] { return QStringList{FuncArquivoFontesDadosOdbcUsuario(), FuncArquivoDriversOdbcUsuario()}; }},
    {AdministradorBanco::Bde, {}, [] { return QStringList{FuncArquivoAliasesBanco()}; }},
};

const Definicao& DefinicaoDe(AdministradorBanco qual) {
  for (const Definicao& d : Definicoes)
    if (d.qual == qual) return d;
  // Reached by a value without a row; the reference returned is valid even then.
  return Definicoes[0];
}

// An absent file of the user's is created empty, its folder as well.
bool Garantir(const QString& arquivo) {
  if (QFileInfo::exists(arquivo)) return true;
  QDir().mkpath(QFileInfo(arquivo).absolutePath());
  QFile f(arquivo);
  // Append keeps whatever the file holds should it appear between the check and the open. A folder
  // that could not be made shows up here as a failed open.
  return f.open(QIODevice::WriteOnly | QIODevice::Append);
}

}  // namespace

TAdministradorBanco FuncAdministradorBanco(AdministradorBanco qual) {
  const Definicao& d = DefinicaoDe(qual);
  TAdministradorBanco a;
  for (const QString& p : d.programas) {
    // findExecutable gives an empty text when nothing matches, so the loop ends with the first hit
    // or with an empty Programa. The BDE row lists no program and leads straight to its files.
    a.Programa = QStandardPaths::findExecutable(p);
    if (!a.Programa.isEmpty()) break;
  }
  a.Arquivos = d.arquivos();
  return a;
}

void ProcIniciarAdministradorBanco(AdministradorBanco qual, const QString& dica) {
  if (FuncBaseDadosConectada() &&
      !FuncConfirmar(QStringLiteral("CONEXÃO DO BANCO DE DADOS ESTÁ ABERTA !\r\rCaso remova ou altere alguma configuração "
                                    "da conexão do banco de dados, poderão ocorrer vários erros de acesso, portanto é "
                                    "\"extremamente\" recomendável fechar o projeto antes de efetuar qualquer alteração "
                                    "!\r\rDESEJA INICIAR AGORA \"%1\" ?")
                         .arg(FuncMaiusculas(dica)),
                     1))
    return;
  const TAdministradorBanco a = FuncAdministradorBanco(qual);
  if (!a.Programa.isEmpty()) {
    FuncIniciarPrograma(a.Programa, {});
    return;
  }
  // Without the administrator, its files are edited as text: the desktop's
  // text editor, else the preferences' data-file command.
  for (const QString& arquivo : a.Arquivos)
    if (Garantir(arquivo) && !FuncAbrirEditorTexto(arquivo)) ProcAbrirArquivoEditor(arquivo);
}
