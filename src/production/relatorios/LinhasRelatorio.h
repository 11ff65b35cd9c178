#pragma once
// The lines reports are made of, and the file they go to. Text reports
// (".txt") separate columns by two blanks and pad them to their width; CSV
// reports separate them by ";" without padding, and a value holding ";", a
// double quote or a line break is quoted as CSV readers expect (between
// double quotes, its own double quotes doubled). Files are UTF-8 with CRLF
// line ends.

#include <QFile>
#include <QString>
#include <QStringList>

struct TFormatoRelatorio {
  bool Csv = false;
  QString Separador() const { return Csv ? QStringLiteral(";") : QStringLiteral("  "); }
  // One cell: padded with blanks to largura in a text report (never cut),
  // quoted where needed in a CSV report.
  QString Celula(const QString& valor, int largura) const;
  QString Linha(const QStringList& valores, const QList<int>& larguras) const;
};

QString FuncCelulaCsv(const QString& valor);

// The header block of a text report, upper-cased, with the empty line after it.
QStringList FuncCabecalhoRelatorio(const QString& titulo);
// The meaning of each rejection reason, before the rejected records.
QStringList FuncLegendaRejeitados();

class TArquivoRelatorio {
 public:
  // Creates or empties the file; false with the reason.
  bool Criar(const QString& caminho, QString& erro);
  bool Escrever(const QString& linha, QString& erro);
  bool Fechar(QString& erro);

 private:
  bool Falhou(QString& erro);
  QFile arquivo_;
};
