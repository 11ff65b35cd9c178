// The parameter rows of the selected edit function in "Propriedades dos
// Campos de Dados", each one following its section of the function's
// catalogue file, their "Selecionar" buttons, the picture-search trace of
// function 46, and the file choosers of the capture page.
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

#include "designer/comum/CoresControles.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/dados/FormPropriedadesCampos.h"
#include "designer/dados/RegrasParametro.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SelecaoArquivos.h"
#include "platform/IniFile.h"
#include "production/dados/ChavesParametro.h"

namespace {

// Shows and stores the parameters of the edit function selected for a field. Six fixed rows are
// built once, and ProcExibirParametros fits them to each function by reading its catalogue file
// and applying one section per row; ProcGravarParametroFuncao takes the values back to the
// project. Parameters and functions count from 1 while the widget arrays count from 0, with 0 as
// the sign of no field or no function. Choosers end in AplicarSeLivre because text set by code
// does not count as finished editing. For function 46 a second tab lists the candidate picture
// names and traces the search for the chosen one.
constexpr int TipoArquivoImagem = 46, TipoPrograma = 56, TipoConfiguracao = 71;
// Widths in pixels of a parameter box that can be edited and of one that is only shown.
constexpr int LarguraHabilitada = 197, LarguraDesabilitada = 444;
// Tab positions in PageControlEdicao; they must follow the order in which the tabs are added.
constexpr int AbaParametros = 0, AbaRastreamento = 1;

// Items that come from the program or the project instead of the catalogue file. An unknown or
// empty code gives an empty list, so the row then has just the catalogue's own items.
QStringList ItensCarregados(const QString& carga) {
  if (carga == QLatin1String("DVC")) return FuncListaTiposDigitoVerificador();
  if (carga == QLatin1String("DVT")) return FuncListaTratamentosDigitoVerificador();
  QStringList nomes;
  if (carga == QLatin1String("CPO"))
    for (int c = 1; c <= Projeto.CampoFinal; ++c) nomes << Projeto.Campos[c].Nome;
  return nomes;
}

// A chosen path as a parameter keeps it: folder macros in, and a file of
// the project folder by its name alone.
QString CaminhoParametro(const QString& caminho) {
  // The macros must go in first, because the project folder is recognised by its "[PP]" prefix. A
  // path that becomes "[PP]\dados\a.txt" is kept as "dados\a.txt"; one outside that folder keeps
  // its full text.
  QString c = FuncComprimirMacrosPasta(caminho, FuncProjetoAberto());
  for (const QString& pp : {QStringLiteral("[PP]\\"), QStringLiteral("[PP]/")})
    if (c.startsWith(pp, Qt::CaseInsensitive)) c = c.mid(pp.size());
  return c;
}

// The function 46 tries the sample, then each alternative of its first
// parameter with "|" standing for the value.
QStringList NomesRastreamento(const TFuncaoEdicao& f, const QString& amostra) {
  // The sample stays at position 0, which PreencherRastreamento labels as the original content.
  QStringList nomes{amostra};
  const QString alternativas = FuncRetirarChaves(f.Parametros[1].Texto);
  // Splitting an empty text would still give one empty item and so a false candidate. With sample
  // "12" and alternatives "|.jpg,|.bmp" the list is "12", "12.jpg", "12.bmp".
  if (!alternativas.isEmpty())
    for (const QString& item : alternativas.split(u',')) nomes << FuncAplicarModelo(item, amostra, amostra);
  return nomes;
}

}  // namespace

// The rows are created once and reused for whichever function is selected;
// ProcExibirParametroFuncao later hides those the function does not need.
QWidget* TFormPropriedadesCampos::PaginaParametros() {
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  for (int i = 0; i < 6; ++i) {
    LabelEdicaoPar[i] = new QLabel;
    LabelEdicaoPar[i]->setObjectName(QStringLiteral("LabelEdicaoPar%1").arg(i + 1));
    // The pointer is into a temporary that lives until the end of this statement, so it is valid
    // only during the call.
    ComboBoxEdicaoPar[i] = FuncNovoCombo(QStringLiteral("ComboBoxEdicaoPar%1").arg(i + 1).toLatin1().constData(), {}, true);
    SpeedButtonEdicaoPar[i] = new QPushButton(QStringLiteral("Selecionar"));
    SpeedButtonEdicaoPar[i]->setObjectName(QStringLiteral("SpeedButtonEdicaoPar%1").arg(i + 1));
    auto* h = new QHBoxLayout;
    h->addWidget(ComboBoxEdicaoPar[i]);
    h->addWidget(SpeedButtonEdicaoPar[i]);
    h->addStretch();
    f->addRow(LabelEdicaoPar[i], h);
    // The index is captured by value, since the loop variable is gone by the time of a click. The
    // handler expects the parameter number, from 1 to 6.
    connect(SpeedButtonEdicaoPar[i], &QPushButton::clicked, this, [this, i] { SpeedButtonEdicaoParClick(i + 1); });
  }
  return pagina;
}

