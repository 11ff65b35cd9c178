/*
 * Turns a typed or pasted list, one data field per line, into fields of the project. The CpoLst
 * members of Projeto are the working state: ProcAplicarAssistenteCampos copies the controls into
 * them, and ProcAtualizarAssistenteCampos corrects them and refills the controls. The tool buttons
 * rewrite the lines through DefinirLinhas, which ends in that same refill. Executing closes the
 * dialog first; FuncExecutarAssistenteCampos then formats, compares and reads the list, and the
 * dialog opens again if it returns false.
 */
#include "designer/dados/FormAssistenteCampos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/PerguntaTexto.h"
#include "designer/dados/InclusaoCampo.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/dados/EdicaoCampo.h"

// The last starting values given, kept outside the dialog so that the next question proposes them;
// the initial 0 is shown as 1.
int VariavelInicialLista = 0, PosicaoInicialLista = 0;

namespace {
const QStringList ItensFormato = {QStringLiteral("Não"),      QStringLiteral("Campo"),   QStringLiteral("Variável"),
                                  QStringLiteral("Posição"),  QStringLiteral("Tamanho"), QStringLiteral("Final")};

// text() returns a copy, so the button keeps its hotkey mark.
QString SemMarca(const QPushButton* b) { return b->text().remove(u'&'); }

bool Perguntar(const QString& texto) { return FuncConfirmar(texto, 1); }

// Asks a whole number in a range until one is given; nothing on Cancel.
std::optional<int> PerguntarInicio(const QString& rotulo, int atual, int maximo) {
  // A text that is no number, or one outside 1 to maximo, brings the warning and the same question
  // again.
  for (;;) {
    const auto r = FuncPerguntarTexto(QStringLiteral("Calcular Variável ou Posição"), rotulo,
                                      QString::number(std::max(1, atual)));
    if (!r) return std::nullopt;
    bool ok = false;
    const int n = r->trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= maximo) return n;
    ProcAviso(QStringLiteral("INFORME DE %1 A %2 !").arg(1).arg(maximo));
  }
}
}  // namespace

