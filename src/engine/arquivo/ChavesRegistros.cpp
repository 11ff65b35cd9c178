// The keys of the smart-card layout, the data fields, the project variables,
// the production macros and the SQL write-back commands.
#include <stdexcept>
#include <string>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/arquivo/ChavesProjeto.h"
#include "engine/projeto/Projeto.h"

namespace {

using enum FormaChave;
using enum GravacaoChave;

// The parameter is auto& so that one accessor works on a const record and on a mutable one, and
// the result is a reference so that reading can assign through it. DE does the same one level
// down: it copies the accessor of the sub-record into the lambda, applies it to the record and
// then takes the member.
#define MEMBRO(m) [](auto& r) -> auto& { return r.m; }
// A member of the sub-record that `parte` gives.
#define DE(parte, m) [p = parte](auto& r) -> auto& { return p(r).m; }

// Tables of keys numbered 1..n, built once.
template <typename R, typename F>
const TabelaChaves<R>& Numerada(int i, int n, F montar) {
  // There is one list for each pair of R and F. Each caller passes its own lambda, whose type is
  // unique, so callers with the same record do not share tables. Two plain functions of the same
  // signature would share one list, and the second would get the tables of the first. Only the
  // first call's n and montar are used.
  static const std::vector<TabelaChaves<R>> tabelas = [&] {
    // The empty table at index 0 lets number k sit at index k. With n = 2 the list has three
    // places, and 1 and 2 hold real tables.
    std::vector<TabelaChaves<R>> v(1);
    for (int k = 1; k <= n; ++k) v.push_back(montar(k));
    return v;
  }();
  // Without this test an index of 0 would quietly return the empty filler table. Indexes above n
  // are caught by at() below: with n = 2, asking for 3 throws.
  if (i < 1) throw std::out_of_range("key index " + std::to_string(i));
  return tabelas.at(size_t(i));
}

}  // namespace

// Only what holds something is written, so a card field with few settings gives a short section. A
// number of 0 or less is left out and reads back as its absent value.
const TabelaChaves<TMfrCpo>& ChavesMfrCpo() {
  static const TabelaChaves<TMfrCpo> t = {
      {"MfrCpoNom", MEMBRO(MfrCpoNom), SeNaoVazio},
      {"MfrCpoBlc", MEMBRO(MfrCpoBlc), SeAcimaDeZero},
      {"MfrCpoPos", MEMBRO(MfrCpoPos), SeAcimaDeZero},
      {"MfrCpoTam", MEMBRO(MfrCpoTam), SeAcimaDeZero},
      {"MfrCpoFmt", MEMBRO(MfrCpoFmt), SeAcimaDeZero},
      {"MfrCpoInv", MEMBRO(MfrCpoInv), SeDiferente},
      {"MfrCpoZer", MEMBRO(MfrCpoZer), SeDiferente},
      {"MfrCpoGrv", MEMBRO(MfrCpoGrv), SeDiferente},
      {"MfrCpoTpo", MEMBRO(MfrCpoTpo), SeAcimaDeZero},
      {"MfrCpoCmp", MEMBRO(MfrCpoCmp), SeAcimaDeZero},
      {"MfrCpoCpo", MEMBRO(MfrCpoCpo), SeNaoVazio},
      {"MfrCpoFix", MEMBRO(MfrCpoFix), SeNaoVazio},
  };
  return t;
}

// The outer braces are the table and the inner ones its single entry. At 0 the key is left out.
const TabelaChaves<TMfrBlc>& ChavesMfrBlc() {
  static const TabelaChaves<TMfrBlc> t = {{"MfrBlcCmp", MEMBRO(MfrBlcCmp), SeAcimaDeZero}};
  return t;
}

// MfrSetCnd and the three MfrSetBL keys are written when they differ from their absent value, the
// four texts when they are not blank.
const TabelaChaves<TMfrSet>& ChavesMfrSet() {
  static const TabelaChaves<TMfrSet> t = {
      {"MfrCndAcs", MEMBRO(MfrCndAcs), SeAcimaDeZero},
      {"MfrSetCnd", MEMBRO(MfrSetCnd), SeDiferente},
      {"MfrSetBL0", MEMBRO(MfrSetBL0), SeDiferente},
      {"MfrSetBL1", MEMBRO(MfrSetBL1), SeDiferente},
      {"MfrSetBL2", MEMBRO(MfrSetBL2), SeDiferente},
      {"MfrSetCAA", MEMBRO(MfrSetCAA), SeNaoVazio},
      {"MfrSetCBA", MEMBRO(MfrSetCBA), SeNaoVazio},
      {"MfrSetCAN", MEMBRO(MfrSetCAN), SeNaoVazio},
      {"MfrSetCBN", MEMBRO(MfrSetCBN), SeNaoVazio},
  };
  return t;
}

