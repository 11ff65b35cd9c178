/*
 * Holds the layout table shared by the drawing code and finds components of a side by name, giving
 * the caller's default when there is no match.
 */
#include "engine/desenho/LayoutComponentes.h"

#include "engine/comum/Dialogos.h"

Vetor<TLayoutComponente, 1, MaxComponentesLado> LayoutComponentes;

void ProcLimparLayoutComponentes() {
  for (TLayoutComponente& e : LayoutComponentes) e = TLayoutComponente();
}

int FuncComponentePorNome(int lado, int quantidade, int padrao, const QString& nome) {
  if (lado < 1 || lado > MaxLados) {
    ProcErroInterno(QStringLiteral("FuncComponentePorNome:Lado=%1").arg(lado));
    return padrao;
  }
  // An empty name asks for the default, even if some component has no name.
  if (nome.isEmpty()) return padrao;
  const TLado& l = Projeto.Lados[lado];
  // The count is one past the last component, and is capped so the search stays inside the array.
  const int ultimo = std::min(quantidade - 1, MaxComponentesLado);
  int achado = padrao;
  for (int k = 1; k <= ultimo; ++k)
    if (l.Componentes[k].Nome == nome) achado = k;
  return achado;
}

int FuncComponenteDoLado(int lado, int padrao, const QString& nome) {
  // An invalid side is not indexed here; the search called next reports it.
  const int final = lado >= 1 && lado <= MaxLados ? Projeto.Lados[lado].ComponenteFinal : 0;
  return FuncComponentePorNome(lado, final + 1, padrao, nome);
}
