#include "production/banco/ImportacaoBanco.h"

#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <vector>

#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/ComandoSql.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/NaturezaArquivo.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Progresso.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/ConexaoBanco.h"
#include "production/banco/ComandoImportacao.h"
#include "production/banco/ConexoesDados.h"
#include "production/banco/DriverOdbc.h"
#include "production/banco/LeituraCancelavel.h"
#include "production/banco/LimiteDados.h"
#include "production/banco/LinhaImportada.h"
#include "production/banco/StatusDados.h"

namespace {

qint64 LinhasImportadas = 0;
QStringList ColunasConsulta;

// Raised while the command is built and opened: no record is loaded yet, so
// data-field references stay as they are.
class ConsultaDados {
 public:
  ConsultaDados() { FlagConsultaDados = true; }
  ~ConsultaDados() { FlagConsultaDados = false; }
  ConsultaDados(const ConsultaDados&) = delete;
  ConsultaDados& operator=(const ConsultaDados&) = delete;
};

struct OcultarProgresso {
  ~OcultarProgresso() {
    ProcProgressoCancelar({});
    ProcProgressoOcultar();
  }
};

// A reading that outlasts this gets the progress window's "&Cancelar"; a
// quick one ends before the window would flash.
constexpr int MsAntesDeCancelar = 300;

// The text of an error box, upper-cased, with the password blanked out
// wherever it might stand.
QString Mensagem(const QString& texto, const QString& senha) {
  return FuncSemSenha(FuncMaiusculas(FuncSemSenha(texto, senha)), FuncMaiusculas(senha));
}

qint64& LimiteTeste() {
  static qint64 limite = 0;
  return limite;
}
qint64 LimiteDadosImportados() { return LimiteTeste() > 0 ? LimiteTeste() : TamanhoMaximoArquivoDados; }

std::vector<int> TodasColunas(qsizetype quantidade) {
  std::vector<int> todas(static_cast<size_t>(quantidade));
  for (size_t i = 0; i < todas.size(); ++i) todas[i] = int(i);
  return todas;
}

// Writes the file's lines: the header (the field columns' names) and each
// row's values, or the hint line when no column is a data field. The copy
// of the query (consulta) takes every column under its own name instead.
class GravacaoImportacao {
 public:
  GravacaoImportacao(QSaveFile& arquivo, const QStringList& colunas, bool consulta = false)
      : arquivo_(arquivo),
        campos_(consulta ? TodasColunas(colunas.size()) : FuncColunasDeCampos(colunas)),
        colunas_(colunas),
        consulta_(consulta) {
    buffer_.reserve(TamanhoBuffer + 4096);
  }

  // ProcGravarLinhaImportada: the header (linha false) or the current row.
  void Gravar(const QVariantList* linha) {
    if (campos_.empty()) {
      if (!consulta_) Acrescentar(FuncDicaConfigurarCampos());
      return;
    }
    linha_.truncate(0);  // keeps its room for the next row
    for (size_t i = 0; i < campos_.size(); ++i) {
      const int c = campos_[i];
      const QString valor = linha       ? texto_(linha->value(c))
                            : consulta_ ? colunas_.at(c)
                                        : FuncMaiusculas(colunas_.at(c));
      ProcAcrescentarValorImportado(linha_, valor, i == 0);
    }
    Acrescentar(linha_);
  }

  bool Terminar() { return Descarregar() && arquivo_.commit(); }
  qint64 Linhas() const { return linhas_; }
  // The file would pass the data file's limit: nothing more was written.
  bool Excedido() const { return excedido_; }

 private:
  static constexpr qsizetype TamanhoBuffer = 1 << 16;

  void Acrescentar(const QString& linha) {
    if (excedido_) return;
    const QByteArray bytes = linha.toUtf8();
    // A file the data reader would refuse is not written: the import stops
    // at the limit, before the disk fills with it.
    if (escritos_ + buffer_.size() + bytes.size() + 2 > LimiteDadosImportados()) {
      excedido_ = true;
      return;
    }
    buffer_ += bytes;
    buffer_ += "\r\n";
    ++linhas_;
    if (buffer_.size() >= TamanhoBuffer) Descarregar();
  }
  bool Descarregar() {
    const bool ok = buffer_.isEmpty() || arquivo_.write(buffer_) == buffer_.size();
    escritos_ += buffer_.size();
    buffer_.clear();
    return ok;
  }

