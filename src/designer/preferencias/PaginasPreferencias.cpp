// The pages of the preferences window.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/comum/ControlesNomeados.h"
#include "designer/preferencias/FormPreferenciasAplicativo.h"

namespace {
// The page is created without a parent. Its layout makes it the parent of the controls, and the
// tab widget that receives the page becomes its owner in turn.
QWidget* Coluna(std::initializer_list<QWidget*> controles) {
  auto* pagina = new QWidget;
  auto* layout = new QVBoxLayout(pagina);
  for (QWidget* c : controles) layout->addWidget(c);
  // The stretch takes the spare height, so the controls stay together at the top instead of
  // spreading over the page.
  layout->addStretch();
  return pagina;
}

// A radio group whose checked button's id is the item index.
QButtonGroup* Grupo(QWidget* dono, QVBoxLayout* layout, const QString& nome, const QString& titulo,
                    const QStringList& itens) {
  auto* caixa = new QGroupBox(titulo);
  caixa->setObjectName(nome);
  auto* linhas = new QVBoxLayout(caixa);
  // No layout adopts a button group, so it needs dono as its parent to be deleted with the window;
  // the layout takes only the box.
  auto* grupo = new QButtonGroup(dono);
  // The box and the group carry the same object name, so a search by name must also give the type
  // to tell them apart.
  grupo->setObjectName(nome);
  for (int i = 0; i < itens.size(); ++i) {
    auto* r = new QRadioButton(itens[i]);
    linhas->addWidget(r);
    // The id has to be given: left to itself QButtonGroup assigns negative ids from -2 down. No
    // button is checked here, so checkedId() is -1 until the controls are filled.
    grupo->addButton(r, i);
  }
  layout->addWidget(caixa);
  return grupo;
}
}  // namespace

QLabel* TFormPreferenciasAplicativo::PainelCor(const QString& nome) {
  QLabel* painel = FuncNovoPainel(nome, nullptr, Qt::AlignLeft | Qt::AlignVCenter);
  // Keeps an area large enough to click, whatever the label shows.
  painel->setMinimumSize(120, 24);
  painel->setToolTip(QStringLiteral("Clique para mudar a cor"));
  // QLabel has no clicked signal, so its mouse release is routed to the window's eventFilter. A
  // new panel must also be entered in the table there, or clicking it does nothing.
  painel->installEventFilter(this);
  return painel;
}

