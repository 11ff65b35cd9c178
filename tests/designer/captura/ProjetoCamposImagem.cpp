/*
 * Fills the global project with picture fields for a test. The task folder is set up and the old
 * project cleared first, so the fields are written onto an empty project.
 */
#include "designer/captura/ProjetoCamposImagem.h"

#include <QDir>

#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"

void ProcProjetoCamposImagem(const QString& pastaImagens, const QStringList& nomes, int metodo) {
  FuncPastaTarefa();
  ProcLimparProjeto();
  QDir().mkpath(pastaImagens);
  Projeto.Conexao.ImagensDadosPasta = pastaImagens;
  Projeto.CampoFinal = int(nomes.size());
  // Fields count from 1 but names from 0, hence nomes[i - 1].
  for (int i = 1; i <= nomes.size(); ++i) {
    TPropriedadesCampo& c = Projeto.Campos[i];
    c.Nome = nomes[i - 1];
    c.Imagem.Captura = true;
    c.Imagem.Metodo = quint8(metodo);
    c.Imagem.SimetriaTipo = 3;
    c.Imagem.AutoCrop = true;
    c.ValorEditado = QStringLiteral("0012%1").arg(i);
  }
}
