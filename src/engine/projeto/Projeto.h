#pragma once
// The open project: one global record that every part of the program reads
// and writes. It holds the design (paper, data fields, both sides of
// components, variables, macros, smart-card layout) and the workstation's run
// state (data connection, print options and counters, current record, error
// list, running macro). Lengths are millimetres; colours are Windows RGB
// values (0x00BBGGRR). Everything starts at zero, false or empty.

#include <QString>

#include "engine/projeto/Componente.h"
#include "engine/projeto/RegistrosProjeto.h"
#include "engine/comum/Vetor.h"

// Limits of the model.
constexpr int MaxLados = 2;
constexpr int MaxComponentesLado = 200;
constexpr int MaxComponentesProjeto = 200;  // both sides together
constexpr int MaxCampos = 200;
constexpr int MaxVarPrj = 10;
constexpr int MaxVarTxt = 100;
constexpr int MaxMacPrd = 9;
constexpr int MaxPosicoes = 400;
constexpr int MaxErros = 99;
constexpr int MaxMfrCpo = 200;
constexpr int MaxColunasRegistro = 500;

struct TPosicaoEtiqueta {
  double X = 0;  // from the sheet's left edge
  double Y = 0;  // from the sheet's top edge
  bool operator==(const TPosicaoEtiqueta&) const = default;
};

struct TParXY {
  double X = 0;
  double Y = 0;
  bool operator==(const TParXY&) const = default;
};

struct TParInteiroXY {
  qint32 X = 0;
  qint32 Y = 0;
  bool operator==(const TParInteiroXY&) const = default;
};

// Paper and label grid; the project file's keys carry the prefix "Papel.".
struct TPropriedadesPapel {
  QString Papel;                 // paper model: a project of that name in the models folder
  TParInteiroXY Carreiras;       // labels across and down, 1..400
  TParXY TamanhoPapel;           // sheet size, 1..10000
  TParXY TamanhoPerfil;          // label size
  TParXY MargensPapel;           // left and top sheet margins
  TParXY MargensPerfil;          // horizontal and vertical gap between labels
  bool MargensPapelCalcular = false;  // centre the grid
  quint8 LadosMarcas = 0;        // cut marks: 0 none, 1 front, 2 back, 3 both
  double MargemIncHor = 0;       // extra gap between the grid's left and right halves
  double MargemIncVer = 0;       // extra gap between its upper and lower halves
  bool MrcCrtImpExt = false;     // print the outer marks at the sheet's edges
  quint8 MrcCrtVerEst = 0;       // pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
  qint32 MrcCrtVerCor = 0;
  double MrcCrtVerGro = 0;       // thickness
  double MrcCrtVerMar = 0;       // outer length
  double MrcCrtVerSan = 0;       // bleed (+ or -)
  double MrcCrtVerInc = 0;       // margin (+ or -)
  quint8 MrcCrtHorEst = 0;
  qint32 MrcCrtHorCor = 0;
  double MrcCrtHorGro = 0;
  double MrcCrtHorMar = 0;
  double MrcCrtHorSan = 0;
  double MrcCrtHorInc = 0;
  bool operator==(const TPropriedadesPapel&) const = default;
};

struct TLado {
  TPropriedadesPapel Papel;  // the project's paper with this side's orientation applied
  quint8 Orientacao = 0;     // 0 as designed, 1 turned (width and height swapped)
  double CabPagX = 0;
  double CabPagY = 0;
  bool CabPagImp = false;
  QString CabPagTxt;         // page header, expanded per page
  quint8 CabPagRot = 0;      // 0 none, 1 90, 2 180, 3 270 degrees
  QString CabPagFonNom;
  qint32 CabPagFonTam = 0;
  bool CabPagFonNeg = false;
  bool CabPagFonIta = false;
  bool CabPagFonSub = false;
  bool CabPagFonRis = false;
  qint32 CabPagFonCor = 0;
  qint32 ComponenteAtual = 0;  // 0..ComponenteFinal
  qint32 ComponenteFinal = 0;  // 0..200
  Vetor<TPropriedadesComponente, 1, MaxComponentesLado> Componentes;
  qint32 QtdEtiquetas = 0;     // min(columns x rows, 400)
  Vetor<TPosicaoEtiqueta, 1, MaxPosicoes> Posicoes;
  bool operator==(const TLado&) const = default;
};
using TLadoArray = Vetor<TLado, 1, MaxLados>;

