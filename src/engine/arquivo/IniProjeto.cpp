#include "engine/comum/Arquivos.h"
#include "engine/arquivo/IniProjeto.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/comum/TravaArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/projeto/Projeto.h"
#include "platform/AliasesBanco.h"
#include "platform/IniFile.h"
#include "engine/comum/Gancho.h"
#include "platform/Protecao.h"

#include <fcntl.h>
#include <sys/file.h>

namespace {

const QString Geral = QStringLiteral("Geral");

Gancho<void(const QString&)> GanchoSelecaoImpressora{"SelecaoImpressora"};
Gancho<void(const QString&)> GanchoStatusDados{"StatusDadosIniProjeto"};

enum Opcao : unsigned {
  Pasta = 1,          // folder macros compressed on writing and expanded on reading
  Nome = 2,           // with Pasta: a database name, a path unless it names an alias as written
  SeNaoVazio = 4,     // written only when not empty; an empty value removes the key
  SoComVezes = 8,     // read only when the project keeps its copies (Imprimir.SalvarVezes)
  SoComPosicao = 16,  // read only when it keeps its start position (Imprimir.SalvarPosicao)
  Conexao = 32,       // written only in the interactive modes
  FonteDados = 64,    // and, besides, only when no data file was given with "/A:"
  SoLeitura = 128,    // read, never written
  // A text of several lines, held with "^" between them: a line break that
  // reached it anyway is written as "^" too, as in the project file, so the
  // key stays one line and reads back with the same lines.
  Linhas = 256,
};

// The default of a key that is absent: the value the project file gave.
struct ManterAtual {};
constexpr ManterAtual Atual;

struct Chave {
  QString nome;
  unsigned opcoes;
  std::function<void(IniFile&, const QString&)> gravar;
  std::function<void(const IniFile&, const QString&)> ler;
};

// Stored paths may come from Windows: their "\" become "/". A database name
// is such a path too (a folder of tables, an SQLite file), unless it is the
// name of an alias of the user's settings, which may hold a "\" of its own.
QString CaminhoLido(const QString& valor, unsigned opcoes) {
  if (opcoes & Nome) {
    const QString nome = FuncExpandirMacrosPasta(valor, FuncProjetoAberto());
    if (nome.contains(u'\\') && FuncLerAliasBanco(nome)) return nome;
  }
  return FuncCaminhoArmazenado(valor, FuncProjetoAberto());
}

QString CaminhoGravado(const QString& valor) { return FuncComprimirMacrosPasta(valor, true); }

template <typename T, typename P, typename F>
T ValorPadrao(const P& padrao, F& campo) {
  if constexpr (std::is_same_v<P, ManterAtual>)
    return campo(Projeto);
  else if constexpr (std::is_invocable_v<const P&>)
    return padrao();
  else
    return T(padrao);
}

constexpr qint64 MaiorContador = std::numeric_limits<qint64>::max();

// A counter of 64 bits (the pages printed). A stored value past its range,
// a decimal too long for 64 bits or below 0, is read as the nearest end of
// the range and said, never wrapped round; one that is no number at all
// gives the default, as for the other integers.
qint64 ContadorLido(const IniFile& ini, const QString& chave, qint64 padrao) {
  const QString texto = ini.ReadString(Geral, chave, QString());
  qint64 valor = ini.ReadInt64(Geral, chave, 0);
  bool fora = false;
  if (valor != ini.ReadInt64(Geral, chave, 1)) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(texto).hasMatch()) return padrao;
    valor = texto.startsWith(u'-') ? 0 : MaiorContador;
    fora = true;
  } else if (valor < 0) {
    valor = 0;
    fora = true;
  }
  // Said once, not at each of the reads of an opening.
  static QString dito;
  const QString caso = ini.FileName() + u'\n' + chave + u'\n' + texto;
  if (fora && caso != dito)
    ProcAviso(FuncMaiusculas(QStringLiteral("O arquivo %1 informa %2 = %3, fora do limite de 0 a %4 !\r\r"
                                            "Foi lido %5.")
                                 .arg(FuncCaminhoMensagem(ini.FileName()), chave, texto)
                                 .arg(MaiorContador)
                                 .arg(valor)));
  if (fora) dito = caso;
  return valor;
}