QWidget* TFormPreferenciasAplicativo::PaginaAparencia() {
  // The members assigned in this method are used by the constructor once it returns, so a control
  // dropped from here leaves a null pointer in the lists there.
  auto* paginas = new QTabWidget;
  CheckBoxExibirReferenciasOrigemXY = FuncNovoCheckBox(QStringLiteral("CheckBoxExibirReferenciasOrigemXY"),
                                                       QStringLiteral("Exibir Origem das Coordenadas X e Y"));
  // eventFilter tells the panels apart by pointer; the name passed here plays no part in that.
  PanelAreaTrabalhoCorBG = PainelCor(QStringLiteral("PanelAreaTrabalhoCorBG"));
  auto* area = new QWidget;
  auto* formArea = new QFormLayout(area);
  formArea->addRow(CheckBoxExibirReferenciasOrigemXY);
  formArea->addRow(QStringLiteral("Cor de Fundo"), PanelAreaTrabalhoCorBG);
  paginas->addTab(area, QStringLiteral("Área de Trabalho"));

  CheckBoxExibirReguaSup = FuncNovoCheckBox(QStringLiteral("CheckBoxExibirReguaSup"), QStringLiteral("Superior"));
  CheckBoxExibirReguaInf = FuncNovoCheckBox(QStringLiteral("CheckBoxExibirReguaInf"), QStringLiteral("Inferior"));
  CheckBoxExibirReguaEsq = FuncNovoCheckBox(QStringLiteral("CheckBoxExibirReguaEsq"), QStringLiteral("Esquerda"));
  CheckBoxExibirReguaDir = FuncNovoCheckBox(QStringLiteral("CheckBoxExibirReguaDir"), QStringLiteral("Direita"));
  PanelReguasDesenhoCorBG = PainelCor(QStringLiteral("PanelReguasDesenhoCorBG"));
  PanelReguasDesenhoCorFG = PainelCor(QStringLiteral("PanelReguasDesenhoCorFG"));
  auto* reguas = new QWidget;
  auto* formReguas = new QFormLayout(reguas);
  // Without a label argument a row's widget spans both columns, so each box shows its own caption
  // across the form.
  for (QCheckBox* c : {CheckBoxExibirReguaSup, CheckBoxExibirReguaInf, CheckBoxExibirReguaEsq, CheckBoxExibirReguaDir})
    formReguas->addRow(c);
  formReguas->addRow(QStringLiteral("Cor de Fundo"), PanelReguasDesenhoCorBG);
  formReguas->addRow(QStringLiteral("Cor da Escala"), PanelReguasDesenhoCorFG);
  paginas->addTab(reguas, QStringLiteral("Réguas de Trabalho"));

  CheckBoxExibirPosicaoVisualizarModelo = FuncNovoCheckBox(QStringLiteral("CheckBoxExibirPosicaoVisualizarModelo"),
                                                           QStringLiteral("Exibir Posição no Canto Superior/Esquerdo"));
  CheckBoxExibirContornoPerfil =
      FuncNovoCheckBox(QStringLiteral("CheckBoxExibirContornoPerfil"),
                       QStringLiteral("Exibir Contorno na Etiqueta-Cartão-Documento Quando Limpo"));
  // Neither box needs a label column, so a plain column replaces the form used on the other tabs.
  paginas->addTab(Coluna({CheckBoxExibirPosicaoVisualizarModelo, CheckBoxExibirContornoPerfil}), QStringLiteral("Visualizar Modelo"));

  EditCabecalhoPadraoDefine = FuncNovoEdit(QStringLiteral("EditCabecalhoPadraoDefine"));
  EditCabecalhoPadraoExemplo = FuncNovoEdit(QStringLiteral("EditCabecalhoPadraoExemplo"));
  // For display only: it is absent from the controls the constructor hands to Observar, so it does
  // not trigger an apply.
  EditCabecalhoPadraoExemplo->setReadOnly(true);
  // The caption is also the text of the confirmation, which the constructor's handler upper-cases
  // and ends with a question mark. Changing it changes the question.
  ButtonCabecalhoPadrao = new QPushButton(QStringLiteral("Restaurar Ajustes Padrões"));
  ButtonCabecalhoPadrao->setObjectName(QStringLiteral("ButtonCabecalhoPadrao"));
  auto* cabecalho = new QWidget;
  auto* formCabecalho = new QFormLayout(cabecalho);
  formCabecalho->addRow(QStringLiteral("Define"), EditCabecalhoPadraoDefine);
  formCabecalho->addRow(QStringLiteral("Exemplo"), EditCabecalhoPadraoExemplo);
  formCabecalho->addRow(ButtonCabecalhoPadrao);
  paginas->addTab(cabecalho, QStringLiteral("Cabeçalho da Página"));
  return paginas;
}