struct TLocalizar {
  QString LocCampo;  // field searched
  QString Conteudo;  // text searched
  Vetor<QString, 1, 9> Anterior;  // previous texts ("Localizar.Anterior1".."9")
  quint8 Comparar = 0;  // 0 anywhere, 1 start, 2 end, 3 whole field
  bool CaseSens = false;
  bool operator==(const TLocalizar&) const = default;
};

// The current data record as read from the data file.
struct TRegistroDados {
  qint32 QtdColunas = 0;   // 0 for fixed columns
  qint32 MaiorColuna = 0;  // length of the longest column text
  QString Linha;           // the record line as read
  Vetor<QString, 1, MaxColunasRegistro> Colunas;
  Vetor<QString, 1, MaxColunasRegistro> NomesColunas;  // from the header line
  bool operator==(const TRegistroDados&) const = default;
};

struct TConexao {
  bool Conectar = false;
  quint8 Crescente = 0;   // record-list order: 0 file, 1 ascending, 2 descending
  QString Arquivo;
  QString TextoAntes;     // the text data file kept while another source is used
  QString Selecao;
  QString CampoDetalhes1, CampoDetalhes2, CampoDetalhes3, CampoDetalhes4;
  QString CampoPerfil;    // field giving a record's copies
  QString LocTxt;
  QString NavegaDados;    // record-list entry of the current record
  QString Galeria;
  QString Capturar;
  bool CmdTxtAtv = false;
  QString CmdTxtExe, CmdTxtPar;  // import command; "%1" = data file
  bool InsOdbcAtv = false;
  QString InsOdbcDrv, InsOdbcArq, InsOdbcSet;
  bool CfgOdbcAtv = false;
  quint8 CfgOdbcDrv = 0;  // 0 none, 1 .mdb, 2 .xls, 3 .csv
  QString CfgOdbcArq;
  QString CfgOdbcSec, CfgOdbcChv;
  bool SuporteDBF = false;
  bool BancoConectar = false;
  QString BancoNome, BancoTabela;
  QString BancoUsuario, BancoSenha;
  bool BancoLogin = false;
  quint8 BancoSqlEstilo = 0;
  QString BancoSqlComandoInf;  // "^" for line breaks
  QString ImagensDadosPasta;
  QString FiltrosDadosOpcao;
  QString FiltroCondicoesTxt;
  bool FiltroCondicoesAtv = false;
  quint8 FiltroImagem = 0, FiltroCampoVezes = 0, FiltroTrilhas = 0;
  quint8 ArqTxtLinIniEst = 0;
  qint32 ArqTxtLinIniNum = 0;
  quint8 ArqTxtLinFimEst = 0;
  qint32 ArqTxtLinFimNum = 0;
  bool operator==(const TConexao&) const = default;
};

struct TImprimir {
  QString NomeImpressora;
  qint64 PaginasImps = 0;
  qint32 VezesPerfil = 0, VezesFolhas = 0;
  bool SalvarVezes = false, SalvarPosicao = false, LimparSelecao = false, VoltarJanImp = false,
       MoverDispImp = false, ConfigUnico = false, DigVarImp = false, ImpVerUlt = false;
  bool ExibirCfgImpAposImp = false, ExibirCfgImpAposFre = false, ExibirCfgImpAposVer = false,
       ExibirOpcImpAposImp = false, ExibirOpcImpAposFre = false, ExibirOpcImpAposVer = false,
       FolhaCheia = false;
  quint8 ImprimirMetodo = 0;  // back: 0 opposite side by hand, 1 side by side, 2 even pages, 3 even pages unturned
  quint8 ImprimirVirar = 0;   // sheet turns 0 horizontally, 1 vertically
  quint8 PrefPosMontar = 0;   // fill order 0..3
  QString PrefPosQuebra1, PrefPosQuebra2, PrefPosQuebra3;
  QString TextoSalto;         // break document text (multi-line)
  bool operator==(const TImprimir&) const = default;
};

