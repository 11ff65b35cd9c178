// The picture search: the order of the places and extensions, names in any
// letter case and with Windows separators, the trace, the only-data-images
// option, pictures kept in both formats and doubled extensions.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "AmbienteImagens.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/comum/Maiusculas.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicaoArquivos.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"
#include "support/TestSupport.h"

namespace {

// Puts the arguments in the order the cases vary them and leaves both outputs null by default, so
// most tests check only the returned text: the full path of the picture found, or the trimmed name
// when the search finds nothing. Tests that need more pass a list for the trace or a box for the
// result.
QString Rastrear(const QString& nome, bool somenteDados = false, QStringList* rastro = nullptr,
                 TCaixaRastreio* caixa = nullptr) {
  return FuncRastrearImagem(nome, caixa, somenteDados, rastro);
}

}  // namespace

// Each row builds its own small installation, so files from one row cannot satisfy the next. Rows
// hold rival files on purpose: in the second, "dados/foto.bmp" beats "fixas/foto.jpg", which shows
// that both extensions are tried in one place before the search moves to the next.
TEST(RastreioImagem, TentaOsLugaresNaOrdemEJpgAntesDeBmp) {
  struct Caso {
    const char* nome;
    QStringList arquivos;
    const char* esperado;  // relative to the installation; empty: the name itself
    bool conectado;
    const char* regra;
  } casos[] = {
      {"foto", {"fixas/foto.jpg", "projeto/foto.jpg", "Programas/foto.jpg"}, "fixas/foto.jpg", true,
       "fixed images before the project before the program"},
      {"foto", {"dados/foto.bmp", "fixas/foto.jpg"}, "dados/foto.bmp", true,
       "the place decides before the extension"},
      {"foto", {"dados/foto.jpg", "Programas/foto.jpg"}, "Programas/foto.jpg", false,
       "no data-images folder while data cannot be read"},
      {"foto", {"projeto/foto.bmp", "projeto/foto.png", "Programas/foto.jpg"}, "projeto/foto.bmp", true,
       ".bmp is the second extension tried"},
      {"EXEMPLO1", {"Exemplos/EXEMPLO1.jpg", "dados/EXEMPLO1.jpg"}, "Exemplos/EXEMPLO1.jpg", true,
       "names beginning with EXEMPLO try the examples first"},
      {"exemplo2", {"Exemplos/exemplo2.bmp"}, "Exemplos/exemplo2.bmp", true, "EXEMPLO in any case"},
      {"Foto.JPG", {"fixas/foto.jpg"}, "fixas/foto.jpg", true, "names in any letter case"},
      {"foto.bmp", {"fixas/foto.jpg", "projeto/FOTO.BMP"}, "projeto/FOTO.BMP", true,
       "a name with its extension tries only that one"},
      {"[PP]\\Sub\\ANA", {"projeto/sub/ana.jpg", "fixas/[PP]/Sub/ANA.jpg"}, "projeto/sub/ana.jpg", true,
       "a name with folders is first a path of its own, macros and \\ allowed"},
      {"sub\\ana", {"fixas/SUB/Ana.bmp"}, "fixas/SUB/Ana.bmp", true,
       "a relative path is also tried in every folder"},
      {"  foto  ", {"Programas/foto.jpg"}, "Programas/foto.jpg", true, "the name is trimmed"},
      {"nada", {"fixas/outra.jpg"}, "", true, "nothing found: the name"},
  };
  for (const Caso& c : casos) {
    AmbienteImagens amb;
    // Rows with conectado false still write their file under "dados". The third row therefore
    // proves that the folder is skipped, not that it is empty.
    if (c.conectado) amb.ConectarDados(amb.Caminho("dados"));
    Projeto.PastaImagensUsuario = amb.Caminho("fixas");
    for (const QString& arquivo : c.arquivos) amb.Gravar(arquivo, ImagemPadrao(2, 2));
    // An empty expectation stands for the name itself, trimmed because the search trims it: "nada"
    // must come back as "nada".
    const QString esperado =
        *c.esperado ? amb.Caminho(QString::fromUtf8(c.esperado)) : QString::fromUtf8(c.nome).trimmed();
    TCaixaRastreio caixa;
    EXPECT_EQ(Rastrear(QString::fromUtf8(c.nome), false, nullptr, &caixa), esperado) << c.regra;
    EXPECT_EQ(caixa.Texto, esperado) << c.regra;
    // Texto is filled in both outcomes, so Existe is what tells a found path from a name handed
    // back.
    EXPECT_EQ(caixa.Existe, *c.esperado != '\0') << c.regra;
  }
}