// One [Geral] key bound to a field of the project record; the field's type
// says how it is written and read.
//
// The writing and reading code is made once for each type of field and of
// default value, over the field's accessor; a table of a hundred keys would
// otherwise compile it once for each key.
template <typename T, typename P>
Chave ItemDoTipo(const QString& nome, std::function<T&(TProjeto&)> campo, P padrao, unsigned opcoes) {
  Chave c{nome, opcoes, {}, {}};
  c.gravar = [campo, opcoes](IniFile& ini, const QString& chave) mutable {
    (void)opcoes;  // only text keys use the options
    const T& v = campo(Projeto);
    if constexpr (std::is_same_v<T, QString>) {
      if ((opcoes & SeNaoVazio) && v.isEmpty())
        ini.DeleteKey(Geral, chave);
      else if (opcoes & Linhas)
        ini.WriteString(Geral, chave, FuncLinhasParaIni(v));
      else
        ini.WriteString(Geral, chave, (opcoes & Pasta) ? CaminhoGravado(v) : v);
    } else if constexpr (std::is_same_v<T, bool>) {
      ini.WriteBool(Geral, chave, v);
    } else if constexpr (std::is_same_v<T, qint64>) {
      ini.WriteInt64(Geral, chave, v);
    } else {
      ini.WriteInteger(Geral, chave, int(v));
    }
  };
  c.ler = [campo, padrao, opcoes](const IniFile& ini, const QString& chave) mutable {
    (void)opcoes;
    const T p = ValorPadrao<T>(padrao, campo);
    T& alvo = campo(Projeto);
    if constexpr (std::is_same_v<T, QString>) {
      if (!ini.ValueExists(Geral, chave))
        alvo = p;
      else
        alvo = (opcoes & Pasta) ? CaminhoLido(ini.ReadString(Geral, chave, p), opcoes) : ini.ReadString(Geral, chave, p);
    } else if constexpr (std::is_same_v<T, bool>) {
      alvo = ini.ReadBool(Geral, chave, p);
    } else if constexpr (std::is_same_v<T, quint8>) {
      alvo = quint8(FuncLimitarByte(ini.ReadInteger(Geral, chave, p)));
    } else if constexpr (std::is_same_v<T, qint64>) {
      alvo = ContadorLido(ini, chave, p);
    } else {
      alvo = ini.ReadInteger(Geral, chave, p);
    }
  };
  return c;
}

template <typename F, typename P>
Chave Item(const QString& nome, F campo, P padrao, unsigned opcoes = 0) {
  using T = std::remove_cvref_t<std::invoke_result_t<F&, TProjeto&>>;
  return ItemDoTipo<T, P>(nome, std::function<T&(TProjeto&)>(std::move(campo)), std::move(padrao), opcoes);
}

// The sealed password last read, and which file it came from.
struct SenhaLida {
  QString arquivo;
  QString clara;  // what it opened to ("" when it did not open)
};
std::optional<SenhaLida>& UltimaSenhaLida() {
  static std::optional<SenhaLida> lida;
  return lida;
}

// The database password is stored sealed for this user. A value without the
// sealed form's marker is an older file's password as typed: it is taken as it
// is and sealed at the next write. A sealed value that does not open (another
// user or machine, a lost key, an altered file) reads as empty, so the
// database asks for the login again; while the password stays as it was read,
// the stored text is left untouched, so it still opens for its own user and
// after the key comes back. The password never reaches a message or a log.
Chave SenhaBanco() {
  Chave c{QStringLiteral("Conexao.BancoSenha"), Conexao, {}, {}};
  c.gravar = [](IniFile& ini, const QString& chave) {
    const std::optional<SenhaLida>& lida = UltimaSenhaLida();
    if (lida && lida->arquivo == ini.FileName() && lida->clara == Projeto.Conexao.BancoSenha) return;
    ini.WriteString(Geral, chave, FuncProtegerSegredo(Projeto.Conexao.BancoSenha));
  };
  c.ler = [](const IniFile& ini, const QString& chave) {
    const QString valor = ini.ReadString(Geral, chave, QString());
    UltimaSenhaLida().reset();
    if (!FuncSegredoProtegido(valor)) {
      Projeto.Conexao.BancoSenha = valor;
      return;
    }
    Projeto.Conexao.BancoSenha = FuncRevelarSegredo(valor).value_or(QString());
    UltimaSenhaLida() = SenhaLida{ini.FileName(), Projeto.Conexao.BancoSenha};
  };
  return c;
}

#define CAMPO(membro) [](TProjeto& p) -> auto& { return p.membro; }

