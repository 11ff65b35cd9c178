// libFuzzer target for the project file: any bytes read into the project
// record as a load reads them (a rewrite in place cut short included) and
// written back without a crash, and once written, reading and
// writing the document again gives the same bytes. Then what a run does with
// what was read: every project variable is stepped by every increment event
// and expanded, and every component's content is expanded, each within the
// limit of a content.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/pintura/ConteudoComponente.h"
#include "engine/projeto/Projeto.h"
#include "production/controle/ContadoresVarPrj.h"
#include "platform/GravacaoNoLugar.h"
#include "platform/IniFile.h"
#include "platform/Mensagens.h"
#include "platform/Protecao.h"

namespace {

void Conferir(bool condicao) {
  if (!condicao) std::abort();
}

// The notices of a damaged file are answered at once, without a word.
class MensagensMudas : public ServicoMensagens {
 public:
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override { return caixa.botaoPadrao(); }
};

// Hashing a password takes a tenth of a second and 64 MB: one hash made at
// start stands for every clear password the inputs hold.
const QString& HashFixo() {
  static const QString hash = FuncHashSenha(QStringLiteral("fuzz"));
  return hash;
}

QByteArray Documento() {
  IniFile saida;
  FuncMontarDocumentoProjeto(saida);
  return saida.ToBytes();
}

void Ler(const IniFile& ini) {
  ProcZerarProjeto();
  ProcLerProjeto(ini);
  ProcLerCamposDados(ini);
  if (!Projeto.SenPrjTxt.isEmpty() && !FuncEhHashSenha(Projeto.SenPrjTxt)) Projeto.SenPrjTxt = HashFixo();
}

// Counters stepped as a print run steps them, and contents expanded as the
// painter expands them.
void Executar() {
  Projeto.Lados[1].ComponenteFinal = std::max<qint32>(Projeto.Lados[1].ComponenteFinal, 1);
  for (int evento = IncrementoDocumentoFrente; evento <= IncrementoSaltoPagina; ++evento)
    ProcIncrementarVarPrjEvento(evento);
  for (int i = 1; i <= std::clamp<int>(Projeto.VarPrjFinal, 0, MaxVarPrj); ++i)
    Conferir(FuncExpandirConteudo(FuncReferenciaVarPrj(Projeto.VarPrj[i].Nome)).size() <= TamanhoMaximoConteudo);
  for (int lado = 1; lado <= 2; ++lado)
    for (int k = 1; k <= std::clamp<int>(Projeto.Lados[lado].ComponenteFinal, 0, MaxComponentesLado); ++k) {
      const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
      Conferir(FuncConteudoComponente(c, c.Texto, false, QStringLiteral("chave")).size() <= TamanhoMaximoConteudo);
    }
  Projeto.AvisosExibidos.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DefinirServicoMensagens(std::make_unique<MensagensMudas>());
  HashFixo();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  // As a load reads the file: a rewrite in place cut short reads as the
  // text it left whole.
  Ler(IniFile::FromBytes(FuncTextoGravadoNoLugar(bytes)));
  const QByteArray primeira = Documento();

  Ler(IniFile::FromBytes(primeira));
  Conferir(Documento() == primeira);
  Executar();
  return 0;
}
