// The password prompt: typed into and answered by a person (QTest), or, in an
// unattended run, answered from the script; the text typed never reaches the
// message log.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "designer/projeto/FormSenhaProjeto.h"
#include "support/TestSupport.h"

namespace {

// Once the prompt is up: checks it, types the text and presses the button.
void Responder(const QString& texto, bool ok) {
  QTimer::singleShot(0, [texto, ok] {
    auto* janela = qobject_cast<TFormSenhaProjeto*>(QApplication::activeModalWidget());
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), "Senha do Projeto");
    EXPECT_EQ(janela->EditAutPrjCod->text(), "12345678");
    EXPECT_TRUE(janela->EditAutPrjCod->isReadOnly());
    EXPECT_EQ(janela->EditSenPrjCap->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(janela->EditSenPrjCap->text().isEmpty());
    QTest::keyClicks(janela->EditSenPrjCap, texto);
    QTest::mouseClick(ok ? janela->ButtonOk : janela->ButtonCancelar, Qt::LeftButton);
  });
}

}  // namespace

TEST(FormSenhaProjeto, DigitadaPorUmaPessoa) {
  Responder("segredo", true);
  EXPECT_EQ(FuncPerguntarSenhaProjeto("12345678", false, QString()), std::optional<QString>("segredo"));
  Responder("segredo", false);
  EXPECT_EQ(FuncPerguntarSenhaProjeto("12345678", false, QString()), std::nullopt);
}

TEST(FormSenhaProjeto, SemPessoaRespondePeloRoteiro) {
  QTemporaryDir dir;
  const QString log = dir.filePath("mensagens.txt");
  auto anterior = DefinirServicoMensagens(
      std::make_unique<ServicoMensagensAutomatico>(log, QStringList{"OK:segredo", "Cancelar", "Sim", "OK:"}));
  EXPECT_EQ(FuncPerguntarSenhaProjeto("12345678", true, log), std::optional<QString>("segredo"));
  EXPECT_EQ(FuncPerguntarSenhaProjeto("12345678", true, log), std::nullopt);
  EXPECT_EQ(FuncPerguntarSenhaProjeto("12345678", true, log), std::nullopt);  // not an answer for a prompt
  EXPECT_EQ(FuncPerguntarSenhaProjeto("12345678", true, log), std::optional<QString>(""));
  EXPECT_EQ(FuncPerguntarSenhaProjeto("12345678", true, log), std::nullopt);  // the script has ended
  DefinirServicoMensagens(std::move(anterior));

  const QString registro = QString::fromUtf8(LerArquivo(log));
  EXPECT_FALSE(registro.contains("segredo"));
  QStringList respostas, titulos;
  for (const QString& linha : registro.split('\n')) {
    if (linha.startsWith("resposta: ")) respostas << linha.mid(10);
    if (linha.startsWith("título: ")) titulos << linha.mid(8);
  }
  EXPECT_EQ(respostas, (QStringList{"OK", "Cancelar", "Cancelar", "OK", "Cancelar"}));
  EXPECT_EQ(titulos, QStringList(5, "Senha do Projeto"));
}
