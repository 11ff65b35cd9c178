// The picture commands of the component properties window: open the picture
// last shown, its folder, its details, and choose a new picture file.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

#include <optional>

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
#include "engine/imagens/RastreioImagem.h"
#include "engine/linguagem/Expansao.h"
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

bool MesmoArquivo(const QString& a, const QString& b) {
  return QDir::cleanPath(a.trimmed()).compare(QDir::cleanPath(b.trimmed()), Qt::CaseInsensitive) == 0;
}

// Does the search find the chosen file again by the stored name?
bool LevaAoArquivo(const QString& nome, const QString& arquivo, bool somenteDados) {
  return MesmoArquivo(FuncRastrearImagem(FuncExpandirConteudo(nome), nullptr, somenteDados, nullptr), arquivo);
}

// What the component stores for a chosen picture and the file it leads to.
struct ImagemGuardada {
  QString nome;
  QString arquivo;
};

// A picture chosen outside the picture folders: the user copies it into the
// folder the search looks in for the component (the data-images folder for
// a component searched only there, else the fixed-images folder), when that
// folder is set, keeps its whole path, or gives up the choice (nothing).
std::optional<ImagemGuardada> ImagemForaDasPastas(const QString& arquivo, bool somenteDados) {
  const QString pasta = (somenteDados ? Projeto.Conexao.ImagensDadosPasta : Projeto.PastaImagensUsuario).trimmed();
  const QString rotulo = somenteDados ? FuncRotuloPastaImagensDados() : FuncRotuloPastaImagensFixas();
  const bool copiar = !pasta.isEmpty() && QFileInfo(pasta).isDir();
  const QString inicio =
      QStringLiteral("IMAGEM FORA DAS PASTAS DE IMAGENS !\r\r%1\r\r").arg(FuncCaminhoMensagem(arquivo));
  if (!copiar) {
    if (!FuncConfirmar(FuncMaiusculas(inicio) + QStringLiteral("MANTER O CAMINHO DO ARQUIVO ?"), 0))
      return std::nullopt;
    return ImagemGuardada{arquivo, arquivo};
  }
  const BotaoMensagem resposta = FuncConfirmarCancelar(
      FuncMaiusculas(inicio + QStringLiteral("SIM: COPIAR PARA \"%1\" (%2)\rNÃO: MANTER O CAMINHO DO ARQUIVO")
                                  .arg(FuncTextoCaption(rotulo), FuncCaminhoMensagem(pasta))),
      0);
  if (resposta == BotaoMensagem::Cancelar) return std::nullopt;
  if (resposta == BotaoMensagem::Nao) return ImagemGuardada{arquivo, arquivo};
  const QString destino = QDir(pasta).filePath(QFileInfo(arquivo).fileName());
  if (!MesmoArquivo(QFileInfo(destino).absoluteFilePath(), QFileInfo(arquivo).absoluteFilePath())) {
    if (QFileInfo::exists(destino) && !FuncConfirmarSobrepor(destino)) return std::nullopt;
    QFile::remove(destino);
    QFile origem(arquivo);
    if (!origem.copy(destino)) {
      ProcErroEntradaSaida(QStringLiteral("%1 -> %2: %3")
                               .arg(FuncCaminhoMensagem(arquivo), FuncCaminhoMensagem(destino), origem.errorString()));
      return std::nullopt;
    }
  }
  return ImagemGuardada{FuncCaminhoImagemNormalizado(destino), destino};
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
  pedido.filtro = QStringLiteral("Imagem (*.bmp;*.jpg)|*.bmp;*.jpg|Todos Arquivos (*.*)|*.*");
  const std::optional<QString> escolhido = FuncDialogoAbrirArquivo(pedido);
  if (!escolhido) return;
  const bool somenteDados = Projeto.Lados[lado].Componentes[atual].Imagem.SomenteDados;
  ImagemGuardada guardada{FuncCaminhoImagemNormalizado(*escolhido), *escolhido};
  // A file the picture folders do not lead back to: copied into the
  // fixed-images folder, or kept with its whole path.
  if (!LevaAoArquivo(guardada.nome, *escolhido, somenteDados)) {
    const std::optional<ImagemGuardada> fora = ImagemForaDasPastas(*escolhido, somenteDados && FuncDadosConectados());
    if (!fora) return;
    guardada = *fora;
  }
  const QString& nome = guardada.nome;
  PaginaImagemComponente->CaminhoMantido = QFileInfo(nome).isAbsolute() ? nome : QString();
  PaginaImagemComponente->EditImagemArquivo->setText(nome);
  ButtonAplicarClick();
  // The stored name must lead the search back to the chosen file; when it
  // does not, the folder settings hide it.
  const QString achado = FuncLocalizarImagemComponente(lado, atual);
  if (MesmoArquivo(achado, guardada.arquivo)) return;
  ProcPastaProjetoAtual();
  ProcErro(FuncMaiusculas(QStringLiteral("FALHA IMAGEM !\r\rVERIFIQUE CONFIGURAÇÕES:\r\rMENU \"%1 / %2\"\r\rCAIXA "
                                         "\"%3\"\r\rIMAGEM CARREGADA: %4\r\rIMAGEM SELECIONADA: %5")
                              .arg(LegendaMenuProjeto(), LegendaCaminhosPastas(),
                                   Legenda(FuncRotuloPastaImagensFixas()), FuncCaminhoMensagem(achado),
                                   FuncCaminhoMensagem(*escolhido))));
  // Over this window, which stays on top, and answered before it goes on.
  if (TJanelaLonga* j = FuncJanelaFeita(FormCaminhosPastas)) j->ExibirModal();
}
