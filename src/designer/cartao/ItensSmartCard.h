#pragma once
// The fixed item lists of "Propriedades do SmartCard" and the names each
// reference kind offers.

#include <QStringList>

QStringList FuncItensTipoDados();            // the reference kinds, by code
QStringList FuncItensCompletarConteudo();    // "Não", "Zeros Esquerda" ... by code
QStringList FuncItensPortaLeitor();          // "<Não>", "COM1".."COM32"
QStringList FuncItensVelocidade();           // 75 .. 128000
QStringList FuncItensPortaImpressora();      // "<Não>", "DRIVER", "LPT1".."LPT3"
QStringList FuncItensAguardarEjetar();       // "<Não>", "1 Segundos".."9 Segundos"
QStringList FuncLegendasAcionarSmartCard();  // the five acting switches
// "<Não>" and the settings files of the "Impressoras" folder that have a
// section "Comandos", by name without extension.
QStringList FuncItensImpressoraCompativel();
// The names a kind of reference offers: data fields, project variables,
// program variables, text variables, the environment, card fields; none for
// a fixed text.
QStringList FuncNomesPorTipo(int tipo);

// "<Não>" for an empty setting (the other way is Projeto.h's
// FuncValorOuVazio).
QString FuncTextoOuNao(const QString& valor);
