// The "Database Login" window: typed into and answered by a person (QTest),
// or, in an unattended run, answered from the script; the password never
// reaches the message log. The window is the one the designer installs
// behind the database connection's login.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "designer/aplicacao/ServicosJanela.h"
#include "designer/dados/FormLoginBanco.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SenhaProjeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "support/TestSupport.h"

namespace {

// Once the window is up: checks it, types the user and the password, and
// presses the button.
void Responder(const QString& usuario, const QString& senha, bool ok, bool foto = false) {
  QTimer::singleShot(0, [=] {
    auto* janela = qobject_cast<TFormLoginBanco*>(QApplication::activeModalWidget());
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), "Database Login");
    EXPECT_EQ(janela->LabelBanco->text(), "Banco de Dados: RH");
    EXPECT_EQ(janela->EditUsuario->text(), "ana");
    EXPECT_EQ(janela->EditSenha->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(janela->EditSenha->text().isEmpty());
    EXPECT_EQ(janela->focusWidget(), janela->EditSenha);  // the user is given: the password is left
    if (!usuario.isEmpty()) {
      janela->EditUsuario->clear();
      QTest::keyClicks(janela->EditUsuario, usuario);
    }
    QTest::keyClicks(janela->EditSenha, senha);
    if (foto) {
      QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
      EXPECT_TRUE(janela->grab().toImage().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/login_banco.png")));
    }
    QTest::mouseClick(ok ? janela->ButtonOk : janela->ButtonCancelar, Qt::LeftButton);
  });
}

TEST(FormLoginBanco, DigitadoPorUmaPessoa) {
  Responder("", "segredo", true, true);
  std::optional<TLoginBanco> login = FuncPerguntarLoginBanco("RH", "ana", false, QString());
  ASSERT_TRUE(login);
  EXPECT_EQ(login->Usuario, "ana");
  EXPECT_EQ(login->Senha, "segredo");
  Responder("bia", "outra", true);
  login = FuncPerguntarLoginBanco("RH", "ana", false, QString());
  ASSERT_TRUE(login);
  EXPECT_EQ(login->Usuario, "bia");
  Responder("", "segredo", false);
  EXPECT_FALSE(FuncPerguntarLoginBanco("RH", "ana", false, QString()));
}

TEST(FormLoginBanco, SemPessoaRespondePeloRoteiroEInstaladaNaConexao) {
  QTemporaryDir dir;
  const QString log = dir.filePath("mensagens.txt");
  VariavelAmbiente mensagens("DRAVELT_MENSAGENS", QFile::encodeName(log));
  auto anterior = DefinirServicoMensagens(
      std::make_unique<ServicoMensagensAutomatico>(log, QStringList{"OK:segredo", "Cancelar", "Sim"}));
  ProcInstalarServicosJanela();
  ProcZerarProjeto();
  Projeto.Conexao.BancoNome = "RH";
  Projeto.Conexao.BancoUsuario = "ana";
  Projeto.Conexao.BancoSenha = "guardada";
  Projeto.Conexao.BancoLogin = false;
  // The connection asks through the window, which keeps the stored user and
  // takes the password of the script; the stored one is not used.
  const std::optional<TAcessoBanco> acesso = FuncAcessoBancoLogin(true);
  ASSERT_TRUE(acesso);
  EXPECT_EQ(acesso->Usuario, "ana");
  EXPECT_EQ(acesso->Senha, "segredo");
  EXPECT_FALSE(FuncAcessoBancoLogin(true));
  // Cancelled: no second window until the source is prepared again.
  EXPECT_FALSE(FuncAcessoBancoLogin());
  EXPECT_FALSE(FuncAcessoBancoLogin(true));  // "Sim" is no answer for the window
  // "Database Login - Automático": no window, the stored login.
  Projeto.Conexao.BancoLogin = true;
  EXPECT_EQ(FuncAcessoBancoLogin()->Senha, "guardada");
  DefinirServicoMensagens(std::move(anterior));
  DefinirPedidoLoginBanco({});
  DefinirDialogoAbrirArquivo({});
  DefinirDialogoPasta({});
  DefinirDialogoSalvarArquivo({});
  DefinirDialogoSenha({});
  DefinirJanelaErrosProjeto({});
  ProcZerarProjeto();

  const QString registro = QString::fromUtf8(LerArquivo(log));
  EXPECT_FALSE(registro.contains("segredo"));
  QStringList respostas, titulos, textos;
  for (const QString& linha : registro.split('\n')) {
    if (linha.startsWith("resposta: ")) respostas << linha.mid(10);
    if (linha.startsWith("título: ")) titulos << linha.mid(8);
  }
  EXPECT_EQ(respostas, (QStringList{"OK", "Cancelar", "Cancelar"}));
  EXPECT_EQ(titulos, QStringList(3, "Database Login"));
  EXPECT_TRUE(registro.contains("Banco de Dados: RH")) << registro.toStdString();
}

}  // namespace
