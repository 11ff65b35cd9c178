#include "production/navegacao/LocalizarDados.h"

#include <algorithm>

#include "engine/comum/Ferramentas.h"
#include "engine/comum/Processamento.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EdicaoCampo.h"
#include "production/navegacao/VarreduraRegistros.h"

QStringList FuncComparacoesLocalizar() {
  return {QStringLiteral("Qualquer Parte do Campo"), QStringLiteral("Início do Campo"),
          QStringLiteral("Final do Campo"), QStringLiteral("Todo o Campo")};
}

QString FuncTextoLocalizar(const QString& texto, bool caseSens) {
  return caseSens ? texto : FuncMaiusculas(texto);
}

bool FuncValorLocalizado(const QString& valor, const QString& texto, quint8 comparar, bool caseSens) {
  const QString v = FuncTextoLocalizar(valor, caseSens);
  if (v == texto) return true;
  switch (comparar) {
    case QualquerParte: return v.contains(texto);
    case InicioCampo: return v.startsWith(texto);
    case FinalCampo: return v.endsWith(texto);
    default: return false;
  }
}

bool FuncRegistroLocalizado(const TLocalizar& criterio, const QString& texto) {
  const int final = std::min<int>(Projeto.CampoFinal, MaxCampos);
  if (!FuncTextoVazio(criterio.LocCampo)) {
    const int i = FuncIndiceCampo(criterio.LocCampo);
    return i > 0 && FuncValorLocalizado(Projeto.Campos[i].ValorEditado, texto, criterio.Comparar, criterio.CaseSens);
  }
  for (int i = 1; i <= final; ++i)
    if (FuncValorLocalizado(Projeto.Campos[i].ValorEditado, texto, criterio.Comparar, criterio.CaseSens)) return true;
  return false;
}

int FuncLocalizarEntrada(const QStringList& entradas, int atual, TBotaoLocalizar botao, const TLocalizar& criterio,
                         const std::function<bool(int testados)>& continuar) {
  const int n = int(entradas.size());
  int inicio = 0, passo = 1;
  switch (botao) {
    case TBotaoLocalizar::Primeiro: break;
    case TBotaoLocalizar::Posterior: inicio = atual + 1; break;
    case TBotaoLocalizar::Ultimo: inicio = n - 1; passo = -1; break;
    case TBotaoLocalizar::Anterior: inicio = atual - 1; passo = -1; break;
  }
  const QString texto = FuncTextoLocalizar(criterio.Conteudo, criterio.CaseSens);
  TVarreduraRegistros varredura(entradas);
  int testados = 0;
  for (int i = inicio; i >= 0 && i < n; i += passo) {
    if (continuar && !continuar(testados)) return -1;
    ++testados;
    varredura.Carregar(i);
    if (FuncRegistroLocalizado(criterio, texto)) return i;
  }
  return -1;
}

void ProcGuardarTextoLocalizar(TLocalizar& criterio, const QString& texto) {
  QStringList recentes{texto};
  for (int i = 1; i <= 9; ++i)
    if (!criterio.Anterior[i].isEmpty() && criterio.Anterior[i] != texto) recentes.append(criterio.Anterior[i]);
  for (int i = 1; i <= 9; ++i) criterio.Anterior[i] = recentes.value(i - 1);
}