TEST(RastreioImagem, PastasEmBrancoNaoSaoPesquisadas) {
  // A blank folder joined with the name would search the root folder.
  AmbienteImagens amb;
  // Data is connected here with a blank folder, so the data-images place is still visited and
  // traced.
  amb.ConectarDados(QString());
  InformacoesSistema.EditArqProjeto.clear();
  QStringList rastro;
  EXPECT_EQ(Rastrear("foto", false, &rastro), "foto");
  // Two failures for each place, one per extension tried, with an empty path in the trace instead
  // of "/FOTO.JPG".
  for (const char* lugar : {"PASTA IMAGENS DADOS", "PASTA IMAGENS FIXAS", "PASTA PROJETO"})
    EXPECT_EQ(rastro.count(QStringLiteral("FALHOU -> %1 -> \"\"").arg(QString::fromUtf8(lugar))), 2) << lugar;
}

TEST(RastreioImagem, RastroDaPesquisa) {
  AmbienteImagens amb;
  Projeto.PastaImagensUsuario = amb.Caminho("fixas");
  // Only the .bmp exists, so the trace must show a failed .jpg before the hit.
  const QString bmp = amb.Gravar("fixas/foto.bmp", ImagemPadrao(2, 2));
  QStringList rastro;
  Rastrear("foto", false, &rastro);
  // The trace is written in capitals, so the expected folder goes through the same conversion.
  const QString fixas = FuncMaiusculas(amb.Caminho("fixas"));
  // The whole list is compared: there is no data-images line because data was not connected, and
  // nothing follows the hit because the search ends there.
  EXPECT_EQ(rastro, (QStringList{"", "INICIANDO RASTREAMENTO -> \"FOTO\" (4 CARACTERES)", "",
                                 "FALHOU -> PASTA IMAGENS FIXAS -> \"" + fixas + "/FOTO.JPG\"",
                                 "*** OK -> PASTA IMAGENS FIXAS -> \"" + fixas + "/FOTO.BMP\"", "",
                                 "TERMINANDO RASTREAMENTO"}));

  // A name that cannot name a file (an unresolved reference, a character no
  // file name may hold, nothing at all) stops at once.
  for (const char* nome : {"<Foto>", "a|b", "x?y", "\"a\"", "   "}) {
    QStringList r;
    // The box starts with an old text and Existe set to true, so the final check fails if an
    // aborted search leaves it untouched.
    TCaixaRastreio caixa{"antigo", true};
    EXPECT_EQ(Rastrear(QString::fromUtf8(nome), false, &r, &caixa), QString::fromUtf8(nome).trimmed());
    // Must stop the test on a mismatch, since r[3] below would be out of range on a shorter list.
    ASSERT_EQ(r.size(), 4) << nome;
    EXPECT_EQ(r[3], QStringLiteral("ABORTANDO RASTREAMENTO -> DADOS DESCONECTADOS OU INVÁLIDO PARA NOMEAR ARQUIVO DE "
                                   "IMAGEM"));
    EXPECT_FALSE(caixa.Existe);
  }
}

