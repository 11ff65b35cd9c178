/*
 * Runs edit functions by type code and fills design templates with their results. Handlers are
 * registered in one table first; a call then expands field references in its six parameters,
 * treats each by the rule for its use, and passes the handler a TChamadaFuncao. Text travels in
 * pieces flagged as design text or inserted value, and that flag decides what may be searched for
 * markers. Failures come back as text starting with "$FE?", not as exceptions.
 */
#include "engine/edicao/DespachoFuncoes.h"
#include "platform/Caminhos.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/MacrosPasta.h"

#include "engine/comum/ComandoSql.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"

namespace {

// Indexed directly by type code, hence the extra slot; slot 0 stays empty because registration
// refuses it. As a local static the table is built on first use, so handlers can register at any
// moment of start-up.
std::array<TManipuladorFuncao, MaxTiposFuncao + 1>& Manipuladores() {
  static std::array<TManipuladorFuncao, MaxTiposFuncao + 1> tabela;
  return tabela;
}

// Data-field references ("<" name ">", any case) in the design's text become
// the fields' raw values in the current record, before their own edit
// functions. Values are never searched for references.
TTextoPecas ExpandirCampos(const TTextoPecas& pecas) {
  TTextoPecas saida;
  for (const TPecaTexto& p : pecas) {
    if (p.valor || !p.texto.contains(QLatin1Char('<'))) {
      saida.push_back(p);
      continue;
    }
    const QString& texto = p.texto;
    qsizetype copiado = 0;
    // Splits the text around each known field: "A<Nome>B" becomes "A", the field's value and "B",
    // with only the middle piece flagged as a value. The variable copiado marks how far the text
    // has been passed on.
    for (qsizetype i = texto.indexOf(QLatin1Char('<')); i >= 0; i = texto.indexOf(QLatin1Char('<'), i + 1)) {
      const qsizetype fim = texto.indexOf(QLatin1Char('>'), i + 1);
      // No ">" remains, so no later "<" can close either; the rest is copied as it stands.
      if (fim < 0) break;
      const QStringView nome = QStringView(texto).mid(i + 1, fim - i - 1);
      const TPropriedadesCampo* achado = nullptr;
      for (int k = 1; k <= Projeto.CampoFinal && k <= MaxCampos && !achado; ++k)
        if (!Projeto.Campos[k].Nome.isEmpty() && nome.compare(Projeto.Campos[k].Nome, Qt::CaseInsensitive) == 0)
          achado = &Projeto.Campos[k];
      // An unknown name stays as text and the search goes on at the next "<", so in "<x<Nome>" the
      // inner reference is still found.
      if (!achado) continue;
      if (i > copiado) saida.push_back({texto.mid(copiado, i - copiado), false});
      saida.push_back({achado->ValorOriginal, true});
      copiado = fim + 1;
      i = fim;
    }
    if (copiado < texto.size()) saida.push_back({texto.mid(copiado), false});
  }
  return saida;
}

// How a parameter's values are treated: as text, as data in SQL, or not at
// all where the parameter names what runs or is read.
enum class UsoParametro { Texto, Sql, SoProjeto };

struct RegraParametro {
  int tipo;
  int parametro;
  UsoParametro uso;
};

// Parameters not listed here are treated as plain text, so a new function whose parameter names a
// file, program or table, or carries SQL, needs its own line.
constexpr RegraParametro RegrasParametros[] = {
    {17, 1, UsoParametro::SoProjeto},  // table
    {17, 2, UsoParametro::SoProjeto},  // columns
    {17, 3, UsoParametro::SoProjeto},  // key column
    {17, 6, UsoParametro::Sql},        // further SQL
    {53, 1, UsoParametro::Sql},        // SQL template
    {56, 1, UsoParametro::SoProjeto},  // converter program
    {71, 1, UsoParametro::SoProjeto},  // customer configuration file
};

UsoParametro Uso(int tipo, int k) {
  for (const RegraParametro& r : RegrasParametros)
    if (r.tipo == tipo && r.parametro == k) return r.uso;
  return UsoParametro::Texto;
}

// The three texts go in with one arg call, so a "%1" inside the message is not taken for a
// placeholder. FuncEdicaoTexto recognises a failed call by the "$FE?" marker.
QString ErroFuncao(int tipo, const QString& mensagem) {
  return FuncMaiusculas(QStringLiteral("%1 : ERRO %2 : %3")
                            .arg(QStringLiteral("$FE?"), FuncNomeFuncaoEdicao(tipo), mensagem));
}

}  // namespace

// A code out of range is ignored without notice, and registering a code again replaces its
// handler.
void ProcRegistrarFuncaoEdicao(int tipo, TManipuladorFuncao manipulador) {
  if (tipo < 1 || tipo > MaxTiposFuncao) return;
  Manipuladores()[tipo] = std::move(manipulador);
}

bool FuncFuncaoEdicaoRegistrada(int tipo) {
  return tipo >= 1 && tipo <= MaxTiposFuncao && static_cast<bool>(Manipuladores()[tipo]);
}

