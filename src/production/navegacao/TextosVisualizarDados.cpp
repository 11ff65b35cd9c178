/*
 * Builds the text lines with which the data viewer shows fields, columns, variables, components
 * and field settings of the current project state. The line builders read Projeto and return lines
 * divided by "|" in the order of their source. FuncAlinharColunas is a separate step that pads
 * those bars into columns and sorts the lines. Values are taken as they are at the moment of the
 * call, so the lines have to be built again after another record becomes current.
 */
#include "production/navegacao/TextosVisualizarDados.h"

#include <algorithm>

#include "engine/comum/Textos.h"
#include "engine/linguagem/Expansao.h"
#include "engine/pintura/ConteudoComponente.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EdicaoCampo.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/MapeamentoCampos.h"

namespace {

// Bars past the ninth are left unaligned.
constexpr int MarcasAlinhadas = 9;

// Capped to the array, as the field loops index Projeto.Campos up to this number.
int QtdCampos() { return std::min<int>(Projeto.CampoFinal, MaxCampos); }

// The field whose column settings field i reads (itself, or the one it
// copies); 0 when that one does not exist.
int CampoRegras(int i) {
  // Follows one copy only: if the copied field itself copies another, its own settings are still
  // the ones used.
  const TPropriedadesCampo& c = Projeto.Campos[i];
  return FuncTextoVazio(c.CopiarDe) ? i : FuncIndiceCampo(c.CopiarDe);
}

// Pads on the left with spaces, which keeps numbers in order when lines are sorted as text: "
// 9" comes before "   10".
QString N(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura); }

QString Posicoes(const TPropriedadesCampo& r) {
  // The end is inclusive: position 11 with size 5 ends at 15.
  return QStringLiteral("P:%1 | T:%2 | F:%3").arg(N(r.Posicao, 5), N(r.Tamanho, 5), N(r.Posicao + r.Tamanho - 1, 5));
}

// The n-th "|" of a line (1-based); -1 when it has fewer.
qsizetype Marca(const QString& linha, int n) {
  qsizetype i = -1;
  for (int k = 0; k < n; ++k) {
    i = linha.indexOf(QLatin1Char('|'), i + 1);
    if (i < 0) return -1;
  }
  return i;
}

}  // namespace

// Works left to right because padding before one bar moves the later ones, so each position is
// measured anew. In "| A |" and "| ABC |" the second bars stand at 4 and 6, and the first line
// gets two spaces before its bar.
QStringList FuncAlinharColunas(QStringList linhas) {
  for (int n = 1; n <= MarcasAlinhadas; ++n) {
    qsizetype maior = -1;
    for (const QString& l : linhas) maior = std::max(maior, Marca(l, n));
    // If no line has an n-th bar, none has a later one.
    if (maior < 0) break;
    for (QString& l : linhas) {
      const qsizetype i = Marca(l, n);
      // Lines with fewer bars are left as they are.
      if (i >= 0 && i < maior) l.insert(i, QString(maior - i, QLatin1Char(' ')));
    }
  }
  // Sorted after padding, so the order follows the aligned text and no longer matches field or
  // component indices.
  std::sort(linhas.begin(), linhas.end());
  return linhas;
}

// The three texts go in through one arg call, which fills the places in a single pass; with
// chained calls, a "%2" inside a name or value could be taken for a place.
QString FuncLinhaValor(const QString& nome, const QString& valor) {
  return QStringLiteral("| %1 | %2 caracteres = \"%3\" |").arg(nome, N(valor.size(), 3), valor);
}

QString FuncRotuloCampo(int i) {
  const TPropriedadesCampo& c = Projeto.Campos[i];
  return FuncTextoVazio(c.CopiarDe) ? c.Nome : QStringLiteral("%1 (%2)").arg(c.Nome, c.CopiarDe);
}

QStringList FuncLinhasCamposEditados() {
  QStringList linhas;
  for (int i = 1; i <= QtdCampos(); ++i)
    linhas.append(FuncLinhaValor(FuncRotuloCampo(i), FuncRestaurarCircunflexo(Projeto.Campos[i].ValorEditado)));
  return linhas;
}

QStringList FuncLinhasCamposOriginais() {
  QStringList linhas;
  for (int i = 1; i <= QtdCampos(); ++i)
    linhas.append(FuncLinhaValor(FuncRotuloCampo(i), FuncRestaurarCircunflexo(Projeto.Campos[i].ValorOriginal)));
  return linhas;
}

// Shows each column of the record as read, with the first field that takes it. Fields that copy
// another are passed over so that the column bears the name of its source; "?" marks a column no
// field uses.
QStringList FuncLinhasColunasRegistro() {
  const TRegistroDados& r = Projeto.RegistroDados;
  QStringList linhas;
  for (int k = 1; k <= std::min<int>(r.QtdColunas, MaxColunasRegistro); ++k) {
    QString nome = QStringLiteral("?");
    for (int i = 1; i <= QtdCampos(); ++i) {
      const TPropriedadesCampo& c = Projeto.Campos[i];
      if (FuncTextoVazio(c.CopiarDe) && c.Ordem == k) {
        nome = c.Nome;
        break;
      }
    }
    linhas.append(QStringLiteral("| %1 | %2 | %3 caracteres = \"%4\" |").arg(N(k, 3), nome, N(r.Colunas[k].size(), 3),
                                                                               r.Colunas[k]));
  }
  return linhas;
}