QWidget* TFormPreferenciasAplicativo::PaginaSugestao() {
  auto* paginas = new QTabWidget;
  auto* estilo = new QWidget;
  auto* colunaEstilo = new QVBoxLayout(estilo);
  // The item order fixes the ids, here 0 to 2, in the same numbering FuncModelosProjeto uses for
  // the medium. An item inserted in the middle would shift the ones after it.
  RadioGroupAplEstiloProjetoMidia = Grupo(this, colunaEstilo, QStringLiteral("RadioGroupAplEstiloProjetoMidia"), QStringLiteral("Mídia"),
                                          {QStringLiteral("Etiqueta"), QStringLiteral("Cartão"), QStringLiteral("Documento")});
  // Multiple is 0 and simple is 1, matching the column order of the table in
  // ProcListarModelosProjeto.
  RadioGroupAplEstiloProjetoForma = Grupo(this, colunaEstilo, QStringLiteral("RadioGroupAplEstiloProjetoForma"), QStringLiteral("Forma"),
                                          {QStringLiteral("Múltiplo (Folha com vários)"),
                                           QStringLiteral("Simples (Folha com único ou cartão PVC)")});
  // Ids again follow the position: 0 fixed data, 1 text file, 2 database.
  RadioGroupAplEstiloProjetoDados = Grupo(this, colunaEstilo, QStringLiteral("RadioGroupAplEstiloProjetoDados"), QStringLiteral("Dados"),
                                          {QStringLiteral("Dados Fixos"), QStringLiteral("Arquivo de Dados Texto"),
                                           QStringLiteral("Banco de Dados")});
  RadioGroupAplEstiloProjetoLados = Grupo(this, colunaEstilo, QStringLiteral("RadioGroupAplEstiloProjetoLados"), QStringLiteral("Lados"),
                                          {QStringLiteral("Frente"), QStringLiteral("Frente e Verso")});
  paginas->addTab(estilo, QStringLiteral("Estilo do Projeto"));

  auto* modelos = new QWidget;
  auto* formModelos = new QFormLayout(modelos);
  // Holds the addresses of the member pointers, so that the loop can assign the new combos to
  // them; plain pointers would only copy values that are still null.
  const std::pair<QComboBox**, const char*> combos[] = {
      {&ComboBoxAplEstiloProjetoEtiMul, "Etiqueta -> Múltiplo"}, {&ComboBoxAplEstiloProjetoEtiSim, "Etiqueta -> Simples"},
      {&ComboBoxAplEstiloProjetoCarMul, "Cartão -> Múltiplo"},   {&ComboBoxAplEstiloProjetoCarSim, "Cartão -> Simples"},
      {&ComboBoxAplEstiloProjetoDocMul, "Documento -> Múltiplo"}, {&ComboBoxAplEstiloProjetoDocSim, "Documento -> Simples"}};
  // Runs parallel to the table above: index 3 is the simple card in both. A new combo needs an
  // entry at the same position in each, and the loop's bound raised.
  const char* const nomes[] = {"ComboBoxAplEstiloProjetoEtiMul", "ComboBoxAplEstiloProjetoEtiSim",
                               "ComboBoxAplEstiloProjetoCarMul", "ComboBoxAplEstiloProjetoCarSim",
                               "ComboBoxAplEstiloProjetoDocMul", "ComboBoxAplEstiloProjetoDocSim"};
  for (int i = 0; i < 6; ++i) {
    // Created empty; ProcListarModelosProjeto fills it from the models folder, at the latest when
    // the window is shown.
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(nomes[i]));
    *combos[i].first = combo;
    // The labels hold accented letters and need decoding as UTF-8, while the object names are
    // plain ASCII and can be read as Latin-1.
    formModelos->addRow(QString::fromUtf8(combos[i].second), combo);
  }
  paginas->addTab(modelos, QStringLiteral("Modelo do Programa"));
  return paginas;
}

QWidget* TFormPreferenciasAplicativo::PaginaAbrir(const QString& prefixo, QComboBox*& metodo, QLineEdit*& comando,
                                                  QLineEdit*& parametros, QToolButton*& selecionar, QPushButton*& padrao) {
  // The five references are outputs: each is bound to a member of the window, which receives the
  // widget created here. That lets one builder serve both command tabs.
  metodo = new QComboBox;
  // The prefix completes the name: "AbrImg" gives "ComboBoxCmdAbrImgMetodo".
  metodo->setObjectName(QStringLiteral("ComboBoxCmd%1Metodo").arg(prefixo));
  metodo->addItems({QStringLiteral("Padrão Windows"), QStringLiteral("Comando Específico")});
  comando = FuncNovoEdit(QStringLiteral("EditCmd%1Comando").arg(prefixo));
  parametros = FuncNovoEdit(QStringLiteral("EditCmd%1Parametros").arg(prefixo));
  // This button and the restore button get no object name here, because the select buttons' names
  // do not follow one pattern; the caller sets both.
  selecionar = new QToolButton;
  selecionar->setText(QStringLiteral("Selecionar"));
  // RestaurarComando asks for confirmation with this caption, so the two tabs put the same
  // question.
  padrao = new QPushButton(QStringLiteral("Restaurar Comando Padrão"));
  auto* pagina = new QWidget;
  auto* form = new QFormLayout(pagina);
  form->addRow(QStringLiteral("Método"), metodo);
  // The command and its select button share one form field. The row layout has no parent until
  // addRow takes it over.
  auto* linha = new QHBoxLayout;
  linha->addWidget(comando);
  linha->addWidget(selecionar);
  form->addRow(QStringLiteral("Comando"), linha);
  form->addRow(QStringLiteral("Parâmetros"), parametros);
  form->addRow(padrao);
  return pagina;
}

