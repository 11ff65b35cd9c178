// Opening a project: every failure gives its message, leaves no project open
// and leaves the files on disk as they were; a good project opens with its
// companion file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "engine/ambiente/Shell.h"
#include "engine/ambiente/Pastas.h"
#include "engine/sessao/SalvarProjeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SenhaProjeto.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

namespace {
// Opening a project changes state shared by the whole program: the current folder, the project,
// the command line and the password dialog. The fixture puts these back so that the tests can run
// in any order.
class AberturaProjetoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pastaAtual = QDir::currentPath();  // opening a project makes its folder current
    ProcLimparProjeto();
    ProcLimparLinhaComando();
  }
  void TearDown() override {
    // Leaves the temporary folder before dir, destroyed with the fixture, removes it.
    QDir::setCurrent(pastaAtual);
    ProcLimparProjeto();
    // The dialog a test installs may hold references to that test's local variables, so it must
    // not outlive the test.
    DefinirDialogoSenha(nullptr);
  }

  // A small card with one text on the front, saved with its companion file.
  QString SalvarExemplo(const QString& nome, const std::function<void()>& ajustar = {}) {
    ProcLimparProjeto();
    const QString caminho = dir.filePath(nome);
    Projeto.Papel.Carreiras = {1, 1};
    Projeto.Papel.TamanhoPapel = {85.6, 54};
    Projeto.Papel.TamanhoPerfil = {85.6, 54};
    TLado& frente = Projeto.Lados[1];
    frente.ComponenteFinal = 2;
    frente.Componentes[1].Nome = "Cartão";
    frente.Componentes[2].Tipo = 2;
    frente.Componentes[2].Nome = "Nome";
    frente.Componentes[2].Texto = "Olá";
    Projeto.PastaImagensUsuario = dir.path();  // checked after every opening
    // Runs after the sample values are set and just before saving, so a test can change any of
    // them.
    if (ajustar) ajustar();
    InformacoesSistema.EditArqProjeto = caminho;
    QString erro;
    EXPECT_TRUE(FuncSalvarProjeto(caminho, &erro)) << erro.toStdString();
    // Empties the record again, so whatever a later opening shows must have come from the disk.
    ProcLimparProjeto();
    return caminho;
  }

  // The bytes of a project and of its companion, taken before and after an opening to show that it
  // wrote nothing.
  struct Retrato {
    QByteArray projeto, companheiro;
  };
  Retrato Fotografar(const QString& projeto) {
    QString ini = projeto;
    // The pattern is tied to the end of the path, so a .vqp elsewhere in a folder name is left
    // alone.
    ini.replace(QRegularExpression("\\.vqp$"), ".ini");
    return {LerArquivo(projeto), LerArquivo(ini)};
  }

  QTemporaryDir dir;
  QString pastaAtual;
};
}  // namespace

TEST_F(AberturaProjetoTest, AbreOProjetoSalvo) {
  const QString arq = SalvarExemplo("cracha.vqp");
  RoteiroMensagens r;
  ASSERT_TRUE(FuncAbrirProjeto(arq, false, false));
  EXPECT_TRUE(FuncProjetoAberto());
  EXPECT_EQ(Projeto.Lados[1].Componentes[2].Texto, "Olá");
  EXPECT_EQ(InformacoesSistema.EditArqProjeto, arq);
  // Reading fills the record, but that must not count as a change by the user.
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
  // The first box is read only when the check fails, and then the list has at least one.
  EXPECT_TRUE(r->caixas.isEmpty()) << r->caixas.first().texto.toStdString();
}

