// A database source made current through the renewal, as every window and
// the print run do: a database of one table needs no table name, an import
// that fails leaves no earlier rows to list, and the check for a missing
// source follows an ".ini" configuration to the database file it names.
#include <gtest/gtest.h>

#include <QFile>

#include "AmbienteImportacao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "platform/ConexaoBanco.h"
#include "production/banco/ImportacaoBanco.h"
#include "production/dados/FonteDados.h"
#include "production/dados/ListasRegistros.h"
#include "support/GanchosDispensados.h"

namespace {

class PreparacaoBancoTest : public AmbienteImportacao {
  // The record lists are rebuilt without print control.
  GanchosDispensados dispensados_{"CargaControleImpressao"};

 protected:
  void SetUp() override {
    AmbienteImportacao::SetUp();
    Projeto.Conexao.BancoNome = CriarSqlite("pessoas.db");
    Projeto.Conexao.Selecao = "Nome";
    ListaNavegacao = {};
  }
  void TearDown() override {
    ListaNavegacao = {};
    AmbienteImportacao::TearDown();
  }
  static QStringList Renovar() {
    ProcReiniciarDados();
    ProcRenovarDados(QString(), false);
    return ListaNavegacao.Entradas.Lista();
  }
};

const QStringList Pessoas{"Ana : 00002", "Bruno;Silva : 00003", "Carla : 00004"};

TEST_F(PreparacaoBancoTest, BancoDeUmaTabelaDispensaONome) {
  Projeto.Conexao.BancoTabela.clear();
  EXPECT_EQ(Renovar(), Pessoas);
  EXPECT_EQ(Projeto.Conexao.BancoTabela, "pessoas");
  EXPECT_EQ(Projeto.Conexao.Arquivo, FuncArquivoDadosImportados());
  EXPECT_EQ(Caixas(), QStringList());
}

TEST_F(PreparacaoBancoTest, ImportacaoQueFalhaNaoDeixaLinhasAntigas) {
  ASSERT_EQ(Renovar(), Pessoas);
  Projeto.Conexao.BancoSqlEstilo = 1;
  Projeto.Conexao.BancoSqlComandoInf = "SELECT * FROM nada";
  EXPECT_EQ(Renovar(), QStringList());
  const QStringList caixas = Caixas();
  ASSERT_EQ(caixas.size(), 1) << caixas.join(" | ").toStdString();  // the import's own, nothing more
  EXPECT_TRUE(caixas.first().startsWith("FALHA CONECTAR DADOS !")) << caixas.first().toStdString();
  EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
}

// "Criar Conexão ODBC" with an ".ini" file: the database file missing is the
// one its key names (and the ".ini" itself when that is what is gone).
TEST_F(PreparacaoBancoTest, FonteAusenteSegueOIniAteOArquivoDoBanco) {
  const QString ini = Pasta() + "/bancos.ini";
  const QString banco = Pasta() + "/Cadastro.mdb";
  Projeto.Conexao.CfgOdbcAtv = true;
  Projeto.Conexao.CfgOdbcDrv = 1;
  Projeto.Conexao.CfgOdbcArq = ini;
  Projeto.Conexao.CfgOdbcSec = "Bancos";
  Projeto.Conexao.CfgOdbcChv = "Cadastro";
  const QString aviso = "DADOS DESCONECTADOS !\r\rCONFIGURE MENU -> DADOS / SELECIONAR BANCO DE DADOS\r\rARQUIVO: \"%1\"";
  const struct {
    const char* caso;
    QByteArray conteudoIni;  // empty: no ".ini" at all
    bool criarBanco;
    QString faltando;        // the path told, empty when nothing is missing
  } casos[] = {
      {"banco ausente", "[Bancos]\r\nCadastro=" + banco.toUtf8() + "\r\n", false, banco},
      {"banco presente", "[Bancos]\r\nCadastro=" + banco.toUtf8() + "\r\n", true, ""},
      {"ini ausente", "", true, ini},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QFile::remove(ini);
    QFile::remove(banco);
    if (!c.conteudoIni.isEmpty()) {
      ASSERT_TRUE(GravarArquivo(ini, c.conteudoIni));
    }
    if (c.criarBanco) {
      ASSERT_TRUE(GravarArquivo(banco, "mdb"));
    }
    Projeto.AvisosExibidos.clear();
    FuncValidarDadosConectados();
    const QStringList esperadas = c.faltando.isEmpty() ? QStringList() : QStringList{aviso.arg(c.faltando)};
    EXPECT_EQ(Caixas(), esperadas);
  }
}

}  // namespace