QWidget* TFormPreferenciasAplicativo::PaginaComando() {
  auto* paginas = new QTabWidget;
  paginas->addTab(PaginaAbrir(QStringLiteral("AbrImg"), ComboBoxCmdAbrImgMetodo, EditCmdAbrImgComando,
                              EditCmdAbrImgParametros, SpeedButtonImagemComando, ButtonCmdAbrImgPadrao),
                  QStringLiteral("Abrir Imagem"));
  // The button exists only after PaginaAbrir has run as an argument of the statement above, so
  // naming it must come afterwards.
  SpeedButtonImagemComando->setObjectName(QStringLiteral("SpeedButtonImagemComando"));
  ButtonCmdAbrImgPadrao->setObjectName(QStringLiteral("ButtonCmdAbrImgPadrao"));
  // The second call creates a separate set of widgets, so restoring one command leaves the other
  // tab's fields untouched.
  paginas->addTab(PaginaAbrir(QStringLiteral("EdtDad"), ComboBoxCmdEdtDadMetodo, EditCmdEdtDadComando,
                              EditCmdEdtDadParametros, SpeedButtonCmdEdtDadComando, ButtonCmdEdtDadPadrao),
                  QStringLiteral("Abrir Arquivo"));
  SpeedButtonCmdEdtDadComando->setObjectName(QStringLiteral("SpeedButtonCmdEdtDadComando"));
  ButtonCmdEdtDadPadrao->setObjectName(QStringLiteral("ButtonCmdEdtDadPadrao"));
  return paginas;
}

QWidget* TFormPreferenciasAplicativo::PaginaPastas() {
  EditNovaImgOld = FuncNovoEdit(QStringLiteral("EditNovaImgOld"));
  EditNovaImgNew = FuncNovoEdit(QStringLiteral("EditNovaImgNew"));
  auto* pagina = new QWidget;
  auto* form = new QFormLayout(pagina);
  // Each box applies by itself when its edit ends, so the old terms are stored before the new ones
  // have been typed.
  form->addRow(QStringLiteral("Termos Antigos"), EditNovaImgOld);
  form->addRow(QStringLiteral("Termos Novos"), EditNovaImgNew);
  return pagina;
}

QWidget* TFormPreferenciasAplicativo::PaginaAtalho() {
  ComboBoxAssAtalhoMod = new QComboBox;
  ComboBoxAssAtalhoMod->setObjectName(QStringLiteral("ComboBoxAssAtalhoMod"));
  // Adding the first item moves the current index from -1 to 0. The constructor connects that
  // signal only after the pages are built, so it cannot reach ProcAtualizarLinhaAtalho while the
  // memo is still null. The position is the modo that FuncLinhaAtalho takes: 0 operate, 1 print.
  ComboBoxAssAtalhoMod->addItems({QStringLiteral("OPERAR"), QStringLiteral("IMPRIMIR")});
  ComboBoxAssAtalhoTrf = new QComboBox;
  ComboBoxAssAtalhoTrf->setObjectName(QStringLiteral("ComboBoxAssAtalhoTrf"));
  // The "no task" entry takes index 0, which makes the index of each later entry equal to its
  // number; choosing "7" passes 7.
  ComboBoxAssAtalhoTrf->addItem(QStringLiteral("NÃO"));
  for (int n = 1; n <= 9; ++n) ComboBoxAssAtalhoTrf->addItem(QString::number(n));
  MemoAssAtalhoLinha = new QPlainTextEdit;
  MemoAssAtalhoLinha->setObjectName(QStringLiteral("MemoAssAtalhoLinha"));
  // Filled by ProcAtualizarLinhaAtalho and read back by the copy button, so read-only keeps the
  // copied text in step with the two combos.
  MemoAssAtalhoLinha->setReadOnly(true);
  ButtonAssAtalhoCopyClip = new QPushButton(QStringLiteral("Copiar &Linha de Comando"));
  ButtonAssAtalhoCopyClip->setObjectName(QStringLiteral("ButtonAssAtalhoCopyClip"));
  auto* pagina = new QWidget;
  auto* form = new QFormLayout(pagina);
  form->addRow(QStringLiteral("Modo"), ComboBoxAssAtalhoMod);
  form->addRow(QStringLiteral("Tarefa"), ComboBoxAssAtalhoTrf);
  // Added without a label, so the memo gets the full width of the form for long paths.
  form->addRow(MemoAssAtalhoLinha);
  form->addRow(ButtonAssAtalhoCopyClip);
  return pagina;
}