  QSaveFile& arquivo_;
  const std::vector<int> campos_;
  const QStringList colunas_;
  const bool consulta_;
  const TextoValor texto_;
  QString linha_;
  QByteArray buffer_;
  qint64 linhas_ = 0;
  qint64 escritos_ = 0;
  bool excedido_ = false;
};

void ApagarImportado() {
  QFile::remove(FuncArquivoDadosImportados());
  QFile::remove(FuncArquivoConsultaDados());
}

// The rows in edit mode are capped by the record limit of the data dialog.
qint64 LimiteLinhas() {
  return FlagModoEditar && Projeto.QtdRegEdc > 0 ? qint64(Projeto.QtdRegEdc) * 100 : -1;
}

}  // namespace

QString FuncArquivoDadosImportados() {
  const QString pasta = FuncPastaTarefa();
  return pasta.isEmpty() ? QString() : pasta + QStringLiteral("/Dados Importados.txt");
}

QString FuncArquivoConsultaDados() {
  const QString pasta = FuncPastaTarefa();
  return pasta.isEmpty() ? QString() : pasta + QStringLiteral("/Consulta dos Dados.txt");
}

qint64 FuncLinhasImportadas() { return LinhasImportadas; }

void DefinirLimiteDadosImportadosTeste(qint64 limite) { LimiteTeste() = limite; }

QStringList FuncColunasConsultaDados() { return ColunasConsulta; }

