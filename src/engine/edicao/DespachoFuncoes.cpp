#include "engine/edicao/DespachoFuncoes.h"
#include "platform/Caminhos.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/MacrosPasta.h"

#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/comum/Ferramentas.h"
#include "engine/projeto/Projeto.h"

namespace {

std::array<TManipuladorFuncao, MaxTiposFuncao + 1>& Manipuladores() {
  static std::array<TManipuladorFuncao, MaxTiposFuncao + 1> tabela;
  return tabela;
}

// Data-field references ("<" name ">", any case) become the fields' raw
// values in the current record, before their own edit functions. One pass
// over the parameter as written: an inserted value is data and is never
// searched for references again. In a parameter that is SQL text (`sql`),
// every inserted value is an SQL string literal: its apostrophes doubled,
// and wrapped in apostrophes where the text around it has not opened one.
QString ExpandirCampos(const QString& texto, bool sql = false) {
  if (!texto.contains(QLatin1Char('<'))) return texto;
  QString saida;
  bool dentroLiteral = false;
  for (qsizetype i = 0; i < texto.size();) {
    const QChar c = texto.at(i);
    if (c == QLatin1Char('<')) {
      const qsizetype fim = texto.indexOf(QLatin1Char('>'), i + 1);
      if (fim > i) {
        const QStringView nome = QStringView(texto).mid(i + 1, fim - i - 1);
        const TPropriedadesCampo* achado = nullptr;
        for (int k = 1; k <= Projeto.CampoFinal && k <= MaxCampos && !achado; ++k)
          if (!Projeto.Campos[k].Nome.isEmpty() && nome.compare(Projeto.Campos[k].Nome, Qt::CaseInsensitive) == 0)
            achado = &Projeto.Campos[k];
        if (achado) {
          QString valor = achado->ValorOriginal;
          if (sql) {
            valor.replace(QLatin1Char('\''), QLatin1String("''"));
            if (!dentroLiteral) valor = QLatin1Char('\'') + valor + QLatin1Char('\'');
          }
          saida += valor;
          i = fim + 1;
          continue;
        }
      }
    }
    if (c == QLatin1Char('\'')) dentroLiteral = !dentroLiteral;
    saida += c;
    ++i;
  }
  return saida;
}

// The parameters that hold SQL text: function 17's further condition and
// function 53's command template.
bool ParametroSql(int tipo, int k) { return (tipo == 17 && k == 6) || (tipo == 53 && k == 1); }

QString ErroFuncao(int tipo, const QString& mensagem) {
  return FuncMaiusculas(QStringLiteral("%1 : ERRO %2 : %3")
                            .arg(QStringLiteral("$FE?"), FuncNomeFuncaoEdicao(tipo), mensagem));
}

}  // namespace

void ProcRegistrarFuncaoEdicao(int tipo, TManipuladorFuncao manipulador) {
  if (tipo < 1 || tipo > MaxTiposFuncao) return;
  Manipuladores()[tipo] = std::move(manipulador);
}

bool FuncFuncaoEdicaoRegistrada(int tipo) {
  return tipo >= 1 && tipo <= MaxTiposFuncao && static_cast<bool>(Manipuladores()[tipo]);
}

QString FuncAplicarFuncaoEdicao(int tipo, const QString& valor, const QString& p1, const QString& p2,
                                const QString& p3, const QString& p4, const QString& p5,
                                const QString& p6, qint32 i1, qint32 i2, qint32 i3, qint32 i4,
                                qint32 i5, qint32 i6) {
  // A code without a handler is as unknown as one out of range.
  if (!FuncFuncaoEdicaoRegistrada(tipo))
    return QStringLiteral("%1 : ERRO FUNÇÃO DE EDIÇÃO (%2)").arg(QStringLiteral("$FE?")).arg(tipo);
  TChamadaFuncao chamada;
  chamada.V = valor;
  const std::array<const QString*, 6> textos{&p1, &p2, &p3, &p4, &p5, &p6};
  const std::array<qint32, 6> indices{i1, i2, i3, i4, i5, i6};
  for (int k = 1; k <= 6; ++k) {
    chamada.P[k] = ExpandirCampos(*textos[k - 1], ParametroSql(tipo, k));
    chamada.N[k] = FuncInteiroTexto(chamada.P[k]);
    chamada.I[k] = indices[k - 1];
  }
  try {
    return Manipuladores()[tipo](chamada);
  } catch (const std::exception& erro) {
    return ErroFuncao(tipo, QString::fromUtf8(erro.what()));
  } catch (...) {
    return ErroFuncao(tipo, QStringLiteral("?"));
  }
}

QString FuncAplicarFuncaoEdicao(const TFuncaoEdicao& funcao, const QString& valor) {
  const auto& p = funcao.Parametros;
  return FuncAplicarFuncaoEdicao(funcao.TipoFuncao, valor, p[1].Texto, p[2].Texto, p[3].Texto, p[4].Texto,
                                 p[5].Texto, p[6].Texto, p[1].Index, p[2].Index, p[3].Index, p[4].Index,
                                 p[5].Index, p[6].Index);
}

QString FuncAplicarFuncoesEdicao(const TEdicaoConteudo& edicao, const QString& valor) {
  QString resultado = valor;
  for (int i = 1; i <= edicao.FuncaoFinal && i <= MaxFuncoesEdicao; ++i)
    resultado = FuncAplicarFuncaoEdicao(edicao.Funcoes[i], resultado);
  return resultado;
}

QString FuncAplicarModelo(const QString& modelo, const QString& resultado, const QString& valor) {
  // One pass over the template as written: what is put in is never searched
  // for markers again, so a result or value holding "|" stays as it is.
  QString r;
  r.reserve(modelo.size() + resultado.size() + valor.size());
  for (qsizetype i = 0; i < modelo.size(); ++i) {
    const QChar ch = modelo.at(i);
    if (ch != u'|') {
      r += ch;
    } else if (i > 0 && modelo.at(i - 1) == u'[' && i + 1 < modelo.size() && modelo.at(i + 1) == u']') {
      r.chop(1);  // the "[" just copied
      r += resultado;
      ++i;
    } else {
      r += valor;
    }
  }
  return r;
}

QString FuncCaminhoArquivoParametro(const QString& nome) {
  const QString n = nome.trimmed();
  if (n.isEmpty()) return {};
  if (FuncNomeComPasta(n)) return FuncCaminhoReal(FuncExpandirMacrosPasta(n));
  return FuncEntradaNaPasta(FuncPastaProjeto(), n);
}

qint64 FuncInteiroTexto(const QString& texto, bool* ok) {
  bool convertido = false;
  const qint64 n = texto.trimmed().toLongLong(&convertido);
  if (ok) *ok = convertido;
  return convertido ? n : 0;
}
