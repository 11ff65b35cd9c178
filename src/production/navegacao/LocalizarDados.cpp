#include "production/navegacao/LocalizarDados.h"

#include <algorithm>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/DivisaoColunas.h"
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

namespace {

// The field searched: its index, 0 for every data field ("<Não>"), -1 for
// a field that does not exist, which matches nothing.
int CampoProcurado(const TLocalizar& criterio) {
  if (FuncTextoVazio(criterio.LocCampo)) return 0;
  const int i = FuncIndiceCampo(criterio.LocCampo);
  return i > 0 ? i : -1;
}

bool Localizado(const TLocalizar& criterio, int campo, const QString& texto) {
  if (campo < 0) return false;
  if (campo > 0)
    return FuncValorLocalizado(Projeto.Campos[campo].ValorEditado, texto, criterio.Comparar, criterio.CaseSens);
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (FuncValorLocalizado(Projeto.Campos[i].ValorEditado, texto, criterio.Comparar, criterio.CaseSens)) return true;
  return false;
}

// Whether a record whose line does not hold the text can be passed over
// unread: a field's edited value is then a piece of its line (its column
// trimmed, or its characters in a fixed-column line), which holds the text
// whenever the value does. Edit functions, the delimiter's doubling and the
// "^" that values show as "¤" break that, and so does an empty text.
bool LinhaDecide(const TLocalizar& criterio, int campo, const QString& texto) {
  if (campo < 0 || texto.isEmpty() || texto.contains(QLatin1Char('^')) || texto.contains(QChar(u'¤'))) return false;
  const QString delimitador = FuncDelimitadorTexto();
  if (!delimitador.isEmpty() && texto.contains(delimitador, criterio.CaseSens ? Qt::CaseSensitive : Qt::CaseInsensitive))
    return false;
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if ((campo == 0 || campo == i) && Projeto.Campos[i].ExeFunEdc) return false;
  return true;
}

}  // namespace

int FuncLocalizarEntrada(const TEntradasNavegacao& entradas, int atual, TBotaoLocalizar botao,
                         const TLocalizar& criterio, const std::function<bool(int testados)>& continuar) {
  const int n = int(entradas.size());
  int inicio = 0, passo = 1;
  switch (botao) {
    case TBotaoLocalizar::Primeiro: break;
    case TBotaoLocalizar::Posterior: inicio = atual + 1; break;
    case TBotaoLocalizar::Ultimo: inicio = n - 1; passo = -1; break;
    case TBotaoLocalizar::Anterior: inicio = atual - 1; passo = -1; break;
  }
  const QString texto = FuncTextoLocalizar(criterio.Conteudo, criterio.CaseSens);
  const int campo = CampoProcurado(criterio);
  const bool pelaLinha = LinhaDecide(criterio, campo, texto);
  TVarreduraRegistros varredura(entradas);
  QString linha;
  int testados = 0;
  for (int i = inicio; i >= 0 && i < n; i += passo) {
    if (continuar && !continuar(testados)) return -1;
    ++testados;
    if (pelaLinha && varredura.LerLinha(i, linha) && !FuncTextoLocalizar(linha, criterio.CaseSens).contains(texto))
      continue;
    varredura.Carregar(i);
    if (Localizado(criterio, campo, texto)) return i;
  }
  return -1;
}

void ProcGuardarTextoLocalizar(TLocalizar& criterio, const QString& texto) {
  QStringList recentes{texto};
  for (int i = 1; i <= 9; ++i)
    if (!criterio.Anterior[i].isEmpty() && criterio.Anterior[i] != texto) recentes.append(criterio.Anterior[i]);
  for (int i = 1; i <= 9; ++i) criterio.Anterior[i] = recentes.value(i - 1);
}
