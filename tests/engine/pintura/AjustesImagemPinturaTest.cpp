// The badge drawn whole with a per-picture adjustment in the photo's
// adjustment file: the photo moves and grows by exactly the adjustment, the
// rest of the card stays, and the layout keeps no trace of the shift.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AmbientePintura.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/imagens/ImagemComponente.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

namespace {

constexpr double Escala = 10;  // pixels per mm
constexpr QRgb FundoFoto = qRgb(200, 200, 200);

QRect Retangulo(int k) {
  const TLayoutComponente& e = LayoutComponentes[k];
  return QRect(e.Left, e.Top, e.Width, e.Height);
}

bool Perto(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
         std::abs(qBlue(a) - qBlue(b)) <= 12;
}

// The box around the pixels of the photo's flat grey background: the
// picture as drawn, whatever the layout table says. Only the part of the
// card left of the texts is searched, whose edges are grey too.
QRect CaixaFundoFoto(const QImage& imagem) {
  QRect caixa;
  for (int y = 100; y < 460; ++y)
    for (int x = 0; x < 270; ++x)
      if (Perto(imagem.pixel(x, y), FundoFoto)) caixa |= QRect(x, y, 1, 1);
  return caixa;
}

}  // namespace

TEST(AjustesImagemPintura, FotoDoLadoDeslocadaEDimensionadaPeloAjuste) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  TPropriedadesComponente& foto = Projeto.Lados[1].Componentes[Foto];
  const QSize tamanho(862, 548);
  const QImage antes = FuncDesenharLado(1, ModoPinturaExportar, tamanho, Escala, Projeto.Conexao.NavegaDados);
  const QRect retanguloAntes = Retangulo(Foto);
  const QRect fundoAntes = CaixaFundoFoto(antes);
  const QRect nomeAntes = Retangulo(Nome);
  ASSERT_EQ(retanguloAntes, QRect(40, 140, 200, 240));
  ASSERT_TRUE(retanguloAntes.contains(fundoAntes))
      << fundoAntes.x() << "," << fundoAntes.y() << " " << fundoAntes.width() << "x" << fundoAntes.height();

  // 1 mm right, 1 mm up, 1 mm wider and taller (the stripe along the
  // bottom would hide more); another project's section of the same file is
  // not read.
  IniFile ini(FuncArquivoAjustesImagem(ambiente.Foto()));
  const QString secao = FuncSecaoAjustesImagem(1, QStringLiteral("Foto"));
  for (const auto& [chave, milesimos] : {std::pair{"AjsX", 1000}, {"AjsY", -1000}, {"AjsL", 1000}, {"AjsA", 1000}}) {
    ini.WriteInteger(secao, QString::fromLatin1(chave), milesimos);
    ini.WriteInteger(QStringLiteral("OUTRO.VQP_1_Foto"), QString::fromLatin1(chave), 90000);
  }
  ASSERT_TRUE(ini.UpdateFile());

  struct Caso {
    bool ajustar;
    QRect esperado;
  } casos[] = {{false, retanguloAntes}, {true, QRect(50, 130, 210, 250)}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ajustar ? "Ajustar" : "sem Ajustar");
    foto.Imagem.Ajustar = c.ajustar;
    const QImage depois = FuncDesenharLado(1, ModoPinturaExportar, tamanho, Escala, Projeto.Conexao.NavegaDados);
    if (c.ajustar) ProcGuardarTela(depois, QStringLiteral("cracha-ajuste-imagem"));
    EXPECT_EQ(Retangulo(Foto), c.esperado);
    // The picture itself fills the adjusted frame as it filled the old one.
    const QRect fundo = CaixaFundoFoto(depois);
    EXPECT_NEAR(fundo.left() - c.esperado.left(), fundoAntes.left() - retanguloAntes.left(), 1);
    EXPECT_NEAR(fundo.top() - c.esperado.top(), fundoAntes.top() - retanguloAntes.top(), 1);
    EXPECT_NEAR(fundo.right() - c.esperado.right(), fundoAntes.right() - retanguloAntes.right(), 1);
    EXPECT_NEAR(fundo.bottom() - c.esperado.bottom(), fundoAntes.bottom() - retanguloAntes.bottom(), 1);
    if (c.ajustar) {
      // Where the photo's left edge was is now bare card.
      EXPECT_EQ(FuncPixelsNaoBrancos(depois, QRect(retanguloAntes.left() + 4, 200, 5, 100)), 0);
    }
    EXPECT_EQ(Retangulo(Nome), nomeAntes);
    // The stored layout stays free of the per-picture shift.
    EXPECT_DOUBLE_EQ(foto.AlinhamentoX.Valor, 4);
    EXPECT_DOUBLE_EQ(foto.AlinhamentoY.Valor, 14);
  }
  EXPECT_TRUE(mensagens->caixas.empty());
}
