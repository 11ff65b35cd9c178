// The component wizard's run over the fields of the badge fixture: the
// components it creates, how they are aligned, framed and bound, the stripe
// track, what the project file keeps of them, and the component limit.
#include <gtest/gtest.h>

#include <QFile>
#include <QRectF>
#include <QTemporaryDir>

#include "engine/ambiente/LinhaComando.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/componentes/AssistenteComponentes.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/sessao/SalvarProjeto.h"
#include "support/TestSupport.h"

namespace {
class AssistenteComponentesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcLimparProjeto();
    ProcLimparLinhaComando();
    for (const char* nome : {"cracha.vqp", "cracha.ini", "cracha.txt"})
      ASSERT_TRUE(QFile::copy(CaminhoFixture(QStringLiteral("janela/%1").arg(nome)), dir.filePath(nome)));
    arquivo = dir.filePath(QStringLiteral("cracha.vqp"));
    ASSERT_TRUE(FuncAbrirProjeto(arquivo, false, false));
    ASSERT_EQ(Projeto.Campos[1].Nome, QStringLiteral("Nome"));
    ASSERT_EQ(Projeto.Campos[2].Nome, QStringLiteral("Setor"));
  }
  void TearDown() override { ProcLimparProjeto(); }

  const TPropriedadesComponente* Achar(int lado, const char* nome) {
    const int n = FuncIndiceComponente(lado, QString::fromUtf8(nome));
    return n ? &Projeto.Lados[lado].Componentes[n] : nullptr;
  }

  QTemporaryDir dir;
  QString arquivo;
  RoteiroMensagens mensagens;
};
}  // namespace

