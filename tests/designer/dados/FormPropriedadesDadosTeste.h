#pragma once
// "Propriedades dos Dados" offscreen over a card whose data come from a text
// file ("cadastro.txt": NOME;CPF with two records, the field NOME), with the
// data renewed and the dialog refilled by the window refresh, and the
// driving of the modal field import.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "designer/dados/FormPropriedadesDados.h"
#include "designer/dados/ImportarCamposDados.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/Protecao.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"
#include "support/TarefaTeste.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

class FormPropriedadesDadosTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar", "CargaControleImpressao", "DialogoDadosVisivel",
                                  "SelecaoImpressora",   "StatusDadosIniProjeto",  "StatusDados"};

 protected:
  void SetUp() override {
    pastaAtual_ = QDir::currentPath();
    ProcLimparLinhaComando();
    ModoLinhaComando = QStringLiteral("/C:EDT");
    FlagModoEditar = FlagModoOperar = true;
    DefinirPastaChaves(dir.filePath("chaves"));
    ASSERT_FALSE(FuncPastaTarefa().isEmpty());  // the data's work files live there
    ProcZerarProjeto();
    ListaNavegacao = {};
    ProcInstalarDados();
    // The refresh of the designer reduced to what this window needs: the
    // data renewed, the dialog refilled.
    DefinirAtualizarJanelas([this](bool reabastecer) {
      ProcRenovarDados(Projeto.Conexao.NavegaDados, true);
      if (reabastecer && janela) janela->ProcAtualizarPropriedadesDados();
    });
    InformacoesSistema.EditArqProjeto = dir.filePath("cracha.vqp");
    GravarArquivo(dir.filePath("cadastro.txt"), "NOME;CPF\r\nANA;111\r\nBIA;222\r\n");
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.Lados[1].Componentes[1].Nome = QStringLiteral("Cartão");
    Projeto.EstiloProjetoDados = 1;
    Projeto.Estilo = 1;
    Projeto.Separador = QStringLiteral(";");
    Projeto.Delimitador = QStringLiteral("Não");
    Projeto.Conexao.Conectar = true;
    Projeto.Conexao.Arquivo = dir.filePath("cadastro.txt");
    Projeto.Conexao.Selecao = QStringLiteral("NOME");
    Projeto.CampoFinal = 1;
    Projeto.Campos[1].Nome = QStringLiteral("NOME");
    Projeto.Campos[1].Ordem = 1;
    ProcReiniciarDados();
    ProcRenovarDados(QString(), true);
    janela = std::make_unique<TFormPropriedadesDados>();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  void TearDown() override {
    janela.reset();
    DefinirAtualizarJanelas(nullptr);
    ProcInstalarRotinasDados(FuncRotinasDadosSemFonte());
    ProcZerarProjeto();
    ListaNavegacao = {};
    InformacoesSistema = TInformacoesSistema{};
    ProcLimparLinhaComando();
    FlagModoEditar = FlagModoOperar = false;
    DefinirPastaChaves(QString());
    QDir::setCurrent(pastaAtual_);
  }

  void Foto(const QString& nome) {
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(janela->grab().toImage().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/") + nome + ".png"));
  }
  void IrPara(const char* pagina) {
    janela->PageControlPropriedadesDados->setCurrentWidget(janela->Pagina(QString::fromUtf8(pagina)));
  }
  static void Escolher(QComboBox* c, const QString& texto) {
    if (c->isEditable()) c->setEditText(texto);
    else c->setCurrentIndex(c->findText(texto));
  }
  QStringList PaginasVisiveis() const {
    QStringList r;
    QTabWidget* abas = janela->PageControlPropriedadesDados;
    for (int i = 0; i < abas->count(); ++i)
      if (abas->isTabVisible(i)) r << abas->tabText(i);
    return r;
  }

  QTemporaryDir dir;
  TarefaTeste tarefa;
  RoteiroMensagens mensagens;
  std::unique_ptr<TFormPropriedadesDados> janela;

 private:
  QString pastaAtual_;
};

// Driving the modal import window: marks all, imports, answers Yes.
inline void ImportarTudo(bool confirmar) {
  QTimer::singleShot(0, [confirmar] {
    auto* j = qobject_cast<TFormImportarCamposDados*>(QApplication::activeModalWidget());
    ASSERT_NE(j, nullptr);
    EXPECT_FALSE(j->ButtonImportarCampos->isEnabled());
    QTest::mouseClick(j->ButtonMarcarTodos, Qt::LeftButton);
    EXPECT_TRUE(j->ButtonImportarCampos->isEnabled());
    QTest::mouseClick(j->ButtonImportarCampos, Qt::LeftButton);
    if (!confirmar) {
      // No keeps the window: then cancel it.
      EXPECT_TRUE(j->isVisible());
      QTest::mouseClick(j->ButtonCancelar, Qt::LeftButton);
    }
  });
}
