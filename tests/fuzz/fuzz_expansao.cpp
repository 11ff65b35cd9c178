// libFuzzer target for the content expansion: the input is a design text,
// a record's value and a project variable's fill, separated by NUL bytes
// (UTF-8). Whatever they hold, the expansion ends, never crashes and gives
// at most TamanhoMaximoConteudo characters. The edit functions are
// installed, except those that reach files, databases or other programs:
// a "$FE{" call to one of them gives its marker.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/Mensagens.h"

namespace {

// The notice of a cut is answered at once, as an unattended run answers it.
class MensagensMudas : public ServicoMensagens {
 public:
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override { return caixa.botaoPadrao(); }
};

void Preparar() {
  ProcZerarProjeto();
  Projeto.Lados[1].ComponenteFinal = 1;
  Projeto.EstiloProjetoDados = 1;
  Projeto.Conexao.Conectar = true;
  Projeto.Campos[1].Nome = QStringLiteral("Nome");
  Projeto.Campos[2].Nome = QStringLiteral("Tamanho");
  Projeto.CampoFinal = 2;
  Projeto.VarPrj[1].Nome = QStringLiteral("V");
  Projeto.VarPrjFinal = 1;
  Projeto.VarTxtLin[0] = QStringLiteral("a=#b##b#<Nome>");
  Projeto.VarTxtLin[1] = QStringLiteral("b=#a#$FE{<Nome>;21;<Tamanho>}");
  Projeto.VarTxtQtd = 2;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DefinirServicoMensagens(std::make_unique<MensagensMudas>());
  ProcRegistrarFuncoesEdicao();
  // The functions that reach outside the process are replaced by a marker.
  for (int tipo : {13, 17, 30, 46, 53, 56, 62, 68, 71})
    ProcRegistrarFuncaoEdicao(tipo, [](const TChamadaFuncao&) { return QStringLiteral("$FE?"); });
  Preparar();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  // Long inputs are cut by the expansion before anything else: a few
  // kilobytes reach every step, and the limit is reached by repetition.
  if (tamanho > 8192) return 0;
  const QList<QByteArray> partes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(dados), qsizetype(tamanho)).split('\0');
  auto parte = [&](qsizetype i) { return i < partes.size() ? QString::fromUtf8(partes.at(i)) : QString(); };
  Projeto.Campos[1].ValorEditado = parte(1);
  Projeto.Campos[2].ValorEditado = parte(2);
  TVarPrj& v = Projeto.VarPrj[1];
  v.ConteudoAtual = parte(1);
  const QByteArray fill = partes.size() > 3 ? partes.at(3) : QByteArray();
  v.CmpCar = quint8(fill.isEmpty() ? 0 : uchar(fill.at(0)) % 5);
  v.CmpTam = fill.size() > 1 ? fill.mid(1).toInt() : 0;
  // The first byte may repeat the design text, so the limit is reached.
  QString texto = parte(0);
  if (!texto.isEmpty() && texto.at(0) == u'*') texto = texto.mid(1).repeated(40000 / (texto.size() + 1) + 1);
  const QString r = FuncExpandirConteudo(texto);
  if (r.size() > TamanhoMaximoConteudo) __builtin_trap();
  static int chamadas = 0;
  if (++chamadas % 1000 == 0) Projeto.AvisosExibidos.clear();  // keep the list of notices small
  return 0;
}