struct TComoImagem {
  qint32 Opcao = 0;   // 0 width given in pixels, 1 height
  qint32 Pixels = 0;  // 0 = 800 or 600
  bool operator==(const TComoImagem&) const = default;
};

struct TTravarComponentes {
  bool Todos = false;
  bool operator==(const TTravarComponentes&) const = default;
};

struct TProduto {
  QString Versao;  // version of the program that last saved the project
  bool operator==(const TProduto&) const = default;
};

struct TProjeto {
  QString PastaEstDados;
  QString AvisosExibidos;
  bool FlagProjetoAlterado = false;
  TPropriedadesPapel Papel;
  quint8 Estilo = 0;  // text data layout: 0 manual order, 1 names in first line, 2 fixed columns
  QString Separador, Delimitador;
  qint32 CampoFinal = 0;
  Vetor<TPropriedadesCampo, 1, MaxCampos> Campos;
  TConexao Conexao;
  TLocalizar Localizar;
  TImprimir Imprimir;
  bool CopDrvPrn = false;
  TComoImagem ComoImagem;
  bool EspacosVisiveis = false, AvisoTrilha1 = false;
  TTravarComponentes TravarComponentes;
  qint32 LadoAtual = 0;
  TLadoArray Lados;
  qint32 VarPrjFinal = 0;
  Vetor<TVarPrj, 1, MaxVarPrj> VarPrj;
  QString PastaImagensUsuario;
  bool EfeitosMetodoAviso = false;
  quint8 EstiloProjetoMidia = 0;  // 0 label, 1 card, 2 document
  quint8 EstiloProjetoForma = 0;  // 0 many on a sheet, 1 one per page
  quint8 EstiloProjetoLados = 0;  // 0 front only, 1 front and back
  quint8 EstiloProjetoDados = 0;  // 0 fixed data, 1 text file, 2 database
  bool FlagNovoProjeto = false;
  qint32 Cor01 = 0, Cor02 = 0, Cor03 = 0, Cor04 = 0, Cor05 = 0, Cor06 = 0, Cor07 = 0, Cor08 = 0, Cor09 = 0,
      Cor10 = 0;
  qint32 LinhaRegistro = 0;
  qint32 EstadoExecucao = 0;  // a run-state word
  qint32 VarTxtQtd = 0;
  Vetor<QString, 0, MaxVarTxt - 1> VarTxtLin;  // "name=value"
  bool TecEntImp = false, ExbLogCab = false, ImpNumPos = false, ImpMldPos = false, ImpMldDrv = false,
       OffIncVar = false, OffPerLad = false;
  QString UltRegImp;
  qint32 QuebraSpool = 0;
  quint8 PosDadosFun = 0;
  bool PosDadosAll = false, PosDadosDel = false;
  quint8 MoverFaixaFunIni = 0, MoverFaixaFunFim = 0;
  qint32 MoverFaixaLinIni = 0, MoverFaixaLotIni = 0, MoverFaixaLinFim = 0, MoverFaixaLotFim = 0,
         MoverFaixaQtdReg = 0, MoverFaixaTamLot = 0;
  bool MoverFaixaMovLot = false;
  QString MoverFaixaMskIni, MoverFaixaMskFim;
  TProduto Produto;
  quint8 GerarRelIDX = 0;
  bool GerarRelCSV = false;
  QString SenhaDigitada;  // typed in this run; never stored
  QString SenPrjTxt;      // the project password, clear text in memory only
  bool SenPrjAtv = false, SenPrjAbr = false, SenPrjEdt = false, SenPrjAlt = false;
  QString CriadoEm;       // "DD/MM/YYYY-HH:NN:SS"
  bool ErrosDesativados = false;
  qint32 FontesNaoInstaladas = 0;
  qint32 ErrosQtd = 0;
  Vetor<QString, 1, MaxErros> ErrosLinhas;
  qint32 MacroAtual = 0, PassoMacro = 0;
  qint32 MacroEditada = 0;  // run state: the macro the project window shows, 1..9
  Vetor<TMacPrd, 1, MaxMacPrd> MacPrd;
  TRegistroDados RegistroDados;
  QString AssTxtFonNom;
  qint32 AssTxtFonTam = 0;
  bool AssTxtFonNeg = false, AssTxtFonIta = false, AssTxtFonSub = false, AssTxtFonRis = false;
  qint32 AssTxtFonCor = 0;
  QString AssRotFonNom;
  qint32 AssRotFonTam = 0;
  bool AssRotFonNeg = false, AssRotFonIta = false, AssRotFonSub = false, AssRotFonRis = false;
  qint32 AssRotFonCor = 0;
  qint32 AssBoxFunCor = 0;
  bool DigVarAbrir = false, DepoisAbrirCamPas = false, DepoisAbrirCtlSmc = false;
  bool RenovarAuto = false;
  bool MsgImgAus = false;
  bool BanDadEsp = false;
  bool BanDadUso = false;
  qint32 RespostaZerosEsquerda = 0;
  bool NaoAssDir = false;
  QString VincularPendente;  // component waiting for "Vincular X/Y"
  QString MoverPendente;     // component waiting for "Mover Sobre"
  QString CpoLstTexto, CpoLstSeparador;
  quint8 CpoLstFormato1 = 0, CpoLstFormato2 = 0, CpoLstFormato3 = 0;
  bool CpoLstCalcular = false;
  qint32 PosDadosPrimeiro = 0, PosDadosUltimo = 0, PosDadosAtual = 0;  // record-position panel
  QString SalQbrFonNom;
  qint32 SalQbrFonTam = 0;
  bool SalQbrFonNeg = false, SalQbrFonIta = false, SalQbrFonSub = false, SalQbrFonRis = false;
  qint32 SalQbrFonCor = 0;
  qint32 SalQbrCorFun = 0;
  bool SalQbrImpPri = false;
  bool PreenchidoExe = false;
  qint32 QtdFiltrados = 0;  // rejected records shown on the filter panel
  QString MfrLocCrd, MfrLocReg;
  QString CartaoIdentidade1, CartaoIdentidade2, CartaoIdentidade3;  // card in the reader
  QString MfrImpCom, MfrCanImp, MfrCanLei;
  qint32 MfrVelCom = 0, MfrSegEje = 0, MfrMaxLog = 0;
  bool MfrPosReg = false, MfrLmpLei = false, MfrExbSts = false, MfrExbCtl = false, MfrLogAAA = false,
       MfrLogBBB = false, MfrLogEnt = false;
  Vetor<TMfrBlc, 0, 63> MfrBlc;
  Vetor<TMfrSet, 0, 15> MfrSet;
  qint32 MfrCpoFim = 0;
  Vetor<TMfrCpo, 1, MaxMfrCpo> MfrCpo;
  quint8 ImpSpoLados = 0;
  QString ImpSpoPorta, ImpSpoDados, ImpSpoMacro1, ImpSpoMacro2;
  double CalibracaoFrenteX = 0, CalibracaoFrenteY = 0, CalibracaoVersoX = 0, CalibracaoVersoY = 0;
  bool AcionarMfrSmtCrd = false, AcionarMfrCarCrt = false, AcionarMfrRejCrt = false, AcionarMfrGrvCpo = false;
  bool AcionarMfrGrvCon = false;
  bool ExibirPastas = false, ForcarPastas = false, TraduzPastas = false;
  QString SaltoPagCpo1, SaltoPagCpo2, SaltoPagCpo3;
  bool VldImgAll = false;
  qint32 QtdRegEdc = 0;
  bool DetPrjExb = false;
  QString DetPrjTxt;
  QString GrupoProj;  // names the companion file
  bool CpoUniExe = false;
  QString CpoUniNom1, CpoUniNom2, CpoUniNom3;
  qint32 MPosAtual = 0;  // start position on the sheet for the next print
  QString CampoCopy;
  qint32 RespostaImagemRecente = 0;
  bool CtlImpExe = false, CtlImpEst = false;
  QString CtlImpCpo;
  bool CtlGrpExe = false;
  QString CtlGrpCpo;
  Vetor<bool, 1, 2> AtuDadExe;     // 1 after a record prints, 2 after a smart card is written
  Vetor<QString, 1, 2> AtuDadSql;  // multi-line
  qint32 PaginaAtual = 0;
  qint32 PosicaoAtual = 0;
  qint32 LadoDesenho = 0;

