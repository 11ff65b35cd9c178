/*
 * Turns a named command from the printer's settings file into bytes and sends them to the card
 * printer. FuncComandoImpressoraCartao does the common work: it selects the printer, reads the
 * value, converts it and picks the driver or the port route. The load, eject and reject functions
 * only add their key and keep CartaoNaImpressora up to date. Failures on either route end in
 * Falha, which shows the box and returns false.
 */
#include "production/smartcard/ImpressoraSmartCard.h"

#include "engine/ambiente/Shell.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/Impressora.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/saida/DestinosSaida.h"
#include "production/saida/RawPrint.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/tarja/ConfiguracaoTarja.h"

namespace {

// Compared with MfrCanImp through FuncTextosIguais; another value takes the port route.
const QString PortaDriver = QStringLiteral("DRIVER");

bool Falha(const QString& erro) {
  ProcErro(FuncMaiusculas(QStringLiteral("FALHA IMPRESSORA !\r\rPORTA: %1\r\rERRO: %2").arg(Projeto.MfrCanImp, erro)));
  return false;
}

bool EnviarDriver(const QByteArray& bytes, const QString& legenda) {
  TRawPrint raw;
  raw.DeviceName = FuncImpressoraAtual();
  raw.JobName = legenda;
  QString erro;
  // The text is taken from the callback because Write and EndDoc report only true or false; a
  // failure of BeginDoc shows a fixed text instead.
  raw.OnError = [&erro](TRawPrint&, QString& mensagem) { erro = mensagem; };
  if (!raw.BeginDoc()) return Falha(QStringLiteral("RAWPRINT.OPENDEVICE"));
  if (!raw.Write(bytes) || !raw.EndDoc()) return Falha(erro);
  return true;
}

bool EnviarPorta(const QByteArray& bytes, const QString& legenda) {
  std::unique_ptr<SaidaBruta> saida = CriarSaidaBruta(FuncDestinoPorta(Projeto.MfrCanImp, legenda));
  QString erro;
  // The order matters: each step runs only when the one before succeeded, and the first failure
  // leaves its text in erro. When no output could be created, erro is still empty.
  if (!saida || !saida->Iniciar(legenda, erro) || !saida->Escrever(bytes.constData(), bytes.size(), erro) ||
      !saida->Terminar(erro))
    return Falha(erro);
  return true;
}

}  // namespace

QByteArray FuncBytesComandoImpressora(const QString& valor) {
  const QString digitos = QString(valor).remove(u' ');
  QByteArray bytes;
  // "1B 45" becomes the bytes 1B and 45. A bad pair still yields a byte, so "1BZZ45" gives 1B, 00,
  // 45 and later bytes keep their position; a lone last digit is read as a byte of its own, "4"
  // giving 04.
  for (qsizetype i = 0; i < digitos.size(); i += 2) {
    bool ok = false;
    const uint b = digitos.mid(i, 2).toUInt(&ok, 16);
    bytes.append(char(ok ? b : 0));
  }
  return bytes;
}

bool FuncComandoImpressoraCartao(const QString& chave, const QString& legenda) {
  const OcupacaoSmartCard ocupado;
  const QString titulo = FuncTextoCaption(legenda);
  // Must come before sending: the driver route and the diagnostic text both take the printer from
  // FuncImpressoraAtual.
  FuncSelecionarImpressora(Projeto.Imprimir.NomeImpressora);
  ProcStatusSmartCard(QStringLiteral("COMANDO %1 : %2").arg(Projeto.MfrCanImp, titulo), CorSmartCard::Aqua);
  // Blanks are removed here too, so a value of blanks alone counts as not configured, and digit
  // pair i of valor matches byte i in the loop below: byte 1 is digits 2 and 3.
  const QString valor = IniFile(FuncArquivoImpressoraTarja(Projeto.MfrImpCom))
                            .ReadString(QStringLiteral("Comandos"), chave, QString())
                            .remove(u' ');
  if (valor.isEmpty()) {
    ProcErro(FuncMaiusculas(QStringLiteral("COMANDO NÃO CONFIGURADO ! (%1)").arg(chave)));
    return false;
  }
  const QByteArray bytes = FuncBytesComandoImpressora(valor);
  for (qsizetype i = 0; i < bytes.size(); ++i)
    FuncChaveDiagnostico(QStringLiteral("IMP"), FuncMaiusculas(QStringLiteral("IMPRESSORA: %1\r\rPORTA: %2\r\rBYTE: %3H")
                                                                   .arg(FuncImpressoraAtual(), Projeto.MfrCanImp,
                                                                        valor.mid(i * 2, 2))));
  return FuncTextosIguais(Projeto.MfrCanImp, PortaDriver) ? EnviarDriver(bytes, titulo) : EnviarPorta(bytes, titulo);
}

bool FuncCarregarCartao() {
  if (!FuncComandoImpressoraCartao(QStringLiteral("InpCrt"), QStringLiteral("&Carregar Cartão"))) return false;
  // Set only after the command went out; a failed load leaves the flag as it was.
  EstadoSmartCard.CartaoNaImpressora = true;
  return true;
}

bool FuncEjetarCartao() {
  // Cleared before sending, so the flag stays false even when the command fails;
  // FuncRejeitarCartao does the same.
  EstadoSmartCard.CartaoNaImpressora = false;
  return FuncComandoImpressoraCartao(QStringLiteral("OutCrt"), QStringLiteral("&Ejetar Cartão"));
}

bool FuncRejeitarCartao() {
  EstadoSmartCard.CartaoNaImpressora = false;
  return FuncComandoImpressoraCartao(QStringLiteral("RejCrt"), QStringLiteral("&Rejeitar Cartão"));
}

bool FuncImpressoraCartaoConfigurada() {
  return !FuncTextoVazio(Projeto.MfrImpCom) && !FuncTextoVazio(Projeto.MfrCanImp);
}
