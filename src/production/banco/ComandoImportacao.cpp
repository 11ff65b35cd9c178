/*
 * Builds the import's SQL in stages. ComandoBase picks the command by style, falls back to the
 * standard one and records the result; the public functions then turn its "^" into line breaks,
 * with or without expanding it into pieces first. Projeto.Conexao and ListasBanco hold the shared
 * state, and picking a stored query rewrites both.
 */
#include "production/banco/ComandoImportacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

#include "engine/ambiente/Pastas.h"
#include "engine/comum/ComandoSql.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/Caminhos.h"
#include "platform/Cp1252.h"
#include "production/banco/ListasBanco.h"

namespace {

const QString Nao = QStringLiteral("<Não>");

bool SemComando(const QString& comando) {
  const QString c = comando.trimmed();
  return c.isEmpty() || c.compare(Nao, Qt::CaseInsensitive) == 0;
}

// The lines of a stored query; nothing when the file cannot be read.
std::optional<QStringList> LinhasConsultaGravada(const QString& nome) {
  QFile f(FuncEntradaNaPasta(FuncPastaProjeto(), nome + QStringLiteral(".sql")));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  // "\r\n" stands first so that a Windows line end counts as one break, not two.
  static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
  QStringList linhas = DecodificarTextoDados(bytes).split(quebra);
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();  // the last line's own break
  return linhas;
}

// The command before expansion, "^" for line breaks.
QString ComandoBase() {
  QString comando;
  if (Projeto.Conexao.BancoSqlEstilo == 1) comando = Projeto.Conexao.BancoSqlComandoInf;
  if (Projeto.Conexao.BancoSqlEstilo == 2) {
    // Must run before the choice is read: it turns a name whose file is gone into "<Não>" and
    // gives a listed one the file's own letter case.
    ProcListarConsultasGravadas();
    const QString escolhida = Projeto.Conexao.FiltrosDadosOpcao;
    if (!SemComando(escolhida)) {
      if (const std::optional<QStringList> linhas = LinhasConsultaGravada(escolhida)) {
        ListasBanco.MemoComandoSql = *linhas;
        comando = linhas->join(u'^');
      }
    }
  }
  // An unreadable or empty stored query also ends here, since comando is then still blank.
  if (SemComando(comando)) comando = FuncComandoSqlPadrao(Projeto.Conexao.BancoTabela);
  ListasBanco.ComandoSqlEmUso = comando;
  return comando;
}

QString ComQuebras(QString texto) { return texto.replace(u'^', QStringLiteral("\r\n")); }

}  // namespace

QString FuncComandoSqlPadrao(const QString& tabela) {
  const QString nome = tabela.trimmed();
  const bool simples = !nome.isEmpty() && std::all_of(nome.begin(), nome.end(), [](QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'.';
  });
  if (simples) return QStringLiteral("SELECT * FROM ") + nome;
  // Quotes inside the name are doubled, so a"b becomes "a""b" and cannot end the quoted name
  // early.
  return QStringLiteral("SELECT * FROM \"") + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

TTextoPecas FuncComandoSqlPecas(bool* cortado) {
  TTextoPecas pecas = FuncExpandirConteudoEmPecas(ComandoBase(), cortado);
  // "^" is a line break of the design's text; inside a value it is data.
  for (TPecaTexto& p : pecas)
    if (!p.valor) p.texto = ComQuebras(p.texto);
  return pecas;
}

QString FuncComandoSql(bool expandir) {
  if (!expandir) return ComQuebras(ComandoBase());
  return FuncComandoSql(FuncComandoSqlPecas());
}

void ProcListarConsultasGravadas() {
  QStringList nomes{Nao};
  const QFileInfoList arquivos = QDir(FuncPastaProjeto()).entryInfoList({QStringLiteral("*.sql")}, QDir::Files,
                                                                        QDir::Name | QDir::IgnoreCase);
  // Only the last extension goes: "vendas.2024.sql" is listed as "vendas.2024", and adding ".sql"
  // leads back to the file.
  for (const QFileInfo& f : arquivos) nomes << f.completeBaseName();
  ListasBanco.ConsultasGravadas = nomes;
  QString escolhida = Nao;
  // The loop runs to the end, so among names differing only in case the last listed one is kept.
  for (const QString& n : nomes)
    if (n.compare(Projeto.Conexao.FiltrosDadosOpcao.trimmed(), Qt::CaseInsensitive) == 0) escolhida = n;
  Projeto.Conexao.FiltrosDadosOpcao = escolhida;
}
