// The "&Imagem" page (the picture file, its preview and commands) and the
// picture "&Preferências" page of the component properties window.
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/propriedades/PaginasComponentes.h"
#include "designer/propriedades/paginas/PaginasGerais.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"
#include "engine/componentes/CaminhoImagem.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
// Serves two property pages of a picture component: one holds the picture's file name with a
// scaled preview, the other holds three check boxes. On both, Preencher copies the stored settings
// into the controls and Aplicar writes the controls back into the component. The picture page also
// runs ExibirImagem while filling, which locates and decodes the file and keeps its path and
// description in ImagemExibida and DetalhesImagem. A double click on the preview leaves the page
// as the signal PreviaDuploClique.
constexpr int LarguraPrevia = 200, AlturaPrevia = 150;  // pixels, the preview panel

// Only a file, a text file or a database can be read as data.
bool ProjetoTemFonteDados() {
  // A file name made only of spaces counts as none. BancoConectar is enough by itself, even with
  // no file name.
  return !Projeto.Conexao.Arquivo.trimmed().isEmpty() || Projeto.Conexao.BancoConectar;
}
}  // namespace

TPaginaImagem::TPaginaImagem() : TPaginaComponentes(QStringLiteral("&Imagem"), PaginaImagem) {
  EditImagemArquivo = Edit("EditImagemArquivo");
  // A child at once, so Tab goes from the file box to its selector.
  SpeedButtonImagemSelecionar = new QToolButton(this);
  SpeedButtonImagemSelecionar->setObjectName(QStringLiteral("SpeedButtonImagemSelecionar"));
  SpeedButtonImagemSelecionar->setText(QStringLiteral("..."));
  ButtonAbrirImagem = Botao("ButtonAbrirImagem", "Abrir");
  ButtonAbrirPastaImagem = Botao("ButtonAbrirPastaImagem", "Pasta");
  ButtonDetalhesImagem = Botao("ButtonDetalhesImagem", "Detalhes");
  ButtonTransformarImagemFundo = Botao("ButtonTransformarImagemFundo", "Transformar em Imagem de Fundo");
  // Made without a parent: adding it to the grid of this page below makes it a child of the page.
  ImageImagemComponente = new QLabel;
  ImageImagemComponente->setObjectName(QStringLiteral("ImageImagemComponente"));
  // The size is fixed because ExibirImagem scales the picture to size(), which must not depend on
  // the layout having run or on the picture shown before.
  ImageImagemComponente->setFixedSize(LarguraPrevia, AlturaPrevia);
  ImageImagemComponente->setAlignment(Qt::AlignCenter);
  ImageImagemComponente->setFrameShape(QFrame::Panel);
  ImageImagemComponente->setFrameShadow(QFrame::Sunken);
  // A QLabel has no double-click signal, so the page watches the label's events itself in
  // eventFilter.
  ImageImagemComponente->installEventFilter(this);
  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Arquivo")), 0, 0);
  g->addWidget(EditImagemArquivo, 0, 1, 1, 3);
  g->addWidget(SpeedButtonImagemSelecionar, 0, 4);
  // The preview takes rows 1 to 4 of columns 0 and 1, beside the three buttons in column 2. The
  // wide button must therefore start at row 5, and row 6 takes the spare height.
  g->addWidget(ImageImagemComponente, 1, 0, 4, 2);
  g->addWidget(ButtonAbrirImagem, 1, 2);
  g->addWidget(ButtonAbrirPastaImagem, 2, 2);
  g->addWidget(ButtonDetalhesImagem, 3, 2);
  g->addWidget(ButtonTransformarImagemFundo, 5, 0, 1, 5);
  g->setRowStretch(6, 1);
}

// Returning true ends the handling of the double click here, so the label never receives it. Other
// events go on to the base class.
bool TPaginaImagem::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == ImageImagemComponente && e->type() == QEvent::MouseButtonDblClick) {
    emit PreviaDuploClique();
    return true;
  }
  return TPaginaComponentes::eventFilter(objeto, e);
}

void TPaginaImagem::Preencher(const TContextoPagina& ctx) {
  const TPropriedadesComponente& c = Componente(ctx);
  EditImagemArquivo->setText(c.Imagem.Arquivo);
  ButtonTransformarImagemFundo->setEnabled(FuncTransformarImagemFundo());
  // For another component type the preview, ImagemExibida and DetalhesImagem are left as they
  // were.
  if (c.Tipo == TipoComponenteImagem) ExibirImagem(ctx);
}

