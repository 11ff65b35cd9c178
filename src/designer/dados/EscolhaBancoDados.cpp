// Choosing where a database source lies (EscolhaBancoDados.h).
#include "designer/dados/EscolhaBancoDados.h"

#include <QDir>
#include <QFileInfo>

#include "designer/janelas/JanelasLongas.h"
#include "designer/comum/ComandosPorNome.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/projeto/Projeto.h"

// Does nothing while the folder paths action is disabled. Otherwise the plain folder is stored
// when either option is on, and the translation, if asked for, then replaces it. With an empty
// term list the user gets the error and the plain folder remains.
void ProcAplicarPastasNovosDados(const QString& pasta) {
  if (!FuncAcaoPrincipalHabilitada(QStringLiteral("ActionCaminhosPastas"))) return;
  if (Projeto.TraduzPastas || Projeto.ForcarPastas) Projeto.Conexao.ImagensDadosPasta = pasta;
  if (Projeto.TraduzPastas) {
    if (Preferencias.EditNovaImgOld.trimmed().isEmpty()) {
      ProcErro(FuncMaiusculas(QStringLiteral("CONFIGURE AMBIENTE !\r\r1 - MENU \"%1 / %2\"\r2 - GUIA \"%3\"")
                                  .arg(FuncTextoCaption(QStringLiteral("&Ferramentas")),
                                       FuncTextoCaption(QStringLiteral("&Preferências do Aplicativo ...")),
                                       FuncTextoCaption(QStringLiteral("&Pastas")))));
    } else {
      // Edit function 1 over the two comma-separated term lists, every
      // occurrence, case ignored.
      Projeto.Conexao.ImagensDadosPasta =
          FuncAplicarFuncaoEdicao(1, pasta, Preferencias.EditNovaImgOld, Preferencias.EditNovaImgNew, QString(),
                                  QString(), QString(), QString(), 0, 0, 0, 0, 1, 0);
    }
  }
  // Comes after the translation, so the window shows the final folder.
  if (Projeto.ForcarPastas && FormCaminhosPastas) FormCaminhosPastas->Atualizar();
  if (Projeto.ExibirPastas) {
    if (TJanelaLonga* j = FuncJanelaFeita(FormCaminhosPastas)) j->Exibir();
  }
}

namespace {

// The folder chosen, or the chosen file's folder, goes to the picture
// folders as the folder options say.
std::optional<QString> Escolhido(const QString& escolha, const QString& pasta) {
  // The choice is handed back unchanged; the translated folder goes to the project alone.
  ProcAplicarPastasNovosDados(pasta);
  return escolha;
}

}  // namespace

QString FuncPastaInicialBanco(const QString& caminho) {
  const QString c = caminho.trimmed();
  if (!c.isEmpty() && QFileInfo(c).isDir()) return c;
  // The file itself need not exist, just its folder: "/dados/base.mdb" gives "/dados" if that is
  // there. A bare "base.mdb" falls through to the project folder, since its own would depend on
  // the working directory.
  if (!c.isEmpty() && QFileInfo(c).absoluteDir().exists() && QFileInfo(c).isAbsolute()) return QFileInfo(c).absolutePath();
  return FuncPastaProjeto();
}

std::optional<QString> FuncEscolherPastaDBF(const QString& atual, const QString& pergunta) {
  // Goes in as the starting folder and comes back as the one chosen.
  QString pasta = FuncPastaInicialBanco(atual);
  if (!FuncInformarPasta(pergunta, pasta)) return std::nullopt;
  return Escolhido(pasta, pasta);
}

std::optional<QString> FuncEscolherArquivoBancoDados(int tipo, const QString& atual) {
  // Type 3 asks for a folder and returns early; of the rest, 2 gets the Excel filter and any other
  // value the Access one.
  const bool porPasta = tipo == 3;
  const QString titulo = (porPasta ? QStringLiteral("Pasta") : QStringLiteral("Arquivo")) +
                         QStringLiteral(" do Banco de Dados");
  if (porPasta) {
    QString pasta = FuncPastaInicialBanco(atual);
    if (!FuncInformarPasta(titulo, pasta)) return std::nullopt;
    return Escolhido(pasta, pasta);
  }
  PedidoArquivo pedido;
  pedido.titulo = titulo;
  pedido.pasta = FuncPastaInicialBanco(atual);
  // Proposes the current file's name; an empty path proposes none.
  pedido.nome = QFileInfo(atual.trimmed()).fileName();
  const bool excel = tipo == 2;
  pedido.extensaoPadrao = excel ? QStringLiteral("xls") : QStringLiteral("mdb");
  pedido.filtro = (excel ? QStringLiteral("Excel (*.xls)|*.xls") : QStringLiteral("Access (*.mdb)|*.mdb")) +
                  QStringLiteral("|Configurador (*.ini)|*.ini");
  const std::optional<QString> arquivo = FuncDialogoAbrirArquivo(pedido);
  if (!arquivo) return std::nullopt;
  // The folder options work on folders, so the file's own is passed on; for an ".ini" that is
  // where the ".ini" lies.
  return Escolhido(*arquivo, QFileInfo(*arquivo).absolutePath());
}