// [Geral] in the order of writing. Reading takes the same order: the only
// key that depends on another ("Conexao.TextoAntes" on "Conexao.Arquivo")
// comes after it.
const std::vector<Chave>& ChavesGeral() {
  static const std::vector<Chave> chaves = [] {
    const QString vazio;
    std::vector<Chave> v = {
        Item("Conexao.Arquivo", CAMPO(Conexao.Arquivo), Atual, Conexao | FonteDados | Pasta),
        Item("Conexao.TextoAntes", CAMPO(Conexao.TextoAntes), [] { return Projeto.Conexao.Arquivo; },
             Conexao | FonteDados | Pasta),
        Item("Conexao.BancoNome", CAMPO(Conexao.BancoNome), vazio, Conexao | FonteDados | Pasta | Nome),
        Item("Conexao.FiltrosDadosOpcao", CAMPO(Conexao.FiltrosDadosOpcao), vazio, Conexao),
        Item("Conexao.LocTxt", CAMPO(Conexao.LocTxt), vazio, Conexao | Pasta),
        Item("Conexao.NavegaDados", CAMPO(Conexao.NavegaDados), vazio, Conexao),
        Item("Conexao.Capturar", CAMPO(Conexao.Capturar), vazio, Conexao),
        Item("Conexao.Galeria", CAMPO(Conexao.Galeria), vazio, Conexao | Pasta),
        Item("Conexao.ArqTxtLinIniEst", CAMPO(Conexao.ArqTxtLinIniEst), 0, Conexao),
        Item("Conexao.ArqTxtLinIniNum", CAMPO(Conexao.ArqTxtLinIniNum), 0, Conexao),
        Item("Conexao.ArqTxtLinFimEst", CAMPO(Conexao.ArqTxtLinFimEst), 0, Conexao),
        Item("Conexao.ArqTxtLinFimNum", CAMPO(Conexao.ArqTxtLinFimNum), 0, Conexao),
        Item("Conexao.CmdTxtAtv", CAMPO(Conexao.CmdTxtAtv), false, Conexao),
        Item("Conexao.CmdTxtExe", CAMPO(Conexao.CmdTxtExe), vazio, Conexao | Pasta),
        Item("Conexao.CmdTxtPar", CAMPO(Conexao.CmdTxtPar), vazio, Conexao),
        Item("Conexao.InsOdbcAtv", CAMPO(Conexao.InsOdbcAtv), false, Conexao),
        Item("Conexao.InsOdbcDrv", CAMPO(Conexao.InsOdbcDrv), vazio, Conexao),
        Item("Conexao.InsOdbcArq", CAMPO(Conexao.InsOdbcArq), vazio, Conexao | Pasta),
        Item("Conexao.InsOdbcSet", CAMPO(Conexao.InsOdbcSet), vazio, Conexao | Pasta),
        Item("Conexao.CfgOdbcAtv", CAMPO(Conexao.CfgOdbcAtv), Atual, Conexao),
        Item("Conexao.CfgOdbcDrv", CAMPO(Conexao.CfgOdbcDrv), Atual, Conexao),
        Item("Conexao.CfgOdbcArq", CAMPO(Conexao.CfgOdbcArq), vazio, Conexao | Pasta),
        Item("Conexao.CfgOdbcSec", CAMPO(Conexao.CfgOdbcSec), vazio, Conexao),
        Item("Conexao.CfgOdbcChv", CAMPO(Conexao.CfgOdbcChv), vazio, Conexao),
        Item("Conexao.ImagensDadosPasta", CAMPO(Conexao.ImagensDadosPasta), vazio, Conexao | Pasta),
        Item("Conexao.BancoTabela", CAMPO(Conexao.BancoTabela), Atual, Conexao),
        Item("Conexao.BancoUsuario", CAMPO(Conexao.BancoUsuario), vazio, Conexao),
        SenhaBanco(),
        Item("Conexao.BancoLogin", CAMPO(Conexao.BancoLogin), true, Conexao),
        Item("Conexao.BancoSqlEstilo", CAMPO(Conexao.BancoSqlEstilo), 0, Conexao),
        Item("Conexao.BancoSqlComandoInf", CAMPO(Conexao.BancoSqlComandoInf), vazio, Conexao | Linhas),
    };
    for (int n = 1; n <= 9; ++n)
      v.push_back(Item(QStringLiteral("Localizar.Anterior%1").arg(n),
                       [n](TProjeto& p) -> QString& { return p.Localizar.Anterior[n]; }, vazio, SeNaoVazio));
    const std::vector<Chave> outras = {
        Item("Localizar.LocCampo", CAMPO(Localizar.LocCampo), vazio),
        Item("Localizar.Conteudo", CAMPO(Localizar.Conteudo), vazio),
        Item("Localizar.Comparar", CAMPO(Localizar.Comparar), 0),
        Item("Localizar.CaseSens", CAMPO(Localizar.CaseSens), false),
        Item("Imprimir.PaginasImps", CAMPO(Imprimir.PaginasImps), 0),
        Item("Imprimir.NomeImpressora", CAMPO(Imprimir.NomeImpressora), vazio),
        Item("Imprimir.VezesPerfil", CAMPO(Imprimir.VezesPerfil), 0, SoComVezes),
        Item("Imprimir.VezesFolhas", CAMPO(Imprimir.VezesFolhas), 0, SoComVezes),
        Item("Imprimir.FolhaCheia", CAMPO(Imprimir.FolhaCheia), false),
        Item("Imprimir.ExibirCfgImpAposImp", CAMPO(Imprimir.ExibirCfgImpAposImp), true),
        Item("Imprimir.ExibirCfgImpAposFre", CAMPO(Imprimir.ExibirCfgImpAposFre), false),
        Item("Imprimir.ExibirCfgImpAposVer", CAMPO(Imprimir.ExibirCfgImpAposVer), false),
        Item("Imprimir.ExibirOpcImpAposImp", CAMPO(Imprimir.ExibirOpcImpAposImp), false),
        Item("Imprimir.ExibirOpcImpAposFre", CAMPO(Imprimir.ExibirOpcImpAposFre), false),
        Item("Imprimir.ExibirOpcImpAposVer", CAMPO(Imprimir.ExibirOpcImpAposVer), false),
        Item("ComoImagem.Opcao", CAMPO(ComoImagem.Opcao), 0),
        Item("ComoImagem.Pixels", CAMPO(ComoImagem.Pixels), 0),
        Item("MPosAtual", CAMPO(MPosAtual), 0, SoComPosicao),
        Item("UltRegImp", CAMPO(UltRegImp), vazio),
        Item("MfrPosReg", CAMPO(MfrPosReg), false),
        Item("MfrLmpLei", CAMPO(MfrLmpLei), false),
        Item("MfrExbSts", CAMPO(MfrExbSts), false),
        Item("MfrExbCtl", CAMPO(MfrExbCtl), false),
        Item("MfrLogAAA", CAMPO(MfrLogAAA), false),
        Item("MfrLogBBB", CAMPO(MfrLogBBB), false),
        Item("AvisoTrilha1", CAMPO(AvisoTrilha1), false),
        Item("EspacosVisiveis", CAMPO(EspacosVisiveis), false),
        Item("EfeitosMetodoAviso", CAMPO(EfeitosMetodoAviso), false),
        Item("PastaImagensUsuario", CAMPO(PastaImagensUsuario), vazio, Pasta),
        Item("PastaEstDados", CAMPO(PastaEstDados), vazio, Pasta | SoLeitura),
        Item("OffPerLad", CAMPO(OffPerLad), false),
        Item("OffIncVar", CAMPO(OffIncVar), false),
        Item("TecEntImp", CAMPO(TecEntImp), false),
        Item("ExbLogCab", CAMPO(ExbLogCab), false),
        Item("CopDrvPrn", CAMPO(CopDrvPrn), false),
        Item("ImpNumPos", CAMPO(ImpNumPos), false),
        Item("ImpMldPos", CAMPO(ImpMldPos), false),
        Item("ImpMldDrv", CAMPO(ImpMldDrv), false),
        Item("QuebraSpool", CAMPO(QuebraSpool), 0),
        Item("PosDadosFun", CAMPO(PosDadosFun), 0),
        Item("PosDadosAll", CAMPO(PosDadosAll), false),
        Item("PosDadosDel", CAMPO(PosDadosDel), false),
        Item("MoverFaixaFunIni", CAMPO(MoverFaixaFunIni), 0),
        Item("MoverFaixaFunFim", CAMPO(MoverFaixaFunFim), 0),
        Item("MoverFaixaLinIni", CAMPO(MoverFaixaLinIni), 0),
        Item("MoverFaixaLotIni", CAMPO(MoverFaixaLotIni), 0),
        Item("MoverFaixaLinFim", CAMPO(MoverFaixaLinFim), 0),
        Item("MoverFaixaLotFim", CAMPO(MoverFaixaLotFim), 0),
        Item("MoverFaixaQtdReg", CAMPO(MoverFaixaQtdReg), 0),
        Item("MoverFaixaTamLot", CAMPO(MoverFaixaTamLot), 0),
        Item("MoverFaixaMovLot", CAMPO(MoverFaixaMovLot), false),
        Item("MoverFaixaMskIni", CAMPO(MoverFaixaMskIni), vazio),
        Item("MoverFaixaMskFim", CAMPO(MoverFaixaMskFim), vazio),
        Item("GerarRelIDX", CAMPO(GerarRelIDX), 0),
        Item("GerarRelCSV", CAMPO(GerarRelCSV), false),
        Item("AssTxtFonNom", CAMPO(AssTxtFonNom), QStringLiteral("Arial")),
        Item("AssTxtFonTam", CAMPO(AssTxtFonTam), 10),
        Item("AssTxtFonCor", CAMPO(AssTxtFonCor), 0),
        Item("AssTxtFonNeg", CAMPO(AssTxtFonNeg), false),
        Item("AssTxtFonIta", CAMPO(AssTxtFonIta), false),
        Item("AssTxtFonSub", CAMPO(AssTxtFonSub), false),
        Item("AssTxtFonRis", CAMPO(AssTxtFonRis), false),
        Item("AssRotFonNom", CAMPO(AssRotFonNom), QStringLiteral("Arial")),
        Item("AssRotFonTam", CAMPO(AssRotFonTam), 8),
        Item("AssRotFonCor", CAMPO(AssRotFonCor), 0),
        Item("AssRotFonNeg", CAMPO(AssRotFonNeg), false),
        Item("AssRotFonIta", CAMPO(AssRotFonIta), false),
        Item("AssRotFonSub", CAMPO(AssRotFonSub), false),
        Item("AssRotFonRis", CAMPO(AssRotFonRis), false),
        Item("AssBoxFunCor", CAMPO(AssBoxFunCor), 65535),  // yellow, 0x00BBGGRR
        Item("CpoLstTexto", CAMPO(CpoLstTexto), vazio, Linhas),
        Item("CpoLstSeparador", CAMPO(CpoLstSeparador), vazio),
        Item("CpoLstFormato1", CAMPO(CpoLstFormato1), 0),
        Item("CpoLstFormato2", CAMPO(CpoLstFormato2), 0),
        Item("CpoLstFormato3", CAMPO(CpoLstFormato3), 0),
        Item("CpoLstCalcular", CAMPO(CpoLstCalcular), false),
        Item("ImpSpoLados", CAMPO(ImpSpoLados), 0),
        Item("ImpSpoPorta", CAMPO(ImpSpoPorta), vazio),
        Item("ImpSpoDados", CAMPO(ImpSpoDados), vazio, Pasta),
        Item("ImpSpoMacro1", CAMPO(ImpSpoMacro1), vazio, Pasta),
        Item("ImpSpoMacro2", CAMPO(ImpSpoMacro2), vazio, Pasta),
    };
    v.insert(v.end(), outras.begin(), outras.end());
    return v;
  }();
  return chaves;
}