TEST_F(AssistenteComponentesTest, CriaOsComponentesDosCamposEGravaNoProjeto) {
  TEscolhasCampos escolhas = FuncEscolhasVazias();
  ASSERT_EQ(escolhas.size(), 2);
  TEscolhasAssistente& nome = escolhas[0][0];  // Nome on the front: label on the left in a square box
  nome.Texto = nome.Rotulo = nome.Box = true;
  nome.PosicaoRotulo = 2;
  nome.FormaBox = 1;
  nome.Imagem = true;
  nome.MolduraImagem = 1;
  TEscolhasAssistente& setor = escolhas[1][0];  // Setor on the front: label on top, no box; a barcode
  setor.Texto = setor.Rotulo = true;
  setor.Barras = true;
  setor.PadraoBarras = 3;
  escolhas[1][1].Tarja = true;  // Setor on the back's stripe, track 2
  escolhas[1][1].TrilhaTarja = 1;
  escolhas[0][1].Rotulo = true;  // a label without a text is dropped
  const int antes = FuncComponenteFinal(1);
  EXPECT_EQ(FuncQtdComponentesAssistente(escolhas), 8);
  ASSERT_TRUE(ProcExecutarAssistente(escolhas));
  EXPECT_EQ(FuncComponenteFinal(1), antes + 7);
  EXPECT_EQ(Projeto.LadoAtual, 2);
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  ProcLimparProjeto();
  ASSERT_TRUE(FuncAbrirProjeto(arquivo, false, false));

  struct Caso {
    int lado;
    const char* nome;
    quint8 tipo;
    const char* campo;  // bound data field, empty for none
    const char* origem;
    quint8 estiloX, ladoX, estiloY, ladoY;
    double somarX;
  } casos[] = {
      {1, "Nome - Box", TipoComponenteDesenho, "", "Cartão", 0, 0, 0, 0, 0},
      {1, "Nome - Rótulo", TipoComponenteTexto, "", "Nome - Box", 2, 0, 1, 0, 1},
      {1, "Nome - Campo", TipoComponenteTexto, "Nome", "Nome - Box", 1, 0, 1, 0, 0},
      {1, "Nome - Imagem", TipoComponenteImagem, "Nome", "Cartão", 0, 0, 0, 0, 0},
      {1, "Setor - Rótulo", TipoComponenteTexto, "", "Cartão", 0, 0, 0, 0, 0},
      {1, "Setor - Campo", TipoComponenteTexto, "Setor", "Setor - Rótulo", 2, 0, 3, 1, 0},
      {1, "Setor - Barras", TipoComponenteCodigoBarras, "Setor", "Cartão", 0, 0, 0, 0, 0},
      {2, "Tarja Magnética", TipoComponenteTarjaMagnetica, "", "", 0, 0, 0, 0, 0},  // the file keeps no place for it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TPropriedadesComponente* p = Achar(c.lado, c.nome);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Tipo, c.tipo);
    EXPECT_EQ(p->TipoDados, *c.campo ? 1 : 0);
    EXPECT_EQ(p->Campo, QString::fromUtf8(c.campo));
    EXPECT_EQ(p->AlinhamentoX.Componente, QString::fromUtf8(c.origem));
    EXPECT_EQ(p->AlinhamentoY.Componente, QString::fromUtf8(c.origem));
    EXPECT_EQ(p->AlinhamentoX.Estilo, c.estiloX);
    EXPECT_EQ(p->AlinhamentoX.Lado, c.ladoX);
    EXPECT_EQ(p->AlinhamentoY.Estilo, c.estiloY);
    EXPECT_EQ(p->AlinhamentoY.Lado, c.ladoY);
    EXPECT_DOUBLE_EQ(p->AlinhamentoX.Somar, c.somarX);
  }
  EXPECT_EQ(Achar(1, "Nome - Rótulo")->Texto, QStringLiteral("NOME:"));
  EXPECT_EQ(Achar(1, "Setor - Rótulo")->Texto, QStringLiteral("SETOR"));
  EXPECT_DOUBLE_EQ(Achar(1, "Nome - Box")->Contorno.CurvaX, 0);
  const TComponenteMoldura& m = Achar(1, "Nome - Imagem")->Moldura;
  EXPECT_TRUE(m.Superior && m.Inferior && m.Esquerda && m.Direita);
  EXPECT_EQ(Achar(1, "Setor - Barras")->CodigoBarras.Padrao, 3);
  const TTarMagTrilha& trilha = Achar(2, "Tarja Magnética")->TarMag.Trilhas[2];
  EXPECT_TRUE(trilha.Grv);
  EXPECT_EQ(trilha.Cpo, QStringLiteral("Setor"));
  EXPECT_EQ(trilha.Tpo, 1);
  EXPECT_EQ(Achar(2, "Nome - Rótulo"), nullptr);
}

TEST_F(AssistenteComponentesTest, RecusaPassarDoLimiteSemCriarNada) {
  Projeto.Lados[1].ComponenteFinal = MaxComponentesProjeto - FuncComponenteFinal(2) - 2;
  const TProjeto antes = Projeto;
  const int caixas = int(mensagens.Textos().size());
  TEscolhasCampos escolhas = FuncEscolhasVazias();
  escolhas[0][0].Texto = escolhas[0][0].Rotulo = true;
  escolhas[1][0].Texto = true;
  EXPECT_FALSE(ProcExecutarAssistente(escolhas));
  EXPECT_TRUE(Projeto == antes);
  ASSERT_EQ(mensagens.Textos().size(), caixas + 1);
  EXPECT_TRUE(mensagens.Textos().last().startsWith(QStringLiteral("LIMITE DE 200 COMPONENTES")));
  escolhas[1][0].Texto = false;
  EXPECT_TRUE(ProcExecutarAssistente(escolhas));
  EXPECT_EQ(FuncVagasComponentes(), 0);
}

