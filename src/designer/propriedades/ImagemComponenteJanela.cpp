// The picture commands of the component properties window: open the picture
// last shown, its folder, its details, and choose a new picture file.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

#include "designer/comum/JanelaPrincipal.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "designer/propriedades/paginas/PaginasGerais.h"
#include "engine/ambiente/AbrirArquivoComando.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Shell.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CaminhoImagem.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
bool ArquivoNaPasta(const QString& pasta, const QString& nome) {
  return !pasta.trimmed().isEmpty() && !nome.isEmpty() && QFileInfo(QDir(pasta).filePath(nome)).isFile();
}

// Where the open dialog starts: the data-image folder when the picture's
// name is there, else the fixed-image folder when it is there, else where
// the search finds it (unless among the examples), else the fixed-image
// folder.
QString PastaInicial(const QString& localizado) {
  const QString nome = QFileInfo(localizado).fileName();
  if (ArquivoNaPasta(Projeto.Conexao.ImagensDadosPasta, nome)) return Projeto.Conexao.ImagensDadosPasta;
  if (ArquivoNaPasta(Projeto.PastaImagensUsuario, nome)) return Projeto.PastaImagensUsuario;
  const QFileInfo achado(localizado);
  if (achado.isFile() && QDir(achado.absolutePath()) != QDir(FuncPastaExemplos())) return achado.absolutePath();
  return Projeto.PastaImagensUsuario;
}

QString Legenda(const QString& texto) { return FuncMaiusculas(FuncTextoCaption(texto)); }

QString LegendaMenuProjeto() {
  QMenu* m = JanelaPrincipal ? JanelaPrincipal->Menu(QStringLiteral("MenuItemProjeto")) : nullptr;
  return Legenda(m ? m->title() : QStringLiteral("&Projeto"));
}

QString LegendaCaminhosPastas() {
  QAction* a = JanelaPrincipal ? JanelaPrincipal->Acao(QStringLiteral("ActionCaminhosPastas")) : nullptr;
  return Legenda(a ? a->text() : QStringLiteral("&Caminhos das Pastas ..."));
}
}  // namespace

void TFormPropriedadesComponentes::ButtonAbrirImagemClick() {
  ProcAbrirImagemEditor(PaginaImagemComponente->ImagemExibida);
}

void TFormPropriedadesComponentes::ButtonAbrirPastaImagemClick() {
  const QFileInfo imagem(PaginaImagemComponente->ImagemExibida);
  if (imagem.isFile()) ProcAbrirShell(imagem.absolutePath());
}

void TFormPropriedadesComponentes::ButtonDetalhesImagemClick() {
  ProcInformacao(PaginaImagemComponente->DetalhesImagem);
}

void TFormPropriedadesComponentes::SpeedButtonImagemSelecionarClick() {
  const int lado = FuncLadoAtual(), atual = FuncComponenteAtual();
  const QString localizado = FuncLocalizarImagemComponente(lado, atual);
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Arquivo da Imagem");
  pedido.pasta = PastaInicial(localizado);
  pedido.nome = QFileInfo(localizado).fileName();
  pedido.extensaoPadrao = QStringLiteral("jpg");
  pedido.filtro = QStringLiteral("Imagem (*.bmp;*.jpg)|*.bmp;*.jpg");
  const std::optional<QString> escolhido = FuncDialogoAbrirArquivo(pedido);
  if (!escolhido) return;
  PaginaImagemComponente->EditImagemArquivo->setText(FuncCaminhoImagemNormalizado(*escolhido));
  ButtonAplicarClick();
  // The stored name must lead the search back to the chosen file; when it
  // does not, the folder settings hide it.
  const QString achado = FuncLocalizarImagemComponente(lado, atual);
  if (QDir::cleanPath(achado.trimmed()).compare(QDir::cleanPath(escolhido->trimmed()), Qt::CaseInsensitive) == 0)
    return;
  ProcPastaProjetoAtual();
  ProcErro(FuncMaiusculas(QStringLiteral("FALHA IMAGEM !\r\rVERIFIQUE CONFIGURAÇÕES:\r\rMENU \"%1 / %2\"\r\rCAIXA "
                                         "\"%3\"\r\rIMAGEM CARREGADA: %4\r\rIMAGEM SELECIONADA: %5")
                              .arg(LegendaMenuProjeto(), LegendaCaminhosPastas(),
                                   Legenda(FuncRotuloPastaImagensFixas()), FuncCaminhoMensagem(achado),
                                   FuncCaminhoMensagem(*escolhido))));
  if (TJanelaLonga* j = FuncJanelaFeita(FormCaminhosPastas)) j->Exibir();
}
