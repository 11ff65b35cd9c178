#pragma once
// What every test of the suite's X server shares: the fixture that starts
// the server once for its cases (and skips them on a machine without one),
// the windows waited for by their titles, the screenshots kept beside the
// build and the words compared the way tesseract reads them.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"

// The picture saved among the suite's screenshots, as nome.png.
inline void Guardar(const QImage& imagem, const QString& nome) {
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/%1.png").arg(nome)));
}

// The text without its accents ("Seleção" is "Selecao"): tesseract does not
// always read them.
inline QString SemAcentos(QString t) {
  return t.normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
}

class TesteX : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { x = ServidorX::Iniciar(); }
  static void TearDownTestSuite() { ServidorX::Encerrar(); }
  void SetUp() override {
    if (!x) GTEST_SKIP() << "no X server with a window manager: " << ServidorX::Motivo().toStdString();
  }

  // The window whose title matches, shown and active; 0 when none came.
  static qulonglong Janela(const QString& titulo, int ms = 30000) {
    const qulonglong j = x->EsperarJanela(titulo, ms);
    if (!j) return 0;
    EsperarAte([&] { return x->Geometria(j).width() > 0; }, 5000);
    x->Ativar(j);
    return j;
  }

  // The program with the example, its main window shown, active and drawn
  // (the title of the card is read on it); 0 when it did not show.
  static qulonglong AbrirExemplo(ProgramaX& programa, bool registrar = false) {
    programa.Iniciar(registrar);
    const qulonglong principal = x->EsperarJanela(TituloPrincipal);
    if (principal) {
      x->Ativar(principal);
      EsperarAte([&] { return x->LerTexto(x->Captura(x->Geometria(principal))).contains(QLatin1String("IDENT")); },
                 20000);
    }
    return principal;
  }

  // The program closed from its main window, as a user leaves it.
  static void Sair(ProgramaX& programa, qulonglong principal) {
    x->Ativar(principal);
    x->Teclas(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(programa.EsperarFim());
  }

  // The title of the main window with a project open.
  inline static const QString TituloPrincipal = QStringLiteral("^Dravelt .* - Editar \\[[0-9]+:[0-9]+\\] \\[");

  // The suite's server; null when the machine has none.
  inline static ServidorX* x = nullptr;
};