// The pieces the wizard lays on the card itself (the labels and texts with
// nothing to align to, the pictures, the barcodes) take places of their own
// inside the card, in the order of the fields: none over another.
TEST_F(AssistenteComponentesTest, PecasNoCartaoFicamSeparadasDentroDele) {
  TEscolhasCampos escolhas = FuncEscolhasVazias();
  TEscolhasAssistente& nome = escolhas[0][0];  // a text and a picture
  nome.Texto = true;
  nome.Imagem = true;
  TEscolhasAssistente& setor = escolhas[1][0];  // a label over its text, and a barcode
  setor.Texto = setor.Rotulo = true;
  setor.Barras = true;
  const int antes = FuncComponenteFinal(1);
  ASSERT_TRUE(ProcExecutarAssistente(escolhas));
  const TLado& l = Projeto.Lados[1];
  const double largura = Projeto.Papel.TamanhoPerfil.X, altura = Projeto.Papel.TamanhoPerfil.Y;
  struct Lugar {
    QString nome;
    QRectF r;
  };
  QList<Lugar> lugares;
  for (int n = antes + 1; n <= l.ComponenteFinal; ++n) {
    const TPropriedadesComponente& c = l.Componentes[n];
    if (c.AlinhamentoX.Componente != l.Componentes[1].Nome) continue;  // placed on another piece
    EXPECT_EQ(c.AlinhamentoX.Estilo, 0) << c.Nome.toStdString();
    // A photo's height follows its width, 3 x 4; a text its one line.
    const double w = c.Tipo == TipoComponenteTexto ? 30 : c.Largura.Valor;
    const double h = c.Tipo == TipoComponenteImagem  ? c.Largura.Valor * 4 / 3
                     : c.Tipo == TipoComponenteTexto ? 6
                                                     : c.Altura.Valor;
    lugares.append({c.Nome, QRectF(c.AlinhamentoX.Valor, c.AlinhamentoY.Valor, w, h)});
  }
  ASSERT_EQ(lugares.size(), 4);  // the text, the picture, the label, the barcode
  for (int i = 0; i < lugares.size(); ++i) {
    EXPECT_TRUE(QRectF(0, 0, largura, altura).contains(lugares[i].r)) << lugares[i].nome.toStdString();
    for (int k = i + 1; k < lugares.size(); ++k)
      EXPECT_FALSE(lugares[i].r.intersects(lugares[k].r))
          << lugares[i].nome.toStdString() << " over " << lugares[k].nome.toStdString();
  }
}

TEST_F(AssistenteComponentesTest, PecasNaoCobremOsComponentesQueOLadoJaTinha) {
  // What a drawing of the side leaves: each component placed on the card, at
  // the card's top left a title 60 x 12 mm wide, then the others below it.
  TLado& l = Projeto.Lados[1];
  const int antes = FuncComponenteFinal(1);
  ASSERT_GE(antes, 2);
  QList<QRectF> ocupados;
  for (int n = 2; n <= antes; ++n) {
    TPropriedadesComponente& c = l.Componentes[n];
    const QRectF r(2, 2 + (n - 2) * 14, n == 2 ? 60 : 20, 12);
    c.AlinhamentoX.Referencia = c.AlinhamentoY.Referencia = 1;
    c.AlinhamentoX.Calculado = r.x();
    c.AlinhamentoY.Calculado = r.y();
    c.Largura.Calculado = r.width();
    c.Altura.Calculado = r.height();
    if (r.bottom() < Projeto.Papel.TamanhoPerfil.Y) ocupados.append(r);
  }
  TEscolhasCampos escolhas = FuncEscolhasVazias();
  escolhas[0][0].Texto = true;
  escolhas[1][0].Barras = true;
  ASSERT_TRUE(ProcExecutarAssistente(escolhas));
  ASSERT_EQ(FuncComponenteFinal(1), antes + 2);
  for (int n = antes + 1; n <= l.ComponenteFinal; ++n) {
    const TPropriedadesComponente& c = l.Componentes[n];
    const double w = c.Tipo == TipoComponenteTexto ? 30 : c.Largura.Valor;
    const double h = c.Tipo == TipoComponenteTexto ? 6 : c.Altura.Valor;
    const QRectF novo(c.AlinhamentoX.Valor, c.AlinhamentoY.Valor, w, h);
    for (const QRectF& r : ocupados)
      EXPECT_FALSE(novo.intersects(r)) << c.Nome.toStdString() << " over a component already on the side";
  }
}