// Every key of a data field is written.
const TabelaChaves<TPropriedadesCampo>& ChavesCampo() {
  // Key names and member paths are independent: NaoEdtVaz and NaoEdtZer live in Edicao, but their
  // keys have no such prefix. Renaming a key to match its member would lose the value in existing
  // files. Edicao.FuncaoFinal is bounded by the constant that limits j in ChavesFuncaoEdicao, so a
  // count within it leads to no index that throws.
  static const TabelaChaves<TPropriedadesCampo> t = {
      {"Nome", MEMBRO(Nome), Sempre},
      {"CopiarDe", MEMBRO(CopiarDe), Sempre},
      {"Preenchido", MEMBRO(Preenchido), Sempre},
      {"Ordem", MEMBRO(Ordem), Sempre},
      {"OrdemBak", MEMBRO(OrdemBak), Sempre},
      {"Posicao", MEMBRO(Posicao), Sempre},
      {"Tamanho", MEMBRO(Tamanho), Sempre},
      {"ExeFunEdc", MEMBRO(ExeFunEdc), Sempre},
      {"Edicao.ConteudoInicial", MEMBRO(Edicao.ConteudoInicial), Sempre},
      ChaveProjeto<TPropriedadesCampo>("Edicao.FuncaoFinal", MEMBRO(Edicao.FuncaoFinal), Contagem, Sempre)
          .Maximo(MaxFuncoesEdicao),
      {"Imagem.Captura", MEMBRO(Imagem.Captura), Sempre},
      {"Imagem.AutoCrop", MEMBRO(Imagem.AutoCrop), Sempre},
      {"Imagem.Tipo", MEMBRO(Imagem.Tipo), Sempre},
      {"Imagem.Tamanho", MEMBRO(Imagem.Tamanho), Sempre},
      {"Imagem.LarAlt", MEMBRO(Imagem.LarAlt), Sempre},
      {"Imagem.AlturaMin", MEMBRO(Imagem.AlturaMin), Sempre},
      {"Imagem.SimetriaTipo", MEMBRO(Imagem.SimetriaTipo), Sempre},
      {"Imagem.SimetriaLargura", MEMBRO(Imagem.SimetriaLargura), Sempre},
      {"Imagem.SimetriaAltura", MEMBRO(Imagem.SimetriaAltura), Sempre},
      {"Imagem.Metodo", MEMBRO(Imagem.Metodo), Sempre},
      {"NaoEdtVaz", MEMBRO(Edicao.NaoEdtVaz), Sempre},
      {"NaoEdtZer", MEMBRO(Edicao.NaoEdtZer), Sempre},
      {"CorDisOpc", MEMBRO(CorDisOpc), Sempre},
      {"CorDisFat", MEMBRO(CorDisFat), Medida, Sempre},
      {"NaoVldTab", MEMBRO(NaoVldTab), Sempre},
      {"DigGrvExe", MEMBRO(DigGrvExe), Sempre},
      {"DigGrvVaz", MEMBRO(DigGrvVaz), Sempre},
      {"DigGrvNum", MEMBRO(DigGrvNum), Sempre},
      {"DigGrvRed", MEMBRO(DigGrvRed), Sempre},
      {"DigGrvOrd", MEMBRO(DigGrvOrd), Sempre},
      {"DigGrvFmt", MEMBRO(DigGrvFmt), Sempre},
      {"DigGrvTam", MEMBRO(DigGrvTam), Sempre},
  };
  return t;
}

// Of an edit function, every parameter that holds something is written,
// whatever the catalogue declares for its type.
const TabelaChaves<TPropriedadesCampo>& ChavesFuncaoEdicao(int j) {
  // The table holds the type first and then, for each parameter in turn, its text and its index.
  // The inner j is the number being built, not the one asked for.
  return Numerada<TPropriedadesCampo>(j, MaxFuncoesEdicao, [](int j) {
    // The accessors are nested by value because they outlive this call: parametro carries a copy
    // of funcao, which carries j. For j = 2 and k = 3, the text entry reaches
    // Edicao.Funcoes[2].Parametros[3].Texto.
    auto funcao = [j](auto& c) -> auto& { return c.Edicao.Funcoes[j]; };
    TabelaChaves<TPropriedadesCampo> t = {{FuncChaveFuncao(j) + "TipoFuncao", DE(funcao, TipoFuncao), Sempre}};
    for (int k = 1; k <= MaxParametrosFuncao; ++k) {
      auto parametro = [funcao, k](auto& c) -> auto& { return funcao(c).Parametros[k]; };
      const QString chave = FuncChaveFuncaoParametro(j, k);
      t.push_back({chave + "Texto", DE(parametro, Texto), SeNaoVazioExato});
      t.push_back({chave + "Index", DE(parametro, Index), SeDiferente});
    }
    return t;
  });
}

