#include "production/dados/NormalizacaoDados.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"

namespace {

const QString Nao = QStringLiteral("<Não>");

void NaoSeVazio(QString& valor) {
  if (FuncTextoVazio(valor)) valor = Nao;
}

// Each name after an empty one becomes "<Não>".
void Encadear(std::initializer_list<QString*> nomes) {
  bool anteriorVazio = false;
  for (QString* nome : nomes) {
    if (anteriorVazio) *nome = Nao;
    anteriorVazio = FuncTextoVazio(*nome);
  }
}

// The names move up into the empty places before them, in their order: the
// key is the same whichever slot the user filled first.
void Compactar(std::initializer_list<QString*> nomes) {
  QStringList cheios;
  for (const QString* nome : nomes)
    if (!FuncTextoVazio(*nome)) cheios << *nome;
  qsizetype i = 0;
  for (QString* nome : nomes) {
    if (i < cheios.size())
      *nome = cheios[i];
    else if (i > 0)
      *nome = Nao;
    ++i;
  }
}

}  // namespace

void ProcNormalizarDados() {
  TConexao& c = Projeto.Conexao;
  if (c.CfgOdbcAtv) c.SuporteDBF = false;
  Compactar({&Projeto.CpoUniNom1, &Projeto.CpoUniNom2, &Projeto.CpoUniNom3});
  Encadear({&c.Selecao, &c.CampoDetalhes1, &c.CampoDetalhes2, &c.CampoDetalhes3, &c.CampoDetalhes4});
  for (QString* valor : {&c.Arquivo, &c.CmdTxtExe, &c.CmdTxtPar, &c.BancoNome, &c.BancoTabela}) NaoSeVazio(*valor);
  if (c.CfgOdbcAtv) {
    static const char* const Sufixos[] = {nullptr, "_MDB", "_XLS", "_CSV"};
    const QString programa = FuncMaiusculas(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    c.BancoNome = c.CfgOdbcDrv >= 1 && c.CfgOdbcDrv <= 3 ? programa + QLatin1String(Sufixos[c.CfgOdbcDrv]) : Nao;
  }
}
