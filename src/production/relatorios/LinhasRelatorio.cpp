/*
 * Turns values into report lines and writes them to disk. A format object builds each line from
 * its cells, quoting for CSV or padding for text, and the file object adds the line end and
 * encodes it. The fixed blocks for text reports are built here as plain lists of lines, which the
 * generator writes one by one.
 */
#include "production/relatorios/LinhasRelatorio.h"

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/comum/CodigosProjeto.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"

// A value without special characters is returned as it is; a"b becomes "a""b" with its outer
// quotes.
QString FuncCelulaCsv(const QString& valor) {
  if (!valor.contains(u';') && !valor.contains(u'"') && !valor.contains(u'\n') && !valor.contains(u'\r')) return valor;
  return u'"' + QString(valor).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString TFormatoRelatorio::Celula(const QString& valor, int largura) const {
  return Csv ? FuncCelulaCsv(valor) : valor.leftJustified(largura, u' ');
}

QString TFormatoRelatorio::Linha(const QStringList& valores, const QList<int>& larguras) const {
  QStringList celulas;
  // value(i) gives 0 where larguras has no entry i, which means no padding, so the list of widths
  // may be shorter than the values.
  for (qsizetype i = 0; i < valores.size(); ++i) celulas << Celula(valores[i], int(larguras.value(i)));
  return celulas.join(Separador());
}

QStringList FuncCabecalhoRelatorio(const QString& titulo) {
  const qint32 aceitos = qint32(ListaNavegacao.Entradas.size());
  const qint32 rejeitados = EstadoDados.QtdRegistrosRejeitados;
  QStringList linhas{
      QStringLiteral("RELATÓRIO .............. %1").arg(titulo),
      QStringLiteral("GERADO EM .............. %1").arg(FuncDataHoraAtual()),
      QStringLiteral("REGISTROS ACEITOS ...... %1").arg(aceitos),
      QStringLiteral("REGISTROS REJEITADOS ... %1").arg(rejeitados),
      QStringLiteral("REGISTROS TOTAL ........ %1").arg(aceitos + rejeitados),
      QStringLiteral("PROJETO ................ %1").arg(InformacoesSistema.EditArqProjeto),
  };
  // Upper-cases the whole line, the project path and title included.
  for (QString& l : linhas) l = FuncMaiusculas(l);
  linhas << QString();
  return linhas;
}

QStringList FuncLegendaRejeitados() {
  return {QStringLiteral("SIGNIFICADOS DOS MOTIVOS:"),
          QString(),
          QStringLiteral("CNDLOG = Condições lógicas não foram satisfeitas"),
          QStringLiteral("CPOVAZ = Campo com conteúdo vazio"),
          QStringLiteral("CPOUNI = Campo com conteúdo repetido"),
          QStringLiteral("QTDNAO = Campo com quantidade menor ou igual a zeros"),
          QStringLiteral("QTDSIM = Campo com quantidade maior que zeros"),
          QStringLiteral("IMGNAO = Componente sem vínculo da imagem"),
          QStringLiteral("IMGSIM = Componente com vínculo da imagem"),
          QStringLiteral("MAGNAO = Trilha magnética com conteúdo inválido"),
          QStringLiteral("MAGSIM = Trilha magnética com conteúdo válido"),
          QString()};
}

// Opened without text mode, so the CRLF added by Escrever reaches the disk unchanged on every
// platform.
bool TArquivoRelatorio::Criar(const QString& caminho, QString& erro) {
  arquivo_.setFileName(caminho);
  return arquivo_.open(QIODevice::WriteOnly | QIODevice::Truncate) || Falhou(erro);
}

bool TArquivoRelatorio::Escrever(const QString& linha, QString& erro) {
  const QByteArray bytes = (linha + QStringLiteral("\r\n")).toUtf8();
  // Compares bytes, not characters: "É" is one character but two bytes in UTF-8. A partial write
  // counts as a failure.
  return arquivo_.write(bytes) == bytes.size() || Falhou(erro);
}

bool TArquivoRelatorio::Fechar(QString& erro) {
  // A file that never opened closes without complaint, which leaves the reason Criar stored in
  // erro untouched.
  if (!arquivo_.isOpen()) return true;
  // Writes are buffered, so a full disk may show only at this flush; the file is closed either
  // way.
  const bool ok = arquivo_.flush() || Falhou(erro);
  arquivo_.close();
  return ok;
}

// Returns false always, so callers can write "succeeded || Falhou(erro)" and fill in the reason
// only on failure.
bool TArquivoRelatorio::Falhou(QString& erro) {
  erro = FuncCaminhoMensagem(arquivo_.fileName()) + QStringLiteral(" : ") + arquivo_.errorString();
  return false;
}
