/*
 * Prepares a start folder, name and filter for each picker and hands them to one shared call of
 * the open-file dialog. The data picker tries a chain of starting folders and records the choice
 * in the project; the program and library pickers start from their own argument. On Cancel the
 * caller's text and the project stay unchanged.
 */
#include "engine/sessao/SelecaoArquivos.h"

#include <QFileInfo>

#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"

// Only the folder must exist; a missing file still passes, so its name can be proposed.
static bool PastaExiste(const QString& arquivo) {
  return !FuncTextoVazio(arquivo) && QFileInfo(QFileInfo(arquivo).absolutePath()).isDir();
}

// Starts the dialog in the file's folder with its name.
static void Partir(PedidoArquivo& pedido, const QString& arquivo) {
  pedido.pasta = QFileInfo(arquivo).absolutePath();
  pedido.nome = QFileInfo(arquivo).fileName();
}

// The dialog with its title, default extension and filter; the chosen file
// goes to `arquivo`.
static bool Escolher(PedidoArquivo pedido, const char* titulo, const char* extensao, const char* filtro, QString& arquivo) {
  pedido.titulo = QString::fromUtf8(titulo);
  pedido.extensaoPadrao = QString::fromUtf8(extensao);
  pedido.filtro = QString::fromUtf8(filtro);
  const std::optional<QString> escolhido = FuncDialogoAbrirArquivo(pedido);
  if (!escolhido) return false;
  arquivo = *escolhido;
  return true;
}

bool FuncSelecionarArquivoDados(QString& arquivo) {
  PedidoArquivo pedido;
  // The expansion serves only to find the starting folder: arquivo keeps its macros unless a file
  // is chosen.
  const QString dado = FuncExpandirMacrosPasta(arquivo, FuncProjetoAberto());
  if (PastaExiste(dado)) Partir(pedido, dado);
  else if (PastaExiste(Projeto.Conexao.LocTxt)) Partir(pedido, Projeto.Conexao.LocTxt);
  else pedido.pasta = FuncPastaProjeto();
  if (!Escolher(pedido, "Arquivo de Dados", "txt",
                "Arquivo Texto (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|Todos Arquivos (*.*)|*.*", arquivo))
    return false;
  Projeto.Conexao.LocTxt = arquivo;
  return true;
}

// A picker that starts at the given file (blank or "<Não>" counts as none).
static bool EscolherAPartir(QString& arquivo, const char* titulo, const char* extensao, const char* filtro) {
  PedidoArquivo pedido;
  // The folder is not tested here, and a blank text leaves the request's folder and name at their
  // defaults.
  if (!FuncTextoVazio(arquivo)) Partir(pedido, arquivo.trimmed());
  return Escolher(pedido, titulo, extensao, filtro, arquivo);
}

bool FuncSelecionarPrograma(QString& programa) {
  return EscolherAPartir(programa, "Programa", "exe",
                         "Programa (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|Todos Arquivos (*)|*");
}

bool FuncSelecionarBiblioteca(QString& biblioteca) {
  return EscolherAPartir(biblioteca, "Biblioteca", "dll", "Biblioteca (*.so;*.so.*)|*.so;*.so.*|Biblioteca (*.dll)|*.dll");
}