#undef CAMPO

QString SecaoCampo(int n) { return QStringLiteral("Campo%1").arg(n); }
QString SecaoVarPrj(int n) { return QStringLiteral("VarPrj%1").arg(n); }
const QString ChaveConteudoAtual = QStringLiteral("ConteudoAtual");
int QuantidadeCampos() { return qBound(0, int(Projeto.CampoFinal), MaxCampos); }
int QuantidadeVarPrj() { return qBound(0, int(Projeto.VarPrjFinal), MaxVarPrj); }

void GravarImagemCampos(IniFile& ini) {
  for (int n = 1; n <= QuantidadeCampos(); ++n) {
    const QString s = SecaoCampo(n);
    const TCampoImagem& im = Projeto.Campos[n].Imagem;
    ini.WriteString(s, QStringLiteral("Imagem.Arquivo"), CaminhoGravado(im.Arquivo));
    ini.WriteString(s, QStringLiteral("Imagem.Comando"), CaminhoGravado(im.Comando));
    ini.WriteString(s, QStringLiteral("Imagem.Parametros"), CaminhoGravado(im.Parametros));
    ini.WriteBool(s, QStringLiteral("Imagem.Tratar"), im.Tratar);
    ini.WriteBool(s, QStringLiteral("Imagem.Abrir"), im.Abrir);
    ini.WriteBool(s, QStringLiteral("Imagem.Interfaces"), im.Interfaces);
    ini.WriteBool(s, QStringLiteral("Imagem.Overlay"), im.Overlay);
    ini.WriteInteger(s, QStringLiteral("Imagem.Rotacao"), im.Rotacao);
  }
}

