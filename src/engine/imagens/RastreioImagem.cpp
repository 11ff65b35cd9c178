#include "engine/comum/Arquivos.h"
#include "engine/imagens/RastreioImagem.h"

#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Avisos.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/projeto/Projeto.h"
#include "platform/Caminhos.h"

namespace {

// The two answers to the question about pictures kept in both formats.
constexpr qint32 DuplicadaMaisRecente = 1;
constexpr qint32 DuplicadaPrioridade = 2;

class Rastreio {
 public:
  explicit Rastreio(QStringList* linhas) : linhas_(linhas) {}
  void Grupo(const QString& linha) {
    if (!linhas_) return;
    linhas_->append(QString());
    Linha(linha);
  }
  void Linha(const QString& linha) {
    if (linhas_) linhas_->append(FuncMaiusculas(linha));
  }

 private:
  QStringList* linhas_;
};

bool ArquivoExiste(const QString& caminho) { return !caminho.isEmpty() && QFileInfo(caminho).isFile(); }

// A stored name may carry an extension twice ("foto.jpg.jpg") when Windows
// hid the known extension from whoever named the file.
void AvisarExtensaoDuplicada(const QString& candidato) {
  for (const QString& extensao : {QStringLiteral(".bmp"), QStringLiteral(".jpg")}) {
    TipoCaminho tipo = TipoCaminho::Nenhum;
    const QString dobrado = FuncCaminhoReal(candidato + extensao, &tipo);
    if (tipo != TipoCaminho::Arquivo) continue;
    const QFileInfo info(dobrado);
    ProcAvisarUmaVez(FuncMaiusculas(
        QStringLiteral("NOME DA IMAGEM ESTÁ COM EXTENSÃO DUPLICADA !\r\rPASTA: \"%1\"\r\rARQUIVO: \"%2\"\r\rPARA "
                       "EVITAR CONFUSÃO NA VISUALIZAÇÃO DO \"WINDOWS EXPLORER\":\r\r1 - MENU \"FERRAMENTAS / OPÇÕES "
                       "DE PASTA\"\r2 - GUIA \"MODO DE EXIBIÇÃO\"\r3 - CAIXA \"CONFIGURAÇÕES AVANÇADAS\"\r4 - "
                       "DESMARQUE \"OCULTAR AS EXTENSÕES PARA OS TIPOS DE ARQUIVOS CONHECIDOS\"")
            .arg(FuncCaminhoMensagem(info.path()), FuncCaminhoMensagem(info.fileName()))));
  }
}

bool TemExtensaoImagem(const QString& nome) {
  return nome.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
         nome.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
}

bool TemPastas(const QString& nome) { return nome.contains(u'\\') || nome.contains(u'/'); }

// The name inside a folder; empty when the folder is not set, so a blank
// setting never sends the search to the root of the file system.
QString NaPasta(const QString& pasta, const QString& nome) {
  return pasta.trimmed().isEmpty() ? QString() : pasta + u'/' + nome;
}

// One candidate place: the name's path there with ".jpg", then with ".bmp".
// The real path of the first that exists, else empty.
QString TentarLugar(Rastreio& rastreio, const QString& rotulo, const QString& base) {
  bool primeira = true;
  for (const QString& candidato : {FuncExtensaoJpg(base, false), FuncExtensaoBmp(base, false)}) {
    TipoCaminho tipo = TipoCaminho::Nenhum;
    const QString real = base.isEmpty() ? QString() : FuncCaminhoReal(candidato, &tipo);
    const bool ok = tipo == TipoCaminho::Arquivo;
    if (!real.isEmpty()) AvisarExtensaoDuplicada(real);
    QString linha = QStringLiteral("%1 -> %2 -> \"%3\"")
                        .arg(ok ? QStringLiteral("*** OK") : QStringLiteral("FALHOU"), rotulo, real);
    // A folder that cannot be read is not a folder without the picture.
    if (const QString motivo = ok || real.isEmpty() ? QString() : FuncMotivoPastaIlegivel(real); !motivo.isEmpty()) {
      const QString pasta = QFileInfo(real).path();
      linha += QStringLiteral(" -> PASTA ILEGÍVEL: %1").arg(motivo);
      ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("FALHA IMAGEM !\r\rPASTA ILEGÍVEL: \"%1\"\r\rERRO: %2")
                                          .arg(FuncCaminhoMensagem(pasta), motivo)));
    }
    if (primeira) rastreio.Grupo(linha);
    else rastreio.Linha(linha);
    primeira = false;
    if (ok) return real;
  }
  return {};
}

QString OutraExtensao(const QString& caminho) {
  const bool jpg = caminho.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
  return FuncCaminhoReal(caminho.left(caminho.size() - 4) + (jpg ? QStringLiteral(".bmp") : QStringLiteral(".jpg")));
}

