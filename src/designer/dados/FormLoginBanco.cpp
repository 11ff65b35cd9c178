/*
 * Asks for a database user and password, either from a person at the window or from a scripted
 * answer put through that same window. ProcInstalarLoginBanco fixes the mode and the log path once
 * and registers a callback. The callback hands each question to FuncPerguntarLoginBanco, which
 * builds a window on the stack, takes the verdict from the dialog result and returns the two texts
 * before the window is destroyed.
 */
#include "designer/dados/FormLoginBanco.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/BotoesOkCancelar.h"
#include "designer/comum/PosicaoJanela.h"
#include "platform/Mensagens.h"
#include "platform_ui/MensagensJanela.h"

namespace {

const QString Titulo = QStringLiteral("Database Login");

QString TextoBanco(const QString& banco) { return QStringLiteral("Banco de Dados: %1").arg(banco.trimmed()); }

}  // namespace

TFormLoginBanco::TFormLoginBanco(const QString& banco, const QString& usuario, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      LabelBanco(new QLabel(TextoBanco(banco), this)),
      EditUsuario(new QLineEdit(usuario, this)),
      EditSenha(new QLineEdit(this)) {
  setObjectName(QStringLiteral("FormLoginBanco"));
  setWindowTitle(Titulo);
  LabelBanco->setObjectName(QStringLiteral("LabelBanco"));
  EditUsuario->setObjectName(QStringLiteral("EditUsuario"));
  EditSenha->setObjectName(QStringLiteral("EditSenha"));
  QHBoxLayout* botoes = FuncLinhaOkCancelar(this, ButtonOk, ButtonCancelar);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));

  EditSenha->setEchoMode(QLineEdit::Password);

  auto* campos = new QFormLayout;
  auto* rotuloUsuario = new QLabel(QStringLiteral("&Usuário:"), this);
  auto* rotuloSenha = new QLabel(QStringLiteral("&Senha:"), this);
  // The "&" letters need the buddies to work: Alt+U and Alt+S then move the focus to the two
  // edits.
  rotuloUsuario->setBuddy(EditUsuario);
  rotuloSenha->setBuddy(EditSenha);
  campos->addRow(rotuloUsuario, EditUsuario);
  campos->addRow(rotuloSenha, EditSenha);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelBanco);
  layout->addLayout(campos);
  layout->addLayout(botoes);
  setFixedSize(380, 150);

  ProcRestaurarPosicaoJanela(this);
}

TFormLoginBanco::~TFormLoginBanco() { ProcGravarPosicaoJanela(this); }

void TFormLoginBanco::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // With a user given, the password is what is left to type.
  (EditUsuario->text().isEmpty() ? EditUsuario : EditSenha)->setFocus();
}

std::optional<TLoginBanco> FuncPerguntarLoginBanco(const QString& banco, const QString& usuario, bool semPessoa,
                                                    const QString& arquivoLog) {
  TFormLoginBanco janela(banco, usuario, FuncJanelaUsuario());
  if (semPessoa) {
    // No person is there: the window is answered from the script, as a
    // person would type the password and press the button.
    const RespostaDialogoTexto resposta = FuncRespostaRoteiroTexto();
    janela.EditSenha->setText(resposta.texto);
    (resposta.botao == BotaoMensagem::Ok ? janela.ButtonOk : janela.ButtonCancelar)->click();
    // The record is built from banco and usuario, not from the password edit or resposta.texto,
    // and this must stay so to keep the password out of the log.
    RegistrarDialogo(arquivoLog, Titulo, TextoBanco(banco) + QStringLiteral("\n\nUsuário: ") + usuario, resposta.botao);
  } else {
    janela.exec();
  }
  // Both paths meet here, with the verdict left in result(). Escape counts as a rejection too. An
  // accepted window with an empty password still returns a value, so nullopt means refusal and not
  // missing text.
  if (janela.result() != QDialog::Accepted) return std::nullopt;
  return TLoginBanco{janela.EditUsuario->text(), janela.EditSenha->text()};
}

void ProcInstalarLoginBanco() {
  // Both values are captured by copy, so a later change of the environment variable does not alter
  // the installed callback.
  const bool semPessoa = ModoMensagensAutomatico();
  const QString log = qEnvironmentVariable("DRAVELT_MENSAGENS");
  DefinirPedidoLoginBanco([semPessoa, log](const QString& banco, const QString& usuario) {
    return FuncPerguntarLoginBanco(banco, usuario, semPessoa, log);
  });
}
