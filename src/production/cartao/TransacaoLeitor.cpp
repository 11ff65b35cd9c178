#include "production/cartao/TransacaoLeitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"
#include "platform/PortaSerial.h"
#include "production/cartao/RegistroLeitor.h"

namespace {

constexpr qint64 PrazoResposta = 2000;  // ms without a byte before the command goes out again
constexpr int TimeoutsAntesDePerguntar = 3;

qint64 Agora(const TGanchosLeitor& g) {
  if (g.Relogio) return g.Relogio();
  static QElapsedTimer relogio;
  if (!relogio.isValid()) relogio.start();
  return relogio.elapsed();
}

void Esperar(const TGanchosLeitor& g) {
  if (g.Esperar) return g.Esperar();
  QCoreApplication::processEvents();
  QThread::msleep(1);
}

bool PerguntarNovamente(const TGanchosLeitor& g) {
  const QString texto = QStringLiteral("LEITOR SMARTCARD NÃO RESPONDE ! (PORTA %1 : BAUDRATE %2)\r\rDESEJA TENTAR "
                                       "COMUNICAR NOVAMENTE ?")
                            .arg(Projeto.MfrCanLei)
                            .arg(Projeto.MfrVelCom);
  return g.PerguntarNovamente ? g.PerguntarNovamente(texto) : FuncConfirmar(texto, 0);
}

void Drenar() {
  QByteArray lido;
  while (FuncLerPorta(SlotLeitorSmartCard, lido) > 0) {
  }
}

bool Enviar(const QByteArray& bytes) { return FuncEscreverPorta(SlotLeitorSmartCard, bytes) == bytes.size(); }

}  // namespace

QString FuncComandoLeitor(const QString& comando, const TGanchosLeitor& ganchos) {
  if (!FuncPortaAberta(SlotLeitorSmartCard)) return QString();
  Drenar();
  const QByteArray bytes = comando.toLower().toLatin1();
  if (ganchos.Registrar) ganchos.Registrar(u'>', FuncComandoParaRegistro(comando.toLower()));
  Enviar(bytes);
  QByteArray resposta;
  qint64 ultimo = Agora(ganchos);
  int timeouts = 0;
  while (!resposta.contains('\r')) {
    QByteArray parte;
    if (FuncLerPorta(SlotLeitorSmartCard, parte) > 0) {
      resposta += parte;
      ultimo = Agora(ganchos);
      timeouts = 0;
      continue;
    }
    if (Agora(ganchos) - ultimo < PrazoResposta) {
      Esperar(ganchos);
      continue;
    }
    ultimo = Agora(ganchos);
    if (++timeouts >= TimeoutsAntesDePerguntar) {
      if (!PerguntarNovamente(ganchos)) {
        ProcFecharPorta(SlotLeitorSmartCard);
        break;
      }
      timeouts = 0;
      ultimo = Agora(ganchos);
    }
    if (resposta.isEmpty()) Enviar(bytes);
  }
  const qsizetype fim = resposta.indexOf('\r');
  const QString texto = QString::fromLatin1(fim >= 0 ? resposta.left(fim) : resposta).toUpper();
  if (ganchos.Registrar) ganchos.Registrar(u'<', FuncRespostaParaRegistro(comando, texto));
  return texto;
}
