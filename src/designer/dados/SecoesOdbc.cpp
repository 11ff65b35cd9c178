/*
 * Walks the file line by line, remembering the last section header so that a key line can be
 * matched to the chosen section. A file that does not open yields just the two "<Não>" entries.
 */
#include "designer/dados/SecoesOdbc.h"

#include <QFile>

#include "engine/comum/Textos.h"
#include "platform/Cp1252.h"

TSecoesOdbc FuncSecoesOdbc(const QString& arquivo, const QString& secao) {
  const QString nao = QStringLiteral("<Não>");
  TSecoesOdbc r{{nao}, {nao}};
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return r;
  const bool todas = FuncTextoVazio(secao);
  QString atual;
  for (QString linha : DecodificarTextoDados(f.readAll()).split(u'\n')) {
    linha = linha.trimmed();
    if (linha.startsWith(u'[') && linha.endsWith(u']')) {
      atual = linha.mid(1, linha.size() - 2).trimmed();
      r.Secoes << atual;
      continue;
    }
    const qsizetype igual = linha.indexOf(u'=');
    // An equals sign at position 0 leaves no name to list.
    if (igual <= 0 || linha.startsWith(u';')) continue;
    if (todas || atual.compare(secao.trimmed(), Qt::CaseInsensitive) == 0) r.Chaves << linha.left(igual).trimmed();
  }
  return r;
}
