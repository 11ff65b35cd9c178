// The command line: modes, words, switches, the parameter file and the
// errors each bad argument gives (once).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/comum/Ferramentas.h"
#include "engine/ambiente/LinhaComando.h"
#include "support/TestSupport.h"

namespace {
struct Linha {
  explicit Linha(const QStringList& argumentos) {
    ProcLimparLinhaComando();
    DefinirArgumentosLinhaComando(argumentos);
    resultado = FuncLerLinhaComando();
  }
  ~Linha() {
    RestaurarArgumentosLinhaComando();
    ProcLimparLinhaComando();
  }
  RoteiroMensagens r;
  bool resultado;
  QStringList Erros() {
    QStringList t;
    for (const CaixaMensagem& c : r->caixas) t << c.texto;
    return t;
  }
};
}  // namespace

TEST(LinhaComando, Modos) {
  struct {
    QStringList args;
    const char* modo;
    bool editar, operar, imprimir, interativo;
  } casos[] = {
      {{"/C:EDT"}, "/C:EDT", true, true, false, true},
      {{"editar"}, "/C:EDT", true, true, false, true},
      {{"/c:prc"}, "/C:PRC", false, true, false, true},
      {{"Operar"}, "/C:PRC", false, true, false, true},
      {{"/C:VSL"}, "/C:VSL", false, false, false, true},
      {{"RESTAURAR"}, "/C:INI", false, false, false, true},
      {{"imprimir"}, "/C:IE1", false, false, true, false},
      {{"/C:IE2"}, "/C:IE2", false, false, true, false},
      {{"/C:EDT", "/C:IE3"}, "/C:IE3", false, false, true, false},  // a later switch wins
  };
  for (const auto& c : casos) {
    Linha l(c.args);
    EXPECT_TRUE(l.resultado) << c.modo;
    EXPECT_EQ(ModoLinhaComando, QString(c.modo));
    EXPECT_EQ(FlagModoEditar, c.editar) << c.modo;
    EXPECT_EQ(FlagModoOperar, c.operar) << c.modo;
    EXPECT_EQ(FuncModoImprimir(), c.imprimir) << c.modo;
    EXPECT_EQ(FuncModoInterativo(), c.interativo) << c.modo;
    EXPECT_TRUE(l.r->caixas.isEmpty()) << c.modo;
  }
}

TEST(LinhaComando, ErrosUmaCaixaCada) {
  {
    Linha l({});
    EXPECT_FALSE(l.resultado);
    EXPECT_EQ(l.Erros(), QStringList{"LINHA DE COMANDO !\r\rFALTA PARÂMETROS OU ESTÃO INCORRETOS !"});
    EXPECT_EQ(l.r->caixas.first().titulo, "Erro");
  }
  {
    Linha l({"EDITAR2", "/C:xyz", "/D:IMG", "/T:3", "/P:a.vqp"});
    EXPECT_FALSE(l.resultado);
    EXPECT_EQ(l.Erros(), (QStringList{"LINHA DE COMANDO !\r\rPARÂMETRO: EDITAR2", "LINHA DE COMANDO !\r\r/C:XYZ"}));
  }
}

TEST(LinhaComando, ValoresMantemCaixaEPerdemAspas) {
  Linha l({"/C:EDT", "/p:\"/Home/Ana/Crachá Novo.vqp\"", "/A:/dados/Lista.TXT"});
  EXPECT_TRUE(l.resultado);
  EXPECT_EQ(ParametroProjeto, "/P:/Home/Ana/Crachá Novo.vqp");
  EXPECT_EQ(FuncCaminhoParametro(ParametroProjeto), "/Home/Ana/Crachá Novo.vqp");
  EXPECT_EQ(FuncCaminhoParametro(ParametroDados), "/dados/Lista.TXT");
  EXPECT_TRUE(FuncParametroDadosInformado());
  EXPECT_EQ(FuncCaminhoParametro("/P:"), "");
}

TEST(LinhaComando, ArquivoDeParametros) {
  QTemporaryDir dir;
  const QString arq = dir.filePath("param.txt");
  // One argument per line, blanks kept; the real arguments are read after
  // the file's lines, so they win.
  GravarArquivo(arq, "/C:PRC\r\n/P:/projetos/com espaço.vqp\r\nERRADO\r\n");
  {
    Linha l({"/R:" + arq, "/C:EDT", "MAU"});
    EXPECT_FALSE(l.resultado);
    EXPECT_EQ(ModoLinhaComando, "/C:EDT");
    EXPECT_EQ(FuncCaminhoParametro(ParametroProjeto), "/projetos/com espaço.vqp");
    // Each bad argument is reported once, the real one first.
    EXPECT_EQ(l.Erros(), (QStringList{"LINHA DE COMANDO !\r\rPARÂMETRO: MAU", "LINHA DE COMANDO !\r\rPARÂMETRO: ERRADO"}));
  }
  {
    Linha l({"/C:EDT", "/R:" + dir.filePath("falta.txt")});
    EXPECT_FALSE(l.resultado);
    EXPECT_EQ(l.Erros(), QStringList{"LINHA DE COMANDO !\r\rARQUIVO NÃO EXISTE !\r\r" + dir.filePath("falta.txt")});
  }
}
