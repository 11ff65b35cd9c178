// Selecting by text in combos and lists, and a combo of the names of a
// reference kind with its colour.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "designer/comum/ControlesListas.h"
#include "designer/comum/CoresControles.h"
#include "engine/projeto/Projeto.h"

// Checks what the list helpers fall back to when the wanted text is blank, missing or has nothing
// to match, and when they disable the control. The last test fills the global Projeto, from which
// the field names are listed, and zeroes it before and after.
TEST(ControlesListas, ComboCaiEmNaoOuNoPrimeiro) {
  QComboBox lista;
  lista.addItems({"A", "<Não>", "B"});
  // Quotes and letter case are ignored in finding "<Não>". Only a blank text falls back to it; the
  // unknown "Z" takes the first item, "A".
  const struct {
    const char* texto;
    const char* mostrado;
  } casos[] = {{"B", "B"}, {"", "<Não>"}, {"'<não>'", "<Não>"}, {"Z", "A"}};
  for (const auto& c : casos) {
    ProcSelecionarCombo(&lista, QString::fromUtf8(c.texto));
    EXPECT_EQ(lista.currentText(), QString::fromUtf8(c.mostrado)) << c.texto;
  }
  EXPECT_TRUE(lista.isEnabled());
  QComboBox um;
  um.addItem("A");
  ProcSelecionarCombo(&um, "A");
  EXPECT_FALSE(um.isEnabled());  // nothing to choose
  QComboBox editavel;
  // An editable combo takes a text it does not list, and stays enabled even with no items.
  editavel.setEditable(true);
  ProcSelecionarCombo(&editavel, "livre");
  EXPECT_EQ(editavel.currentText(), "livre");
  EXPECT_TRUE(editavel.isEnabled());
}

TEST(ControlesListas, ListaSelecionaOTextoOuOPrimeiro) {
  QListWidget lista;
  ProcSelecionarLista(&lista, "x");
  // An empty list is disabled and yields an empty text.
  EXPECT_FALSE(lista.isEnabled());
  EXPECT_TRUE(FuncItemSelecionado(&lista).isEmpty());
  lista.addItems({"um", "dois"});
  ProcSelecionarLista(&lista, "dois");
  EXPECT_EQ(FuncItemSelecionado(&lista), "dois");
  ProcSelecionarLista(&lista, "tres");
  EXPECT_EQ(FuncItemSelecionado(&lista), "um");
}

TEST(ControlesListas, CamposDoProjetoComSuaCor) {
  ProcZerarProjeto();
  // Fields count from 1, and CampoFinal is the last one's index.
  Projeto.CampoFinal = 3;
  Projeto.Campos[1].Nome = "Nome";
  Projeto.Campos[2].Nome = "Copia";
  Projeto.Campos[2].CopiarDe = "Nome";
  Projeto.Campos[3].Nome = "Setor";
  QComboBox combo;
  QString nome = "Setor";
  ProcListarCamposCombo(&combo, nome, true, true, TipoListaCampos::CamposDados, 3);
  // Without copies and without the field being edited.
  QStringList itens;
  for (int i = 0; i < combo.count(); ++i) itens << combo.itemText(i);
  EXPECT_EQ(itens, QStringList({"<Não>", "Nome"}));
  EXPECT_EQ(FuncCorControle(&combo), CorEstado::Vermelho);  // "Setor" is not offered
  nome = "Nome";
  ProcListarCamposCombo(&combo, nome, false, true, TipoListaCampos::CamposDados);
  EXPECT_EQ(FuncCorControle(&combo), CorEstado::Amarelo);
  nome.clear();
  ProcListarCamposCombo(&combo, nome, false, true, TipoListaCampos::CamposDados);
  // The name is passed by reference: a blank one comes back as "<Não>".
  EXPECT_EQ(nome, "<Não>");
  EXPECT_EQ(FuncCorControle(&combo), CorEstado::Janela);
  ProcZerarProjeto();
}