QString FuncAplicarFuncaoEdicao(int tipo, const QString& valor, const std::array<TTextoPecas, 6>& parametros,
                                const std::array<qint32, 6>& indices) {
  // A code without a handler is as unknown as one out of range.
  if (!FuncFuncaoEdicaoRegistrada(tipo))
    return QStringLiteral("%1 : ERRO FUNÇÃO DE EDIÇÃO (%2)").arg(QStringLiteral("$FE?")).arg(tipo);
  TChamadaFuncao chamada;
  chamada.V = valor;
  // The call's arrays count from 1 like the parameter numbers in the rules, while the incoming
  // arrays count from 0.
  for (int k = 1; k <= 6; ++k) {
    TTextoPecas pecas = ExpandirCampos(parametros[k - 1]);
    switch (Uso(tipo, k)) {
      case UsoParametro::SoProjeto:
        // Checked after the expansion, so a field reference written in the design is refused here
        // as well, and the handler is not called.
        if (FuncTemValorInserido(pecas))
          return ErroFuncao(tipo, QStringLiteral("PARÂMETRO %1 NÃO ACEITA DADOS DO REGISTRO").arg(k));
        chamada.P[k] = FuncJuntarPecas(pecas);
        break;
      // The pieces go in unjoined, because once joined nothing would tell the design's SQL from
      // inserted data.
      case UsoParametro::Sql: chamada.P[k] = FuncComandoSql(pecas); break;
      case UsoParametro::Texto: chamada.P[k] = FuncJuntarPecas(pecas); break;
    }
    chamada.Pecas[k] = std::move(pecas);
    chamada.N[k] = FuncInteiroTexto(chamada.P[k]);
    chamada.I[k] = indices[k - 1];
  }
  try {
    // An exception from a handler ends here and becomes error text, so one failing function does
    // not stop the caller.
    return Manipuladores()[tipo](chamada);
  } catch (const std::exception& erro) {
    return ErroFuncao(tipo, QString::fromUtf8(erro.what()));
  } catch (...) {
    return ErroFuncao(tipo, QStringLiteral("?"));
  }
}

QString FuncAplicarFuncaoEdicao(int tipo, const QString& valor, const QString& p1, const QString& p2,
                                const QString& p3, const QString& p4, const QString& p5,
                                const QString& p6, qint32 i1, qint32 i2, qint32 i3, qint32 i4,
                                qint32 i5, qint32 i6) {
  std::array<TTextoPecas, 6> parametros;
  const std::array<const QString*, 6> textos{&p1, &p2, &p3, &p4, &p5, &p6};
  // The strings count as design text, so field references in them are expanded.
  for (int k = 0; k < 6; ++k) parametros[k] = {{*textos[k], false}};
  return FuncAplicarFuncaoEdicao(tipo, valor, parametros, {i1, i2, i3, i4, i5, i6});
}

QString FuncAplicarFuncaoEdicao(const TFuncaoEdicao& funcao, const QString& valor) {
  const auto& p = funcao.Parametros;
  return FuncAplicarFuncaoEdicao(funcao.TipoFuncao, valor, p[1].Texto, p[2].Texto, p[3].Texto, p[4].Texto,
                                 p[5].Texto, p[6].Texto, p[1].Index, p[2].Index, p[3].Index, p[4].Index,
                                 p[5].Index, p[6].Index);
}

QString FuncAplicarFuncoesEdicao(const TEdicaoConteudo& edicao, const QString& valor) {
  QString resultado = valor;
  // Each function receives the previous one's result, so their order matters. With FuncaoFinal at
  // 0 the value comes back unchanged.
  for (int i = 1; i <= edicao.FuncaoFinal && i <= MaxFuncoesEdicao; ++i)
    resultado = FuncAplicarFuncaoEdicao(edicao.Funcoes[i], resultado);
  return resultado;
}

TTextoPecas FuncAplicarModeloPecas(const TTextoPecas& modelo, const QString& resultado, const QString& valor) {
  // One pass over the design's text: what is put in is never searched for
  // markers again, so a result or value holding "|" stays as it is.
  TTextoPecas r;
  for (const TPecaTexto& p : modelo) {
    if (p.valor) {
      r.push_back(p);
      continue;
    }
    const QString& t = p.texto;
    qsizetype copiado = 0;
    for (qsizetype i = t.indexOf(u'|'); i >= 0; i = t.indexOf(u'|', i + 1)) {
      // "[|]" stands for the edited result and a bare "|" for the value: "A|B[|]" with result R
      // and value V gives "AVBR". The bounds are tested first because the bar may be the first or
      // last character.
      const bool colchetes = i > 0 && t.at(i - 1) == u'[' && i + 1 < t.size() && t.at(i + 1) == u']';
      const qsizetype inicio = colchetes ? i - 1 : i;
      if (inicio > copiado) r.push_back({t.mid(copiado, inicio - copiado), false});
      r.push_back({colchetes ? resultado : valor, true});
      // Continues after the marker, including the closing bracket when there is one.
      copiado = colchetes ? i + 2 : i + 1;
      if (colchetes) ++i;
    }
    if (copiado < t.size()) r.push_back({t.mid(copiado), false});
  }
  return r;
}

QString FuncAplicarModelo(const QString& modelo, const QString& resultado, const QString& valor) {
  return FuncJuntarPecas(FuncAplicarModeloPecas({{modelo, false}}, resultado, valor));
}

// A name with a folder has its macros expanded, a bare name is looked up in the project's folder,
// and a blank one gives an empty path.
QString FuncCaminhoArquivoParametro(const QString& nome) {
  const QString n = nome.trimmed();
  if (n.isEmpty()) return {};
  if (FuncNomeComPasta(n)) return FuncCaminhoReal(FuncExpandirMacrosPasta(n, FuncProjetoAberto()));
  return FuncEntradaNaPasta(FuncPastaProjeto(), n);
}

// Gives 0 for text that is not a whole number or does not fit 64 bits, so "12a" gives 0 and " 42 "
// gives 42. Pass ok to tell a real 0 from a failure.
qint64 FuncInteiroTexto(const QString& texto, bool* ok) {
  bool convertido = false;
  const qint64 n = texto.trimmed().toLongLong(&convertido);
  if (ok) *ok = convertido;
  return convertido ? n : 0;
}
