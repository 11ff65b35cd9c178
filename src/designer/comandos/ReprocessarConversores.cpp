// "R&eprocessar": the cache files of the customer converters (edit
// functions 56 and 71) of every data field are deleted, so each converter
// runs again for every key; the data source is then reconnected.
#include <QFile>
#include <QPushButton>

#include "designer/comum/AuxiliaresComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/comum/JanelaPrincipal.h"
#include "engine/edicao/FuncoesEdicaoExternas.h"
#include "engine/projeto/Projeto.h"

namespace {

// The cache each converter reads: its first parameter names the program,
// the cache lives in the converters' folder under that name with ".txt".
void ApagarCachesConversores() {
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    for (const TFuncaoEdicao& f : Projeto.Campos[i].Edicao.Funcoes) {
      if (f.TipoFuncao != 56 && f.TipoFuncao != 71) continue;
      const QString programa = f.Parametros[1].Texto.trimmed();
      const QString cache = programa.isEmpty() ? QString() : FuncArquivoCacheConversor(programa);
      if (!cache.isEmpty()) QFile::remove(cache);
    }
}

}  // namespace

void ButtonReprocessarClick() {
  const QString dica = JanelaPrincipal && JanelaPrincipal->ButtonReprocessar
                           ? JanelaPrincipal->ButtonReprocessar->toolTip()
                           : QStringLiteral("Reprocessar \"CodBarras Ostrel CLIENTE.CFG / CVT.EXE\"");
  if (FuncConfirmarDica(dica)) ApagarCachesConversores();
  ProcReconectarBaseDados();
}
