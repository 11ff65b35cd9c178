#include "engine/sessao/SelecaoArquivos.h"

#include <QFileInfo>

#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Processamento.h"
#include "engine/projeto/Projeto.h"

static bool PastaExiste(const QString& arquivo) {
  return !FuncTextoVazio(arquivo) && QFileInfo(QFileInfo(arquivo).absolutePath()).isDir();
}

bool FuncSelecionarArquivoDados(QString& arquivo) {
  PedidoArquivo pedido;
  const QString dado = FuncExpandirMacrosPasta(arquivo, FuncProjetoAberto());
  if (PastaExiste(dado)) {
    pedido.pasta = QFileInfo(dado).absolutePath();
    pedido.nome = QFileInfo(dado).fileName();
  } else if (PastaExiste(Projeto.Conexao.LocTxt)) {
    pedido.pasta = QFileInfo(Projeto.Conexao.LocTxt).absolutePath();
    pedido.nome = QFileInfo(Projeto.Conexao.LocTxt).fileName();
  } else {
    pedido.pasta = FuncPastaProjeto();
  }
  pedido.titulo = QStringLiteral("Arquivo de Dados");
  pedido.extensaoPadrao = QStringLiteral("txt");
  pedido.filtro = QStringLiteral("Arquivo Texto (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|Todos Arquivos (*.*)|*.*");
  const std::optional<QString> escolhido = FuncDialogoAbrirArquivo(pedido);
  if (!escolhido) return false;
  arquivo = *escolhido;
  Projeto.Conexao.LocTxt = arquivo;
  return true;
}

bool FuncSelecionarPrograma(QString& programa) {
  PedidoArquivo pedido;
  if (!FuncTextoVazio(programa)) {
    const QFileInfo info(programa.trimmed());
    pedido.pasta = info.absolutePath();
    pedido.nome = info.fileName();
  }
  pedido.titulo = QStringLiteral("Programa");
  pedido.extensaoPadrao = QStringLiteral("exe");
  pedido.filtro = QStringLiteral("Programa (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|Todos Arquivos (*)|*");
  const std::optional<QString> escolhido = FuncDialogoAbrirArquivo(pedido);
  if (!escolhido) return false;
  programa = *escolhido;
  return true;
}
