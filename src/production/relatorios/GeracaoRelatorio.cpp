/*
 * Generates one report from start to end: an object made for a single run creates the file, writes
 * the header block of a text report, then either walks the navigation list or copies the
 * rejected-records file. Each step returns false to stop the run, and erro_ tells why: text means
 * a failure, no text means the user cancelled. The count of record lines then decides between
 * opening the file and the notice that there is nothing to generate.
 */
#include "production/relatorios/GeracaoRelatorio.h"

#include <QCoreApplication>
#include <QFile>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EdicaoCampo.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/relatorios/GanchosRelatorio.h"
#include "production/relatorios/LinhasRelatorio.h"
#include "production/relatorios/TiposRelatorio.h"
#include "production/dados/RenovacaoRegistro.h"

namespace {

constexpr int MaxColunasRejeitados = 9;

class Geracao {
 public:
  Geracao(int tipo, bool csv, const TAcompanhamentoRelatorio& a) : tipo_(tipo), formato_{csv}, a_(a) {}

  TResultadoRelatorio Executar() {
    const QString caminho = FuncArquivoRelatorio(tipo_, formato_.Csv);
    // The chain stops at the first step that fails, so nothing is written to a file that could not
    // be created.
    const bool ok = arquivo_.Criar(caminho, erro_) && (formato_.Csv || Escrever(FuncCabecalhoRelatorio(FuncTituloRelatorio(tipo_)))) &&
                    (tipo_ == RelatorioRejeitados ? Rejeitados() : Registros());
    // Fechar stands first so that the file is closed even when the run failed or was cancelled.
    if (!arquivo_.Fechar(erro_) || !ok) {
      // Every failed write or open fills erro_; only a cancel in Passo stops the run without a
      // text.
      if (erro_.isEmpty()) return TResultadoRelatorio::Cancelado;
      ProcErroEntradaSaida(erro_);
      return TResultadoRelatorio::Falhou;
    }
    // Headings do not count: a rejected-records file that holds just its column line also ends
    // here.
    if (linhas_ == 0) {
      ProcAviso(QStringLiteral("NENHUM REGISTRO PARA GERAR !"));
      return TResultadoRelatorio::Vazio;
    }
    ProcAbrirRelatorio(caminho);
    return TResultadoRelatorio::Gerado;
  }

 private:
  bool Escrever(const QStringList& linhas) {
    for (const QString& l : linhas)
      if (!arquivo_.Escrever(l, erro_)) return false;
    return true;
  }
  // False when the generation is to stop (cancelled).
  bool Passo(int posicao, int maximo) const {
    if (a_.Barra) a_.Barra(posicao, maximo);
    // Lets the window repaint and take a click on its cancel button during the loop; without an
    // application object there are no events to process.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    return !(a_.Cancelado && a_.Cancelado());
  }

  // The navigation field and the detail fields that are set.
  static QStringList Colunas() {
    const TConexao& c = Projeto.Conexao;
    QStringList nomes;
    for (const QString* nome : {&c.Selecao, &c.CampoDetalhes1, &c.CampoDetalhes2, &c.CampoDetalhes3, &c.CampoDetalhes4})
      if (!FuncTextoVazio(*nome)) nomes << nome->trimmed();
    return nomes;
  }
  static QString Valor(const QString& campo) {
    // Reads the field from the record that is current now, so the caller must have made the right
    // one current. The trim serves only the test for a blank value; outer blanks of other values
    // are not cut here.
    const QString v = FuncValorCampoEditado(campo);
    return FuncRestaurarCircunflexo(v.trimmed().isEmpty() ? QStringLiteral("?") : v);
  }

  bool Registros() {
    // Held by value, so the indexes and quantidade keep matching even if the list is replaced
    // while events are processed.
    const TEntradasNavegacao entradas = ListaNavegacao.Entradas;
    const int quantidade = int(entradas.size());
    const QStringList colunas = Colunas();
    QList<int> larguras;
    // A column starts as wide as its name, so the heading fits even when all values are shorter.
    // CSV needs no widths.
    for (const QString& c : colunas) larguras << (formato_.Csv ? 0 : int(c.size()));
    const QString anterior = EstadoDados.RegistroCarregado;
    bool ok = true;
    // Pass 0 measures the columns of a text report; pass 1 writes.
    for (int passo = formato_.Csv ? 1 : 0; ok && passo < 2; ++passo) {
      for (int i = 0; ok && i < quantidade; ++i) {
        ProcRenovarRegistroDados(entradas[i], false);
        if (FuncRelatorioSeleciona(tipo_, i, quantidade)) {
          QStringList valores;
          for (const QString& c : colunas) valores << Valor(c);
          if (passo == 0) {
            for (qsizetype k = 0; k < valores.size(); ++k) larguras[k] = std::max(larguras[k], int(valores[k].size()));
          } else {
            // The headings go out just before the first chosen record, while linhas_ is still 0; a
            // list without a chosen record gets none.
            ok = (linhas_ > 0 || Titulos(colunas, larguras)) && Linha(i, entradas[i], valores, larguras);
          }
        }
        // Runs for entries that are not chosen too, so the bar moves and a cancel is noticed
        // during long gaps. With 10 entries a text report counts 1 to 20, and a CSV report, which
        // has no pass 0, 11 to 20. After a failed write it is skipped.
        ok = ok && Passo(passo * quantidade + i + 1, 2 * quantidade);
      }
    }
    // Reached after a failure or a cancel as well, since both leave the loops through ok rather
    // than by a return.
    if (!anterior.isEmpty()) ProcRenovarRegistroDados(anterior, false);
    return ok;
  }