void ProcImportarBancoDados() {
  const OcultarProgresso ocultar;
  LinhasImportadas = 0;
  ColunasConsulta.clear();
  Projeto.Separador = QStringLiteral(";");
  Projeto.Delimitador = QStringLiteral("\"");
  const QString arquivo = FuncArquivoDadosImportados();
  if (arquivo.isEmpty()) return;
  // The rows of an earlier import go first: an import that fails, or that
  // does not run, leaves no old rows to list and print.
  ApagarImportado();
  if (FuncTextoVazio(Projeto.Conexao.BancoNome) || !FuncPrepararOdbc()) return;

  ProcStatusDados(QStringLiteral("Conectando"));
  ProcProgressoExibir(QStringLiteral("Conectando Dados ..."), false);
  ProcFecharBancoDados();
  // One login for the list of tables and the import's own connection: the
  // login box, when the project asks for one, is shown once.
  const std::optional<TAcessoBanco> acesso = FuncAcessoBancoLogin(true);
  ProcListarConexoesDados(acesso);
  if (FuncTextoVazio(Projeto.Conexao.BancoTabela)) {
    ApagarImportado();
    return;
  }

  const QString senha = acesso ? acesso->Senha : Projeto.Conexao.BancoSenha;
  QString sql;
  // A reading that outlasts MsAntesDeCancelar gets the progress window's
  // Cancel, until it ends or a box is to tell something.
  QTimer antesDeCancelar;
  antesDeCancelar.setSingleShot(true);
  auto semCancelar = [&] {
    antesDeCancelar.stop();
    ProcProgressoCancelar({});
  };
  auto falhar = [&](const QString& erro) {
    semCancelar();
    ProcErro(Mensagem(QStringLiteral("FALHA CONECTAR DADOS !\r\r") + erro + QStringLiteral("\r\r") + sql, senha));
    ProcRegistrarFalhaExecucao();
  };
  if (!acesso) return falhar(QStringLiteral("Login cancelado"));

  // The command runs, and its rows are read, on a thread of their own; the
  // progress window's Cancel stops them, and the import is told cancelled
  // once, with nothing written.
  std::optional<LeituraCancelavel> leitura;
  auto cancelada = [&] {
    semCancelar();
    ProcErro(Mensagem(QStringLiteral("FALHA CONECTAR DADOS !\r\rIMPORTAÇÃO CANCELADA\r\r") + sql, senha));
    ProcRegistrarFalhaExecucao();
  };
  {
    const ConsultaDados consulta;
    // A command cut to the expansion's limit is not the one the project
    // wrote (its condition may be gone): it never runs.
    bool cortado = false;
    const TTextoPecas pecas = FuncComandoSqlPecas(&cortado);
    if (cortado) return falhar(QStringLiteral("COMANDO SQL COM MAIS DE %1 CARACTERES").arg(TamanhoMaximoConteudo));
    QVariantList valores;
    const QString comando = FuncComandoSql(pecas, &valores);
    sql = FuncComandoSql(pecas);
    leitura.emplace(*acesso, comando, valores);
    QObject::connect(&antesDeCancelar, &QTimer::timeout, [&] { ProcProgressoCancelar([&] { leitura->Cancelar(); }); });
    antesDeCancelar.start(MsAntesDeCancelar);
    const bool executou = leitura->Executar();
    if (leitura->Cancelada()) return cancelada();
    if (!leitura->Aberto()) {
      const QString erro = leitura->Erro();
      if (!erro.isEmpty()) return falhar(erro);
      // A name that leads nowhere, or to a named pipe or a folder where a
      // database file should be.
      const QString nome = acesso->Nome.trimmed();
      const QString natureza = FuncNaoEArquivoComum(QStringLiteral("BANCO DE DADOS"), nome);
      return falhar(natureza.isEmpty() ? QStringLiteral("BANCO DE DADOS NÃO ENCONTRADO: ") + FuncCaminhoMensagem(nome)
                                       : natureza + QStringLiteral("\r\r") + FuncCaminhoMensagem(nome));
    }
    if (!executou) return falhar(leitura->Erro());
  }

  ProcStatusDados(QStringLiteral("Importando"));
  ProcProgressoExibir(QStringLiteral("Importando Dados ..."), false);
  QSaveFile saida(arquivo);
  auto falhaArquivo = [&] {
    semCancelar();
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA IMPORTAR BANCO !\r\rARQUIVO: \"%1\"\r\rERRO: %2")
                                .arg(FuncCaminhoMensagem(arquivo), saida.errorString())));
    ProcRegistrarFalhaExecucao();
  };
  if (!saida.open(QIODevice::WriteOnly)) return falhaArquivo();
  GravacaoImportacao gravacao(saida, leitura->Colunas());
  gravacao.Gravar(nullptr);
  // The query's own rows, every column, for the data dialog to show; a copy
  // that cannot be written (or would pass the limit) is left out, and the
  // import goes on.
  QSaveFile copiaConsulta(FuncArquivoConsultaDados());
  const bool copiar = copiaConsulta.open(QIODevice::WriteOnly);
  GravacaoImportacao consulta(copiaConsulta, leitura->Colunas(), true);
  if (copiar) consulta.Gravar(nullptr);
  const qint64 limite = LimiteLinhas();
  const int total = leitura->Tamanho();
  qint64 linhas = 0;
  const QVariantList* linha = nullptr;
  while ((limite < 0 || linhas < limite) && !gravacao.Excedido() && (linha = leitura->Proxima())) {
    gravacao.Gravar(linha);
    if (copiar && !consulta.Excedido()) consulta.Gravar(linha);
    if (++linhas % 256 == 0) ProcProgressoPercentual(gravacao.Linhas(), total);
  }
  if (leitura->Cancelada()) {
    saida.cancelWriting();
    return cancelada();
  }
  semCancelar();
  if (gravacao.Excedido()) {
    saida.cancelWriting();
    ProcErro(
        FuncMaiusculas(QStringLiteral("FALHA IMPORTAR BANCO !\r\rARQUIVO: \"%1\"\r\rERRO: %2")
                           .arg(FuncCaminhoMensagem(arquivo),
                                QStringLiteral("Arquivo de dados com mais de %1 bytes").arg(LimiteDadosImportados()))));
    return;
  }
  if (!leitura->Erro().isEmpty()) {
    saida.cancelWriting();
    return falhar(leitura->Erro());
  }
  if (!gravacao.Terminar()) return falhaArquivo();
  if (copiar && (consulta.Excedido() || !consulta.Terminar())) copiaConsulta.cancelWriting();
  LinhasImportadas = gravacao.Linhas();
  ColunasConsulta = leitura->Colunas();
}