QWidget* TFormPropriedadesCampos::PaginaRastreamento() {
  ComboBoxFunEdtRastreamento = FuncNovoCombo("ComboBoxFunEdtRastreamento");
  MemoFunEdtRastreamento = FuncNovoMemo("MemoFunEdtRastreamento");
  MemoFunEdtRastreamento->setReadOnly(true);
  EditFunEdtRastreamento = FuncNovoEdit("EditFunEdtRastreamento");
  EditFunEdtRastreamento->setReadOnly(true);
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  v->addWidget(ComboBoxFunEdtRastreamento);
  v->addWidget(MemoFunEdtRastreamento, 1);
  v->addWidget(EditFunEdtRastreamento);
  // The activated signal comes only from a choice by the user, so refilling the combo by code does
  // not start another refresh.
  connect(ComboBoxFunEdtRastreamento, &QComboBox::activated, this,
          &TFormPropriedadesCampos::ComboBoxFunEdtRastreamentoChange);
  return pagina;
}

// The rows of the selected function: captions, lists and checks from its
// catalogue file.
void TFormPropriedadesCampos::ProcExibirParametros() {
  const int k = Campo();
  // 0 when there is no field or no function, which also keeps the arrays from being read at
  // position 0.
  const int tipo = k > 0 && funcao_ > 0 ? Projeto.Campos[k].Edicao.Funcoes[funcao_].TipoFuncao : 0;
  IniFile ini;
  // Loaded once for all six rows. With no function it stays empty, and every row hides itself
  // before reading it.
  if (tipo > 0) ini.Load(FuncArquivoIniFuncao(FuncNomeFuncaoEdicao(tipo)));
  // All six rows are visited, not just those in use, so that rows left over from the previous
  // function are hidden.
  for (int n = 1; n <= 6; ++n) ProcExibirParametroFuncao(n, ini);
  // Comes after the loop, which has just hidden the first label; that label is shown again to
  // carry the message.
  if (tipo == 0 || FuncParametroFinal(tipo) == 0) {
    LabelEdicaoPar[0]->setVisible(true);
    LabelEdicaoPar[0]->setText(funcao_ > 0 ? QStringLiteral("FUNÇÃO DE EDIÇÃO NÃO POSSUI PARÂMETROS")
                                           : QStringLiteral("FUNÇÃO DE EDIÇÃO NÃO INCLUÍDA"));
    ProcPintarControle(LabelEdicaoPar[0], CorEstado::Vermelho);
  }
  PageControlEdicao->setTabText(AbaParametros, funcao_ > 0 && ListBoxEdicaoFuncoes->currentItem()
                                                   ? QStringLiteral("Parâmetros : ") +
                                                         ListBoxEdicaoFuncoes->currentItem()->text()
                                                   : QStringLiteral("Parâmetros"));
  PageControlEdicao->setTabVisible(AbaRastreamento, tipo == TipoArquivoImagem);
  if (tipo == TipoArquivoImagem) PreencherRastreamento();
}

