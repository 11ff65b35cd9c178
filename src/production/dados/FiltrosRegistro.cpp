/*
 * Decides whether the current record passes the project's filters and words the reasons when it
 * does not. TFiltrosRegistro::Aceitar has Motivos run each active filter on the mapped fields and
 * accepts the record when no reason comes back. Stripe tracks and pictures come from functions
 * installed through ProcDefinirFontesFiltros. The keys of accepted records stay in the object, so
 * one object must see the records of a pass in order.
 */
#include "production/dados/FiltrosRegistro.h"

#include <QStringList>

#include <algorithm>

#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/RegistroGanchos.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/CondicoesLinhas.h"
#include "production/dados/DicasDados.h"
#include "production/dados/EdicaoCampo.h"

namespace {

// A local static is built at its first use, so other files' static objects may install or ask for
// the sources whatever the order of initialization.
TFontesFiltros& Fontes() {
  static TFontesFiltros fontes;
  return fontes;
}
// The check passes only when all three sources are installed.
const EntradaGancho EntradaFontes("FontesFiltros", TipoGancho::Programa,
                                  [] { return Fontes().TarjaValida && Fontes().Trilhas && Fontes().Imagens; });

// The list without its last ",".
QString Lista(QString itens) {
  // The track and picture lists are built with a "," after each item.
  if (itens.endsWith(u',')) itens.chop(1);
  return itens;
}

// A value that is not a whole number counts as 0: "", "abc" and "2,5" are all treated as no
// quantity.
qint64 Quantidade() {
  bool ok = false;
  const qint64 n = FuncValorCampoEditado(Projeto.Conexao.CampoPerfil).trimmed().toLongLong(&ok);
  return ok ? n : 0;
}

// The reason's argument when a filter's source is not installed.
const QString FonteAusente = QStringLiteral("FONTE AUSENTE");

// Appends one reason per failed filter and does not stop at the first, so the user sees them
// together. The picture filter comes last because it may depend on whether the others found
// anything. The keys are only looked up here; Aceitar adds them.
void Motivos(QStringList& motivos, QSet<QString>& chaves) {
  const TConexao& c = Projeto.Conexao;
  if (c.FiltroCondicoesAtv && !FuncAvaliarCondicoesLinhas()) motivos.append(QStringLiteral("CNDLOG"));
  // Required fields are judged by their original values, before any edit function, and all the
  // blank ones are named in one reason.
  if (Projeto.PreenchidoExe) {
    QStringList vazios;
    for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
      if (Projeto.Campos[i].Preenchido && FuncTextoVazio(Projeto.Campos[i].ValorOriginal))
        vazios.append(Projeto.Campos[i].Nome);
    if (!vazios.isEmpty()) motivos.append(QStringLiteral("CPOVAZ(%1)").arg(vazios.join(u',')));
  }
  if (Projeto.CpoUniExe) {
    const QString chave = FuncChaveCamposUnicos();
    // Compared in upper case, so keys that differ only in case are duplicates.
    if (chaves.contains(FuncMaiusculas(chave))) motivos.append(QStringLiteral("CPOUNI(%1)").arg(chave));
  }
  if (c.FiltroCampoVezes == 1 || c.FiltroCampoVezes == 2) {
    const qint64 n = Quantidade();
    // Option 1 keeps quantities above zero and option 2 the rest: a quantity of 0 gives QTDNAO
    // under option 1, and 3 gives QTDSIM under option 2.
    if (c.FiltroCampoVezes == 1 && n < 1) motivos.append(QStringLiteral("QTDNAO(%1=%2)").arg(c.CampoPerfil).arg(n));
    if (c.FiltroCampoVezes == 2 && n > 0) motivos.append(QStringLiteral("QTDSIM(%1=%2)").arg(c.CampoPerfil).arg(n));
  }
  // Without the parts that build a stripe's tracks or look for its pictures
  // the filter cannot tell a good record from a bad one: it rejects the
  // record (the call reports the missing source) rather than let it through.
  if (c.FiltroTrilhas != 0 && (!Fontes().TarjaValida || !Fontes().Trilhas)) {
    // The missing routine is the one called: the call reports it.
    if (!Fontes().TarjaValida)
      Fontes().TarjaValida();
    else
      Fontes().Trilhas();
    motivos.append(c.FiltroTrilhas == 1 ? QStringLiteral("MAGNAO(%1)").arg(FonteAusente)
                                        : QStringLiteral("MAGSIM(%1)").arg(FonteAusente));
  } else if (c.FiltroTrilhas != 0 && Fontes().TarjaValida()) {
    // Reached only when TarjaValida() returns true; when it returns false, the stripe filter gives
    // no reason and the record is not held back by it.
    QString certas, erradas;
    for (const TTrilhaRegistro& t : Fontes().Trilhas()) {
      const QString erro = FuncValidarConteudoTrilha(t.Trilha, t.Conteudo);
      (erro.isEmpty() ? certas : erradas) +=
          QStringLiteral("TRILHA%1=%2=%3,").arg(t.Trilha).arg(t.Conteudo, erro.isEmpty() ? QStringLiteral("OK") : erro);
    }
    // Option 1 rejects on a single bad track and names only the bad ones. Option 2 rejects when
    // every track is good. A record without tracks passes both.
    if (c.FiltroTrilhas == 1 && !erradas.isEmpty()) motivos.append(QStringLiteral("MAGNAO(%1)").arg(Lista(erradas)));
    if (c.FiltroTrilhas == 2 && erradas.isEmpty() && !certas.isEmpty())
      motivos.append(QStringLiteral("MAGSIM(%1)").arg(Lista(certas)));
  }
  if (c.FiltroImagem != 0 && !Fontes().Imagens) {
    Fontes().Imagens();
    motivos.append(c.FiltroImagem == 1 ? QStringLiteral("IMGNAO(%1)").arg(FonteAusente)
                                       : QStringLiteral("IMGSIM(%1)").arg(FonteAusente));
  } else if (c.FiltroImagem != 0 && (!Projeto.VldImgAll || motivos.isEmpty())) {
    // With VldImgAll set, pictures are looked for only while no earlier filter gave a reason;
    // without it they are looked for on every record, and the reasons are complete.
    QString achadas, faltando;
    for (const TImagemRegistro& im : Fontes().Imagens())
      (im.Encontrada ? achadas : faltando) +=
          QStringLiteral("%1=%2,").arg(im.Componente, im.Imagem.isEmpty() ? QStringLiteral("?") : im.Imagem);
    // The same pattern as the tracks: option 1 rejects when a picture is missing, option 2 when
    // all are found, and a record without pictures passes both.
    if (c.FiltroImagem == 1 && !faltando.isEmpty()) motivos.append(QStringLiteral("IMGNAO(%1)").arg(Lista(faltando)));
    if (c.FiltroImagem == 2 && faltando.isEmpty() && !achadas.isEmpty())
      motivos.append(QStringLiteral("IMGSIM(%1)").arg(Lista(achadas)));
  }
}

}  // namespace

