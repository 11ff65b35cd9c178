#pragma once
// The smart-card control without its window, on a clock of the test's own:
// every pause moves the clock on at once, and the statuses shown and the log
// lines written are kept in order. The reader is the scripted one.
#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

#include "engine/projeto/Projeto.h"
#include "platform/PortaSerial.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/smartcard/TempoSmartCard.h"
#include "support/LeitorRoteirizado.h"
#include "support/TestSupport.h"

// A card field of the project.
inline void ProcCampoTeste(const QString& nome, int bloco, int posicao, int tamanho, int formato) {
  TMfrCpo& c = Projeto.MfrCpo[++Projeto.MfrCpoFim];
  c.MfrCpoNom = nome;
  c.MfrCpoBlc = bloco;
  c.MfrCpoPos = posicao;
  c.MfrCpoTam = tamanho;
  c.MfrCpoFmt = quint8(formato);
}

inline const char* const NomeCor[] = {"cinza", "amarelo", "aqua", "lima", "vermelho"};

class ControleTeste : public ::testing::Test {
 protected:
  // The reader's card: id "1A2B3C4D", block 4 holding "ANA " in ASCII and 9
  // in block 5; sector 1 opens with the reader's own key.
  static constexpr const char* Cartao =
      R"({"id": "1A2B3C4D", "blocos": {"4": "414E4120000000000000000000000000", "5": "00000009000000000000000000000000"}})";

  void SetUp() override { Iniciar(Cartao); }
  // zerar: the project emptied first.
  void Iniciar(const char* cartao, bool zerar = true) {
    if (zerar) ProcZerarProjeto();
    EstadoSmartCard = {};
    leitor = std::make_unique<LeitorRoteirizado>(QString::fromUtf8(cartao));
    ASSERT_FALSE(leitor->Terminal().isEmpty());
    Projeto.MfrCanLei = leitor->Terminal();
    Projeto.MfrVelCom = 9600;
    Projeto.MfrMaxLog = 1;
    ProcCampoTeste(QStringLiteral("NOME"), 4, 1, 4, 1);
    ProcCampoTeste(QStringLiteral("QTD"), 5, 1, 4, 3);
    DefinirTempoSmartCard({[this] { return agora; }, [this](int ms) {
                             agora += ms;
                             // A wait that never ends is a fault of the code under test.
                             if (agora > 3600 * 1000) throw std::runtime_error("a wait never ended");
                           }});
    TJanelaSmartCard janela = FuncJanelaSmartCardSemJanela();
    janela.Status = [this](const QString& texto, CorSmartCard cor) {
      statuses << QStringLiteral("%1:%2").arg(QLatin1String(NomeCor[int(cor)]), texto);
    };
    janela.Registro = [this](const QString& linha, bool) { registro << linha; };
    DefinirJanelaSmartCard(std::move(janela));
  }
  void TearDown() override {
    ProcFecharPortas();
    DefinirTempoSmartCard({});
    DefinirJanelaSmartCard(FuncJanelaSmartCardSemJanela());
    EstadoSmartCard = {};
    ProcZerarProjeto();
  }
  // The statuses since the last call.
  QStringList Novos() {
    QStringList l = statuses.mid(lidos);
    lidos = int(statuses.size());
    return l;
  }

  RoteiroMensagens roteiro;
  std::unique_ptr<LeitorRoteirizado> leitor;
  qint64 agora = 0;
  QStringList statuses, registro;
  int lidos = 0;
};