// Asks, once per project, what to load when a picture exists as ".jpg" and
// as ".bmp".
void PerguntarDuplicadas(const QString& achado, const QString& outro) {
  const bool recente = FuncConfirmar(
      FuncMaiusculas(QStringLiteral("ATENÇÃO !\r\rEXISTEM FOTOS OU IMAGENS COM NOMES DUPLICADOS EM FORMATOS "
                                    "DIFERENTES !\r\rÉ EXTREMAMENTE RECOMENDÁVEL REMOVER AS FOTOS OU IMAGENS "
                                    "DUPLICADAS !\r\rCARREGADO: %1 -> %2\r\rDUPLICADO: %3 -> %4\r\rDESEJA ATIVAR "
                                    "CARGA DAS FOTOS OU IMAGENS MAIS RECENTES ?")
                         .arg(FuncCaminhoMensagem(achado), FuncDataHoraArquivo(achado), FuncCaminhoMensagem(outro),
                              FuncDataHoraArquivo(outro))),
      0);
  Projeto.RespostaImagemRecente = recente ? DuplicadaMaisRecente : DuplicadaPrioridade;
  ProcAviso(QStringLiteral("ATENÇÃO !\r\rPRIORIDADE DE CARGA DAS FOTOS OU IMAGENS DUPLICADAS SERÁ %1 !\r\rCASO "
                           "DESEJE MUDAR ESTA OPÇÃO, REABRA O PROJETO !")
                .arg(recente ? QStringLiteral("A MAIS RECENTE") : QStringLiteral("*.JPG -> *.BMP")));
}

// The found file, or its twin in the other format when the project prefers
// the more recent of the two. File ages are compared as the file system's
// modification stamps, in two-second steps.
QString EscolherDuplicada(Rastreio& rastreio, const QString& achado) {
  const QString outro = OutraExtensao(achado);
  if (!ArquivoExiste(outro)) return achado;
  if (Projeto.RespostaImagemRecente != DuplicadaMaisRecente && Projeto.RespostaImagemRecente != DuplicadaPrioridade)
    PerguntarDuplicadas(achado, outro);
  if (Projeto.RespostaImagemRecente == DuplicadaMaisRecente && FuncDataArquivo(achado) < FuncDataArquivo(outro)) {
    rastreio.Grupo(QStringLiteral("*** OK -> ARQUIVO MAIS RECENTE -> \"%1\"").arg(outro));
    return outro;
  }
  return achado;
}

}  // namespace

QString FuncTituloSomenteDados() { return QStringLiteral("Pesquisar vínculo somente na \"Pasta Imagens Dados\""); }

QString FuncRastrearImagem(const QString& nome, TCaixaRastreio* caixa, bool somenteDados, QStringList* rastro) {
  Rastreio rastreio(rastro);
  const QString n = nome.trimmed();
  if (caixa) *caixa = TCaixaRastreio{};
  auto resultado = [caixa](const QString& r, bool existe) {
    if (caixa) *caixa = TCaixaRastreio{r, existe};
    return r;
  };

  rastreio.Grupo(QStringLiteral("INICIANDO RASTREAMENTO -> \"%1\" (%2 CARACTERES)").arg(n).arg(n.size()));
  if (!FuncNomeArquivoValido(n)) {
    rastreio.Grupo(QStringLiteral("ABORTANDO RASTREAMENTO -> DADOS DESCONECTADOS OU INVÁLIDO PARA NOMEAR ARQUIVO DE "
                                  "IMAGEM"));
    return resultado(n, false);
  }

  QString achado;
  if (TemPastas(n)) achado = TentarLugar(rastreio, QStringLiteral("CAMINHO ESPECÍFICO"), FuncExpandirMacrosPasta(n, FuncProjetoAberto()));
  // Only a path of its own may hold "..": inside a folder it would lead out of it.
  if (achado.isEmpty() && FuncNomeImagemForaDaPasta(n)) {
    rastreio.Grupo(QStringLiteral("ABORTANDO RASTREAMENTO -> ") + FuncMensagemImagemForaDaPasta());
    return resultado(n, false);
  }
  if (achado.isEmpty() && n.left(7).compare(QStringLiteral("EXEMPLO"), Qt::CaseInsensitive) == 0)
    achado = TentarLugar(rastreio, QStringLiteral("PASTA EXEMPLOS PROGRAMA"), NaPasta(FuncPastaExemplos(), n));
  if (achado.isEmpty() && FuncDadosConectados()) {
    achado = TentarLugar(rastreio, QStringLiteral("PASTA IMAGENS DADOS"),
                         NaPasta(Projeto.Conexao.ImagensDadosPasta, n));
    if (achado.isEmpty() && somenteDados) {
      rastreio.Grupo(QStringLiteral("ABORTANDO RASTREAMENTO -> OPÇÃO ATIVADA -> %1").arg(FuncTituloSomenteDados()));
      return resultado(n, false);
    }
  }
  if (achado.isEmpty())
    achado = TentarLugar(rastreio, QStringLiteral("PASTA IMAGENS FIXAS"), NaPasta(Projeto.PastaImagensUsuario, n));
  if (achado.isEmpty())
    achado = TentarLugar(rastreio, QStringLiteral("PASTA PROJETO"), NaPasta(FuncPastaArquivoProjeto(), n));
  if (achado.isEmpty())
    achado = TentarLugar(rastreio, QStringLiteral("PASTA INSTALAÇÃO PROGRAMA"), NaPasta(FuncPastaPrograma(), n));

  if (!achado.isEmpty() && !TemExtensaoImagem(n)) achado = EscolherDuplicada(rastreio, achado);
  rastreio.Grupo(QStringLiteral("TERMINANDO RASTREAMENTO"));
  return achado.isEmpty() ? resultado(n, false) : resultado(achado, true);
}
