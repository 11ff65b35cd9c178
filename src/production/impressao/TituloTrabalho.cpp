#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "production/impressao/ExecucaoImpressao.h"
#include "production/impressao/PrevisaoImprimir.h"

QString FuncTituloTrabalho(int lado) {
  QString titulo = QFileInfo(InformacoesSistema.EditArqProjeto).completeBaseName();
  titulo = titulo.replace(u'.', u'_').trimmed();
  if (FuncVersoLadoOposto()) titulo = QStringLiteral("%1 (%2)").arg(titulo, FuncNomeLado(lado));
  return titulo;
}