TEST_F(AberturaProjetoTest, FalhasDaoAMensagemENaoDeixamProjetoAberto) {
  const QString bom = SalvarExemplo("bom.vqp");
  const QString vazio = dir.filePath("vazio.vqp");
  GravarArquivo(vazio, "");
  const QString danificado = dir.filePath("danificado.vqp");
  // The length is given because the data holds a zero byte, where a plain C string would end.
  GravarArquivo(danificado, QByteArray("\x01\xff[Lado1\r\nNome=\x00\x02zz", 20));
  // A sound project in every other way, so only its name can be the cause of the refusal.
  const QString espaco = SalvarExemplo("com espaco .vqp");
  const QString ilegivel = dir.filePath("ilegivel.vqp");
  QFile::link("/proc/self/mem", ilegivel);  // a file that fails when read

  struct {
    QString arquivo;
    QString mensagem;
  } casos[] = {
      {vazio, "PROJETO DANIFICADO !\r\r" + vazio},
      {danificado, "PROJETO DANIFICADO !\r\r" + danificado},
      {espaco, "NOME DO PROJETO COM ESPAÇO ANTES DA EXTENSÃO \".VQP\" !\r\r" + espaco},
  };
  for (const auto& c : casos) {
    // A project open before the failure is closed by it too.
    ASSERT_TRUE(FuncAbrirProjeto(bom, false, false));
    // Taken after the good project is open, so only the failing opening lies between the two pairs
    // of pictures.
    const Retrato antes = Fotografar(c.arquivo), antesBom = Fotografar(bom);
    RoteiroMensagens r;
    EXPECT_FALSE(FuncAbrirProjeto(c.arquivo, false, false)) << c.arquivo.toStdString();
    QStringList textos;
    for (const CaixaMensagem& cx : r->caixas) textos << cx.texto;
    // Other boxes may appear along with it; the expected one has to be among them.
    EXPECT_TRUE(textos.contains(c.mensagem)) << textos.join(" | ").toStdString();
    EXPECT_FALSE(FuncProjetoAberto()) << c.arquivo.toStdString();
    EXPECT_TRUE(InformacoesSistema.EditArqProjeto.isEmpty());
    const Retrato depois = Fotografar(c.arquivo), depoisBom = Fotografar(bom);
    EXPECT_EQ(antes.projeto, depois.projeto);
    EXPECT_EQ(antes.companheiro, depois.companheiro);
    // Closing the project that was open must not write to its companion either.
    EXPECT_EQ(antesBom.companheiro, depoisBom.companheiro);
  }

  RoteiroMensagens r;
  EXPECT_FALSE(FuncAbrirProjeto(ilegivel, false, false));
  ASSERT_FALSE(r->caixas.isEmpty());
  EXPECT_EQ(r->caixas.last().titulo, "Erro");
  EXPECT_TRUE(r->caixas.last().texto.startsWith("FALHA AO LER ARQUIVO !\r\r" + ilegivel)) << "the path keeps its case";
  EXPECT_FALSE(FuncProjetoAberto());

  // A missing file: the warning, then the open dialog (cancelled here), and
  // the project that was open stays as it was.
  ASSERT_TRUE(FuncAbrirProjeto(bom, false, false));
  // A new script, so the single box counted below belongs to this opening and not to the
  // unreadable file before it.
  RoteiroMensagens r2;
  EXPECT_FALSE(FuncAbrirProjeto(dir.filePath("falta.vqp"), false, false));
  ASSERT_EQ(r2->caixas.size(), 1);
  EXPECT_EQ(r2->caixas[0].texto, "PROJETO NÃO EXISTE !\r\r" + dir.filePath("falta.vqp"));
  EXPECT_TRUE(FuncProjetoAberto());
}

TEST_F(AberturaProjetoTest, CompanheiroAusenteEVersaoNova) {
  const QString arq = SalvarExemplo("novo.vqp");
  // Without its companion the project still opens, but the links kept there are gone.
  QFile::remove(dir.filePath("novo.ini"));
  IniFile ini(arq);
  ini.WriteString("Geral", "Produto.Versao", "2.1.00");
  ASSERT_TRUE(ini.UpdateFile());
  RoteiroMensagens r;
  ASSERT_TRUE(FuncAbrirProjeto(arq, false, false));
  // The order matters to the checks below: lost links first, then the empty folder, then the newer
  // version.
  ASSERT_EQ(r->caixas.size(), 3);
  EXPECT_EQ(r->caixas[0].texto,
            "VÍNCULOS EXTERNOS DO PROJETO FORAM PERDIDOS !\r\r" + dir.filePath("novo.ini") +
                "\r\rREAPONTE \"CAMINHOS DAS PASTAS\", \"ARQUIVO DE DADOS\", \"BANCO DE DADOS\", ETC !");
  // The fixed-images folder was kept in the lost companion file.
  EXPECT_EQ(r->caixas[1].texto, "NOME DA PASTA VAZIO -> PASTA IMAGENS FIXAS (FUNDOS, LOGOS, FIGURAS, ETC) !");
  EXPECT_TRUE(r->caixas[2].texto.startsWith("ATENÇÃO !\r\rVersão do Projeto: 2.1.00\r\rVersão do Programa: " +
                                             FuncVersaoPrograma()));

  // Only the first six characters count: 2.0.271 is not newer than 2.0.27.
  ini.Load(arq);
  ini.WriteString("Geral", "Produto.Versao", "2.0.271");
  ASSERT_TRUE(ini.UpdateFile());
  RoteiroMensagens r2;
  ASSERT_TRUE(FuncAbrirProjeto(arq, false, false));
  // Only the version warning is ruled out; other boxes may still appear in this opening.
  for (const CaixaMensagem& c : r2->caixas) EXPECT_FALSE(c.texto.startsWith("ATENÇÃO")) << c.texto.toStdString();
}

