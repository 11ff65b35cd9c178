// "Digitar e Gravar Campos": the fields marked for typing are asked one by
// one in their typing order and the record is appended to the text data
// file, which then becomes current.
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QVector>

#include "designer/comum/AuxiliaresComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/navegacao/Navegacao.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/dados/DivisaoColunas.h"
#include "production/dados/ListasRegistros.h"
#include "production/dados/RegistroDigitado.h"
#include "production/navegacao/EntradaPorLinha.h"

namespace {

// Also the caption of the question boxes that PerguntarCampo opens.
const QString Titulo = QStringLiteral("Digitar e Gravar Campos");

// The last field index the loops here may use, capped at MaxCampos. Fields count from 1, so a
// vector indexed by field needs QtdCampos() + 1 places, with place 0 unused.
int QtdCampos() { return std::min<int>(Projeto.CampoFinal, MaxCampos); }

// A field that copies another is not asked, even when it is marked for typing, and LinhaRegistro
// writes nothing for it.
bool Digitado(const TPropriedadesCampo& c) { return c.DigGrvExe && FuncTextoVazio(c.CopiarDe); }

// True for an empty text as well, so whether an empty answer passes is decided by DigGrvVaz alone.
// Signs, spaces and decimal marks are refused.
bool SomenteDigitos(const QString& t) {
  return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Why an answer is refused; empty when it is accepted.
QString Recusa(const TPropriedadesCampo& c, const QString& valor) {
  if (valor.isEmpty() && !c.DigGrvVaz) return QStringLiteral("DIGITE ALGO !");
  if (c.DigGrvNum && !SomenteDigitos(valor)) return QStringLiteral("DIGITE SOMENTE NÚMEROS !");
  // With fixed columns a longer value would run into the next field, so the length is the limit.
  // In a delimited file the length is free, but the value must be one that can be written as a
  // single column.
  if (FuncDadosTextoColunado()) {
    if (valor.size() > c.Tamanho) return QStringLiteral("DIGITE NO MÁXIMO %1 CARACTERES !").arg(c.Tamanho);
  } else if (!FuncColunaGravavel(valor, FuncSeparadorCampos(), FuncDelimitadorTexto())) {
    return QStringLiteral("DIGITE SEM O SEPARADOR DE CAMPOS \"%1\" !").arg(FuncSeparadorCampos());
  }
  return {};
}

// One field asked until accepted; nothing after Cancel.
std::optional<QString> PerguntarCampo(const TPropriedadesCampo& c) {
  for (;;) {
    const std::optional<QString> r = FuncPerguntarComando(Titulo, c.Nome, QString());
    if (!r) return std::nullopt;
    // Trimmed before the checks, so an answer of blanks counts as empty.
    const QString valor = r->trimmed();
    const QString recusa = Recusa(c, valor);
    if (!recusa.isEmpty()) {
      ProcAviso(recusa);
      continue;
    }
    if (!c.DigGrvRed) return valor;
    const std::optional<QString> de_novo =
        FuncPerguntarComando(Titulo, c.Nome + QStringLiteral(" (REDIGITAÇÃO)"), QString());
    // Cancel in the retyping box goes back to the first question of the same field; Cancel in the
    // first box gives up the whole record.
    if (!de_novo) continue;
    if (de_novo->trimmed() == valor) return valor;
    ProcErro(QStringLiteral("DIGITE E REDIGITE NOVAMENTE !"));
  }
}

bool PerguntarCampos(QVector<QString>& valores) {
  // Earlier answers are dropped, so a record refused by the caller is typed again from the start.
  valores.fill(QString(), QtdCampos() + 1);
  // The typing order leads and the field index breaks ties: with orders 2, 1, 2 for fields 1, 2,
  // 3, the questions come for fields 2, 1, 3.
  for (int ordem = 1; ordem <= MaxCampos; ++ordem)
    for (int i = 1; i <= QtdCampos(); ++i) {
      const TPropriedadesCampo& c = Projeto.Campos[i];
      if (!Digitado(c) || c.DigGrvOrd != ordem) continue;
      const std::optional<QString> v = PerguntarCampo(c);
      if (!v) return false;
      valores[i] = FuncValorDigitadoFormatado(*v, c.DigGrvFmt, c.DigGrvTam);
    }
  return true;
}

// The column (1-based) of each field in a delimited line, and the number
// of columns: from the header when the names come from the file (a new
// file's header lists the fields that copy no other, in order), else the
// fields' own column numbers.
struct TColunas {
  QVector<int> coluna;  // by field
  int quantidade = 0;
  QStringList cabecalho;  // a header to write first; empty when none
};

TColunas Colunas(const QStringList& linhas) {
  TColunas r;
  // Column 0 means the field has no place in the line; LinhaRegistro skips it.
  r.coluna.fill(0, QtdCampos() + 1);
  const QString s = FuncSeparadorCampos(), d = FuncDelimitadorTexto();
  if (FuncDadosTextoNomesPrimeiraLinha()) {
    QStringList nomes;
    // The header is the first line that is not blank, so leading empty lines do not hide it.
    for (const QString& l : linhas)
      if (!l.trimmed().isEmpty()) {
        nomes = FuncDividirColunas(l, s, d);
        break;
      }
    if (nomes.isEmpty()) {
      for (int i = 1; i <= QtdCampos(); ++i)
        if (FuncTextoVazio(Projeto.Campos[i].CopiarDe)) nomes.append(Projeto.Campos[i].Nome);
      // Filled just when no header was found, which is how the command knows that it must write
      // one before the record.
      r.cabecalho = nomes;
    }
    r.quantidade = int(nomes.size());
    // The first header column with the field's name wins. With a header of A, B, C the field B
    // gets column 2, and a field the header lacks keeps 0.
    for (int i = 1; i <= QtdCampos(); ++i)
      for (int k = 0; k < nomes.size(); ++k)
        if (FuncTextosIguais(Projeto.Campos[i].Nome, nomes[k])) {
          r.coluna[i] = k + 1;
          break;
        }
    return r;
  }
  for (int i = 1; i <= QtdCampos(); ++i) {
    r.coluna[i] = Projeto.Campos[i].Ordem;
    // The count is the highest column number, not the number of fields: columns 1, 2 and 4 give a
    // line of four columns with the third left empty.
    if (FuncTextoVazio(Projeto.Campos[i].CopiarDe)) r.quantidade = std::max(r.quantidade, Projeto.Campos[i].Ordem);
  }
  return r;
}

// Returns an empty text when every typed value is empty in a delimited file. Joined separators
// alone would look like content and get past the caller's blank test.
QString LinhaRegistro(const QVector<QString>& valores, const TColunas& colunas) {
  if (FuncDadosTextoColunado()) {
    QList<TValorPosicao> v;
    for (int i = 1; i <= QtdCampos(); ++i)
      if (Digitado(Projeto.Campos[i])) v.append({Projeto.Campos[i].Posicao, valores[i]});
    return FuncLinhaColunasFixas(v);
  }
  QStringList c(colunas.quantidade);
  bool algum = false;
  for (int i = 1; i <= QtdCampos(); ++i) {
    const int k = colunas.coluna[i];
    // Columns of fields that are not typed stay empty but keep their place, so later values do not
    // shift left.
    if (!Digitado(Projeto.Campos[i]) || k < 1 || k > c.size()) continue;
    c[k - 1] = valores[i];
    algum = algum || !valores[i].isEmpty();
  }
  return algum ? FuncJuntarColunasGravadas(c, FuncSeparadorCampos(), FuncDelimitadorTexto()) : QString();
}

bool RegistroRepetido(const QStringList& linhas, const QString& linha) {
  for (const QString& l : linhas)
    if (FuncTextosIguais(l, linha)) return true;
  return false;
}

}  // namespace

void ActionDigitarGravarCamposExecute() {
  const QString arquivo = FuncArquivoDados();
  if (arquivo.isEmpty()) return;
  QVector<QString> valores;
  for (;;) {
    // QFileInfo gives size 0 for a file that does not exist, so one test covers both a missing and
    // an empty file.
    if (QFileInfo(arquivo).size() <= 0 &&
        !FuncConfirmar(QStringLiteral("ARQUIVO DE DADOS NÃO EXISTE OU ESTÁ VAZIO !\r\r%1\r\rDESEJA CRIAR ESTE ARQUIVO ?")
                           .arg(arquivo),
                       1))
      return;
    QString linha;
    // The file is read after the typing because the header decides which column each answer goes
    // to. A blank record is reported and typed again.
    do {
      if (!PerguntarCampos(valores)) return;
      QStringList atuais;
      QString erro;
      if (!FuncLerLinhasDados(arquivo, atuais, erro)) return ProcErroEntradaSaida(erro);
      linha = LinhaRegistro(valores, Colunas(atuais));
      if (linha.trimmed().isEmpty()) ProcErro(QStringLiteral("REGISTRO DE DADOS VAZIO !"));
    } while (linha.trimmed().isEmpty());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList linhas;
    QString erro;
    // Read again for the final line: the duplicate test, the need for a header and the record's
    // line number all come from this reading.
    const bool lido = FuncLerLinhasDados(arquivo, linhas, erro);
    QApplication::restoreOverrideCursor();
    if (!lido) return ProcErroEntradaSaida(erro);
    // Declining goes back to the outer loop and asks for the whole record again.
    if (RegistroRepetido(linhas, linha) && !FuncConfirmar(QStringLiteral("REGISTRO JÁ EXISTE !\r\rDESEJA ACRESCENTAR ?"), 1))
      continue;

    const TColunas colunas = Colunas(linhas);
    QStringList novas;
    if (!colunas.cabecalho.isEmpty())
      novas.append(FuncJuntarColunasGravadas(colunas.cabecalho, FuncSeparadorCampos(), FuncDelimitadorTexto()));
    novas.append(linha);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gravado = FuncAcrescentarLinhasDados(arquivo, novas, erro);
    if (gravado) {
      // The record's line number in the file, counted from 1: 10 existing lines plus the record
      // give 11, and a new file with a header gives 0 + 2 = 2.
      const qint32 numero = qint32(linhas.size() + novas.size());
      // The data lists must be reset before the search below, or the new line would not be among
      // the navigation entries. When it has no entry, the navigation is left alone.
      ProcReiniciarDadosAtualizar();
      const int i = FuncIndiceEntradaLinha(ListaNavegacao.Entradas, numero);
      if (i >= 0) {
        ProcPosicionarNavegacao(i);
        ProcNavegarDados();
      }
    }
    // The normal cursor returns before the error box, so the box is not shown under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!gravado) ProcErroEntradaSaida(erro);
    return;
  }
}
