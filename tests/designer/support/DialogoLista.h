#pragma once
// A property dialog with a list of named entries ("&Incluir" asks for the
// name) shown offscreen over the project its test prepares, without the main
// window: boxes and name prompts answered by a script.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <optional>

#include "designer/support/RoteiroPerguntas.h"
#include "engine/projeto/Projeto.h"
#include "support/GanchosDispensados.h"
#include "support/TestSupport.h"

template <typename Janela>
class DialogoLista : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar", "AtualizarJanelas"};

 protected:
  // The project the window opens over: an empty one unless the test's
  // fixture opens another.
  virtual void PrepararProjeto() { ProcZerarProjeto(); }

  void SetUp() override {
    PrepararProjeto();
    janela = std::make_unique<Janela>();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  void TearDown() override {
    janela.reset();
    ProcZerarProjeto();
  }

  // "&Incluir", the name prompts answered in order (nullopt cancels one).
  void Incluir(std::initializer_list<std::optional<QString>> nomes) {
    perguntas.respostas = nomes;
    QTest::mouseClick(janela->ButtonIncluir, Qt::LeftButton);
  }

  RoteiroMensagens mensagens;
  RoteiroPerguntas perguntas;
  std::unique_ptr<Janela> janela;
};