QStringList FuncLinhasVariaveisProjeto() {
  QStringList linhas;
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) {
    const QString& nome = Projeto.VarPrj[i].Nome;
    // The value comes from expanding a reference to the variable, so the line shows the expanded
    // content.
    linhas.append(FuncLinhaValor(nome, FuncExpandirConteudo(FuncReferenciaVarPrj(nome))));
  }
  return linhas;
}

QStringList FuncLinhasVariaveisTexto() {
  QStringList linhas;
  // These lines are indexed from 0, unlike fields, sides and components, which start at 1.
  for (int i = 0; i < std::min<int>(Projeto.VarTxtQtd, MaxVarTxt); ++i) {
    const QString& linha = Projeto.VarTxtLin[i];
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    // Also drops lines with no "=" at all, where indexOf gives -1. The first "=" divides:
    // "COR=A=B" is the name COR with the value "A=B".
    if (igual < 1) continue;  // no name before "="
    linhas.append(FuncLinhaValor(linha.left(igual), FuncExpandirConteudo(linha.mid(igual + 1))));
  }
  return linhas;
}

QStringList FuncLinhasComponentes(int lado) {
  QStringList linhas;
  if (lado < 1 || lado > MaxLados) return linhas;
  const TLado& l = Projeto.Lados[lado];
  for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k) {
    const TPropriedadesComponente& c = l.Componentes[k];
    // Picks the content by component type; types without text, picture or barcode content give
    // null and no line.
    const QString* texto = c.Tipo == TipoComponenteTexto            ? &c.Texto
                           : c.Tipo == TipoComponenteImagem         ? &c.Imagem.Arquivo
                           : c.Tipo == TipoComponenteCodigoBarras   ? &c.CodigoBarras.Conteudo
                                                                    : nullptr;
    if (!texto) continue;
    QString conteudo = FuncConteudoComponente(c, *texto, false, Projeto.Conexao.NavegaDados);
    if (conteudo.endsWith(QLatin1Char('^'))) conteudo.chop(1);
    // The field reference is added only when the component takes its data from a field and one is
    // named.
    const QString nome = c.TipoDados != TipoFixoMesclado && !FuncTextoVazio(c.Campo)
                             ? QStringLiteral("%1 (%2)").arg(c.Nome, FuncReferenciaCampo(c.TipoDados, c.Campo, QString()))
                             : c.Nome;
    linhas.append(FuncLinhaValor(nome, conteudo));
  }
  return linhas;
}

// Each layout puts its key first, so that a text sort such as the one in FuncAlinharColunas orders
// the lines by it. Rules come from the copied field, but the label remains that of field i.
QStringList FuncLinhasDetalhesCampos(TDetalhesCampos ordem) {
  QStringList linhas;
  const bool delimitado = FuncDadosDelimitados();
  for (int i = 1; i <= QtdCampos(); ++i) {
    const int fonte = CampoRegras(i);
    // If the copied field does not exist, default settings are shown and the field keeps its line.
    const TPropriedadesCampo r = fonte > 0 ? Projeto.Campos[fonte] : TPropriedadesCampo{};
    const QString rotulo = FuncRotuloCampo(i);
    const QString coluna = QStringLiteral("V:%1").arg(N(r.Ordem, 5));
    switch (ordem) {
      case TDetalhesCampos::PorNome:
        // Delimited data is located by column number, other data by position and size.
        linhas.append(QStringLiteral("| %1 | %2 |").arg(rotulo, delimitado ? coluna : Posicoes(r)));
        break;
      case TDetalhesCampos::PorVariavel: linhas.append(QStringLiteral("| %1 | %2 |").arg(coluna, rotulo)); break;
      case TDetalhesCampos::PorPosicao: linhas.append(QStringLiteral("| %1 | %2 |").arg(Posicoes(r), rotulo)); break;
      case TDetalhesCampos::PorTamanho:
        linhas.append(QStringLiteral("| T:%1 | P:%2 | F:%3 | %4 |")
                          .arg(N(r.Tamanho, 5), N(r.Posicao, 5), N(r.Posicao + r.Tamanho - 1, 5), rotulo));
        break;
    }
  }
  return linhas;
}

QString FuncTextoRegistroLido(bool* lido) {
  const QString& linha = Projeto.RegistroDados.Linha;
  // Both are needed: a line without fields, or fields without a line, counts as nothing read. lido
  // may be null when only the text is wanted.
  const bool ok = QtdCampos() > 0 && !linha.isEmpty();
  if (lido) *lido = ok;
  if (!ok) return QStringLiteral("DADOS DESCONECTADOS OU DADOS VAZIOS OU CAMPOS AUSENTES");
  return QStringLiteral("DADOS CONECTADOS - LINHA ATUAL = %1 - TOTAL CARACTERES = %2")
      .arg(EstadoDados.LinhaDadosAtual)
      .arg(linha.size());
}
