#include "engine/arquivo/EstiloProjeto.h"

#include <QDir>
#include <QFileInfo>

#include "engine/ambiente/Pastas.h"
#include "engine/arquivo/EstruturaDados.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Textos.h"
#include "engine/papel/Papel.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"

namespace {

const QString Geral = QStringLiteral("Geral");

// The file's folder against the models folder, as Windows compares names.
bool NaPastaModelos(const QString& arquivo) {
  return FuncTextosIguais(QDir::cleanPath(QFileInfo(arquivo).absolutePath()),
                          QDir::cleanPath(QDir(FuncPastaModelos()).absolutePath()));
}

void AvisarEstiloProjeto() {
  ProcAviso(QStringLiteral("ATENÇÃO !\r\rFoi implementado em \"Propriedades do Projeto\" a guia \"Geral\".\r"
                           "Com isto, a interface do \"") +
            FuncProdutoVersaoCurta() +
            QStringLiteral("\" se adapta automaticamente ao \"Estilo do Projeto\" (Etiqueta/Cartão/Documento, "
                           "Múltiplo/Simples, Frente/Frente e Verso, Dados Fixos/Arquivo de Dados Texto/Banco de "
                           "Dados),\r") +
            QStringLiteral("acabando com a confusão de raciocínio do \"Componente Perfil\" (que não existe mais).\r") +
            QStringLiteral("Sendo assim, selecione o estilo desejado e salve o projeto para não exibir este aviso "
                           "novamente !"));
}

// A model file never has data, so it never looks for a data-structure file.
int PadraoEstiloDados(const IniFile& ini, bool modelo) {
  const QString formato = ini.ReadString(Geral, QStringLiteral("Conexao.Formato"), QString());
  if (FuncTextoVazio(formato) || modelo) return 0;
  return FuncEstiloEstruturaDados(FuncArquivoEstruturaDados(formato)) == 3 ? 2 : 1;
}

void LerEstilo(TProjeto& p, const IniFile& ini) {
  const bool modelo = NaPastaModelos(ini.FileName());
  const int padraoLados =
      ini.ReadString(QStringLiteral("Lado2Componente1"), QStringLiteral("Nome"), QString()).isEmpty() ? 0 : 1;
  // The data style's default may ask about a missing data-structure file:
  // work it out only when the key is absent.
  const QString chaveDados = QStringLiteral("EstiloProjetoDados");
  const int padraoDados = ini.ValueExists(Geral, chaveDados) ? 0 : PadraoEstiloDados(ini, modelo);
  if (!modelo && !ini.ValueExists(Geral, QStringLiteral("EstiloProjetoMidia"))) AvisarEstiloProjeto();
  p.EstiloProjetoMidia = quint8(ini.ReadInteger(Geral, QStringLiteral("EstiloProjetoMidia"), 0));
  p.EstiloProjetoForma = quint8(ini.ReadInteger(Geral, QStringLiteral("EstiloProjetoForma"), 0));
  p.EstiloProjetoLados = quint8(ini.ReadInteger(Geral, QStringLiteral("EstiloProjetoLados"), padraoLados));
  p.EstiloProjetoDados = quint8(ini.ReadInteger(Geral, chaveDados, padraoDados));
}

// The grid only: the paper name, the cut marks and LadosMarcas come from the
// project file alone.
}  // namespace

void ProcLerEstiloPapel(TProjeto& projeto, const QString& arquivo, bool lerEstilo, bool lerPapel) {
  if ((lerEstilo || lerPapel) && QFileInfo(arquivo).isFile()) {
    ProcLerEstiloPapel(projeto, IniFile(arquivo), lerEstilo, lerPapel);
    return;
  }
  ProcReconstruirLados(projeto);
}

void ProcLerEstiloPapel(TProjeto& projeto, const IniFile& ini, bool lerEstilo, bool lerPapel) {
  if (lerEstilo) LerEstilo(projeto, ini);
  if (lerPapel) ProcLerPapel(projeto, ini);
  else ProcReconstruirLados(projeto);
}
