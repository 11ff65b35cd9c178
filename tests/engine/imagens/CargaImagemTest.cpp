// Loading a component's picture: each placeholder for its cause, the notice
// about a picture that failed, and the search for names with leading zeros.
#include <gtest/gtest.h>

#include <QFile>

#include "AmbienteImagens.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/imagens/CargaImagem.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

// A print run drawing a document, as the layers below it see one.
class PaginaEmCurso final : public TImpressaoEmCurso {
 public:
  bool Imprimindo() const override { return true; }
  bool ImprimindoPagina() const override { return true; }
};

// Keeps the first half of the bytes, rounded down (439 gives 219), so the file still starts with
// its format's signature but ends before its data does.
QByteArray Truncado(const QString& caminho) {
  const QByteArray tudo = LerArquivo(caminho);
  return tudo.left(tudo.size() / 2);
}

}  // namespace

// Runs each bad name through the loader and checks four things that must agree: the placeholder
// path returned, the pixels loaded, the name no longer counting as a real picture, and the reason
// text found from that path.
TEST(CargaImagem, CadaSubstitutaParaSuaCausa) {
  AmbienteImagens amb;
  const QString bom = amb.Gravar("fotos/bom.jpg", ImagemPadrao(64, 48));
  const QString bmp = amb.Gravar("fotos/bom.bmp", ImagemPadrao(16, 8));
  const QString truncado = amb.GravarBytes("fotos/truncado.jpg", Truncado(bom));
  const QString lixo = amb.GravarBytes("fotos/lixo.jpg", "isto não é uma foto");
  const QString bmpTruncado = amb.GravarBytes("fotos/truncado.bmp", Truncado(bmp));
  const QString gif = amb.GravarBytes("fotos/figura.gif", "GIF89a");
  // The cases mark the borders between causes. "fotos/" ends in a separator and has no file name,
  // so it counts as empty, while "fotos" names a folder and counts as a missing file. Field marks
  // such as "<Foto>" or "#1" mean a reference not resolved yet, and are told apart from names with
  // characters a file cannot have, such as "a|b.jpg". A file that exists but cannot be decoded is
  // damaged, whatever its extension.
  struct Caso {
    QString caminho;
    TImagemSubstituta esperada;
    const char* motivo;
  } casos[] = {
      {"", TImagemSubstituta::Vazia, "NOME DA IMAGEM VAZIO !"},
      {"   ", TImagemSubstituta::Vazia, "NOME DA IMAGEM VAZIO !"},
      {amb.Caminho("fotos/"), TImagemSubstituta::Vazia, "NOME DA IMAGEM VAZIO !"},
      {"<Foto>", TImagemSubstituta::Campo, "NOME DA IMAGEM DESCONECTADO !"},
      {"C:\\Fotos\\&Cartao&.jpg", TImagemSubstituta::Campo, "NOME DA IMAGEM DESCONECTADO !"},
      {"=Contador=", TImagemSubstituta::Campo, "NOME DA IMAGEM DESCONECTADO !"},
      {"[DD]", TImagemSubstituta::Campo, "NOME DA IMAGEM DESCONECTADO !"},
      {"#1", TImagemSubstituta::Campo, "NOME DA IMAGEM DESCONECTADO !"},
      {"%1", TImagemSubstituta::Campo, "NOME DA IMAGEM DESCONECTADO !"},
      {"a|b.jpg", TImagemSubstituta::Nomes, "NOME DA IMAGEM INVÁLIDO !"},
      {"foto?.jpg", TImagemSubstituta::Nomes, "NOME DA IMAGEM INVÁLIDO !"},
      {amb.Caminho("fotos/falta.jpg"), TImagemSubstituta::Falta, "ARQUIVO DA IMAGEM AUSENTE !"},
      {amb.Caminho("fotos"), TImagemSubstituta::Falta, "ARQUIVO DA IMAGEM AUSENTE !"},
      {truncado, TImagemSubstituta::Danificada, "ARQUIVO DA IMAGEM DANIFICADO !"},
      {lixo, TImagemSubstituta::Danificada, "ARQUIVO DA IMAGEM DANIFICADO !"},
      {bmpTruncado, TImagemSubstituta::Danificada, "ARQUIVO DA IMAGEM DANIFICADO !"},
      {gif, TImagemSubstituta::Danificada, "ARQUIVO DA IMAGEM DANIFICADO !"},
  };
  for (const Caso& c : casos) {
    RoteiroMensagens r;
    TBitmap b;
    const QString substituta = FuncArquivoImagemSubstituta(c.esperada);
    EXPECT_EQ(FuncForcarImagem(b, c.caminho), substituta) << c.caminho.toStdString();
    EXPECT_TRUE(MesmosPixels(b.Imagem, QImage(substituta))) << c.caminho.toStdString();
    // The natural size is the placeholder's own, not one taken from the picture that failed.
    EXPECT_EQ(b.Natural, QSize(160, 120));
    EXPECT_FALSE(FuncNomeImagemReal(substituta));
    // The path is passed in lower case to show that a placeholder is recognised whatever the case
    // of its letters.
    EXPECT_EQ(FuncMensagemImagem(substituta.toLower()), QString::fromUtf8(c.motivo));
  }

  // The counterpart: a readable picture gives back its own path and has no reason text. A name of
  // blanks is not real either, although it is no placeholder path.
  TBitmap b;
  EXPECT_EQ(FuncForcarImagem(b, bom), bom);
  EXPECT_EQ(b.Natural, QSize(64, 48));
  EXPECT_TRUE(FuncNomeImagemReal(bom));
  EXPECT_TRUE(FuncMensagemImagem(bom).isEmpty());
  EXPECT_FALSE(FuncNomeImagemReal("  "));
}