void TPaginaImagem::ExibirImagem(const TContextoPagina& ctx) {
  ImagemExibida = FuncLocalizarImagemComponente(ctx.Lado, ctx.Componente);
  QImageReader leitor(ImagemExibida);
  // The isFile test keeps a folder or a missing path from being read. A file that cannot be
  // decoded also gives a null image, so both cases end in the "?" branch.
  const QImage imagem = QFileInfo(ImagemExibida).isFile() ? leitor.read() : QImage();
  if (imagem.isNull()) {
    ImageImagemComponente->setPixmap(QPixmap());
    ImageImagemComponente->setText(QStringLiteral("?"));
    DetalhesImagem = QStringLiteral("%1\r\rIMAGEM NÃO ENCONTRADA").arg(ImagemExibida);
  } else {
    // The picture is fitted inside the panel with its proportions kept: 800 x 400 becomes 200 x
    // 100, and 400 x 600 becomes 100 x 150. Small pictures are enlarged too, 20 x 15 filling the
    // whole 200 x 150. The details below use the size before scaling.
    ImageImagemComponente->setPixmap(QPixmap::fromImage(
        imagem.scaled(ImageImagemComponente->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    const QFileInfo info(ImagemExibida);
    DetalhesImagem = QStringLiteral("%1\r\r%2 x %3 pixels\r%4 bytes")
                         .arg(info.absoluteFilePath())
                         .arg(imagem.width())
                         .arg(imagem.height())
                         .arg(info.size());
  }
  ImageImagemComponente->setToolTip(DetalhesImagem);
}

void TPaginaImagem::Aplicar(const TContextoPagina& ctx) {
  // A path the user chose to keep (a file outside the picture folders) is
  // stored as it is, also when applied again unchanged; anything else typed
  // is made relative to the picture folders.
  TPropriedadesComponente& c = Componente(ctx);
  const QString texto = EditImagemArquivo->text().trimmed();
  // An empty box never counts as kept, so clearing the name goes through
  // FuncCaminhoImagemNormalizado. The comparison needs c.Imagem.Arquivo as it was before this
  // call, so it must come before the assignment.
  const bool mantido = !texto.isEmpty() && (texto == CaminhoMantido || texto == c.Imagem.Arquivo);
  c.Imagem.Arquivo = mantido ? texto : FuncCaminhoImagemNormalizado(texto);
}

TPaginaPreferenciasImagem::TPaginaPreferenciasImagem()
    : TPaginaComponentes(QStringLiteral("&Preferências"), PaginaImagem) {
  CheckBoxImagemAjustar = Caixa("CheckBoxImagemAjustar", "Ativar no menu \"Dados / Ajustar Imagens\"");
  CheckBoxImagemAusente =
      Caixa("CheckBoxImagemAusente", "Ignorar na validação \"Filtros de Dados / Imagens e Fotos\"");
  CheckBoxImagemSomenteDados = Caixa("CheckBoxImagemSomenteDados", FuncTituloSomenteDados());
  auto* v = new QVBoxLayout(this);
  for (QCheckBox* c : {CheckBoxImagemAjustar, CheckBoxImagemAusente, CheckBoxImagemSomenteDados}) v->addWidget(c);
  v->addStretch();
}

void TPaginaPreferenciasImagem::Preencher(const TContextoPagina& ctx) {
  const TPropriedadesComponente& c = Componente(ctx);
  CheckBoxImagemAjustar->setChecked(c.Imagem.Ajustar);
  CheckBoxImagemAusente->setChecked(c.Imagem.Ausente);
  CheckBoxImagemSomenteDados->setChecked(c.Imagem.SomenteDados);
  // Only the enabling depends on the data source; the stored flag is still shown as it is.
  CheckBoxImagemSomenteDados->setEnabled(ProjetoTemFonteDados());
}

void TPaginaPreferenciasImagem::Aplicar(const TContextoPagina& ctx) {
  TPropriedadesComponente& c = Componente(ctx);
  c.Imagem.Ajustar = CheckBoxImagemAjustar->isChecked();
  c.Imagem.Ausente = CheckBoxImagemAusente->isChecked();
  // A disabled box still reports its check mark, so a stored SomenteDados survives an apply made
  // while the project has no data source.
  c.Imagem.SomenteDados = CheckBoxImagemSomenteDados->isChecked();
}

TPaginaComponentes* CriarPaginaImagem() { return new TPaginaImagem; }
TPaginaComponentes* CriarPaginaPreferenciasImagem() { return new TPaginaPreferenciasImagem; }
