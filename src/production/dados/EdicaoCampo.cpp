#include "production/dados/EdicaoCampo.h"

#include <algorithm>

#include "engine/comum/Textos.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/ChavesParametro.h"

namespace {

bool SoZerosEBrancos(const QString& v) {
  return !v.isEmpty() && std::all_of(v.begin(), v.end(), [](QChar c) { return c == u'0' || c == u' '; });
}

}  // namespace

QString FuncAplicarEdicaoCampo(const TEdicaoConteudo& edicao, int n, const QString& valor) {
  if (n < 1 || n > MaxFuncoesEdicao) return valor;
  if (edicao.NaoEdtVaz && valor.trimmed().isEmpty()) return {};
  if (edicao.NaoEdtZer && SoZerosEBrancos(valor)) return {};
  // The parameters are stored in braces; the functions take them bare.
  TFuncaoEdicao funcao = edicao.Funcoes[n];
  for (int p = 1; p <= MaxParametrosFuncao; ++p) funcao.Parametros[p].Texto = FuncRetirarChaves(funcao.Parametros[p].Texto);
  return FuncAplicarFuncaoEdicao(funcao, valor);
}

QString FuncAplicarCadeiaCampo(const TEdicaoConteudo& edicao, const QString& valor) {
  QString r = valor;
  for (int n = 1; n <= std::min<int>(edicao.FuncaoFinal, MaxFuncoesEdicao); ++n) r = FuncAplicarEdicaoCampo(edicao, n, r);
  return r;
}

int FuncIndiceCampo(const QString& nome) {
  // An empty name, or "<Não>", names no field: not even a field section left
  // without a name, which would otherwise stand for every unset choice (the
  // quantity field among them, whose empty value gives no copy of anything).
  if (FuncTextoVazio(nome)) return 0;
  const QString procurado = nome.trimmed();
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (Projeto.Campos[i].Nome.trimmed().compare(procurado, Qt::CaseInsensitive) == 0) return i;
  return 0;
}

QString FuncValorCampoOriginal(const QString& nome) {
  const int i = FuncIndiceCampo(nome);
  return i > 0 ? Projeto.Campos[i].ValorOriginal : QString();
}

QString FuncValorCampoEditado(const QString& nome) {
  const int i = FuncIndiceCampo(nome);
  return i > 0 ? Projeto.Campos[i].ValorEditado : QString();
}