// Loads the cut photo twice and expects one box for it, carrying the reader's own message in
// capitals. The GIF, whose format is not read, gets a different message that repeats the path.
TEST(CargaImagem, ArquivoIlegivelAvisaUmaVezComAMensagemDoLeitor) {
  AmbienteImagens amb;
  const QString bom = amb.Gravar("bom.jpg", ImagemPadrao(64, 48));
  const QString truncado = amb.GravarBytes("truncado.jpg", Truncado(bom));
  const QString gif = amb.GravarBytes("figura.gif", "GIF89a");
  Projeto.MsgImgAus = true;  // keeps the second notice out of this test
  RoteiroMensagens r;
  TBitmap b;
  FuncForcarImagem(b, truncado);
  FuncForcarImagem(b, truncado);
  FuncForcarImagem(b, gif);
  const QStringList textos = TextosCaixas(*r);
  // Guards the index used below; the exact number of boxes is left open, and the count at the end
  // checks that the first text is not repeated.
  ASSERT_GE(textos.size(), 2);
  EXPECT_EQ(textos[0], "FALHA IMAGEM !\r\rARQUIVO: \"" + truncado +
                           "\"\r\rMENSAGEM: PREMATURE END OF JPEG FILE");
  EXPECT_TRUE(textos.contains("FALHA IMAGEM !\r\rARQUIVO: \"" + gif +
                              "\"\r\rMENSAGEM: IMAGEM DESCONHECIDA ! (" + gif + ")"));
  EXPECT_EQ(textos.count(textos[0]), 1);
}

// With its placeholder deleted, a damaged picture has nothing to be replaced by, so the loader
// throws instead of returning a path. Callers therefore have to be ready for ErroImagem even
// though failures normally end in a placeholder.
TEST(CargaImagem, SemSubstitutaDanificadaOErroChegaAoChamador) {
  AmbienteImagens amb;
  const QString bom = amb.Gravar("bom.jpg", ImagemPadrao(64, 48));
  const QString truncado = amb.GravarBytes("truncado.jpg", Truncado(bom));
  ASSERT_TRUE(QFile::remove(FuncArquivoImagemSubstituta(TImagemSubstituta::Danificada)));
  RoteiroMensagens r;
  TBitmap b;
  EXPECT_THROW(FuncForcarImagem(b, truncado), ErroImagem);
}

