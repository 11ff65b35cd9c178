#include "engine/componentes/CaminhoImagem.h"

#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"

namespace {
// Both separators: project files written elsewhere hold "\" paths.
QString SemSeparadorFinal(QString pasta) {
  pasta = pasta.trimmed();
  while (pasta.size() > 1 && (pasta.endsWith(u'\\') || pasta.endsWith(u'/'))) pasta.chop(1);
  return pasta;
}

bool Absoluto(const QString& caminho) {
  return caminho.contains(QLatin1String(":\\")) || caminho.startsWith(u'/') || caminho.startsWith(u'\\');
}
}  // namespace

QString FuncCaminhoImagemNormalizado(const QString& caminho, const QStringList& pastas) {
  QString c = caminho.trimmed();
  for (const QString& p : pastas) {
    const QString pasta = SemSeparadorFinal(p);
    // A blank folder would turn every separator of the path into a match.
    if (pasta.isEmpty()) continue;
    // Only as the path's start: a folder name may recur inside another path.
    for (QChar separador : {QChar(u'\\'), QChar(u'/')})
      if (c.startsWith(pasta + separador, Qt::CaseInsensitive)) c.remove(0, pasta.size() + 1);
  }
  c = c.trimmed();
  if (Absoluto(c)) c = QString(c).replace(u'\\', u'/').section(u'/', -1);
  return c;
}

QString FuncCaminhoImagemNormalizado(const QString& caminho) {
  return FuncCaminhoImagemNormalizado(
      caminho, {Projeto.Conexao.ImagensDadosPasta, Projeto.PastaImagensUsuario, FuncPastaArquivoProjeto()});
}

QString FuncLocalizarImagemComponente(int lado, int n) {
  if (lado < 1 || lado > MaxLados || n < 1 || n > Projeto.Lados[lado].ComponenteFinal) return {};
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[n];
  if (c.Tipo != TipoComponenteImagem) return {};
  return FuncRastrearImagem(FuncExpandirConteudo(c.Imagem.Arquivo), nullptr, c.Imagem.SomenteDados, nullptr);
}
