#include "platform_ui/MensagensJanela.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

static QMessageBox::StandardButton Padrao(BotaoMensagem b) {
  switch (b) {
    case BotaoMensagem::Ok: return QMessageBox::Ok;
    case BotaoMensagem::Sim: return QMessageBox::Yes;
    case BotaoMensagem::Nao: return QMessageBox::No;
    case BotaoMensagem::Cancelar: return QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

static QString Rotulo(BotaoMensagem b) {
  switch (b) {
    case BotaoMensagem::Ok: return QStringLiteral("OK");
    case BotaoMensagem::Sim: return QStringLiteral("&Sim");
    case BotaoMensagem::Nao: return QStringLiteral("&Não");
    case BotaoMensagem::Cancelar: return QStringLiteral("Cancelar");
  }
  return {};
}

static QMessageBox::Icon Icone(IconeMensagem i) {
  switch (i) {
    case IconeMensagem::Nenhum: return QMessageBox::NoIcon;
    case IconeMensagem::Pergunta: return QMessageBox::Question;
    case IconeMensagem::Erro: return QMessageBox::Critical;
    case IconeMensagem::Aviso: return QMessageBox::Warning;
    case IconeMensagem::Informacao: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

BotaoMensagem ServicoMensagensJanela::Mostrar(const CaixaMensagem& caixa) {
  if (caixa.bipe) QApplication::beep();
  QMessageBox box(Icone(caixa.icone), caixa.titulo, caixa.texto, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  for (BotaoMensagem b : caixa.botoes) box.addButton(Padrao(b))->setText(Rotulo(b));
  box.setDefaultButton(Padrao(caixa.botaoPadrao()));
  box.setEscapeButton(box.button(Padrao(caixa.botaoEscape())));
  box.exec();
  QAbstractButton* clicado = box.clickedButton();
  for (BotaoMensagem b : caixa.botoes)
    if (clicado == box.button(Padrao(b))) return b;
  return caixa.botaoEscape();
}

void InstalarServicoMensagensPrograma() {
  if (ModoMensagensAutomatico())
    DefinirServicoMensagens(CriarServicoMensagensAutomatico());
  else
    DefinirServicoMensagens(std::make_unique<ServicoMensagensJanela>());
}