// Each case changes the project state by one rule and checks whether a failed load is told to the
// user. The later part checks the full text of the notice and that different names are told
// separately.
TEST(CargaImagem, AvisoDeFalhaSegueAsOpcoesDoProjeto) {
  struct Caso {
    const char* regra;
    std::function<void()> ajustar;
    const char* nome;
    bool avisa;
  } casos[] = {
      {"fixed data: told", [] {}, "falta", true},
      {"MsgImgAus hides a missing picture", [] { Projeto.MsgImgAus = true; }, "falta", false},
      {"MsgImgAus hides an empty name", [] { Projeto.MsgImgAus = true; }, "", false},
      {"MsgImgAus leaves an invalid name", [] { Projeto.MsgImgAus = true; }, "a|b", true},
      {"a data project with no records draws nothing worth telling", [] { Projeto.EstiloProjetoDados = 1; }, "falta",
       false},
      {"a data project with records",
       [] {
         // Differs from the case before it only by the records in the list, which is enough to
         // bring the notice back.
         Projeto.EstiloProjetoDados = 1;
         SituacaoImagens.ListaRegistrosComEntradas = true;
       },
       "falta", true},
      {"pictures of capture fields not captured yet",
       [] {
         // Same state as a data project with records, plus a connection and one field whose
         // picture is captured; that field is what silences the notice.
         Projeto.EstiloProjetoDados = 1;
         Projeto.Conexao.Conectar = true;
         Projeto.CampoFinal = 1;
         Projeto.Campos[1].Imagem.Captura = true;
         SituacaoImagens.ListaRegistrosComEntradas = true;
       },
       "falta", false},
      {"the component dialog shows an unresolved reference itself",
       [] { SituacaoImagens.DialogoComponenteVisivel = true; }, "<Foto>", false},
      {"printing with data and no last printed record",
       [] {
         // The page object is static because its address is still in use after this function
         // returns, until the loop clears it.
         Projeto.EstiloProjetoDados = 1;
         Projeto.Conexao.Conectar = true;
         Projeto.UltRegImp = "<Não>";
         SituacaoImagens.ListaRegistrosComEntradas = true;
         static const PaginaEmCurso pagina;
         DefinirImpressaoEmCurso(&pagina);
       },
       "falta", false},
      {"while the folder paths are set after an opening", [] { SituacaoImagens.CaminhosPastasAposAbrir = true; },
       "falta", false},
  };
  for (const Caso& c : casos) {
    // The environment is built before the case adjusts anything, since its constructor resets the
    // project and would wipe the change.
    AmbienteImagens amb;
    c.ajustar();
    RoteiroMensagens r;
    TBitmap b;
    // The name is loaded twice on purpose: a case that warns must still show a single box, not one
    // for each load.
    FuncForcarImagem(b, QString::fromUtf8(c.nome));
    FuncForcarImagem(b, QString::fromUtf8(c.nome));
    EXPECT_EQ(r->caixas.size(), c.avisa ? 1 : 0) << c.regra;
    // The environment's destructor does not clear the print run, so without this the next case
    // would also count as printing.
    DefinirImpressaoEmCurso(nullptr);
  }

  AmbienteImagens amb;
  Projeto.Conexao.ImagensDadosPasta = "/fotos";
  Projeto.PastaImagensUsuario = "/fixas";
  RoteiroMensagens r;
  TBitmap b;
  FuncForcarImagem(b, "falta");
  FuncForcarImagem(b, "");
  // Two names give two boxes, so the limit of one notice goes by what failed and not by the whole
  // project. The empty name is shown as "NÃO".
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_EQ(r->caixas[0].titulo, "Aviso");
  EXPECT_EQ(r->caixas[0].texto,
            QStringLiteral("FALHA IMAGEM !\r\rARQUIVO: \"falta\"\r\rMENSAGEM: ARQUIVO DA IMAGEM AUSENTE !\r\rMENU "
                           "\"PROJETO / CAMINHOS DAS PASTAS\" CONFIGURADO PARA:\r\rPASTA IMAGENS DADOS: \"/fotos\"\r\r"
                           "PASTA IMAGENS FIXAS: \"/fixas\""));
  EXPECT_TRUE(r->caixas[1].texto.startsWith("FALHA IMAGEM !\r\rARQUIVO: \"NÃO\"\r\rMENSAGEM: NOME DA IMAGEM VAZIO !"));
}

