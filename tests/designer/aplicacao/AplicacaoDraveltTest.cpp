// An exception that escapes an event handler is shown in the internal-error
// box and the program goes on: the next event is delivered, the project is
// as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "designer/aplicacao/AplicacaoDravelt.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/comum/Vetor.h"
#include "support/TestSupport.h"

namespace {
// A window handler with a bad index into a record array.
class Defeituoso : public QObject {
 public:
  int entregues = 0;

 protected:
  bool event(QEvent* evento) override {
    if (evento->type() != QEvent::User) return QObject::event(evento);
    ++entregues;
    Vetor<int, 1, 200> campos;
    return campos[entregues == 1 ? 201 : 1] == 0;
  }
};
}  // namespace

TEST(AplicacaoDravelt, ExcecaoNumEventoMostraOErroInternoEOProgramaSegue) {
  ASSERT_NE(qobject_cast<TAplicacaoDravelt*>(QCoreApplication::instance()), nullptr);
  const QString projeto = InformacoesSistema.EditArqProjeto;
  InformacoesSistema.EditArqProjeto = "/projetos/aberto.vqp";
  RoteiroMensagens r;
  Defeituoso d;
  for (int i = 0; i < 2; ++i) QCoreApplication::postEvent(&d, new QEvent(QEvent::User));
  QCoreApplication::sendPostedEvents(&d, QEvent::User);
  EXPECT_EQ(d.entregues, 2);
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].titulo, "Erro");
  EXPECT_EQ(r->caixas[0].texto, "ENTRE EM CONTATO COM SUPORTE TÉCNICO !\r\rERRO: index 201 outside 1..200");
  EXPECT_EQ(InformacoesSistema.EditArqProjeto, "/projetos/aberto.vqp");
  InformacoesSistema.EditArqProjeto = projeto;
}
