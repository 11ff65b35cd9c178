// The orientation page of the paper dialog, opened by its menu, lists the
// side's positions as "%3.3D - %S x %S": each label's top-left corner on
// the sheet, X and Y as measures padded with zeros to 8 characters. A
// single card is a sheet of its own size, so its one position is at 0 x 0.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include "designer/support/JanelaTeste.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/projeto/FormPropriedadesPapel.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"

namespace {
class PosicoesPapelTest : public JanelaPrincipalTeste {
 protected:
  // The badge fixture (a CR80 card, 85.6 x 54 mm) with its paper keys
  // replaced, opened, and the paper dialog shown by its menu.
  QStringList Posicoes(const QList<std::pair<QByteArray, QByteArray>>& trocas, int orientacao) {
    const QString origem = CaminhoFixture(QStringLiteral("janela"));
    QDir().mkpath(PastaTeste("Projetos"));
    for (const QString& f : QDir(origem).entryList(QDir::Files)) {
      QFile::remove(PastaTeste("Projetos/" + f));
      QFile::copy(origem + "/" + f, PastaTeste("Projetos/" + f));
    }
    QByteArray vqp = LerArquivo(PastaTeste("Projetos/cracha.vqp"));
    for (const auto& [de, para] : trocas) vqp.replace(de, para);
    GravarArquivo(PastaTeste("Projetos/cracha.vqp"), vqp);
    EXPECT_TRUE(FuncAbrirProjeto(PastaTeste("Projetos/cracha.vqp"), false, false));
    Atualizar();
    Acao("ActionPropriedadesPapel")->trigger();
    auto* papel = static_cast<TFormPropriedadesPapel*>(FormPropriedadesPapel);
    if (orientacao != papel->ComboBoxOrientacao->currentIndex()) {
      papel->ComboBoxOrientacao->setCurrentIndex(orientacao);
      papel->ButtonAplicar->click();
    }
    QStringList r;
    for (int i = 0; i < papel->ListBoxPosicoes->count(); ++i) r << papel->ListBoxPosicoes->item(i)->text();
    papel->hide();
    return r;
  }
};
}  // namespace

TEST_F(PosicoesPapelTest, CadaPosicaoComoOCantoDaEtiquetaNaFolha) {
  const QByteArray multiplo = "EstiloProjetoForma=0", a4x = "Papel.TamanhoPapel.X=210000",
                   a4y = "Papel.TamanhoPapel.Y=297000", centrar = "Papel.MargensPapelCalcular=1";
  // The single card lies on a sheet of its own size.
  EXPECT_EQ(Posicoes({}, 0), QStringList{"001 - 000,00mm x 000,00mm"});
  // One card centred on an A4 sheet, standing and lying.
  const QList<std::pair<QByteArray, QByteArray>> a4{{"EstiloProjetoForma=1", multiplo},
                                                     {"Papel.TamanhoPapel.X=85600", a4x},
                                                     {"Papel.TamanhoPapel.Y=54000", a4y},
                                                     {"Papel.MargensPapelCalcular=0", centrar}};
  EXPECT_EQ(Posicoes(a4, 0), QStringList{"001 - 062,20mm x 121,50mm"});
  EXPECT_EQ(Posicoes(a4, 1), QStringList{"001 - 121,50mm x 062,20mm"});
  // Two columns of two, 10 mm apart, from a 15 mm margin.
  const QList<std::pair<QByteArray, QByteArray>> grade{
      {"EstiloProjetoForma=1", multiplo},          {"Papel.TamanhoPapel.X=85600", a4x},
      {"Papel.TamanhoPapel.Y=54000", a4y},         {"Papel.Carreiras.X=1", "Papel.Carreiras.X=2"},
      {"Papel.Carreiras.Y=1", "Papel.Carreiras.Y=2"}, {"Papel.MargensPapel.X=0", "Papel.MargensPapel.X=15000"},
      {"Papel.MargensPerfil.X=0", "Papel.MargensPerfil.X=10000"}};
  EXPECT_EQ(Posicoes(grade, 0), QStringList({"001 - 015,00mm x 000,00mm", "002 - 110,60mm x 000,00mm",
                                             "003 - 015,00mm x 054,00mm", "004 - 110,60mm x 054,00mm"}));
}