TEST(RastreioImagem, PastaIlegivelNoRastroENumAviso) {
  // A folder of fixed images that exists but cannot be listed: the search
  // cannot look for "foto" in another case there, and says that the folder
  // could not be read, in its trace and in one notice.
  AmbienteImagens amb;
  Projeto.PastaImagensUsuario = amb.Caminho("fixas");
  amb.Gravar("fixas/Foto.JPG", ImagemPadrao(2, 2));
  const QString fixas = amb.Caminho("fixas");
  // The ordinary user has to pass through the parent folder to reach "fixas".
  ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(fixas).path()).constData(), 0755), 0);
  // Runs as an ordinary user because root can list a folder whatever its permission bits. The
  // outcome comes back as a number: 1 for a failed chmod, 2 for the trace, 3 for the notice, 0 for
  // success.
  const int falha = FuncComoUsuarioComum({fixas}, [&] {
    // Mode 0300 keeps write and search but removes read: a file can still be reached by its exact
    // name, but listing the folder, needed to match "foto.jpg" with "Foto.JPG", fails.
    if (::chmod(QFile::encodeName(fixas).constData(), 0300) != 0) return 1;
    RoteiroMensagens r;
    QStringList rastro;
    Rastrear("foto", false, &rastro);
    const QString linha =
        "FALHOU -> PASTA IMAGENS FIXAS -> \"" + FuncMaiusculas(fixas) + "/FOTO.JPG\" -> PASTA ILEGÍVEL: ";
    if (rastro.filter(linha).size() != 1) return 2;
    // One box only, although the search tries more than one extension in that folder.
    if (r->caixas.size() != 1 || !r->caixas[0].texto.startsWith("FALHA IMAGEM !\r\rPASTA ILEGÍVEL: \"")) return 3;
    return 0;
  });
  EXPECT_EQ(falha, 0);
}

TEST(RastreioImagem, SomenteDadosParaNaPastaImagensDados) {
  AmbienteImagens amb;
  amb.ConectarDados(amb.Caminho("dados"));
  Projeto.PastaImagensUsuario = amb.Caminho("fixas");
  // The picture exists in the next place, so getting "logo" back shows that the option stopped the
  // search. The same call without the option finds it.
  const QString fixa = amb.Gravar("fixas/logo.jpg", ImagemPadrao(2, 2));
  QStringList rastro;
  EXPECT_EQ(Rastrear("logo", true, &rastro), "logo");
  EXPECT_EQ(rastro.last(),
            QStringLiteral("ABORTANDO RASTREAMENTO -> OPÇÃO ATIVADA -> PESQUISAR VÍNCULO SOMENTE NA \"PASTA "
                           "IMAGENS DADOS\""));
  EXPECT_EQ(Rastrear("logo", false), fixa);
  // Found in the data-images folder, the option changes nothing.
  const QString dados = amb.Gravar("dados/logo.bmp", ImagemPadrao(2, 2));
  EXPECT_EQ(Rastrear("logo", true), dados);
}