void GravarConteudoAtualVarPrj(IniFile& ini) {
  for (int n = 1; n <= QuantidadeVarPrj(); ++n) ProcGravarVarPrjIniProjeto(ini, n, Projeto.VarPrj[n].ConteudoAtual);
}

QString CaminhoCampoLido(const IniFile& ini, const QString& secao, const QString& chave) {
  return CaminhoLido(ini.ReadString(secao, chave, QString()), Pasta);
}

}  // namespace

QString FuncArquivoIniProjeto() {
  const QString projeto = InformacoesSistema.EditArqProjeto.trimmed();
  if (projeto.isEmpty()) return {};
  const QFileInfo info(projeto);
  const QString grupo = Projeto.GrupoProj.trimmed();
  // A group names a file in the project folder, never one elsewhere: a name
  // with a folder in it would let a project file that came from another
  // workstation write settings into any INI file the user can write.
  const bool grupoValido = !FuncTextoVazio(grupo) && !grupo.contains(u'/') && !grupo.contains(u'\\') &&
                           grupo != QLatin1String(".") && grupo != QLatin1String("..");
  if (grupoValido) return FuncJuntarCaminho(info.path(), grupo + QStringLiteral(".ini"));
  const QString nome = info.fileName();
  const qsizetype ponto = nome.lastIndexOf(u'.');
  const QString base = ponto > 0 ? nome.left(ponto) : nome;
  return FuncJuntarCaminho(info.path(), base + QStringLiteral(".ini"));
}