// Looks for "0123" in a folder that holds only 000123.jpg. The search finds the similar file and
// explains how to set up the component, yet the load still returns the missing-file placeholder.
// The size it advises, 6, is the length of "000123".
TEST(CargaImagem, PesquisaDeZerosAEsquerdaSoAconselha) {
  ProcRegistrarFuncoesEdicaoTexto();
  AmbienteImagens amb;
  Projeto.PastaImagensUsuario = amb.Caminho("fixas");
  const QString similar = amb.Gravar("fixas/000123.jpg", ImagemPadrao(4, 4));
  FlagModoEditar = true;
  {
    RoteiroMensagens r;
    // Answers are queued in the order the boxes appear. Four boxes are expected: the notice, the
    // question, the confirmation and the advice.
    r->Responder(BotaoMensagem::Ok);   // the notice of the missing picture
    r->Responder(BotaoMensagem::Sim);  // switch the search on
    TBitmap b;
    EXPECT_EQ(FuncForcarImagem(b, "0123"), FuncArquivoImagemSubstituta(TImagemSubstituta::Falta));
    const QStringList textos = TextosCaixas(*r);
    ASSERT_EQ(textos.size(), 4);
    EXPECT_TRUE(textos[1].endsWith("DESEJA ATIVAR ESTA PESQUISA ?"));
    EXPECT_TRUE(textos[2].contains("A pesquisa foi ativada"));
    EXPECT_EQ(textos[3],
              QStringLiteral("PESQUISA DE IMAGENS AUSENTES NOMEADAS COM ZEROS NA ESQUERDA !\r\rFOI LOCALIZADO UM "
                             "\"ARQUIVO SIMILAR\" TRATANDO OS \"ZEROS NA ESQUERDA\" !\r\rPASTA: \"") +
                  amb.Caminho("fixas") +
                  QStringLiteral("\"\r\rARQUIVO: \"000123.jpg\"\r\rSE ESTE É O ARQUIVO ESPERADO E VINCULADO COM "
                                 "\"COMPONENTE IMAGEM\":\r\r1 - SELECIONE \"COMPONENTE IMAGEM\"\r2 - MENU \"COMPONENTES "
                                 "/ PROPRIEDADES DOS COMPONENTES\"\r3 - GUIA \"EDIÇÃO / BÁSICA\"\r4 - MARQUE \"ANTES "
                                 "REMOVER -> ZEROS ESQUERDA\"\r5 - CAIXA \"COMPLETAR CONTEÚDO CARACTER\" -> ZEROS "
                                 "ESQUERDA\r6 - CAIXA \"COMPLETAR CONTEÚDO TAMANHO\" -> 6"));
    // 1 records that the user accepted the search; the refusal below records 2, and going back to
    // 0 makes the question appear again.
    EXPECT_EQ(Projeto.RespostaZerosEsquerda, 1);
  }
  {
    // Switched off: asked no more until the project opens again.
    Projeto.RespostaZerosEsquerda = 0;
    // Forgets the notices already shown, so a failed load is told again.
    Projeto.AvisosExibidos.clear();
    RoteiroMensagens r;
    r->Responder(BotaoMensagem::Ok);
    r->Responder(BotaoMensagem::Nao);
    TBitmap b;
    FuncForcarImagem(b, "45");
    // Without clearing again, the repeated notice for "45" would be held back and the fourth box
    // would not appear. That box being the plain notice shows that the question is not asked
    // twice.
    Projeto.AvisosExibidos.clear();
    FuncForcarImagem(b, "45");
    const QStringList textos = TextosCaixas(*r);
    ASSERT_EQ(textos.size(), 4);
    EXPECT_TRUE(textos[2].contains("A pesquisa foi desativada"));
    EXPECT_TRUE(textos[3].startsWith("FALHA IMAGEM !"));
    EXPECT_EQ(Projeto.RespostaZerosEsquerda, 2);
  }
  // This flag is not among the globals the environment restores, so the test switches it off
  // itself.
  FlagModoEditar = false;
  (void)similar;
}
