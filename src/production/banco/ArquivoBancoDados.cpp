/*
 * Settles one path string in two stages. The configured path is kept, or replaced by the value
 * looked up in the .ini it names, and both routes end in the same trimming and lookup.
 */
#include "production/banco/ArquivoBancoDados.h"

#include <QFile>
#include <QRegularExpression>

#include "engine/ambiente/MacrosPasta.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "platform/Caminhos.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"

namespace {

QString ValorSemSecao(const QString& arquivo, const QString& chave) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
  for (const QString& linha : DecodificarTextoDados(f.readAll()).split(quebra)) {
    const qsizetype igual = linha.indexOf(u'=');
    // The first "=" splits the line, so "DBQ=a=b" gives "a=b" for DBQ, and a line starting with
    // "=" never matches.
    if (igual > 0 && linha.left(igual).trimmed().compare(chave.trimmed(), Qt::CaseInsensitive) == 0)
      return linha.mid(igual + 1);
  }
  return QString();
}

}  // namespace

QString FuncArquivoBancoDados() {
  QString arquivo = Projeto.Conexao.CfgOdbcArq;
  if (FuncCfgOdbcArquivoIni()) {
    const QString ini = FuncCaminhoReal(FuncAparar(arquivo));
    const QString secao = Projeto.Conexao.CfgOdbcSec.trimmed();
    const QString valor = secao.isEmpty() ? ValorSemSecao(ini, Projeto.Conexao.CfgOdbcChv)
                                          : IniFile(ini).ReadString(secao, Projeto.Conexao.CfgOdbcChv, QString());
    // Expansion comes before the trimming below, so blanks around the value or its macros go too.
    arquivo = FuncExpandirMacrosPasta(valor, FuncProjetoAberto());
  }
  arquivo = FuncAparar(arquivo);
  return arquivo.isEmpty() ? QString() : FuncCaminhoReal(arquivo);
}