// Sets up one row: visibility first, then the rule, the list of items and the value. The caption
// comes last because FuncRotuloParametro derives it from the text the box ends up with.
void TFormPropriedadesCampos::ProcExibirParametroFuncao(int n, const IniFile& ini) {
  const int k = Campo(), i = n - 1;
  const int tipo = k > 0 && funcao_ > 0 ? Projeto.Campos[k].Edicao.Funcoes[funcao_].TipoFuncao : 0;
  const bool visivel = tipo > 0 && n <= FuncParametroFinal(tipo);
  QLabel* rotulo = LabelEdicaoPar[i];
  QComboBox* box = ComboBoxEdicaoPar[i];
  rotulo->setVisible(visivel);
  box->setVisible(visivel);
  // Hidden until the rule asks for it, so a row that returns early leaves no button behind.
  SpeedButtonEdicaoPar[i]->setVisible(false);
  if (!visivel) return;
  const TRegraParametro regra = FuncLerRegraParametro(ini, n);
  const TPropriedadesParametro& p = Projeto.Campos[k].Edicao.Funcoes[funcao_].Parametros[n];
  SpeedButtonEdicaoPar[i]->setVisible(regra.Botao);
  ProcPintarControle(rotulo, CorEstado::Janela);
  box->clear();
  // A fixed list selects by position; the other boxes show the text.
  const bool lista = regra.Estilo >= 2;
  box->setEditable(!lista);
  // Only an editable box has a line edit.
  if (box->lineEdit()) {
    // Without this, pressing Enter would add the typed text to the list of items.
    box->setInsertPolicy(QComboBox::NoInsert);
    // 32767 is the normal limit of a line edit; setting it removes a shorter limit left by the
    // previous function.
    box->lineEdit()->setMaxLength(regra.ChkTamDef > 0 ? regra.ChkTamDef : 32767);
    // This method runs at each refresh on the same line edit, and the unique connection prevents
    // one edit from being applied several times.
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, &TFormPropriedadesCampos::AplicarSeLivre,
            Qt::UniqueConnection);
  }
  box->setEnabled(regra.Enabled);
  box->setFixedWidth(regra.Enabled ? LarguraHabilitada : LarguraDesabilitada);
  QStringList itens = ItensCarregados(regra.ItemLoad);
  const QString secao = QStringLiteral("Parametro%1").arg(n);
  // Catalogue items follow the loaded ones, so stored positions count both. A missing ItemFinal
  // reads as 0 and adds nothing.
  for (int j = 1; j <= ini.ReadInteger(secao, QStringLiteral("ItemFinal"), 0); ++j) {
    const QString item = ini.ReadString(secao, QStringLiteral("Item%1").arg(j), QString());
    itens << (FuncTextoVazio(item) ? QStringLiteral("<Não>") : FuncEnvolverChaves(item));
  }
  box->addItems(itens);
  if (lista) {
    // The stored position wins while it fits the list; otherwise the stored text is looked up.
    // With 3 items and position 5 the text decides, and an unknown text leaves nothing selected.
    box->setCurrentIndex(p.Index >= 0 && p.Index < box->count() ? p.Index : box->findText(p.Texto));
  } else if (!regra.Enabled) {
    // A disabled box shows the rule's own text, whatever the project has stored.
    box->setEditText(FuncEnvolverChaves(regra.SeVazio));
  } else {
    QString erro;
    box->setEditText(FuncConferirParametro(FuncComprimirMacrosPasta(p.Texto, FuncProjetoAberto()), regra, &erro));
    rotulo->setText(FuncRotuloParametro(box->currentText(), regra));
    if (!erro.isEmpty() && flagErroParametro_) {
      // Cleared before the message opens, so further refreshes stay silent until the flag is set
      // again.
      flagErroParametro_ = false;
      ProcErro(FuncMaiusculas(QStringLiteral("%1\r\r%2 !").arg(rotulo->text(), erro)));
    }
    return;
  }
  rotulo->setText(FuncRotuloParametro(box->currentText(), regra));
}

// Expects a field and a function to be selected, since it indexes both without testing. The rule's
// limit is applied to the text on its way into the project.
void TFormPropriedadesCampos::ProcGravarParametroFuncao(int n, const IniFile& ini) {
  TFuncaoEdicao& f = Projeto.Campos[Campo()].Edicao.Funcoes[funcao_];
  const QComboBox* box = ComboBoxEdicaoPar[n - 1];
  f.Parametros[n].Texto = FuncLimitarParametro(box->currentText(), FuncLerRegraParametro(ini, n));
  // A box without a position chosen keeps the stored one.
  if (box->currentIndex() >= 0) f.Parametros[n].Index = box->currentIndex();
}