// ConteudoIncremento and ConteudoReutilizar read as 1 when absent, so a 1 is left out and a 0 is
// written. With SeAcimaDeZero a 0 would be lost and come back as 1. Nome is written every time,
// even when blank.
const TabelaChaves<TVarPrj>& ChavesVarPrj() {
  static const TabelaChaves<TVarPrj> t = {
      {"Nome", MEMBRO(Nome), Sempre},
      {"TipoClasse", MEMBRO(TipoClasse), SeAcimaDeZero},
      {"PrcsInicializacao", MEMBRO(PrcsInicializacao), SeAcimaDeZero},
      {"PrcsIncremento", MEMBRO(PrcsIncremento), SeAcimaDeZero},
      {"ExibirCaixa", MEMBRO(ExibirCaixa), SeAcimaDeZero},
      {"DigitarIndividual", MEMBRO(DigitarIndividual), SeAcimaDeZero},
      {"DigitarAntesImprimir", MEMBRO(DigitarAntesImprimir), SeDiferente},
      {"CmpCar", MEMBRO(CmpCar), SeAcimaDeZero},
      {"CmpTam", MEMBRO(CmpTam), SeAcimaDeZero},
      {"TamMin", MEMBRO(TamMin), SeAcimaDeZero},
      {"TamMax", MEMBRO(TamMax), SeAcimaDeZero},
      {"TamDig", MEMBRO(TamDig), SeDiferente},
      {"ConteudoInicio", MEMBRO(ConteudoInicio), SeNaoVazio},
      {"ConteudoEstilo", MEMBRO(ConteudoEstilo), SeAcimaDeZero},
      {"ConteudoIncremento", MEMBRO(ConteudoIncremento), SeDiferente, 1},
      {"ConteudoLimite", MEMBRO(ConteudoLimite), SeDiferente},
      {"ConteudoReutilizar", MEMBRO(ConteudoReutilizar), SeDiferente, 1},
      {"ConteudoLote", MEMBRO(ConteudoLote), SeAcimaDeZero},
      {"ConteudoBloco", MEMBRO(ConteudoBloco), SeDiferente},
      {"DigitoVerificador", MEMBRO(DigitoVerificador), SeAcimaDeZero},
      {"DigitoTratamento", MEMBRO(DigitoTratamento), SeAcimaDeZero},
      {"TabelaItens", MEMBRO(TabelaItens), Linhas, SeNaoVazio},
  };
  return t;
}

// Fim is written even at 0. Its maximum is the same constant that limits the steps in
// ChavesPassoMacPrd, so the two must change together.
const TabelaChaves<TMacPrd>& ChavesMacPrd() {
  static const TabelaChaves<TMacPrd> t = {
      {"Nom", MEMBRO(Nom), Sempre},
      ChaveProjeto<TMacPrd>("Fim", MEMBRO(Fim), Contagem, Sempre).Maximo(MaxPassosMacro),
  };
  return t;
}

// Steps count from 1. Def is written for every step asked for, Arg just when it is not blank, so a
// step without an argument takes one key. Each accessor keeps its own copy of i.
const TabelaChaves<TMacPrd>& ChavesPassoMacPrd(int i) {
  return Numerada<TMacPrd>(i, MaxPassosMacro, [](int i) {
    return TabelaChaves<TMacPrd>{
        {FuncChaveDef(i), [i](auto& m) -> auto& { return m.Def[i]; }, Sempre},
        {FuncChaveArg(i), [i](auto& m) -> auto& { return m.Arg[i]; }, SeNaoVazio},
    };
  });
}

// Both commands use the same key names, and n picks only the array element; the section
// [AtuDad<n>] tells them apart in the file. The record is the whole project, so using the wrong n
// for a section would fill the other command. An n of 0 or 3 throws.
const TabelaChaves<TProjeto>& ChavesAtuDad(int n) {
  return Numerada<TProjeto>(n, 2, [](int n) {
    return TabelaChaves<TProjeto>{
        {"AtuDadExe", [n](auto& p) -> auto& { return p.AtuDadExe[n]; }, SeDiferente},
        {"AtuDadSql", [n](auto& p) -> auto& { return p.AtuDadSql[n]; }, LinhasCrLf, SeNaoVazio},
    };
  });
}

#undef DE
#undef MEMBRO