TEST_F(AberturaProjetoTest, SenhaRecusadaFechaOProjeto) {
  const QString arq = SalvarExemplo("senha.vqp", [] {
    Projeto.SenPrjAtv = true;
    Projeto.SenPrjAbr = true;
    Projeto.SenPrjTxt = "SEGREDO";
  });
  // The password must not be readable in the saved file.
  EXPECT_FALSE(LerArquivo(arq).contains("SEGREDO"));
  const Retrato antes = Fotografar(arq);

  // Answers for the first opening: an empty one, a wrong one, and then, with the list used up, a
  // cancel. The dialog is therefore asked three times.
  QStringList digitadas = {"", "errada"};
  DefinirDialogoSenha([&](const QString& autenticacao) -> std::optional<QString> {
    EXPECT_EQ(autenticacao.size(), 8);
    if (digitadas.isEmpty()) return std::nullopt;
    return digitadas.takeFirst();
  });
  {
    RoteiroMensagens r;
    EXPECT_FALSE(FuncAbrirProjeto(arq, false, false));
    QStringList textos;
    for (const CaixaMensagem& c : r->caixas) textos << c.texto;
    // The empty and the wrong answer each bring their own message and a new prompt. The cancel
    // ends the opening without a third message.
    EXPECT_EQ(textos, (QStringList{"SENHA NÃO INFORMADA !", "SENHA INVÁLIDA !"}));
    EXPECT_FALSE(FuncProjetoAberto());
    EXPECT_EQ(Fotografar(arq).projeto, antes.projeto);
    EXPECT_EQ(Fotografar(arq).companheiro, antes.companheiro);
  }
  // The saved password is SEGREDO, so spaces around the answer and the case of its letters must
  // not matter.
  digitadas = {" segredo "};
  RoteiroMensagens r;
  EXPECT_TRUE(FuncAbrirProjeto(arq, false, false));
  EXPECT_TRUE(FuncProjetoAberto());
  EXPECT_TRUE(FuncSenhaProjetoLiberada());  // remembered: no second prompt
  EXPECT_TRUE(digitadas.isEmpty());
}

TEST_F(AberturaProjetoTest, DadosDaLinhaDeComandoLigamAConexao) {
  const QString arq = SalvarExemplo("dados.vqp", [] { Projeto.EstiloProjetoDados = 1; });
  // The arguments must be set and read before the opening, which then applies them to the project.
  // The list file is never created: the test covers the connection settings, not the reading of
  // data.
  DefinirArgumentosLinhaComando({"/C:PRC", "/A:" + dir.filePath("lista.txt")});
  FuncLerLinhaComando();
  RoteiroMensagens r;
  ASSERT_TRUE(FuncAbrirProjeto(arq, false, false));
  // The sample was saved without turning either connection on, so both flags come from the command
  // line.
  EXPECT_TRUE(Projeto.Conexao.Conectar);
  EXPECT_TRUE(Projeto.Conexao.BancoConectar);
  EXPECT_EQ(Projeto.Conexao.Arquivo, dir.filePath("lista.txt"));
  RestaurarArgumentosLinhaComando();
}

TEST_F(AberturaProjetoTest, QuantidadeDeComponentesDoArquivo) {
  struct {
    QByteArray conteudo;
    // Missing counts are told apart from counts of zero: a file without them gives 400, two
    // written zeros give 0, and otherwise the sides are added, 3 + 2 = 5.
    int esperado;
  } casos[] = {{"[Geral]\r\n", 400}, {"[Lado1]\r\nComponenteFinal=0\r\n[Lado2]\r\nComponenteFinal=0\r\n", 0},
               {"[Lado1]\r\nComponenteFinal=3\r\n[Lado2]\r\nComponenteFinal=2\r\n", 5}};
  for (const auto& c : casos) {
    const QString f = dir.filePath("q.vqp");
    GravarArquivo(f, c.conteudo);
    EXPECT_EQ(FuncQtdComponentesArquivo(f), c.esperado);
  }
  EXPECT_EQ(FuncVersaoCurta("2.0.271"), "2.0.27");
}

// An exception thrown while the apply lock is held (here by a window's
// printer selection) must not leave the lock raised: afterwards every dialog
// could never apply again.
TEST(TravaAplicarTest, ExcecaoNaoDeixaATravaPresa) {
  // The lock is global, so the test first makes sure that no earlier one left it raised.
  ASSERT_EQ(FlagAplicarNao, 0);
  // Clearing the project calls the printer selection while the lock is held, which puts the
  // exception exactly in that stretch.
  DefinirSelecaoImpressora([](const QString&) { throw std::out_of_range("indice"); });
  EXPECT_THROW(ProcLimparProjeto(), std::out_of_range);
  // Taken out at once, since the next fixture clears the project in its SetUp and would meet the
  // same exception.
  DefinirSelecaoImpressora({});
  EXPECT_EQ(FlagAplicarNao, 0);
  EXPECT_FALSE(FuncAplicarNao(false));
}

TEST_F(AberturaProjetoTest, LimiteDeRegistrosNaEdicaoAvisadoAoAbrir) {
  const QString arq = SalvarExemplo("limite.vqp", [] {
    Projeto.EstiloProjetoDados = 1;
    Projeto.QtdRegEdc = 1;
  });
  // A global switch, not part of the project, so no reset of the project is relied on to lower it:
  // the test does so itself at the end.
  FlagModoEditar = true;
  RoteiroMensagens r;
  ASSERT_TRUE(FuncAbrirProjeto(arq, false, false));
  QStringList textos;
  for (const auto& caixa : r->caixas) textos << caixa.texto;
  // The project was saved with a limit of 1, yet the message names 100, so the number shown is not
  // the one read from the file.
  EXPECT_TRUE(textos.contains(QStringLiteral("PROPRIEDADES DOS DADOS / REGISTROS NA EDIÇÃO = 100 !")))
      << textos.join(" | ").toStdString();
  FlagModoEditar = false;
}
