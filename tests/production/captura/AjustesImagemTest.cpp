// The per-picture adjustments written by the window: the four keys in the
// section of the project, side and component, read back by the painter.
#include <gtest/gtest.h>


#include "engine/imagens/ImagemComponente.h"
#include "engine/projeto/Componente.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/captura/AjustesImagem.h"
#include "production/captura/ApoioCaptura.h"
#include "support/TestSupport.h"

TEST(AjustesImagem, GravaAsChavesNaSecaoDoProjetoLadoEComponente) {
  ProjetoCaptura p;
  Projeto.PastaImagensUsuario = p.Caminho("imagens");
  const QString foto = p.GravarImagem("imagens/00123.jpg", {80, 60});
  GravarArquivo(p.Caminho("imagens/00123.ini"), "[OUTRO.VQP_1_Foto]\r\nAjsX=9000\r\n");
  ASSERT_TRUE(FuncGravarAjustesImagem(foto, 1, "Foto", {1.5, -2.25, 0.0004, 3}));
  const IniFile ini(p.Caminho("imagens/00123.ini"));
  const QString secao = FuncSecaoAjustesImagem(1, "Foto");
  EXPECT_EQ(ini.ReadString(secao, "AjsX", "?"), "1500");
  EXPECT_EQ(ini.ReadString(secao, "AjsY", "?"), "-2250");
  EXPECT_EQ(ini.ReadString(secao, "AjsL", "?"), "0");
  EXPECT_EQ(ini.ReadString(secao, "AjsA", "?"), "3000");
  EXPECT_EQ(ini.ReadString("OUTRO.VQP_1_Foto", "AjsX", "?"), "9000") << "another project's section stays";

  // The painter reads them for this component with Ajustar on.
  TPropriedadesComponente c;
  c.Tipo = TipoComponenteImagem;
  c.Nome = "Foto";
  c.Imagem.Ajustar = true;
  TBitmap b;
  ProcImagemComponente(c, 1, "00123", b);
  EXPECT_DOUBLE_EQ(c.Imagem.AjsX, 1.5);
  EXPECT_DOUBLE_EQ(c.Imagem.AjsY, -2.25);
  EXPECT_DOUBLE_EQ(c.Imagem.AjsA, 3);

  // "Li&mpar" writes zeros.
  ASSERT_TRUE(FuncGravarAjustesImagem(foto, 1, "Foto", {}));
  EXPECT_EQ(IniFile(p.Caminho("imagens/00123.ini")).ReadString(secao, "AjsX", "?"), "0");
}