  bool Titulos(const QStringList& colunas, const QList<int>& larguras) {
    QStringList nomes{QStringLiteral("ORDEM"), QStringLiteral("LINHA")};
    for (const QString& c : colunas) nomes << FuncMaiusculas(c);
    // Both headings have 5 letters and both numbers are padded to 5 digits, so these widths need
    // no measuring.
    QList<int> todas{5, 5};
    todas += larguras;
    if (!arquivo_.Escrever(formato_.Linha(nomes, todas), erro_)) return false;
    if (formato_.Csv) return true;
    QStringList tracos;
    for (int l : todas) tracos << QString(l, u'-');
    return arquivo_.Escrever(tracos.join(formato_.Separador()), erro_);
  }

  bool Linha(int i, const QString& entrada, const QStringList& valores, const QList<int>& larguras) {
    QStringList celulas{FuncZerosEsquerda(i + 1, 5), FuncZerosEsquerda(FuncLinhaNavegacao(entrada), 5)};
    celulas += valores;
    ++linhas_;
    return arquivo_.Escrever(formato_.Linha(celulas, QList<int>{5, 5} + larguras), erro_);
  }

  // A line of 11 pieces "1;2;...;11" keeps "1" to "8" and gets "9;10;11" as its ninth column.
  // Shorter lines keep the columns they have.
  static QStringList DividirRejeitado(const QString& linha) {
    QStringList colunas = linha.split(u';');
    // A line has at most nine columns; the ninth keeps whatever follows.
    if (colunas.size() > MaxColunasRejeitados)
      colunas = colunas.mid(0, MaxColunasRejeitados - 1) << colunas.mid(MaxColunasRejeitados - 1).join(u';');
    return colunas;
  }

  bool Rejeitados() {
    if (!formato_.Csv && !Escrever(FuncLegendaRejeitados())) return false;
    QFile f(FuncArquivoRegistrosRejeitados());
    if (!f.open(QIODevice::ReadOnly)) {
      erro_ = FuncCaminhoMensagem(f.fileName()) + QStringLiteral(" : ") + f.errorString();
      return false;
    }
    QList<QStringList> linhas;
    // Taking out CR after splitting at LF accepts both kinds of line end, and the empty piece
    // after the last line end is dropped.
    for (const QByteArray& l : f.readAll().split('\n')) {
      const QString texto = QString::fromUtf8(l).remove(u'\r');
      if (!texto.isEmpty()) linhas << DividirRejeitado(texto);
    }
    // An empty file is no failure: linhas_ stays 0 and Executar shows the notice.
    if (linhas.isEmpty()) return true;
    // One width per possible column; DividirRejeitado never returns more than nine, so the index k
    // below stays in range.
    QList<int> larguras(MaxColunasRejeitados, 0);
    if (!formato_.Csv)
      for (QStringList& colunas : linhas)
        for (qsizetype k = 0; k < colunas.size(); ++k) {
          // Replaced before measuring, and in the stored line itself, so the loop that writes sees
          // the same "?".
          if (colunas[k].trimmed().isEmpty()) colunas[k] = QStringLiteral("?");
          larguras[k] = std::max(larguras[k], int(colunas[k].size()));
        }
    // Taken after the blanks were replaced, so it compares equal to the cells as they are written.
    const QString primeira = linhas[0].value(0);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
      const QStringList& colunas = linhas[i];
      if (!arquivo_.Escrever(formato_.Linha(colunas, larguras), erro_)) return false;
      if (i > 0) ++linhas_;  // the first line names the columns
      // Draws a rule under the first line and under any later line that starts with the same cell,
      // as a repeated heading line does.
      if (!formato_.Csv && colunas.value(0) == primeira) {
        QStringList tracos;
        for (qsizetype k = 0; k < colunas.size(); ++k) tracos << QString(larguras[k], u'-');
        if (!arquivo_.Escrever(tracos.join(formato_.Separador()), erro_)) return false;
      }
      if (!Passo(int(i + 1), int(linhas.size()))) return false;
    }
    return true;
  }

  int tipo_;
  TFormatoRelatorio formato_;
  const TAcompanhamentoRelatorio& a_;
  TArquivoRelatorio arquivo_;
  QString erro_;
  int linhas_ = 0;  // record lines written
};

}  // namespace

// The project fields are set before the run starts, so they keep the choice even when the run is
// cancelled or fails.
TResultadoRelatorio FuncGerarRelatorio(int tipo, bool csv, const TAcompanhamentoRelatorio& acompanhamento) {
  Projeto.GerarRelIDX = quint8(tipo);
  Projeto.GerarRelCSV = csv;
  return Geracao(tipo, csv, acompanhamento).Executar();
}
