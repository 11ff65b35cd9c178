#include "production/banco/DriverOdbc.h"

#include <QFileInfo>

#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/MensagensComuns.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"
#include "platform/Caminhos.h"
#include "platform/Odbc.h"
#include "production/banco/ArquivoBancoDados.h"
#include "production/banco/ConexoesDados.h"
#include "production/banco/ListasBanco.h"
#include "production/banco/StatusDados.h"

namespace {

const QString Nao = QStringLiteral("<Não>");
const QString PaginaInstalar = QStringLiteral("Instalar Driver ODBC");

QString Caminho(const QString& texto) {
  const QString t = FuncAparar(texto);
  return FuncTextoVazio(t) ? QString() : FuncCaminhoReal(t);
}

// A driver that the project names, registered for this user when no driver
// of the type is installed and both its libraries are there. The driver
// manager reads its files again at every connection, so the driver serves
// at once: the program goes on.
void InstalarDriver(int tipo) {
  const TConexao& c = Projeto.Conexao;
  const QString nome = c.InsOdbcDrv.trimmed();
  const QString biblioteca = Caminho(c.InsOdbcArq);
  const QString setup = Caminho(c.InsOdbcSet);
  if (FuncTextoVazio(nome) || biblioteca.isEmpty() || !QFileInfo(biblioteca).isFile()) return;
  if (!setup.isEmpty() && !QFileInfo(setup).isFile()) return;
  QString erro;
  if (FuncRegistrarDriverOdbc(nome, biblioteca, setup, &erro) && FuncDriverOdbc(tipo, false) != Nao) {
    ProcMensagemConcluido(PaginaInstalar);
    return;
  }
  QString texto = PaginaInstalar + QStringLiteral(" - FALHA INSTALAÇÃO !\r\r") + nome;
  if (!erro.isEmpty()) texto += QStringLiteral("\r\r") + erro;
  ProcErro(texto);
}

}  // namespace

QString FuncTipoBancoOdbc(int tipo) {
  static const QStringList tipos = {QStringLiteral("NÃO"), QStringLiteral("ACCESS (*.MDB)"),
                                    QStringLiteral("EXCEL (*.XLS)"), QStringLiteral("TEXTO (*.CSV)")};
  return tipo >= 0 && tipo < tipos.size() ? tipos.at(tipo) : QString();
}

QString FuncDriverOdbc(int tipo, bool relatar) {
  static const QStringList extensoes = {QString(), QStringLiteral(".mdb"), QStringLiteral(".xls"), QStringLiteral(".csv")};
  if (tipo < 1 || tipo > 3) return Nao;
  ListasBanco.DriversOdbc = FuncDriversOdbc();
  for (const QString& driver : ListasBanco.DriversOdbc)
    if (driver.toLower().contains(extensoes.at(tipo))) return driver;
  if (relatar) {
    // Where the registry key stood: the driver files that the manager reads.
    const QString onde = FuncArquivoDriversOdbcSistema() + QStringLiteral(" ; ") + FuncArquivoDriversOdbcUsuario();
    ProcErro(FuncMaiusculas(
        QStringLiteral("DRIVER ODBC NÃO INSTALADO OU USUÁRIO SEM PERMISSÃO !\r\rCHAVE REGEDIT: %1\r\rTIPO ESPERADO: %2")
            .arg(FuncCaminhoMensagem(onde), FuncTipoBancoOdbc(tipo))));
  }
  return Nao;
}

bool FuncOdbcCriarAtivo() { return Projeto.Conexao.CfgOdbcAtv && !Projeto.Conexao.SuporteDBF; }
bool FuncOdbcInstalarAtivo() { return Projeto.Conexao.InsOdbcAtv && !Projeto.Conexao.SuporteDBF; }

bool FuncPrepararOdbc() {
  if (!FuncOdbcCriarAtivo() || FuncConexaoBancoAberta()) return true;
  ProcStatusDados(QStringLiteral("Configurando"));
  ProcProgressoExibir(QStringLiteral("Configurando Dados ..."), false);
  ProcFecharBancoDados();
  const int tipo = Projeto.Conexao.CfgOdbcDrv;
  if (FuncDriverOdbc(tipo, false) == Nao && tipo != 0 && FuncOdbcInstalarAtivo()) InstalarDriver(tipo);
  const QString driver = FuncDriverOdbc(tipo, true);
  const QString arquivo = FuncArquivoBancoDados();
  // A data source that cannot be made shows at the connection, which then
  // does not find it.
  if (driver != Nao && !arquivo.isEmpty()) FuncCriarFonteDadosOdbc(Projeto.Conexao.BancoNome.trimmed(), driver, arquivo);
  if (!Projeto.BanDadUso && !FuncTextoVazio(Projeto.Conexao.BancoTabela) && !arquivo.isEmpty() &&
      FuncArquivoBloqueado(arquivo, true))
    return false;
  return true;
}
