/*
 * Presents the error list kept in the project record, either in a modal window or, with nobody at
 * the screen, as a message box. The window copies the lines and the "disabled" mark from the
 * record each time it is shown and writes the mark back when it hides. A global flag tells the
 * rest of the program that the window exists.
 */
#include "designer/projeto/FormErrosProjeto.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "platform/Mensagens.h"
#include "platform_ui/MensagensJanela.h"

namespace {

const QString Titulo = QStringLiteral("Erros do Projeto");

// The error lines are numbered from 1. The count is capped at MaxErros so that a larger ErrosQtd
// cannot read past the table; a count of 0 gives an empty list.
QStringList Linhas() {
  QStringList linhas;
  for (int i = 1; i <= std::min<int>(Projeto.ErrosQtd, MaxErros); ++i) linhas.append(Projeto.ErrosLinhas[i]);
  return linhas;
}

}  // namespace

TFormErrosProjeto::TFormErrosProjeto(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      MemoErrosProjeto(new QPlainTextEdit(this)),
      ButtonOk(new QPushButton(QStringLiteral("&OK"), this)),
      CheckBoxErrosNao(new QCheckBox(QStringLiteral("&Desativar Temporariamente"), this)) {
  setObjectName(QStringLiteral("FormErrosProjeto"));
  setWindowTitle(Titulo);
  MemoErrosProjeto->setObjectName(QStringLiteral("MemoErrosProjeto"));
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  CheckBoxErrosNao->setObjectName(QStringLiteral("CheckBoxErrosNao"));

  MemoErrosProjeto->setReadOnly(true);
  // Each finding stays on one line, and the scroll bars reach the part that does not fit.
  MemoErrosProjeto->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoErrosProjeto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoErrosProjeto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont fonte(QStringLiteral("Courier New"));
  fonte.setStyleHint(QFont::Monospace);
  fonte.setPointSize(12);
  MemoErrosProjeto->setFont(fonte);
  QPalette paleta = MemoErrosProjeto->palette();
  paleta.setColor(QPalette::Base, Qt::red);
  paleta.setColor(QPalette::Text, Qt::white);
  MemoErrosProjeto->setPalette(paleta);

  ButtonOk->setDefault(true);
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(CheckBoxErrosNao);
  botoes->addStretch();
  botoes->addWidget(ButtonOk);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MemoErrosProjeto);
  layout->addLayout(botoes);
  setFixedSize(760, 420);

  ProcRestaurarPosicaoJanela(this);
  // Follows the life of the object and not its visibility: set here, cleared in the destructor.
  FlagErrosProjetoAberto = true;
}

TFormErrosProjeto::~TFormErrosProjeto() {
  ProcGravarPosicaoJanela(this);
  FlagErrosProjetoAberto = false;
}

void TFormErrosProjeto::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormErrosProjeto::hideEvent(QHideEvent* evento) {
  FormHide();
  QDialog::hideEvent(evento);
}

void TFormErrosProjeto::FormShow() {
  MemoErrosProjeto->setPlainText(Linhas().join(u'\n'));
  CheckBoxErrosNao->setChecked(Projeto.ErrosDesativados);
  ButtonOk->setFocus();
  QApplication::beep();
}

// Called from hideEvent, so the mark is kept whether the window was closed by the button or by
// Esc.
void TFormErrosProjeto::FormHide() { Projeto.ErrosDesativados = CheckBoxErrosNao->isChecked(); }

void ProcExibirErrosProjeto(bool semPessoa) {
  // This path leaves ErrosDesativados as it was, since there is no check box to read.
  if (semPessoa) {
    CaixaMensagem caixa;
    caixa.titulo = Titulo;
    caixa.texto = Linhas().join(QStringLiteral("\r\n"));
    caixa.icone = IconeMensagem::Erro;
    MostrarMensagem(caixa);
    return;
  }
  // exec() returns only after the window is closed, and the local object is then destroyed, which
  // saves its position and clears the flag.
  TFormErrosProjeto janela(FuncJanelaUsuario());
  janela.exec();
}