// The chooser follows the function: a program, a configuration file or a
// text data file.
void TFormPropriedadesCampos::SpeedButtonEdicaoParClick(int n) {
  const int k = Campo();
  if (k == 0 || funcao_ == 0 || n < 1 || n > 6) return;
  const int tipo = Projeto.Campos[k].Edicao.Funcoes[funcao_].TipoFuncao;
  QComboBox* box = ComboBoxEdicaoPar[n - 1];
  // The box may hold macros, and the dialogs need a real path to start from.
  QString arquivo = FuncExpandirMacrosPasta(FuncRetirarChaves(box->currentText()), FuncProjetoAberto());
  bool escolhido = false;
  if (tipo == TipoPrograma) {
    escolhido = FuncSelecionarPrograma(arquivo);
  } else if (tipo == TipoConfiguracao) {
    const QFileInfo atual(arquivo);
    const std::optional<QString> r = FuncDialogoAbrirArquivo(
        {QStringLiteral("Arquivo Configuração"), atual.path(), atual.fileName(), QStringLiteral("cfg"),
         QStringLiteral("Arquivo Configuração (*.cfg)|*.cfg")});
    // A cancelled dialog returns no value, so the path is left as it was.
    if ((escolhido = r.has_value())) arquivo = *r;
  } else {
    escolhido = FuncSelecionarArquivoDados(arquivo);
  }
  if (!escolhido) return;
  box->setEditText(CaminhoParametro(arquivo));
  // Setting the text by code does not emit editingFinished, so the change has to be applied here.
  AplicarSeLivre();
}

void TFormPropriedadesCampos::PreencherRastreamento() {
  // Held until the method returns, so that filling the controls is not taken for an edit.
  const TravaAplicar trava;
  const int k = Campo();
  if (k == 0 || funcao_ == 0) return;
  const TEdicaoConteudo& e = Projeto.Campos[k].Edicao;
  const QStringList nomes = NomesRastreamento(e.Funcoes[funcao_], e.ConteudoInicial);
  // Read before clear, which drops the selection.
  const int escolhida = ComboBoxFunEdtRastreamento->currentIndex();
  ComboBoxFunEdtRastreamento->clear();
  for (int i = 0; i < nomes.size(); ++i)
    ComboBoxFunEdtRastreamento->addItem(
        (i == 0 ? QStringLiteral("Simulação 0 -> Conteúdo Original -> \"%1\" (%2 caracteres)").arg(nomes[i])
                : QStringLiteral("Simulação %1 -> Nomes Possíveis -> \"%2\" (%3 caracteres)").arg(i).arg(nomes[i]))
            .arg(nomes[i].size()));
  // The choice is kept by position while the new list is long enough; position 3 in a list of 2
  // names goes back to 0, the sample.
  const int atual = escolhida >= 0 && escolhida < nomes.size() ? escolhida : 0;
  ComboBoxFunEdtRastreamento->setCurrentIndex(atual);
  QStringList rastro;
  TCaixaRastreio caixa;
  // One search feeds both outputs: its steps go to the memo, and the outcome in caixa gives the
  // text and colour of the line below.
  FuncRastrearImagem(nomes[atual], &caixa, false, &rastro);
  MemoFunEdtRastreamento->setPlainText(rastro.join(u'\n'));
  EditFunEdtRastreamento->setText(caixa.Texto);
  ProcCorOkErroEdit(EditFunEdtRastreamento, caixa.Existe);
}

// Refreshes the form for the current field; PreencherRastreamento keeps the chosen position and
// traces that name.
void TFormPropriedadesCampos::ComboBoxFunEdtRastreamentoChange() { ProcAtualizarPropriedadesCampos(campo_); }

// The capture file: the dialog starts where the picture search finds the
// current name, else in the work folder.
void TFormPropriedadesCampos::SpeedButtonImagemArquivoClick() {
  const QString nome = EditImagemArquivo->text().trimmed();
  const QFileInfo achado(FuncRastrearImagem(FuncTextoVazio(nome) ? QString() : nome, nullptr, false, nullptr));
  // A blank name never counts as found, whatever the search returned for it. Otherwise both the
  // file and its folder must exist before the dialog starts there.
  const bool existe = !FuncTextoVazio(nome) && achado.exists() && QFileInfo(achado.path()).isDir();
  const std::optional<QString> r =
      FuncDialogoAbrirArquivo({QStringLiteral("Arquivo da Imagem"), existe ? achado.absolutePath() : FuncPastaTarefa(),
                               existe ? achado.fileName() : QString(), QStringLiteral("jpg"),
                               QStringLiteral("Imagem (*.bmp;*.jpg)|*.bmp;*.jpg|Todos Arquivos (*.*)|*.*")});
  if (!r) return;
  EditImagemArquivo->setText(*r);
  AplicarSeLivre();
}

// Cancelling changes nothing. The path is stored as chosen, without the macro step that
// CaminhoParametro applies to parameters.
void TFormPropriedadesCampos::SpeedButtonImagemComandoClick() {
  QString programa = EditImagemComando->text().trimmed();
  if (!FuncSelecionarPrograma(programa)) return;
  EditImagemComando->setText(programa);
  AplicarSeLivre();
}