  bool operator==(const TProjeto&) const = default;
};

extern TProjeto Projeto;
// The path of the paper model whose paper was last read; only the reset clears it.
extern QString ModeloPapelLido;

void ProcZerarProjeto();

bool FuncProjetoAberto();
bool FuncProjetoAbertoOuNovo();
// Sides are 1 (front) and 2 (back); any other number throws std::out_of_range.
bool FuncLadoTemComponentes(int lado);
bool FuncVersoTemComponentes();
qint32 FuncComponenteFinal(int lado);
QString FuncNomeLado(int lado);
void ProcDefinirComponenteAtual(int lado, int n);

QString FuncTituloNovaMidia();
QString FuncNomeForma();
QString FuncNomeMidia();
QString FuncNomeMidiaPlural();
QString FuncNomeMidiaArtigo();
QString FuncTituloPropriedadesMidia();

QString FuncSubstituirParametro(const QString& comando, const QString& valor);

bool FuncDadosArquivoTexto();
bool FuncDadosBancoDados();
bool FuncArquivoDadosConectado();
bool FuncBancoDadosConectado();
bool FuncBancoDadosDefinido();
bool FuncDadosConectados();
bool FuncDadosTextoOrdemManual();
bool FuncDadosTextoNomesPrimeiraLinha();
bool FuncDadosTextoColunado();
bool FuncCfgOdbcAtivo();
bool FuncCfgOdbcArquivoIni();
bool FuncBancoDadosArquivo();
bool FuncLeitorSmartCardDefinido();
bool FuncExisteFuncaoReprocessar();
bool FuncVersoPaginasPares();
// The back printed on the other face of the same sheet, its cells mirrored.
bool FuncVersoPosicoesInvertidas(const TProjeto& p = Projeto);
bool FuncImprimirCabecalhoPagina(int lado);
bool FuncLadoSemContorno(int lado);

