/*
 * Ties Qt's translations and the drawing thread to the application object's life, and turns
 * exceptions that escape event delivery into an error box.
 */
#include "designer/aplicacao/AplicacaoDravelt.h"

#include <exception>

#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/TrabalhoParalelo.h"
#include "platform_ui/TraducoesQt.h"

TAplicacaoDravelt::TAplicacaoDravelt(int& argc, char** argv) : QApplication(argc, argv) { ProcInstalarTraducoesQt(); }

// The printers' pages thread holds fonts of the application's font database.
TAplicacaoDravelt::~TAplicacaoDravelt() { ProcEncerrarFioDesenho(); }

void ProcMostrarExcecaoAtual() {
  try {
    // Rethrows the exception in flight to sort it by type; outside a catch block this would end in
    // std::terminate.
    throw;
  } catch (const std::exception& erro) {
    ProcErroInterno(QString::fromLocal8Bit(erro.what()));
  } catch (...) {
    ProcErroInterno(QStringLiteral("EXCEÇÃO DESCONHECIDA"));
  }
}

bool TAplicacaoDravelt::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (...) {
    ProcMostrarExcecaoAtual();
    return false;
  }
}
