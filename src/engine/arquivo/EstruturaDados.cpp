#include "engine/arquivo/EstruturaDados.h"

#include <QDir>
#include <QFileInfo>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Textos.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "platform/Caminhos.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"

namespace {

bool PastaExiste(const QString& pasta) { return !pasta.isEmpty() && QFileInfo(pasta).isDir(); }

}  // namespace

QString FuncArquivoEstruturaDados(const QString& nome) {
  if (FuncTextoVazio(nome)) return QString();
  const QString nomeArquivo = nome.trimmed();
  for (;;) {
    if (!PastaExiste(Projeto.PastaEstDados)) Projeto.PastaEstDados = FuncPastaEstruturasDados();
    const QString vqd = FuncEntradaNaPasta(Projeto.PastaEstDados, nomeArquivo + QStringLiteral(".VQD"));
    if (QFileInfo(vqd).isFile()) return vqd;
    const QString vqf = FuncEntradaNaPasta(FuncEntradaNaPasta(FuncPastaInstalacao(), QStringLiteral("FORMATOS")),
                                nomeArquivo + QStringLiteral(".VQF"));
    if (QFileInfo(vqf).isFile()) return vqf;
    if (!FuncConfirmar(QStringLiteral("ATENÇÃO !!!\r\rEste projeto foi salvo com uma versão antiga, para converter "
                                      "aponte a antiga pasta \"ESTRUTURA DE DADOS\" !\r\rDESEJA CONTINUAR CONVERSÃO ?"),
                       1))
      return vqf;
    QString pasta;
    // A cancelled prompt leaves the folder empty: the search goes back to
    // the default folder and asks again; only No ends the questions.
    Projeto.PastaEstDados =
        FuncInformarPasta(QStringLiteral("Antiga pasta \"ESTRUTURA DE DADOS\""), pasta) ? pasta : QString();
  }
}

int FuncEstiloEstruturaDados(const QString& arquivo) {
  if (!QFileInfo(arquivo).isFile()) return 0;
  return IniFile(arquivo).ReadInteger(QStringLiteral("Geral"), QStringLiteral("Estilo"), 0);
}

void ProcLerEstruturaDados(const QString& arquivo) { ProcLerEstruturaDados(IniFile(arquivo)); }

// A data-structure file has the project file's [Geral] keys and [Campo]
// sections for the data, so the project reader's own routine reads it.
void ProcLerEstruturaDados(const IniFile& ini) { ProcLerCamposDados(ini); }