namespace {

// A companion file that cannot be read is told once, not at each of the two
// reads of an opening and at the saves after it, until it reads again or
// another opening begins.
QString& LeituraFalhaContada() {
  static QString texto;
  return texto;
}

// The counters as this run last read them from the companion file or wrote
// them there. A save adds what the run stepped since to what the file holds
// then, so instances of one project side by side count every page and
// every step of them all.
struct TContadoresLidos {
  QString Arquivo;
  qint64 Paginas = 0;
  QStringList Variaveis;  // ConteudoAtual of the variables 1..VarPrjFinal
};
std::optional<TContadoresLidos>& ContadoresLidos() {
  static std::optional<TContadoresLidos> lidos;
  return lidos;
}

void GuardarContadoresLidos(const QString& arquivo) {
  TContadoresLidos c;
  c.Arquivo = arquivo;
  c.Paginas = Projeto.Imprimir.PaginasImps;
  for (int n = 1; n <= QuantidadeVarPrj(); ++n) c.Variaveis.append(Projeto.VarPrj[n].ConteudoAtual);
  ContadoresLidos() = std::move(c);
  for (int n = 1; n <= QuantidadeVarPrj(); ++n) Projeto.VarPrj[n].ConteudoDefinido = false;
}

qint64 SomaLimitada(qint64 a, qint64 b) {
  qint64 r = 0;
  if (__builtin_add_overflow(a, b, &r)) r = b > 0 ? MaiorContador : 0;
  return std::clamp<qint64>(r, 0, MaiorContador);
}

// The record's counters become what the file holds now plus this run's
// steps since it last read or wrote them. The pages printed only ever step.
// A variable's value that was set in this run (typed by the user,
// initialised by its event, folded back by its limit) is a value, not a
// step: it is written as it is, and the steps after it with it. A value
// this run left as it was takes the file's, another instance's steps
// included; an integer this run only stepped gets its steps added to the
// file's value; a sum past what 64 bits hold keeps this run's value, as a
// step past them does. A text variable stepped here is written as it is.
void SomarContadoresDoArquivo(const IniFile& ini) {
  const std::optional<TContadoresLidos>& lidos = ContadoresLidos();
  if (!lidos || lidos->Arquivo != ini.FileName()) return;
  const qint64 passos = Projeto.Imprimir.PaginasImps - lidos->Paginas;
  Projeto.Imprimir.PaginasImps = SomaLimitada(ContadorLido(ini, QStringLiteral("Imprimir.PaginasImps"), 0), passos);
  for (int n = 1; n <= std::min<int>(QuantidadeVarPrj(), int(lidos->Variaveis.size())); ++n)
    Projeto.VarPrj[n].ConteudoAtual = FuncVarPrjMesclada(n, FuncVarPrjIniProjeto(ini, n));
}

}  // namespace