void ProcDefinirFontesFiltros(TFontesFiltros fontes) { Fontes() = std::move(fontes); }

// Joins the set fields as name=value, for example "NOME=ANA,CIDADE=?". A blank value becomes "?",
// so two records blank in the same field and alike in the others have the same key.
QString FuncChaveCamposUnicos() {
  QStringList partes;
  for (const QString* nome : {&Projeto.CpoUniNom1, &Projeto.CpoUniNom2, &Projeto.CpoUniNom3}) {
    if (FuncTextoVazio(*nome)) continue;
    const QString valor = FuncValorCampoEditado(*nome);
    partes.append(nome->trimmed() + u'=' + (FuncTextoVazio(valor) ? QStringLiteral("?") : valor));
  }
  return partes.join(u',');
}

// Tells a record with data from a blank one. The menu hint as the line counts as data; without
// data fields the line itself decides; otherwise one original value that is not blank is enough.
bool FuncRegistroPreenchido() {
  const QString& linha = Projeto.RegistroDados.Linha;
  if (linha == FuncDicaMenuCampos()) return true;
  if (Projeto.CampoFinal <= 0) return !FuncTextoVazio(linha);
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (!FuncTextoVazio(Projeto.Campos[i].ValorOriginal)) return true;
  return false;
}

bool FuncLimiteEdicao(qint64 contados) {
  // The setting counts in hundreds: 3 gives a limit of 300. The test is for equality, so 301 is
  // false again and a caller must ask at every count. The product is made in 64 bits so that it
  // cannot overflow.
  return FlagModoEditar && Projeto.QtdRegEdc > 0 && contados == qint64(Projeto.QtdRegEdc) * 100;
}

// One line per active filter, for display. The captions name the records a filter keeps, whereas
// the reasons in Motivos tell why one was rejected.
QString FuncResumoFiltrosDados() {
  const TConexao& c = Projeto.Conexao;
  static const QStringList vezes{QStringLiteral("Não"), QStringLiteral("Registros com \"Quantidade Maior que Zero\""),
                                 QStringLiteral("Registros com \"Quantidade Menor ou Igual a Zero\"")};
  static const QStringList trilhas{QStringLiteral("Não"), QStringLiteral("Registros com \"Todas Trilhas Magnéticas Válidas\""),
                                   QStringLiteral("Registros com \"Alguma Trilha Magnética Inválida\"")};
  static const QStringList imagens{QStringLiteral("Não"), QStringLiteral("Registros com \"Todas Imagens e Fotos Vinculadas\""),
                                   QStringLiteral("Registros com \"Alguma Imagem ou Foto Desvinculada\"")};
  QStringList linhas;
  if (c.FiltroCondicoesAtv) linhas.append(QStringLiteral("Condições Lógicas"));
  if (Projeto.PreenchidoExe) linhas.append(QStringLiteral("Campos Obrigatórios"));
  if (Projeto.CpoUniExe) linhas.append(QStringLiteral("Campos Únicos"));
  auto opcao = [&](const QString& pagina, int valor, const QStringList& itens) {
    // Option 0 is off and gives no line; a value beyond the captions shows as "?".
    if (valor != 0) linhas.append(QStringLiteral("%1 (%2)").arg(pagina, itens.value(valor, QStringLiteral("?"))));
  };
  opcao(QStringLiteral("Campo Vezes"), c.FiltroCampoVezes, vezes);
  opcao(QStringLiteral("Tarja Magnética"), c.FiltroTrilhas, trilhas);
  opcao(QStringLiteral("Imagens e Fotos"), c.FiltroImagem, imagens);
  return linhas.join(QStringLiteral("\r\n"));
}

bool TFiltrosRegistro::Aceitar(QString& motivos) {
  QStringList lista;
  Motivos(lista, chaves_);
  motivos = FuncMaiusculas(lista.join(QStringLiteral(" + ")));
  if (!motivos.isEmpty()) return false;
  // The key is stored only after acceptance: a record rejected for another reason does not make a
  // later one with the same key a duplicate, and a record never meets its own key.
  if (Projeto.CpoUniExe) chaves_.insert(FuncMaiusculas(FuncChaveCamposUnicos()));
  return true;
}
