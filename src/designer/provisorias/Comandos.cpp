#include "designer/provisorias/Comandos.h"

#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"

void ActionAbrirImagemComponenteExecute() {}
void ActionSelecionarBancoDadosExecute() {}
void ActionAssistenteComponentesExecute() {}
void ActionAssistenteCamposDadosExecute() {}
void ActionImportarCamposDadosExecute() {}
bool ProcDigitarVariaveisProjeto() { return true; }
void ButtonReprocessarClick() {}

void ActionIncluirComponenteExecute() {}
void ActionExcluirComponenteExecute() {}
void ActionIncluirRegiaoTextoExecute() {}
void ActionIncluirDesenhoCorteExecute() {}

// The side's base component: the card itself, at the label size, named
// after the medium.
void ProcCriarComponente(int lado, quint8 tipo) {
  TLado& l = Projeto.Lados[lado];
  if (l.ComponenteFinal >= MaxComponentesLado) return;
  const double largura = Projeto.Papel.TamanhoPerfil.X, altura = Projeto.Papel.TamanhoPerfil.Y;
  ++l.ComponenteFinal;
  TPropriedadesComponente& c = l.Componentes[l.ComponenteFinal];
  c = FuncNovoComponente(tipo, largura, altura, largura, altura);
  if (tipo == TipoComponenteBase) c.Nome = FuncNomeMidia();
}

void ProcRenomearReferenciasLado(int, const QString&, const QString&) {}

void ProcExecutarMacro(int) {}
