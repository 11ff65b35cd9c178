/*
 * Asks for the project password in a small dialog and returns the typed text, or nothing after
 * Cancel. ProcInstalarSenhaProjeto gives the engine a callback, and each call of it builds a new
 * window in FuncPerguntarSenhaProjeto. With a person present the window runs modally and FormShow
 * fills it; in an unattended run it is never shown, and is filled and clicked from code instead.
 */
#include "designer/projeto/FormSenhaProjeto.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/BotoesOkCancelar.h"
#include "designer/comum/PosicaoJanela.h"
#include "engine/sessao/SenhaProjeto.h"
#include "platform/Mensagens.h"
#include "platform_ui/MensagensJanela.h"

namespace {

// Used both as the window title and as the dialog's name in the message log, so changing it
// changes the log too.
const QString Titulo = QStringLiteral("Senha do Projeto");

}  // namespace

// The code is only stored here; FormShow puts it in its field when the window appears.
TFormSenhaProjeto::TFormSenhaProjeto(const QString& autenticacao, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      EditSenPrjCap(new QLineEdit(this)),
      EditAutPrjCod(new QLineEdit(this)),
      autenticacao_(autenticacao) {
  setObjectName(QStringLiteral("FormSenhaProjeto"));
  setWindowTitle(Titulo);
  EditSenPrjCap->setObjectName(QStringLiteral("EditSenPrjCap"));
  EditAutPrjCod->setObjectName(QStringLiteral("EditAutPrjCod"));
  // Sets both button pointers, so the object names can only be given after it.
  QHBoxLayout* botoes = FuncLinhaOkCancelar(this, ButtonOk, ButtonCancelar);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));

  EditSenPrjCap->setEchoMode(QLineEdit::Password);  // each character shown as the style's mask
  EditAutPrjCod->setReadOnly(true);

  auto* campos = new QVBoxLayout;
  campos->addWidget(new QLabel(QStringLiteral("Senha do Projeto"), this));
  campos->addWidget(EditSenPrjCap);
  campos->addWidget(new QLabel(QStringLiteral("Autenticação do Projeto"), this));
  campos->addWidget(EditAutPrjCod);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(campos);
  layout->addLayout(botoes);
  setFixedSize(360, 170);

  ProcRestaurarPosicaoJanela(this);
}

// The window lives for one question, so its position is saved here and restored by the next one's
// constructor.
TFormSenhaProjeto::~TFormSenhaProjeto() { ProcGravarPosicaoJanela(this); }

void TFormSenhaProjeto::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// The field is cleared at each showing, so an earlier password never reappears. The override
// cursor is a stack in Qt: each set needs its restore, or the wait cursor would stay.
void TFormSenhaProjeto::FormShow() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  EditAutPrjCod->setText(autenticacao_);
  EditSenPrjCap->clear();
  EditSenPrjCap->setFocus();
  QApplication::restoreOverrideCursor();
  QApplication::beep();
}

// An empty password and a cancelled question differ: OK with nothing typed returns an empty string
// that holds a value, while Cancel returns nullopt.
std::optional<QString> FuncPerguntarSenhaProjeto(const QString& autenticacao, bool semPessoa, const QString& arquivoLog) {
  TFormSenhaProjeto janela(autenticacao, FuncJanelaUsuario());
  if (!semPessoa) {
    if (janela.exec() != QDialog::Accepted) return std::nullopt;
    return janela.EditSenPrjCap->text();
  }
  // No person is there: the window is filled as it would be on showing and
  // answered from the script, as a person would type and press the button.
  const RespostaDialogoTexto resposta = FuncRespostaRoteiroTexto();
  // Without exec there is no showEvent, so FormShow does not run and the code has to be set here.
  janela.EditAutPrjCod->setText(autenticacao);
  janela.EditSenPrjCap->setText(resposta.texto);
  (resposta.botao == BotaoMensagem::Ok ? janela.ButtonOk : janela.ButtonCancelar)->click();
  RegistrarDialogo(arquivoLog, Titulo, QStringLiteral("Senha do Projeto\n\nAutenticação do Projeto: %1").arg(autenticacao),
                   resposta.botao);
  // A scripted answer other than Ok has clicked Cancel, so it ends here as nullopt.
  if (janela.result() != QDialog::Accepted) return std::nullopt;
  return janela.EditSenPrjCap->text();
}

// Both values are read once and captured by value, because the callback outlives this function.
void ProcInstalarSenhaProjeto() {
  const bool semPessoa = ModoMensagensAutomatico();
  const QString log = qEnvironmentVariable("DRAVELT_MENSAGENS");
  DefinirDialogoSenha([semPessoa, log](const QString& autenticacao) {
    return FuncPerguntarSenhaProjeto(autenticacao, semPessoa, log);
  });
}
