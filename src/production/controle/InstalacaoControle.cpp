#include "production/controle/InstalacaoControle.h"

#include "production/controle/ControleImpressao.h"
#include "production/dados/ListasRegistros.h"

void ProcInstalarControleImpressao() { DefinirCargaControleImpressao(ProcCarregarControleImpressao); }