TEST(RastreioImagem, DuplicadasPerguntamUmaVezPorProjeto) {
  AmbienteImagens amb;
  Projeto.PastaImagensUsuario = amb.Caminho("fixas");
  const QString jpg = amb.Gravar("fixas/foto.jpg", ImagemPadrao(2, 2));
  const QString bmp = amb.Gravar("fixas/foto.bmp", ImagemPadrao(2, 2));
  // Makes the .jpg an hour older, so the two answers give different files: No picks the .jpg, Yes
  // the .bmp.
  AmbienteImagens::Envelhecer(jpg, -3600);

  {
    // No: ".jpg" before ".bmp" from now on, without asking again.
    RoteiroMensagens r;
    r->Responder(BotaoMensagem::Nao);
    EXPECT_EQ(Rastrear("foto"), jpg);
    EXPECT_EQ(Rastrear("foto"), jpg);
    // Two boxes for two searches: the question and the notice of the choice, both from the first
    // search.
    ASSERT_EQ(r->caixas.size(), 2);
    EXPECT_EQ(r->caixas[0].titulo, "Confirme");
    EXPECT_EQ(r->caixas[0].padrao, 0);
    EXPECT_TRUE(r->caixas[0].texto.startsWith(
        "ATENÇÃO !\r\rEXISTEM FOTOS OU IMAGENS COM NOMES DUPLICADOS EM FORMATOS DIFERENTES !"));
    EXPECT_TRUE(r->caixas[0].texto.contains("CARREGADO: " + jpg + " -> "));
    EXPECT_TRUE(r->caixas[0].texto.contains("DUPLICADO: " + bmp + " -> "));
    EXPECT_EQ(r->caixas[1].texto,
              QStringLiteral("ATENÇÃO !\r\rPRIORIDADE DE CARGA DAS FOTOS OU IMAGENS DUPLICADAS SERÁ *.JPG -> *.BMP !"
                             "\r\rCASO DESEJE MUDAR ESTA OPÇÃO, REABRA O PROJETO !"));
    // The answer is kept in the project. Setting it back to 0, as the next blocks do, makes the
    // search ask again.
    EXPECT_EQ(Projeto.RespostaImagemRecente, 2);
  }
  {
    // Yes (a project opened again): the more recent of the two.
    Projeto.RespostaImagemRecente = 0;
    RoteiroMensagens r;
    r->Responder(BotaoMensagem::Sim);
    QStringList rastro;
    EXPECT_EQ(Rastrear("foto", false, &rastro), bmp);
    EXPECT_TRUE(rastro.contains("*** OK -> ARQUIVO MAIS RECENTE -> \"" + FuncMaiusculas(bmp) + "\""));
    EXPECT_TRUE(TextosCaixas(*r)[1].contains("SERÁ A MAIS RECENTE !"));
    // The .bmp is now two hours old against one for the .jpg, so the winner changes: the kept
    // answer is a rule applied at each search, not a fixed file.
    AmbienteImagens::Envelhecer(bmp, -7200);
    EXPECT_EQ(Rastrear("foto"), jpg);
    EXPECT_EQ(r->caixas.size(), 2);
  }
  {
    // A name with its own extension is not a duplicate.
    Projeto.RespostaImagemRecente = 0;
    // With the answer cleared, a question would appear here if the .bmp counted as a duplicate.
    RoteiroMensagens r;
    EXPECT_EQ(Rastrear("foto.jpg"), jpg);
    EXPECT_TRUE(r->caixas.isEmpty());
  }
}

TEST(RastreioImagem, ExtensaoDuplicadaAvisaUmaVez) {
  AmbienteImagens amb;
  Projeto.PastaImagensUsuario = amb.Caminho("fixas");
  const QString dobrado = amb.Gravar("fixas/foto.jpg.jpg", ImagemPadrao(2, 2));
  RoteiroMensagens r;
  // "foto.jpg.jpg" is reported but not accepted as "foto". The second search repeats the result
  // without a second box.
  EXPECT_EQ(Rastrear("foto"), "foto");
  EXPECT_EQ(Rastrear("foto"), "foto");
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_TRUE(r->caixas[0].texto.startsWith("NOME DA IMAGEM ESTÁ COM EXTENSÃO DUPLICADA !\r\rPASTA: \"" +
                                            amb.Caminho("fixas") +
                                            "\"\r\rARQUIVO: \"foto.jpg.jpg\"\r\r"));
  // The doubled name itself is still a name to search for.
  EXPECT_EQ(Rastrear("foto.jpg.jpg"), dobrado);
}

TEST(RastreioImagem, FuncaoArquivoImagemUsaAPesquisa) {
  AmbienteImagens amb;
  ProcRegistrarFuncoesEdicaoArquivos();
  amb.ConectarDados(amb.Caminho("dados"));
  amb.Gravar("dados/Ana.JPG", ImagemPadrao(2, 2));
  amb.Gravar("dados/0042.bmp", ImagemPadrao(2, 2));
  // Calls edit function 46 with a value and its first parameter, leaving the rest blank or zero.
  auto f46 = [](const QString& v, const QString& p1) {
    return FuncAplicarFuncaoEdicao(46, v, p1, {}, {}, {}, {}, {}, 0, 0, 0, 0, 0, 0);
  };
  EXPECT_EQ(f46("ana", {}), "ana");
  // The parameter lists name patterns separated by commas, with "|" standing for the value: "00|"
  // gives "0042", which matches "0042.bmp". The result is the name that was found, without folder
  // or extension.
  EXPECT_EQ(f46("42", "00|,x|"), "0042");
  // "x|" gives "x42", which has no picture, so the original value comes back.
  EXPECT_EQ(f46("42", "x|"), "42");
}