std::optional<qint64> FuncValorInteiroVarPrj(const QString& valor) {
  if (FuncTextoVazio(valor)) return 0;
  bool ok = false;
  const qint64 n = valor.trimmed().toLongLong(&ok);
  return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString FuncVarPrjIniProjeto(const IniFile& ini, int n) {
  return ini.ReadString(SecaoVarPrj(n), ChaveConteudoAtual, QString());
}

void ProcGravarVarPrjIniProjeto(IniFile& ini, int n, const QString& valor) {
  ini.WriteString(SecaoVarPrj(n), ChaveConteudoAtual, valor);
}

bool FuncIniProjetoGravavel(const QString& arquivo, QString& motivo) {
  if (arquivo.isEmpty() || !QFileInfo(QFileInfo(arquivo).absolutePath()).isDir()) return false;
  if (FuncArquivoSomenteLeitura(arquivo)) {
    motivo = QStringLiteral("REMOVA ATRIBUTO \"SOMENTE LEITURA\" !\r\r%1").arg(FuncCaminhoMensagem(arquivo));
    return false;
  }
  return true;
}

QString FuncVarPrjMesclada(int n, const QString& agora) {
  if (n < 1 || n > QuantidadeVarPrj()) return agora;
  const TVarPrj& v = Projeto.VarPrj[n];
  const std::optional<TContadoresLidos>& lidos = ContadoresLidos();
  if (v.ConteudoDefinido || !lidos || lidos->Arquivo != FuncArquivoIniProjeto() || n > int(lidos->Variaveis.size()))
    return v.ConteudoAtual;
  const QString& antes = lidos->Variaveis.at(n - 1);
  if (v.ConteudoAtual == antes) return agora;
  const std::optional<qint64> atual = FuncValorInteiroVarPrj(v.ConteudoAtual), base = FuncValorInteiroVarPrj(antes),
                              arquivo = FuncValorInteiroVarPrj(agora);
  qint64 passos = 0, soma = 0;
  if (v.TipoClasse == TipoVarPrjInteiro && atual && base && arquivo &&
      !__builtin_sub_overflow(*atual, *base, &passos) && !__builtin_add_overflow(*arquivo, passos, &soma))
    return QString::number(soma);
  return v.ConteudoAtual;
}

void ProcBaseVarPrjIniProjeto(int n, const QString& valor) {
  std::optional<TContadoresLidos>& lidos = ContadoresLidos();
  if (n < 1 || n > QuantidadeVarPrj()) return;
  Projeto.VarPrj[n].ConteudoDefinido = false;
  if (!lidos || lidos->Arquivo != FuncArquivoIniProjeto()) return;
  while (lidos->Variaveis.size() < n) lidos->Variaveis.append(QString());
  lidos->Variaveis[n - 1] = valor;
}

bool FuncAtualizarVarPrjIniProjeto(const std::function<bool(IniFile& ini)>& mudar, QString& erro) {
  const QString arquivo = FuncArquivoIniProjeto();
  QString motivo;
  if (!FuncIniProjetoGravavel(arquivo, motivo)) {
    // A missing folder gives its path.
    erro = motivo.isEmpty() ? FuncCaminhoMensagem(arquivo) : motivo;
    return false;
  }
  Descritor trava;
  if (!FuncTravarArquivo(arquivo, O_RDWR | O_CREAT, LOCK_EX, trava, motivo)) {
    erro = QStringLiteral("%1\r\r%2").arg(FuncCaminhoMensagem(arquivo), motivo);
    return false;
  }
  IniFile ini;
  if (!ini.Load(arquivo, &erro)) return false;
  if (!mudar(ini)) return true;
  return ini.UpdateFile(&erro);
}

namespace {

void LeituraFalhou(const QString& erro) {
  ProcRegistrarFalhaExecucao();
  if (erro == LeituraFalhaContada()) return;
  LeituraFalhaContada() = erro;
  ProcErro(erro);
}

}  // namespace

void ProcNovaLeituraIniProjeto() {
  LeituraFalhaContada().clear();
  ContadoresLidos().reset();
}

Descritor FuncTravarIniProjeto(const QString& arquivo) {
  // Without the lock (a folder that takes no new file and no file yet, a
  // file system without locks) the save goes on as before, alone.
  Descritor fd;
  QString erro;
  if (!FuncTravarArquivo(arquivo, O_RDWR | O_CREAT, LOCK_EX, fd, erro)) fd = Descritor();
  return fd;
}

void ProcReiniciarPosicaoVezes() {
  if (!Projeto.Imprimir.SalvarPosicao) Projeto.MPosAtual = 1;
  if (!Projeto.Imprimir.SalvarVezes) {
    Projeto.Imprimir.VezesPerfil = 1;
    Projeto.Imprimir.VezesFolhas = 1;
  }
}

bool FuncSalvarIniProjeto(bool salvando) {
  if (!FuncProjetoAberto()) return false;
  const QString arquivo = FuncArquivoIniProjeto();
  if (QString somenteLeitura; !FuncIniProjetoGravavel(arquivo, somenteLeitura)) {
    // Without its folder the file is not written, and nothing is said.
    if (!somenteLeitura.isEmpty()) {
      ProcErro(FuncMaiusculas(somenteLeitura));
      ProcRegistrarFalhaExecucao();
    }
    return false;
  }
  GanchoStatusDados(salvando ? QStringLiteral("Salvando") : QStringLiteral("Fechando"));
  ProcReiniciarPosicaoVezes();

  // Under the lock the file is read as it is now, so what other instances
  // saved meanwhile is kept and their counts summed with this run's.
  // A box never waits on the user while the others wait on the lock.
  Descritor trava = FuncTravarIniProjeto(arquivo);
  IniFile ini;
  QString erro;
  if (!ini.Load(arquivo, &erro)) {
    trava.Fechar();
    LeituraFalhou(erro);
    return false;
  }
  LeituraFalhaContada().clear();
  const qint64 paginas = Projeto.Imprimir.PaginasImps;
  QStringList variaveis;
  for (int n = 1; n <= QuantidadeVarPrj(); ++n) variaveis.append(Projeto.VarPrj[n].ConteudoAtual);
  SomarContadoresDoArquivo(ini);
  const bool conexao = FuncModoInterativo();
  const bool fonteDados = conexao && !FuncParametroDadosInformado();
  for (const Chave& c : ChavesGeral()) {
    if (c.opcoes & SoLeitura) continue;
    if ((c.opcoes & Conexao) && !conexao) continue;
    if ((c.opcoes & FonteDados) && !fonteDados) continue;
    c.gravar(ini, c.nome);
  }
  GravarImagemCampos(ini);
  GravarConteudoAtualVarPrj(ini);
  if (!ini.UpdateFile(&erro)) {
    trava.Fechar();
    // Not saved: the steps stay this run's own, to be added at the next save.
    Projeto.Imprimir.PaginasImps = paginas;
    for (int n = 1; n <= int(variaveis.size()); ++n) Projeto.VarPrj[n].ConteudoAtual = variaveis.at(n - 1);
    ProcErro(erro);
    ProcRegistrarFalhaExecucao();
    return false;
  }
  GuardarContadoresLidos(arquivo);
  return true;
}

void ProcLerImagemCampos(const IniFile& ini) {
  for (int n = 1; n <= QuantidadeCampos(); ++n) {
    const QString s = SecaoCampo(n);
    TCampoImagem& im = Projeto.Campos[n].Imagem;
    im.Arquivo = CaminhoCampoLido(ini, s, QStringLiteral("Imagem.Arquivo"));
    im.Comando = CaminhoCampoLido(ini, s, QStringLiteral("Imagem.Comando"));
    im.Parametros = CaminhoCampoLido(ini, s, QStringLiteral("Imagem.Parametros"));
    im.Tratar = ini.ReadBool(s, QStringLiteral("Imagem.Tratar"), false);
    im.Abrir = ini.ReadBool(s, QStringLiteral("Imagem.Abrir"), false);
    im.Interfaces = ini.ReadBool(s, QStringLiteral("Imagem.Interfaces"), true);
    im.Overlay = ini.ReadBool(s, QStringLiteral("Imagem.Overlay"), false);
    im.Rotacao = quint8(FuncLimitarByte(ini.ReadInteger(s, QStringLiteral("Imagem.Rotacao"), 0)));
  }
}

void ProcLerConteudoAtualVarPrj(const IniFile& ini) {
  for (int n = 1; n <= QuantidadeVarPrj(); ++n) Projeto.VarPrj[n].ConteudoAtual = FuncVarPrjIniProjeto(ini, n);
}

void ProcLerIniProjeto() {
  IniFile ini;
  QString erro;
  const QString arquivo = FuncArquivoIniProjeto();
  // Without a project file there is no companion file: every key is absent.
  if (!arquivo.isEmpty() && !ini.Load(arquivo, &erro)) {
    // The workstation's settings (the data source, the counters, the last
    // printed record) are not known: a print mode prints without them and
    // says so in its exit code.
    LeituraFalhou(erro);
  } else {
    LeituraFalhaContada().clear();
    Projeto.LadoAtual = 1;
    for (const Chave& c : ChavesGeral()) {
      if ((c.opcoes & SoComVezes) && !Projeto.Imprimir.SalvarVezes) continue;
      if ((c.opcoes & SoComPosicao) && !Projeto.Imprimir.SalvarPosicao) continue;
      c.ler(ini, c.nome);
    }
    ProcLerImagemCampos(ini);
    ProcLerConteudoAtualVarPrj(ini);
    if (!arquivo.isEmpty()) GuardarContadoresLidos(arquivo);
  }
  ProcSelecionarImpressora();
}

void ProcSelecionarImpressora() {
  GanchoSelecaoImpressora(Projeto.Imprimir.NomeImpressora);
}

void DefinirSelecaoImpressora(std::function<void(const QString&)> selecionar) {
  GanchoSelecaoImpressora.Definir(std::move(selecionar));
}

void DefinirStatusDadosIniProjeto(std::function<void(const QString&)> mostrar) {
  GanchoStatusDados.Definir(std::move(mostrar));
}