TFormAssistenteCampos::TFormAssistenteCampos(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormAssistenteCampos"));
  setWindowTitle(QStringLiteral("Assistente de Campos de Dados"));
  // Created without a parent; the layout set on the dialog adopts the controls, and the dialog
  // deletes them.
  MemoCpoLstTexto = new QPlainTextEdit;
  MemoCpoLstTexto->setObjectName(QStringLiteral("MemoCpoLstTexto"));
  MemoCpoLstTexto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  MemoCpoLstTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
  EditCpoLstSeparador = new QLineEdit;
  EditCpoLstSeparador->setObjectName(QStringLiteral("EditCpoLstSeparador"));
  for (int i = 0; i < 3; ++i) {
    ComboBoxCpoLstFormato[i] = new QComboBox;
    ComboBoxCpoLstFormato[i]->setObjectName(QStringLiteral("ComboBoxCpoLstFormato%1").arg(i + 1));
    // The first element cannot be "Não", so its list starts at "Campo" and its index is one below
    // the stored format: index 0 is format 1. In the other two, index and format are equal.
    ComboBoxCpoLstFormato[i]->addItems(i == 0 ? ItensFormato.mid(1) : ItensFormato);
  }
  CheckBoxCpoLstCalcular = new QCheckBox(QStringLiteral("Calcular Variável ou Posição"));
  StatusBarAssistente = new QLabel;
  StatusBarAssistente->setObjectName(QStringLiteral("StatusBarAssistente"));

  auto* opcoes = new QFormLayout;
  opcoes->addRow(QStringLiteral("Separador dos Elementos"), EditCpoLstSeparador);
  auto* ordem = new QHBoxLayout;
  for (QComboBox* c : ComboBoxCpoLstFormato) ordem->addWidget(c);
  opcoes->addRow(QStringLiteral("Ordem dos Elementos"), ordem);
  opcoes->addRow(CheckBoxCpoLstCalcular);

  auto* ferramentas = new QGridLayout;
  const struct {
    QPushButton** botao;
    const char* legenda;
  } botoes[] = {{&ButtonFormatar, "&Formatar"}, {&ButtonQuebrar, "&Quebrar"},   {&ButtonSubstituir, "S&ubstituir"},
                {&ButtonSeparador, "&Separador"}, {&ButtonOrdenar, "&Ordenar"}, {&ButtonLimpar, "&Limpar"},
                {&ButtonExecutar, "&Executar"}, {&ButtonCancelar, "&Cancelar"}};
  int n = 0;
  for (const auto& b : botoes) {
    *b.botao = new QPushButton(QString::fromUtf8(b.legenda));
    // Four buttons to a row: n = 5 goes to row 1, column 1.
    ferramentas->addWidget(*b.botao, n / 4, n % 4);
    ++n;
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MemoCpoLstTexto, 1);
  layout->addLayout(opcoes);
  layout->addLayout(ferramentas);
  layout->addWidget(StatusBarAssistente);
  resize(620, 520);

  const auto aplicar = [this] { ProcAplicarAssistenteCampos(); };
  // activated, like clicked below, answers to the user and not to setCurrentIndex or setChecked,
  // so the refill does not set off another apply through these.
  for (QComboBox* c : ComboBoxCpoLstFormato) connect(c, &QComboBox::activated, this, aplicar);
  connect(EditCpoLstSeparador, &QLineEdit::editingFinished, this, aplicar);
  connect(CheckBoxCpoLstCalcular, &QCheckBox::clicked, this, aplicar);
  // textChanged also fires when the refill calls setPlainText. The lock taken there, together with
  // the FuncAplicarNao test in the apply, is meant for this case.
  connect(MemoCpoLstTexto, &QPlainTextEdit::textChanged, this, aplicar);
  connect(MemoCpoLstTexto, &QPlainTextEdit::cursorPositionChanged, this, [this] { ProcStatus(); });
  connect(ButtonFormatar, &QPushButton::clicked, this, [this] {
    if (FuncConfirmarOrdemElementos()) FuncFormatarListaCampos(false);
  });
  connect(ButtonOrdenar, &QPushButton::clicked, this, [this] {
    if (!Perguntar(SemMarca(ButtonOrdenar) + QStringLiteral(" ?"))) return;
    QStringList l = Linhas();
    // Compares whole lines with case, so "Zona" comes before "ana".
    l.sort();
    DefinirLinhas(l);
  });
  connect(ButtonLimpar, &QPushButton::clicked, this, [this] {
    if (Perguntar(SemMarca(ButtonLimpar) + QStringLiteral(" ?"))) DefinirLinhas({});
  });
  connect(ButtonSubstituir, &QPushButton::clicked, this, [this] {
    const auto antigo = FuncPerguntarTexto(QStringLiteral("Substituir"), QStringLiteral("Texto Antigo"), QString());
    if (!antigo || antigo->isEmpty()) return;
    const auto novo = FuncPerguntarTexto(QStringLiteral("Substituir"), QStringLiteral("Texto Novo"), QString());
    if (!novo) return;
    // Works on the lines joined by line breaks, not by the "^" of the stored text, so the stored
    // mark is never matched as text.
    DefinirLinhas(Linhas().join(u'\n').replace(*antigo, *novo, Qt::CaseInsensitive).split(u'\n'));
  });
  connect(ButtonQuebrar, &QPushButton::clicked, this, [this] {
    const auto quebra = FuncPerguntarTexto(QStringLiteral("Quebrar"), QStringLiteral("Texto de quebra das linhas"), QString());
    if (!quebra || quebra->isEmpty()) return;
    // Each occurrence is used up by the break: with ";" the line "A;B" becomes the two lines "A"
    // and "B".
    DefinirLinhas(Linhas().join(u'\n').replace(*quebra, QStringLiteral("\n"), Qt::CaseInsensitive).split(u'\n'));
  });
  connect(ButtonSeparador, &QPushButton::clicked, this, [this] { ProcSeparador(); });
  connect(ButtonExecutar, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
  ProcAtualizarAssistenteCampos();
}

TFormatoLista TFormAssistenteCampos::Formato() const {
  TFormatoLista f;
  f.Separador = Projeto.CpoLstSeparador;
  // The first format is at least 1 here even before a refill has corrected the project.
  f.Formatos = {std::max<int>(1, Projeto.CpoLstFormato1), Projeto.CpoLstFormato2, Projeto.CpoLstFormato3};
  return f;
}

QStringList TFormAssistenteCampos::Linhas() const {
  // Splitting an empty text would give one empty line; an empty list is returned instead.
  return Projeto.CpoLstTexto.isEmpty() ? QStringList() : Projeto.CpoLstTexto.split(u'^');
}

// The way in for every rewritten list: it is stored with "^" between lines and the dialog follows.
// A "^" inside a line therefore reads back as a line end.
void TFormAssistenteCampos::DefinirLinhas(const QStringList& linhas) {
  Projeto.CpoLstTexto = linhas.join(u'^');
  ProcAtualizarAssistenteCampos();
}

void TFormAssistenteCampos::ProcAtualizarAssistenteCampos() {
  // Held during the whole refill, since setting the controls sends signals that lead to the apply.
  const TravaAplicar trava;
  QString texto = Projeto.CpoLstTexto;
  // Control characters other than line ends, a tab for instance, and character 255 become blanks,
  // so pasted columns are parted by something the later steps recognize.
  for (QChar& c : texto)
    if ((c.unicode() < 32 && c != u'\r' && c != u'\n') || c.unicode() == 255) c = u' ';
  Projeto.CpoLstTexto = texto;
  Projeto.CpoLstSeparador = FuncPadraoSeVazio(Projeto.CpoLstSeparador.trimmed(), QStringLiteral(","));
  // Pointers, so that the corrections below land in the project itself and not in copies.
  std::array<quint8*, 3> formatos = {&Projeto.CpoLstFormato1, &Projeto.CpoLstFormato2, &Projeto.CpoLstFormato3};
  *formatos[0] = quint8(std::clamp<int>(*formatos[0], 1, 5));
  if (*formatos[1] == ElementoNao) *formatos[2] = ElementoNao;
  // A kind may be used once, and the later place gives way: Variável, Campo, Variável becomes
  // Variável, Campo, Não.
  for (int i = 1; i < 3; ++i)
    for (int j = 0; j < i; ++j)
      if (*formatos[i] == *formatos[j]) *formatos[i] = ElementoNao;
  const QString memo = Linhas().join(u'\n');
  // Set only when different: setPlainText sends the cursor to the start and drops the undo
  // history, which would spoil typing, as each keystroke passes through here.
  if (MemoCpoLstTexto->toPlainText() != memo) MemoCpoLstTexto->setPlainText(memo);
  EditCpoLstSeparador->setText(Projeto.CpoLstSeparador);
  ComboBoxCpoLstFormato[0]->setCurrentIndex(*formatos[0] - 1);
  for (int i = 1; i < 3; ++i) ComboBoxCpoLstFormato[i]->setCurrentIndex(*formatos[i]);
  for (int i = 0; i < 3; ++i) ProcCorLigadoCombo(ComboBoxCpoLstFormato[i], *formatos[i] != ElementoNao);
  ComboBoxCpoLstFormato[2]->setEnabled(*formatos[1] != ElementoNao);
  CheckBoxCpoLstCalcular->setChecked(Projeto.CpoLstCalcular);
  const bool linhas = FuncQtdLinhasPreenchidas(Linhas()) > 0;
  for (QPushButton* b : {ButtonFormatar, ButtonQuebrar, ButtonSubstituir, ButtonSeparador, ButtonOrdenar, ButtonLimpar})
    b->setEnabled(linhas);
  // Without the "Campo" element no line would hold a name to create or find a field by.
  ButtonExecutar->setEnabled(linhas && Formato().Tem(ElementoCampo));
  ProcStatus();
}

void TFormAssistenteCampos::ProcStatus() {
  // blockNumber counts from 0. An empty memo still has one block and shows "1 de 1".
  StatusBarAssistente->setText(QStringLiteral("Campos de Dados : %1 de %2")
                                   .arg(MemoCpoLstTexto->textCursor().blockNumber() + 1)
                                   .arg(MemoCpoLstTexto->blockCount()));
}

void TFormAssistenteCampos::ProcAplicarAssistenteCampos() {
  if (FuncAplicarNao(true)) return;
  Projeto.CpoLstTexto = MemoCpoLstTexto->toPlainText().split(u'\n').join(u'^');
  Projeto.CpoLstSeparador = EditCpoLstSeparador->text().trimmed();
  // The + 1 undoes the missing "Não" of the first list. No selection, -1, gives 0, which the
  // refill raises to 1.
  Projeto.CpoLstFormato1 = quint8(ComboBoxCpoLstFormato[0]->currentIndex() + 1);
  Projeto.CpoLstFormato2 = quint8(std::max(0, ComboBoxCpoLstFormato[1]->currentIndex()));
  Projeto.CpoLstFormato3 = quint8(std::max(0, ComboBoxCpoLstFormato[2]->currentIndex()));
  Projeto.CpoLstCalcular = CheckBoxCpoLstCalcular->isChecked();
  ProcAtualizarAssistenteCampos();
}

bool TFormAssistenteCampos::FuncConfirmarOrdemElementos() {
  return Perguntar(QStringLiteral("Configurou as Caixas \"%1\" ?").arg(QStringLiteral("Ordem dos Elementos")));
}

void TFormAssistenteCampos::ProcLimparListaCampos() {
  Projeto.CpoLstTexto = FuncLimparListaCampos(Linhas(), Formato().Separador).join(u'^');
  ProcAtualizarAssistenteCampos();
}

// Answering No returns prosseguir: the execution passes true and goes on with the list as it
// stands, the buttons pass false. A failed check or a cancelled question returns false in either
// case, with the list untouched.
bool TFormAssistenteCampos::FuncFormatarListaCampos(bool prosseguir) {
  if (!Perguntar(SemMarca(ButtonFormatar) + QStringLiteral(" ?"))) return prosseguir;
  const TFormatoLista f = Formato();
  // Aligning writes a name's blanks as the mark: a mark already there
  // would come out as a blank.
  if (const QString erro = FuncErroMarcaLista(Linhas(), f.Separador); !erro.isEmpty()) {
    ProcAviso(erro);
    return false;
  }
  const bool calcular = Projeto.CpoLstCalcular;
  const QString calc = QStringLiteral("Calcular Variável ou Posição"), ordem = QStringLiteral("Ordem dos Elementos");
  if (calcular) {
    // There must be an element to receive the calculated number, and a position further requires
    // the size element.
    if (!f.Tem(ElementoVariavel) && !f.Tem(ElementoPosicao)) {
      ProcAviso(QStringLiteral("Para \"%1\" informe \"%2\" !").arg(calc, ordem));
      return false;
    }
    if (f.Tem(ElementoPosicao) && !f.Tem(ElementoTamanho)) {
      ProcAviso(QStringLiteral("Para \"%1\" informe \"%2\" em \"%3\" !").arg(calc, QStringLiteral("Tamanho"), ordem));
      return false;
    }
    if (f.Tem(ElementoVariavel)) {
      const auto n = PerguntarInicio(QStringLiteral("Variável Inicial"), VariavelInicialLista, 500);
      if (!n) return false;
      // Stored at once, so it is proposed again next time even if the position question that
      // follows is cancelled.
      VariavelInicialLista = *n;
    }
    if (f.Tem(ElementoPosicao)) {
      const auto n = PerguntarInicio(QStringLiteral("Posição Inicial"), PosicaoInicialLista, 16384);
      if (!n) return false;
      PosicaoInicialLista = *n;
    }
  }
  QStringList avisos;
  const QStringList linhas =
      FuncAlinharListaCampos(Linhas(), f, calcular, VariavelInicialLista, PosicaoInicialLista, &avisos);
  // Warnings do not stop the formatting; the aligned list is stored all the same.
  for (const QString& a : avisos) ProcAviso(a);
  DefinirLinhas(linhas);
  return true;
}

// Blanks between numbers become separators; blanks inside a name stay.
void TFormAssistenteCampos::ProcSeparador() {
  if (!FuncConfirmarOrdemElementos()) return;
  const TFormatoLista f = Formato();
  if (!Perguntar(QStringLiteral("Substituir Espaços por \"%1\" ?").arg(f.Separador))) return;
  ProcLimparListaCampos();
  const QString& sep = f.Separador;
  // Tells whether a scan may pass through an element: it must be in use and not be the name, whose
  // blanks have to survive. Element numbers start at 1, the array at 0.
  const auto livre = [&](int elemento) {
    return elemento >= 1 && elemento <= 3 && f.Formatos[elemento - 1] != ElementoNao &&
           f.Formatos[elemento - 1] != ElementoCampo;
  };
  QStringList linhas = Linhas();
  for (QString& l : linhas) {
    // Runs of blanks shrink to one, so each gap yields a single separator.
    l = l.simplified();
    // From the left, then from the right, each scan ending at a name.
    for (int elemento = 1, i = 0; i < l.size() && livre(elemento);) {
      // With Variável, Campo and ",", the line "12 Nome Dois" gets its first blank replaced. The
      // index stays there, so the next turn sees the new separator, moves to element 2, the name,
      // and stops: "12,Nome Dois".
      if (l.mid(i, sep.size()) == sep) {
        ++elemento;
        i += int(sep.size());
      } else if (l[i] == u' ') {
        l.replace(i, 1, sep);
      } else {
        ++i;
      }
    }
    // The mirror of the scan above, from the last element in use. With Campo, Posição, Tamanho the
    // line "Nome Dois 10 20" becomes "Nome Dois,10,20": two separators lead back to element 1, the
    // name, and its blank stays.
    for (int elemento = f.Usados(), i = int(l.size()) - 1; i >= 0 && livre(elemento);) {
      // Compares the text that ends at i; the first condition keeps the start from going below 0.
      if (i + 1 >= sep.size() && l.mid(i + 1 - sep.size(), sep.size()) == sep) {
        --elemento;
        i -= int(sep.size());
      } else if (l[i] == u' ') {
        l.replace(i, 1, sep);
        // A longer separator has stretched the line, so i moves to its last character, where the
        // comparison above looks for it. With one character it does not move.
        i += int(sep.size()) - 1;
      } else {
        --i;
      }
    }
  }
  DefinirLinhas(linhas);
  ProcLimparListaCampos();
  FuncFormatarListaCampos(false);
}

bool TFormAssistenteCampos::FuncExecutarAssistenteCampos() {
  // Kept to find out whether formatting alters the list.
  const QStringList antes = Linhas();
  const int qtd = FuncQtdLinhasPreenchidas(antes);
  if (qtd > MaxLinhasListaCampos) {
    ProcAviso(QStringLiteral("Quantidade de Linhas com Campos > %1 ! (%2)").arg(MaxLinhasListaCampos).arg(qtd));
    return false;
  }
  const TFormatoLista f = Formato();
  if (const QString erro = FuncErroOrdemFinal(f); !erro.isEmpty()) {
    ProcAviso(erro);
    return false;
  }
  if (!FuncConfirmar(FuncMaiusculas(windowTitle() + QStringLiteral(" - ") + SemMarca(ButtonExecutar) + QStringLiteral(" ?")), 0))
    return false;
  if (!FuncConfirmarOrdemElementos() || !FuncFormatarListaCampos(true)) return false;
  // Whatever the formatting changed must be seen by the user before fields are touched. The dialog
  // returns with the adjusted list, and an execution that changes nothing more goes through.
  if (Linhas() != antes) {
    ProcAviso(QStringLiteral("VERIFIQUE AJUSTES !"));
    return false;
  }
  QList<TCampoLista> campos;
  QString erro;
  if (!FuncLerListaCampos(Linhas(), f, campos, erro)) {
    ProcAviso(erro);
    return false;
  }
  int feitos = 0;
  for (const TCampoLista& c : campos) {
    // An existing field is updated and a missing one created; if the creation fails, that line is
    // skipped and the others go on.
    if (!FuncCampoDadosExiste(c.Nome, false) && !FuncIncluirCampo(c.Nome, false)) continue;
    // Looked up after the possible inclusion, as a new field has no index before it.
    TPropriedadesCampo& campo = Projeto.Campos[FuncIndiceCampo(c.Nome)];
    campo.Nome = c.Nome;
    for (int formato : f.Formatos) {
      const int v = formato == ElementoNao ? 0 : c.Valores[formato];
      // A value below 1 leaves what the field already has.
      if (v < 1) continue;
      if (formato == ElementoVariavel) campo.Ordem = v;
      if (formato == ElementoPosicao) campo.Posicao = v;
      if (formato == ElementoTamanho) campo.Tamanho = v;
      // Both ends count: position 11 and end 20 give 20 - 11 + 1 = 10. The formats are taken in
      // their order, so a position placed before the end in the line is already stored; without
      // one, the field's own position is used.
      if (formato == ElementoFinal) campo.Tamanho = v - campo.Posicao + 1;
    }
    ++feitos;
  }
  ProcReiniciarDadosAtualizar();
  // Updated fields count as well as new ones, so 0 means that no line took effect.
  if (feitos == 0) {
    ProcAviso(QStringLiteral("NENHUM CAMPO INCLUÍDO OU MODIFICADO !"));
    return false;
  }
  ProcProjetoAlterado(true);
  if (TJanelaLonga* j = FuncJanelaFeita(FormPropriedadesCampos); j && !j->isVisible()) j->Exibir();
  return true;
}

void ActionAssistenteCamposDadosExecute() {
  TFormAssistenteCampos janela;
  // The same dialog opens again after a failed execution. Cancel ends the loop but does not undo
  // the list, which went into the project while it was edited.
  while (janela.exec() == QDialog::Accepted)
    if (janela.FuncExecutarAssistenteCampos()) return;
}

// The body runs while the controls still exist; the base class deletes the children after it.
TFormAssistenteCampos::~TFormAssistenteCampos() { ProcDesligarControlesJanela(this); }
