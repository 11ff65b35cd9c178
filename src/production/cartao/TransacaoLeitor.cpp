/*
 * Exchanges one command and its reply with the card reader, holding the caller until the reply is
 * complete or the operator gives up. FuncComandoLeitor empties the port, sends, then loops over
 * reading, timing, resending and asking. The hooks replace the clock, the wait and the question,
 * each with a default here, while the log has none and is skipped when empty. The default wait
 * processes events, so other code of the program can run in the middle of a transaction.
 */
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
static_assert(PrazoComandoLeitor == 3 * PrazoResposta, "a mute reader gets the command three times, then the question");
// What the port's input queue holds: the drain reads no more than that, so a
// line that never stops sending cannot keep the command from going out.
constexpr qsizetype DrenagemMaxima = 4096;

// The default clock starts at its first use and is shared by later calls; only differences between
// two readings mean anything.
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
  qsizetype total = 0;
  while (total < DrenagemMaxima && FuncLerPorta(SlotLeitorSmartCard, lido) > 0) total += lido.size();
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
  qint64 inicio = Agora(ganchos), ultimo = inicio;  // the count's start, the last byte or send
  for (;;) {
    QByteArray parte;
    if (FuncLerPorta(SlotLeitorSmartCard, parte) > 0) {
      resposta += parte;
      ultimo = Agora(ganchos);
      // Looking at 65 bytes lets a reply of 64 characters plus its carriage return through; a
      // return found further on does not count, and the reply is treated as too long.
      if (resposta.left(TamanhoMaximoRespostaLeitor + 1).contains('\r')) break;
    }
    const qint64 agora = Agora(ganchos);
    const bool longa = resposta.size() > TamanhoMaximoRespostaLeitor;
    // Tested before the silence below, so a mute reader gets the command at 0, 2000 and 4000 ms
    // and the question at 6000, not a fourth send.
    if (longa || agora - inicio >= PrazoComandoLeitor) {
      if (longa) resposta.truncate(TamanhoMaximoRespostaLeitor);
      if (!PerguntarNovamente(ganchos)) {
        // With the port closed, later commands return empty at the first check until it is opened
        // again.
        ProcFecharPorta(SlotLeitorSmartCard);
        break;
      }
      if (longa) {  // noise, not the beginning of a reply: dropped with what waits behind it
        resposta.clear();
        Drenar();
      }
      inicio = ultimo = Agora(ganchos);
      // A partial reply within the limit is kept after a Yes and only its rest is awaited; sending
      // again could mix two replies.
      if (resposta.isEmpty()) Enviar(bytes);
    } else if (parte.isEmpty()) {
      if (agora - ultimo < PrazoResposta) {
        Esperar(ganchos);
      } else {
        // Moved on even when nothing is resent: otherwise a reply stuck halfway would skip Esperar
        // on each turn and spin until the deadline.
        ultimo = agora;
        if (resposta.isEmpty()) Enviar(bytes);
      }
    }
  }
  // Without a carriage return, after a No, whatever arrived is returned; bytes behind a return are
  // dropped.
  const qsizetype fim = resposta.indexOf('\r');
  const QString texto = QString::fromLatin1(fim >= 0 ? resposta.left(fim) : resposta).toUpper();
  if (ganchos.Registrar) ganchos.Registrar(u'<', FuncRespostaParaRegistro(comando, texto));
  return texto;
}