// Project-state queries shared by many windows.
bool FuncDadosFixos();
int FuncQuantidadeLados();
bool FuncVarPrjDigitarIndividual(const TProjeto& p = Projeto);
bool FuncPaletaPersonalizada();

QString FuncValorOuVazio(const QString& t);
// A file name, with or without folders: not blank and without any of the
// characters no file name may hold (" * < > ? |). Both "/" and "\" separate
// folders.
bool FuncNomeArquivoValido(const QString& t);
// True when the name holds a folder part, with either separator.
bool FuncNomeComPasta(const QString& t);
bool FuncArquivoValidoExiste(const QString& t);
QString FuncDataHoraArquivo(const QString& arquivo);

// Reference kinds whose name can be changed everywhere in the project.
constexpr int ReferenciaCampoDados = 1;
constexpr int ReferenciaVarPrj = 2;
constexpr int ReferenciaSmartCard = 6;

// Work files of the data file in the task work folder: the data file's own
// name (extension kept) followed by ".vqj", ".vql", ".vqn" or ".vqx".
QString FuncArquivoRegistrosRejeitados();
QString FuncArquivoListaChaves();
QString FuncArquivoListaNavegacao();
QString FuncArquivoIndiceDados();
QString FuncArquivoDados();  // Conexao.Arquivo trimmed, empty when blank
QString FuncPastaArquivoDados();
QString FuncPastaBancoDados();
// Unless the project has fixed data, deletes the four work files above.
void ProcApagarTemporariosDados();
// Makes the project folder the process's current folder.
void ProcPastaProjetoAtual();
