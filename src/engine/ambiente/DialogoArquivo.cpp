#include "engine/ambiente/DialogoArquivo.h"

static ServicoDialogoArquivo& Servico() {
  static ServicoDialogoArquivo servico;
  return servico;
}

ServicoDialogoArquivo DefinirDialogoAbrirArquivo(ServicoDialogoArquivo servico) {
  ServicoDialogoArquivo anterior = std::move(Servico());
  Servico() = std::move(servico);
  return anterior;
}

std::optional<QString> FuncDialogoAbrirArquivo(const PedidoArquivo& pedido) {
  if (!Servico()) return std::nullopt;
  return Servico()(pedido);
}

#include <QFileInfo>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Ferramentas.h"

static ServicoDialogoPasta& ServicoPasta() {
  static ServicoDialogoPasta servico;
  return servico;
}

ServicoDialogoPasta DefinirDialogoPasta(ServicoDialogoPasta servico) {
  ServicoDialogoPasta anterior = std::move(ServicoPasta());
  ServicoPasta() = std::move(servico);
  return anterior;
}

bool FuncInformarPasta(const QString& legenda, QString& pasta) {
  PedidoPasta pedido;
  pedido.comoTexto = FuncTeclaShift();  // read once, before the first question
  pedido.legenda = FuncTextoCaption(legenda);
  pedido.inicial = pedido.comoTexto ? pasta : QString();
  for (;;) {
    std::optional<QString> resposta = ServicoPasta() ? ServicoPasta()(pedido) : std::nullopt;
    if (!resposta) return false;
    QString escolhida = resposta->trimmed();
    while (escolhida.size() > 1 && (escolhida.endsWith(QLatin1Char('\\')) || escolhida.endsWith(QLatin1Char('/'))))
      escolhida.chop(1);
    if (escolhida.isEmpty()) {
      ProcErro(QStringLiteral("PASTA NÃO INFORMADA !"));
    } else if (!QFileInfo(escolhida).isDir()) {
      ProcErro(FuncMaiusculas(QStringLiteral("PASTA NÃO EXISTE !\r\r%1").arg(escolhida)));
    } else if (FuncConfirmar(FuncMaiusculas(QStringLiteral("PASTA SELECIONADA ESTÁ CORRETA ?\r\r%1").arg(escolhida)), 1)) {
      pasta = escolhida;
      return true;
    }
    if (pedido.comoTexto) pedido.inicial = escolhida;
  }
}
