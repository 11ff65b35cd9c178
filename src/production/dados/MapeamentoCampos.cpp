/*
 * Fills the columns and field values in Projeto from the current line. A header line sets each
 * field's Ordem once; after that, each record is split and its fields pick their columns by that
 * order. With delimited data ProcDividirColunas has to run before either mapping function, as both
 * read the split columns, while fixed-column fields are cut straight from the line. Columns and
 * fields count from 1, so an Ordem of 0 means that the field has no column.
 */
#include "production/dados/MapeamentoCampos.h"

#include <algorithm>

#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VarPrjEventos.h"
#include "production/dados/DicasDados.h"
#include "production/dados/DivisaoColunas.h"
#include "production/dados/EdicaoCampo.h"
#include "production/dados/ErroDados.h"

namespace {

int QtdCampos() { return std::min<int>(Projeto.CampoFinal, MaxCampos); }

}  // namespace

bool FuncDadosDelimitados() { return FuncDadosBancoDados() || Projeto.Estilo != 2; }

// Without surrogate pairs a character is one UTF-16 unit and mid is enough. Otherwise the text is
// cut by code points: in "A", a paired character and "B", position 3 gives "B", where mid would
// return half of the pair. A text that ends early gives the characters it has from posicao on.
QString FuncRecortarCaracteres(const QString& texto, int posicao, int tamanho) {
  if (posicao < 1 || tamanho < 1) return {};
  const bool pares = std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isSurrogate(); });
  if (!pares) return texto.size() < posicao ? QString() : texto.mid(posicao - 1, tamanho);
  const QList<uint> codigos = texto.toUcs4();
  if (codigos.size() < posicao) return {};
  const QList<uint> parte = codigos.mid(posicao - 1, tamanho);
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(parte.constData()), parte.size());
}

void ProcDividirColunas() {
  TRegistroDados& r = Projeto.RegistroDados;
  const QStringList colunas = FuncDividirColunas(r.Linha, FuncSeparadorCampos(), FuncDelimitadorTexto());
  // Checked before a column is stored, since the array has room only up to MaxColunasRegistro.
  if (colunas.size() > MaxColunasRegistro)
    throw ErroDados(QStringLiteral("LINHA COM %1 COLUNAS > %2").arg(colunas.size()).arg(MaxColunasRegistro));
  r.QtdColunas = qint32(colunas.size());
  r.MaiorColuna = 0;
  for (int i = 0; i < colunas.size(); ++i) {
    r.Colunas[i + 1] = colunas[i];
    r.MaiorColuna = std::max<qint32>(r.MaiorColuna, qint32(colunas[i].size()));
  }
}

void ProcMapearCampos() {
  const TRegistroDados& r = Projeto.RegistroDados;
  const bool delimitado = FuncDadosDelimitados();
  for (int i = 1; i <= QtdCampos(); ++i) {
    TPropriedadesCampo& campo = Projeto.Campos[i];
    campo.ValorOriginal.clear();
    // A field with CopiarDe borrows the rules of the named field, not its value, so it does not
    // matter which of the two comes first. Only one step is followed: the CopiarDe of the source
    // itself is not looked at. An unknown name gives 0 and leaves the raw value empty.
    const int fonte = FuncTextoVazio(campo.CopiarDe) ? i : FuncIndiceCampo(campo.CopiarDe);
    if (fonte == 0) continue;
    const TPropriedadesCampo& regras = Projeto.Campos[fonte];
    campo.OrdemUsada = regras.Ordem;
    campo.PosicaoUsada = regras.Posicao;
    campo.TamanhoUsado = regras.Tamanho;
    QString valor;
    if (delimitado) {
      // A line may have fewer columns than the layout expects: a field of order 4 on a line of 3
      // columns is left empty.
      if (campo.OrdemUsada > 0 && campo.OrdemUsada <= std::min<int>(r.QtdColunas, MaxColunasRegistro))
        valor = r.Colunas[campo.OrdemUsada];
    } else if (campo.TamanhoUsado > 0 && campo.PosicaoUsada > 0) {
      valor = FuncRecortarCaracteres(r.Linha, campo.PosicaoUsada, campo.TamanhoUsado);
    }
    campo.ValorOriginal = FuncAparar(valor);
  }
  // A second pass, so that all raw values already belong to this record before the first edit
  // function runs.
  for (int i = 1; i <= QtdCampos(); ++i) {
    TPropriedadesCampo& campo = Projeto.Campos[i];
    QString editado = campo.ValorOriginal;
    if (campo.ExeFunEdc) editado = FuncAplicarCadeiaCampo(campo.Edicao, editado);
    editado.replace(QLatin1Char('^'), QChar(u'¤'));
    campo.ValorEditado = editado;
  }
  ProcInicializarVarPrjEvento(EventoRegistroCarregado);
}

void ProcMapearNomesColunas() {
  TRegistroDados& r = Projeto.RegistroDados;
  const int colunas = std::min<int>(r.QtdColunas, MaxColunasRegistro);
  // Copies the whole array, also past the header's own columns, so that no names of a longer
  // earlier header remain.
  for (int k = 1; k <= MaxColunasRegistro; ++k) r.NomesColunas[k] = r.Colunas[k];
  bool algum = false;
  for (int i = 1; i <= QtdCampos(); ++i) {
    TPropriedadesCampo& campo = Projeto.Campos[i];
    campo.Ordem = 0;
    for (int k = 1; k <= colunas; ++k) {
      if (!FuncTextosIguais(campo.Nome, r.NomesColunas[k])) continue;
      // The first matching column wins and later ones only bring a warning: a name in columns 2
      // and 5 keeps 2, and the message gives both numbers.
      if (campo.Ordem == 0) {
        campo.Ordem = k;
        algum = true;
      } else {
        ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("BASE DE DADOS COM CAMPO \"%1\" REPETIDO NAS COLUNAS %2 E %3 !")
                                            .arg(campo.Nome)
                                            .arg(campo.Ordem)
                                            .arg(k)));
      }
    }
  }
  // Counts as a failure only when no field at all was matched; a single field without a column
  // just keeps Ordem 0.
  if (QtdCampos() > 0 && !algum) {
    // No field finds its column: every record would print without its data.
    ProcRegistrarFalhaExecucao();
    ProcAvisarUmaVez(QStringLiteral("TODOS NOMES DE CAMPOS AUSENTES NA BASE DE DADOS !\r\r") +
                     FuncDicaMenuCampos() +
                     QStringLiteral("\r\rCONFIGURE MENU -> DADOS / PROPRIEDADES DOS DADOS"));
  }
}
