#pragma once
// Shared by the tests of the appearance, barcode and stripe pages: a label
// project (front and back) whose front holds one component of each kind
// after its base, the marking of the component list, one page built from
// its factory and shown offscreen, and its controls found by name.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <memory>

#include "designer/comum/ListaComponentes.h"
#include "designer/projeto/ProjetoSalvoTeste.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "support/GanchosDispensados.h"

// The texts of a combo's items, in order.
inline QStringList FuncItensCombo(const QComboBox* c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
  return l;
}

class PaginasAparenciaTeste : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar", "AtualizarJanelas"};

 protected:
  void SetUp() override { Abrir(true); }
  void TearDown() override {
    pagina.reset();
    ProcZerarProjeto();
    ListaComponentes = {};
  }

  // The project afresh; the front's components 2.. are of kinds 1..7 in
  // order (group, text, picture, drawing, barcode, stripe, region).
  void Abrir(bool frenteVerso) {
    pagina.reset();
    ProcAbrirProjetoTeste(frenteVerso);
    for (quint8 tipo = TipoComponenteGrupo; tipo < QtdTiposComponente; ++tipo)
      ASSERT_EQ(ProcCriarComponente(1, 1, tipo), tipo + 1);
    // White project colours are unused: the source lists offer Cor03 only.
    for (qint32* cor : {&Projeto.Cor01, &Projeto.Cor02, &Projeto.Cor04, &Projeto.Cor05, &Projeto.Cor06,
                        &Projeto.Cor07, &Projeto.Cor08, &Projeto.Cor09, &Projeto.Cor10})
      *cor = 0xFFFFFF;
    Projeto.Cor03 = 0x00FF00;
  }
  // The component of a kind on the front.
  static int N(quint8 tipo) { return tipo + 1; }
  static TPropriedadesComponente& C(int n) { return Projeto.Lados[1].Componentes[n]; }

  // Component n current and marked with the others given.
  TContextoPagina Marcar(int n, std::initializer_list<int> outros = {}) {
    Projeto.Lados[1].ComponenteAtual = n;
    ListaComponentes = {};
    ProcAtualizarListaComponentes();
    ProcMarcarComponenteLista(n, true);
    for (int o : outros) ProcMarcarComponenteLista(o, true);
    return {1, n, n, int(outros.size()) + 1};
  }

  void Criar(TPaginaComponentes* p) {
    pagina.reset(p);
    pagina->resize(420, 380);
    pagina->show();
  }
  template <typename T>
  T* W(const char* nome) const {
    T* w = pagina->findChild<T*>(QLatin1String(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
  }
  // The page as a person sees it, for the screenshots folder.
  void Foto(const QString& nome) const {
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(pagina->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades_") + nome + ".png"));
  }

  RoteiroMensagens mensagens;
  std::unique_ptr<TPaginaComponentes> pagina;
};
