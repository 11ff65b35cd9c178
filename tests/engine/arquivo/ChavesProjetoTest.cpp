// The key tables of the project file: a record whose every member that the
// file holds is away from its absent value is saved, read back to the same
// record and saved again to the same bytes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <variant>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/arquivo/ChavesProjeto.h"
#include "engine/arquivo/DiferencasProjeto.h"
#include "engine/papel/Papel.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

namespace {

// Gives each key of the table a value that differs from its absent value
// and that its writing rule writes; `n` tells the values apart. Counts and
// older keys are left to the caller.
template <typename R>
void Preencher(const TabelaChaves<R>& tabela, R& r, int& n, const QString& senha) {
  for (const ChaveProjeto<R>& c : tabela) {
    const DescricaoChave& d = c.descricao;
    if (d.forma == FormaChave::Contagem || d.gravacao == GravacaoChave::Nunca) continue;
    ++n;
    // Negative numbers where any value other than the absent one is written.
    const int sinal = d.gravacao == GravacaoChave::SeDiferente ? -1 : 1;
    const QString t = QString::number(n);
    std::visit(
        [&](auto* v) {
          using T = std::remove_pointer_t<decltype(v)>;
          if constexpr (std::is_same_v<T, QString>) {
            switch (d.forma) {
              case FormaChave::Apostrofos: *v = "  a" + t + "^^b "; break;
              case FormaChave::Linhas: *v = "l" + t + "^m"; break;
              case FormaChave::LinhasApostrofos: *v = " l" + t + "^^m  "; break;
              case FormaChave::LinhasCrLf: *v = "s" + t + "\r\n\r\nt"; break;
              case FormaChave::Caminho: *v = "/fotos/f" + t + ".jpg"; break;
              case FormaChave::Versao: *v = FuncVersaoArquivoProjeto(); break;
              case FormaChave::Senha: *v = senha; break;
              default: *v = "v" + t; break;
            }
          } else if constexpr (std::is_same_v<T, bool>) {
            *v = d.ausente.numero == 0;
          } else if constexpr (std::is_same_v<T, quint8>) {
            *v = quint8(1 + n % 250 == d.ausente.numero ? 2 + n % 250 : 1 + n % 250);
          } else if constexpr (std::is_same_v<T, qint64>) {
            *v = sinal * (10000000000LL + n);  // beyond 32 bits
          } else if constexpr (std::is_same_v<T, double>) {
            *v = sinal * (n + 1) * 0.125;  // whole thousandths
          } else {
            *v = sinal * (1000 + n);
          }
        },
        c.alvo(r));
  }
}

// The kinds of the components of each side; a second text and a second
// barcode take their font from the first.
constexpr quint8 Tipos[] = {0, 1, 2, 3, 4, 5, 6, 7, 2, 5};

void PreencherProjeto(const QString& senha) {
  TProjeto& p = Projeto;
  int n = 0;
  for (const auto* t : {&ChavesIdentificacao(), &ChavesCores(), &ChavesTravasECartao(), &ChavesImpressaoEDados(),
                        &ChavesLeiauteDados(), &ChavesSenhaEOpcoes()})
    Preencher(*t, p, n, senha);
  Preencher(ChavesPapel(), p.Papel, n, senha);
  // A grid the paper's normalisation keeps as it is, the margins worked out.
  p.Papel.Carreiras = {2, 3};
  p.Papel.TamanhoPapel = {210, 297};
  p.Papel.TamanhoPerfil = {85.625, 54};
  p.Papel.MargensPerfil = {2.5, 3.125};

  p.VarTxtQtd = MaxVarTxt;
  for (int i = 0; i < MaxVarTxt; ++i) Preencher(ChavesLinhaVarTexto(i), p, n, senha);
  // 64 smart-card fields, so that every block is written into (field 1's block is 0).
  p.MfrCpoFim = 64;
  for (int i = 1; i <= p.MfrCpoFim; ++i) {
    Preencher(ChavesMfrCpo(), p.MfrCpo[i], n, senha);
    p.MfrCpo[i].MfrCpoBlc = i - 1;
  }
  for (int b = 0; b <= 63; ++b) Preencher(ChavesMfrBlc(), p.MfrBlc[b], n, senha);
  for (int s = 0; s <= 15; ++s) Preencher(ChavesMfrSet(), p.MfrSet[s], n, senha);
  p.CampoFinal = 3;
  for (int i = 1; i <= p.CampoFinal; ++i) {
    TPropriedadesCampo& c = p.Campos[i];
    Preencher(ChavesCampo(), c, n, senha);
    c.Edicao.FuncaoFinal = MaxFuncoesEdicao;
    for (int j = 1; j <= MaxFuncoesEdicao; ++j) Preencher(ChavesFuncaoEdicao(j), c, n, senha);
  }
  p.VarPrjFinal = MaxVarPrj;
  for (int i = 1; i <= MaxVarPrj; ++i) Preencher(ChavesVarPrj(), p.VarPrj[i], n, senha);
  const IniFile vazio;
  for (int s = 1; s <= MaxLados; ++s) {
    TLado& lado = p.Lados[s];
    Preencher(ChavesLado(), lado, n, senha);
    lado.ComponenteFinal = int(std::size(Tipos));
    for (int k = 1; k <= lado.ComponenteFinal; ++k) {
      TPropriedadesComponente& c = lado.Componentes[k];
      const quint8 tipo = Tipos[k - 1];
      // The groups its kind does not write read as absent.
      for (const GrupoChavesComponente& grupo : GruposChavesComponente()) {
        LeituraChaves(vazio).Ler(QStringLiteral("x"), grupo.chaves, c);
        if (grupo.usado(tipo)) Preencher(grupo.chaves, c, n, senha);
      }
      c.Tipo = tipo;
      c.Nome = QStringLiteral("C%1").arg(k);
      if (FuncTipoComponente(tipo).Fonte) {
        c.Fonte.Origem.clear();
        for (int i = 1; i < k; ++i)
          if (Tipos[i - 1] == tipo) c.Fonte.Origem = lado.Componentes[i].Nome;
      }
    }
  }
  for (int m = 1; m <= MaxMacPrd; ++m) {
    p.MacPrd[m].Fim = MaxPassosMacro;
    Preencher(ChavesMacPrd(), p.MacPrd[m], n, senha);
    for (int i = 1; i <= MaxPassosMacro; ++i) Preencher(ChavesPassoMacPrd(i), p.MacPrd[m], n, senha);
  }
  for (int a = 1; a <= 2; ++a) Preencher(ChavesAtuDad(a), p, n, senha);
  // The paper as the opening leaves it, with the sides read.
  ProcNormalizarPapel();
}

QByteArray Documento() {
  IniFile ini;
  QString erro;
  EXPECT_TRUE(FuncMontarDocumentoProjeto(ini, &erro)) << erro.toStdString();
  return ini.ToBytes();
}

TEST(ChavesProjetoTest, RegistroForaDosPadroesVoltaIgual) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  RoteiroMensagens mensagens;
  const QString senha =
      IniFile(CaminhoFixture(QStringLiteral("projetos/completo.vqp"))).ReadString("Geral", "SenPrjTxt", {});
  ProcZerarProjeto();
  const QString arquivo = pasta.filePath(QStringLiteral("cheio.vqp"));
  InformacoesSistema.EditArqProjeto = arquivo;
  PreencherProjeto(senha);
  const TProjeto original = Projeto;
  const QByteArray primeira = Documento();
  ASSERT_TRUE(GravarArquivo(arquivo, primeira));

  ProcZerarProjeto();
  InformacoesSistema.EditArqProjeto = arquivo;
  const IniFile ini(arquivo);
  ProcLerProjeto(ini);
  ProcLerCamposDados(ini);
  ProcNormalizarPapel();
  EXPECT_EQ(Diferencas(original, Projeto), QStringList());
  EXPECT_EQ(Documento(), primeira);
  QStringList caixas;
  for (const CaixaMensagem& c : mensagens->caixas) caixas << c.texto;
  EXPECT_EQ(caixas, QStringList());

  ProcZerarProjeto();
  InformacoesSistema.EditArqProjeto.clear();
}

}  // namespace
