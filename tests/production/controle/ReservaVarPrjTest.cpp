// The values a print run reserves in the companion file: what another
// instance reserved meanwhile is never printed again, the back of a sheet
// reprints its front's values without taking more, and what a run did not
// deliver is given back only where nobody reserved after it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/controle/ContadoresVarPrj.h"
#include "production/controle/ReservaVarPrj.h"
#include "support/TestSupport.h"

namespace {

class ReservaVarPrj : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    ProcLimparLinhaComando();
    ModoLinhaComando = QStringLiteral("/C:IE2");
    ProcZerarProjeto();
    InformacoesSistema.EditArqProjeto = tmp_.path() + QStringLiteral("/Cracha.vqp");
    ASSERT_TRUE(GravarArquivo(InformacoesSistema.EditArqProjeto, "[Geral]\r\n"));
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.VarPrjFinal = 1;
    TVarPrj& v = Projeto.VarPrj[1];
    v.Nome = QStringLiteral("Serie");
    v.TipoClasse = TipoVarPrjInteiro;
    v.PrcsIncremento = IncrementoDocumento;
    v.ConteudoIncremento = 1;
    Arquivo(100);
    ProcNovaLeituraIniProjeto();
    ProcLerIniProjeto();
    ASSERT_EQ(Atual(), 100);
  }
  void TearDown() override {
    ProcZerarProjeto();
    InformacoesSistema.EditArqProjeto.clear();
    ProcLimparLinhaComando();
  }

  QString Companheiro() const { return tmp_.path() + QStringLiteral("/Cracha.ini"); }
  // What another instance, or this run, left in the file.
  void Arquivo(qint64 valor) {
    IniFile ini(Companheiro());
    ini.WriteInt64("VarPrj1", "ConteudoAtual", valor);
    ASSERT_TRUE(ini.UpdateFile());
  }
  qint64 NoArquivo() const { return IniFile(Companheiro()).ReadInt64("VarPrj1", "ConteudoAtual", -1); }
  static qint64 Atual() { return Projeto.VarPrj[1].ConteudoAtual.toLongLong(); }
  // Documents printed: each steps the serial once.
  static void Documentos(int n) {
    for (int i = 0; i < n; ++i) ProcIncrementarVarPrjEvento(IncrementoDocumento);
  }
  // As the run puts the values back (a job that did not come out, the back
  // of a sheet).
  static void Voltar(qint64 valor) { Projeto.VarPrj[1].ConteudoAtual = QString::number(valor); }

  QTemporaryDir tmp_;
  TReservaVarPrj reserva_;
};

const TEventosTrabalho DezDocumentos{10, 11};

TEST_F(ReservaVarPrj, OutraInstanciaQueReservouDepoisNaoTemSeusValoresImpressos) {
  ASSERT_TRUE(reserva_.IniciarExecucao());
  ASSERT_TRUE(reserva_.IniciarTrabalho(DezDocumentos));
  EXPECT_EQ(NoArquivo(), 110) << "the pass's ten documents are reserved before it draws";
  Documentos(10);
  reserva_.TrabalhoEntregue();
  Arquivo(150);  // another instance took 110 to 149
  ASSERT_TRUE(reserva_.IniciarTrabalho(DezDocumentos));
  EXPECT_EQ(Atual(), 150) << "the next pass starts after the other instance's values";
  EXPECT_EQ(NoArquivo(), 160);
  Documentos(5);  // a short pass
  reserva_.TrabalhoEntregue();
  reserva_.TerminarExecucao();
  EXPECT_EQ(NoArquivo(), 155) << "nobody reserved after it: what it did not print is given back";
  EXPECT_EQ(Atual(), 155);
  // The save as the program ends adds nothing again.
  ASSERT_TRUE(FuncSalvarIniProjeto(false));
  EXPECT_EQ(NoArquivo(), 155);
}

TEST_F(ReservaVarPrj, OQueNaoFoiEntregueVoltaSoSeNinguemReservouDepois) {
  const struct {
    const char* caso;
    qint64 outra;  // what another instance left in the file meanwhile; 0 none
    qint64 fim;
  } casos[] = {
      {"alone: the whole range given back", 0, 100},
      {"another instance reserved after it: a gap, never a value again", 130, 130},
  };
  for (const auto& c : casos) {
    Arquivo(100);
    Voltar(100);
    ProcNovaLeituraIniProjeto();
    ProcLerIniProjeto();
    ASSERT_TRUE(reserva_.IniciarExecucao()) << c.caso;
    ASSERT_TRUE(reserva_.IniciarTrabalho(DezDocumentos)) << c.caso;
    Documentos(4);
    Voltar(100);  // the job failed: its documents step nothing
    if (c.outra) Arquivo(c.outra);
    reserva_.TerminarExecucao();
    EXPECT_EQ(NoArquivo(), c.fim) << c.caso;
    ASSERT_TRUE(FuncSalvarIniProjeto(false)) << c.caso;
    EXPECT_EQ(NoArquivo(), c.fim) << c.caso << ": the save never takes the file back";
  }
}

TEST_F(ReservaVarPrj, VersoReimprimeOsValoresDaFrenteSemReservarMais) {
  ASSERT_TRUE(reserva_.IniciarExecucao());
  ASSERT_TRUE(reserva_.IniciarTrabalho(DezDocumentos));
  Documentos(10);
  reserva_.TrabalhoEntregue();
  Arquivo(200);  // another instance reserved after the fronts
  Voltar(100);   // the backs show the fronts' values
  ASSERT_TRUE(reserva_.IniciarTrabalho(DezDocumentos));
  EXPECT_EQ(Atual(), 100);
  EXPECT_EQ(NoArquivo(), 200);
  Documentos(10);
  reserva_.TrabalhoEntregue();
  reserva_.TerminarExecucao();
  EXPECT_EQ(NoArquivo(), 200);
  EXPECT_EQ(Atual(), 110);
}

}  // namespace
