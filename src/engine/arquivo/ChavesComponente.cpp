// The keys of a side and of its components.
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/arquivo/ChavesProjeto.h"
#include "engine/projeto/Componente.h"
#include "engine/projeto/Projeto.h"

namespace {

using enum FormaChave;
using enum GravacaoChave;
using Tabela = TabelaChaves<TPropriedadesComponente>;

// The absent value of the colours that start white; the other colours take 0, so for them a black
// is what is left out.
constexpr int CorBranca = 0xFFFFFF;
// Absent values of Medida keys are given in thousandths because GravarMedida compares after
// converting: 1.0 becomes 1000, equals this and is left out. A plain 1 here would mean 0.001.
constexpr int UmMilesimos = 1000;  // a factor of 1.0 in thousandths

// The "-> auto&" is needed: without it the lambda would return a copy, and the table needs the
// address of the member inside the record. The member must be of a type that MembroChave lists; m
// may be a path such as Moldura.Cor.
#define MEMBRO(m) [](auto& r) -> auto& { return r.m; }
// A member of the sub-record that `parte` gives.
#define DE(parte, m) [p = parte](auto& r) -> auto& { return p(r).m; }

// Appends copies and keeps their order, which is the order in which the keys are read and written.
void Juntar(Tabela& t, const Tabela& mais) { t.insert(t.end(), mais.begin(), mais.end()); }

// The keys that `montar` gives for the numbers 1..3, one number after the other.
void PorNumero(Tabela& t, auto montar) {
  // The number passed on is both the suffix of the key name and the array index that the accessors
  // use, with no shift to 0.
  for (int n = 1; n <= 3; ++n) Juntar(t, montar(n));
}

// "AlinhamentoX" and "AlinhamentoY".
Tabela Alinhamento(const QString& eixo, auto alinhamento) {
  // One function serves both axes, so their keys and rules cannot drift apart. For "AlinhamentoX",
  // a Valor of 2.5 mm is written as "AlinhamentoX.Valor" = 2500. DE copies `alinhamento` into each
  // accessor, since the table outlives this call.
  return {
      {eixo + ".Componente", DE(alinhamento, Componente), Sempre},
      {eixo + ".Estilo", DE(alinhamento, Estilo), SeDiferente},
      {eixo + ".Lado", DE(alinhamento, Lado), SeDiferente},
      {eixo + ".Valor", DE(alinhamento, Valor), Medida, SeDiferente},
      {eixo + ".Somar", DE(alinhamento, Somar), Medida, SeDiferente},
  };
}

// "RepeticaoX" and "RepeticaoY".
Tabela Repeticao(const QString& eixo, auto repeticao) {
  // A section without Vezes reads as 1, so 1 is left out and 3 is written. Somar may be negative:
  // SeDiferente drops only what rounds to 0 thousandths.
  return {
      {eixo + ".Vezes", DE(repeticao, Vezes), SeDiferente, 1},  // so a 0 is written
      {eixo + ".Somar", DE(repeticao, Somar), Medida, SeDiferente},
      {eixo + ".Componente", DE(repeticao, Componente), SeNaoVazio},
  };
}

// "Largura" and "Altura".
Tabela Dimensao(const QString& nome, auto dimensao) {
  // Fator is a plain factor but is held like a length, so it keeps three decimals: 0.3333 is
  // stored as 333 and reads back as 0.333, while 1.0004 rounds to 1000 and is left out as 1.0. A
  // negative Valor is left out and reads back as 0; a negative Somar is kept.
  return {
      {nome + ".Valor", DE(dimensao, Valor), Medida, SeAcimaDeZero},
      {nome + ".Somar", DE(dimensao, Somar), Medida, SeDiferente},
      {nome + ".Fator", DE(dimensao, Fator), Medida, SeDiferente, UmMilesimos},
      {nome + ".Estilo", DE(dimensao, Estilo), SeDiferente},
      {nome + ".Componente", DE(dimensao, Componente), SeNaoVazio},
  };
}

// The keys that every kind of component has. Nome has to be written each time, because the reader
// skips a section whose name is empty or missing, and Tipo because the other groups are chosen by
// the kind.
Tabela Geral() {
  return {
      {"Tipo", MEMBRO(Tipo), Sempre},
      {"Nome", MEMBRO(Nome), Sempre},
      {"OcultarImpressao", MEMBRO(OcultarImpressao), SeDiferente},
      {"OcultarCndAtv", MEMBRO(OcultarCndAtv), SeDiferente},
      {"OcultarCndLst", MEMBRO(OcultarCndLst), SeNaoVazio},
      {"Moldura.Estilo", MEMBRO(Moldura.Estilo), SeDiferente},
      {"Moldura.Largura", MEMBRO(Moldura.Largura), Medida, SeAcimaDeZero},
      {"Moldura.Superior", MEMBRO(Moldura.Superior), SeDiferente},
      {"Moldura.Inferior", MEMBRO(Moldura.Inferior), SeDiferente},
      {"Moldura.Esquerda", MEMBRO(Moldura.Esquerda), SeDiferente},
      {"Moldura.Direita", MEMBRO(Moldura.Direita), SeDiferente},
      {"Moldura.DiagSup", MEMBRO(Moldura.DiagSup), SeDiferente},
      {"Moldura.DiagInf", MEMBRO(Moldura.DiagInf), SeDiferente},
      {"Moldura.Cor", MEMBRO(Moldura.Cor), SeDiferente},
      {"Moldura.Pintar", MEMBRO(Moldura.Pintar), SeNaoVazio},
  };
}

// For the kinds marked Posicionavel. The order of the Juntar calls below is the order of the keys
// in the file.
Tabela Posicionamento() {
  Tabela t = {
      {"ComponenteLimitador", MEMBRO(ComponenteLimitador), SeNaoVazio},
      {"TravarComponente.X", MEMBRO(TravarComponente.X), SeDiferente},
      {"TravarComponente.Y", MEMBRO(TravarComponente.Y), SeDiferente},
      {"TravarComponente.Largura", MEMBRO(TravarComponente.Largura), SeDiferente},
      {"TravarComponente.Altura", MEMBRO(TravarComponente.Altura), SeDiferente},
  };
  // MEMBRO gives an accessor for the whole sub-record, and DE narrows it to one field, by
  // reference at both steps. "AlinhamentoX.Somar" thus reaches AlinhamentoX.Somar of the record
  // itself, never a copy.
  Juntar(t, Alinhamento("AlinhamentoX", MEMBRO(AlinhamentoX)));
  Juntar(t, Alinhamento("AlinhamentoY", MEMBRO(AlinhamentoY)));
  Juntar(t, Repeticao("RepeticaoX", MEMBRO(RepeticaoX)));
  Juntar(t, Repeticao("RepeticaoY", MEMBRO(RepeticaoY)));
  Juntar(t, Dimensao("Largura", MEMBRO(Largura)));
  Juntar(t, Dimensao("Altura", MEMBRO(Altura)));
  return t;
}

// The absent colour is 0: a black fill writes no Cor.Cor, while a white one writes 16777215.
Tabela Preenchimento() {
  return {
      {"Cor.Estilo", MEMBRO(Cor.Estilo), SeDiferente},
      {"Cor.Cor", MEMBRO(Cor.Cor), SeDiferente},
      {"Cor.Pintar", MEMBRO(Cor.Pintar), SeNaoVazio},
  };
}

// The width and both curves are tested after rounding to thousandths, so 0.0004 mm or a negative
// value is left out and reads back as 0.
Tabela Contorno() {
  return {
      {"Contorno.Estilo", MEMBRO(Contorno.Estilo), SeDiferente},
      {"Contorno.Largura", MEMBRO(Contorno.Largura), Medida, SeAcimaDeZero},
      {"Contorno.CurvaX", MEMBRO(Contorno.CurvaX), Medida, SeAcimaDeZero},
      {"Contorno.CurvaY", MEMBRO(Contorno.CurvaY), Medida, SeAcimaDeZero},
      {"Contorno.CurvaXMaximo", MEMBRO(Contorno.CurvaXMaximo), SeDiferente},
      {"Contorno.CurvaYMaximo", MEMBRO(Contorno.CurvaYMaximo), SeDiferente},
      {"Contorno.Cor", MEMBRO(Contorno.Cor), SeDiferente},
      {"Contorno.Pintar", MEMBRO(Contorno.Pintar), SeNaoVazio},
  };
}

// With Sempre, the absent value 10 of TamanhoInformado plays no part in writing. It serves only
// the reading of a section that lacks the key.
Tabela Fonte() {
  return {
      {"Fonte.Nome", MEMBRO(Fonte.Nome), Sempre},
      {"Fonte.TamanhoInformado", MEMBRO(Fonte.TamanhoInformado), Sempre, 10},
      {"Fonte.TamanhoComponente", MEMBRO(Fonte.TamanhoComponente), SeNaoVazio},
      {"Fonte.Origem", MEMBRO(Fonte.Origem), SeNaoVazio},
      {"Fonte.Pintar", MEMBRO(Fonte.Pintar), SeNaoVazio},
      {"Fonte.Cor", MEMBRO(Fonte.Cor), SeDiferente},
      {"Fonte.Negrito", MEMBRO(Fonte.Negrito), SeDiferente},
      {"Fonte.Italico", MEMBRO(Fonte.Italico), SeDiferente},
      {"Fonte.Sublinhado", MEMBRO(Fonte.Sublinhado), SeDiferente},
      {"Fonte.Riscado", MEMBRO(Fonte.Riscado), SeDiferente},
  };
}

// The four "CodigoBarras." keys here go to every kind marked Conteudo, not just to barcodes. The
// group CodigoBarras() holds the rest under other names, so a barcode, which may take both groups,
// gets no key twice.
Tabela Conteudo() {
  return {
      {"TipoDados", MEMBRO(TipoDados), Sempre},
      {"Campo", MEMBRO(Campo), SeNaoVazio},
      {"Efeitos.CopyMode", MEMBRO(Efeitos.CopyMode), SeDiferente},
      {"Efeitos.Metodo", MEMBRO(Efeitos.Metodo), SeAcimaDeZero},
      {"Efeitos.Rotacao", MEMBRO(Efeitos.Rotacao), SeAcimaDeZero},
      {"Efeitos.RotacaoMetodo", MEMBRO(Efeitos.RotacaoMetodo), SeAcimaDeZero},
      {"Efeitos.Espelho", MEMBRO(Efeitos.Espelho), SeAcimaDeZero},
      {"Efeitos.Transparente", MEMBRO(Efeitos.Transparente), SeDiferente},
      {"Efeitos.TransparenteCor", MEMBRO(Efeitos.TransparenteCor), SeDiferente, CorBranca},
      {"ForMskTxt", MEMBRO(ForMskTxt), Apostrofos, SeNaoVazio},
      {"ForMskCmp", MEMBRO(ForMskCmp), SeNaoVazio},
      {"ForMskTam", MEMBRO(ForMskTam), SeAcimaDeZero},
      {"ForMskRem", MEMBRO(ForMskRem), SeNaoVazio},
      {"ForMskDir", MEMBRO(ForMskDir), SeAcimaDeZero},
      {"ForMskNum", MEMBRO(ForMskNum), SeDiferente},
      {"ForMskDvc", MEMBRO(ForMskDvc), SeDiferente},
      {"CodigoBarras.DigitoVerificador", MEMBRO(CodigoBarras.DigitoVerificador), SeAcimaDeZero},
      {"CodigoBarras.DigitoTratamento", MEMBRO(CodigoBarras.DigitoTratamento), SeAcimaDeZero},
      {"SomenteNumeros", MEMBRO(SomenteNumeros), SeDiferente},
      {"LimparZerosEsq", MEMBRO(LimparZerosEsq), SeDiferente},
      {"LimparLinhas", MEMBRO(LimparLinhas), SeDiferente},
      {"LmpLinInt", MEMBRO(LmpLinInt), SeDiferente},
      {"CodigoBarras.FormatarConteudo", MEMBRO(CodigoBarras.FormatarConteudo), SeAcimaDeZero},
      {"CodigoBarras.FormatarTamanho", MEMBRO(CodigoBarras.FormatarTamanho), SeAcimaDeZero},
  };
}

// The inline font macros 1..3 ("MacFon" + part + number): the switches of
// each, then the colours, then the marks.
Tabela Texto() {
  // The "Fonte." keys here belong to text components alone and are kept apart from the group
  // Fonte(), which other kinds can have too. SimLar is a factor whose absent value is 1.0, while
  // SimAlt, EspHor and EspVer are absent at 0 and may be negative.
  Tabela t = {
      {"Texto", MEMBRO(Texto), LinhasApostrofos, SeNaoVazio},
      {"TextoQuebra", MEMBRO(TextoQuebra), SeNaoVazio},
      {"AbreviarNomes", MEMBRO(AbreviarNomes), SeNaoVazio},
      {"Fonte.Justificar", MEMBRO(Fonte.Justificar), SeAcimaDeZero},
      {"Fonte.SimMet", MEMBRO(Fonte.SimMet), SeDiferente},
      {"Fonte.SimLar", MEMBRO(Fonte.SimLar), Medida, SeDiferente, UmMilesimos},
      {"Fonte.SimAlt", MEMBRO(Fonte.SimAlt), Medida, SeDiferente},
      {"Fonte.EspHor", MEMBRO(Fonte.EspHor), Medida, SeDiferente},
      {"Fonte.EspVer", MEMBRO(Fonte.EspVer), Medida, SeDiferente},
  };
  // Builds the numbered names: chave("Exe", 2) gives "MacFonExe2".
  auto chave = [](const char* parte, int n) { return FuncChaveMacFon(QLatin1String(parte), n); };
  // Gives, for a number, the accessor of that macro. The inner lambda must capture n by value: it
  // is kept in the static table and runs long after the loop has ended.
  auto macro = [](int n) { return [n](auto& c) -> auto& { return c.MacFon[n]; }; };
  // Three separate passes set the key order: Exe1, Neg1, Ita1, Sub1, Ris1, then the same five for
  // 2 and 3, then Cor1 to Cor3, then Ini1, Fim1 and so on. Merging the passes would change the
  // order of the lines in saved files.
  PorNumero(t, [&](int n) -> Tabela {
    return {{chave("Exe", n), DE(macro(n), Exe), SeDiferente}, {chave("Neg", n), DE(macro(n), Neg), SeDiferente},
            {chave("Ita", n), DE(macro(n), Ita), SeDiferente}, {chave("Sub", n), DE(macro(n), Sub), SeDiferente},
            {chave("Ris", n), DE(macro(n), Ris), SeDiferente}};
  });
  PorNumero(t, [&](int n) -> Tabela { return {{chave("Cor", n), DE(macro(n), Cor), SeDiferente}}; });
  // The test is for empty, not for blank, so a mark made only of spaces is written too.
  PorNumero(t, [&](int n) -> Tabela {
    return {{chave("Ini", n), DE(macro(n), Ini), SeNaoVazioExato}, {chave("Fim", n), DE(macro(n), Fim), SeNaoVazioExato}};
  });
  return t;
}

// All four keys are written whatever their value, so an image section always shows its full state.
// The path is converted relative to the open project, whose name must therefore be set before a
// save or a reading.
Tabela Imagem() {
  return {
      {"Imagem.Arquivo", MEMBRO(Imagem.Arquivo), Caminho, Sempre},
      {"Imagem.Ajustar", MEMBRO(Imagem.Ajustar), Sempre},
      {"Imagem.Ausente", MEMBRO(Imagem.Ausente), Sempre},
      {"Imagem.SomenteDados", MEMBRO(Imagem.SomenteDados), Sempre},
  };
}

// A white background and a foreground of 0 are the absent values, so a plain black-on-white
// barcode writes neither colour. The numeric settings under SeAcimaDeZero read as 0 when absent,
// so 0 is what a missing key stands for.
Tabela CodigoBarras() {
  return {
      {"CodigoBarras.Padrao", MEMBRO(CodigoBarras.Padrao), SeAcimaDeZero},
      {"CodigoBarras.Conteudo", MEMBRO(CodigoBarras.Conteudo), SeNaoVazio},
      {"CodigoBarras.AlturaBarras", MEMBRO(CodigoBarras.AlturaBarras), SeAcimaDeZero},
      {"CodigoBarras.ProporBarras", MEMBRO(CodigoBarras.ProporBarras), SeAcimaDeZero},
      {"CodigoBarras.LeituraHumana", MEMBRO(CodigoBarras.LeituraHumana), SeAcimaDeZero},
      {"CodigoBarras.CorBG", MEMBRO(CodigoBarras.CorBG), SeDiferente, CorBranca},
      {"CodigoBarras.CorFG", MEMBRO(CodigoBarras.CorFG), SeDiferente},
      {"CodigoBarras.EAN14LeiHum", MEMBRO(CodigoBarras.EAN14LeiHum), SeDiferente},
      {"CodigoBarras.EAN14SpcSep", MEMBRO(CodigoBarras.EAN14SpcSep), SeDiferente},
      {"CodigoBarras.EAN14MskFmt", MEMBRO(CodigoBarras.EAN14MskFmt), SeNaoVazioExato},
      {"CodigoBarras.EAN14TrcHor", MEMBRO(CodigoBarras.EAN14TrcHor), SeDiferente},
      {"CodigoBarras.EAN14TrcVer", MEMBRO(CodigoBarras.EAN14TrcVer), SeDiferente},
      {"CodigoBarras.EAN14MarLat", MEMBRO(CodigoBarras.EAN14MarLat), SeDiferente},
  };
}

// The tracks 1..3 ("TarMag" + part + number), each part for the three tracks
// in turn.
Tabela Tarja() {
  // TarMagVis is the one switch here that reads as true when absent. Its false has to be written,
  // or a hidden stripe would come back visible.
  Tabela t = {
      {"TarMagVis", MEMBRO(TarMag.TarMagVis), SeDiferente, true},  // written only when hidden
      {"TarMagExb", MEMBRO(TarMag.TarMagExb), SeAcimaDeZero},
      {"TarMagCoe", MEMBRO(TarMag.TarMagCoe), SeAcimaDeZero},
      {"TarMagMac", MEMBRO(TarMag.TarMagMac), SeAcimaDeZero},
      {"TarMagImp", MEMBRO(TarMag.TarMagImp), SeNaoVazio},
  };
  auto chave = [](const char* parte, int n) { return FuncChaveTarMag(QLatin1String(parte), n); };
  // Indexes Trilhas with the track number itself, so the array has to hold an element 3. As with
  // the font macros, n is captured by value because the accessor outlives the loop.
  auto trilha = [](int n) { return [n](auto& c) -> auto& { return c.TarMag.Trilhas[n]; }; };
  // Each pass finishes its part for all three tracks before the next begins: Grv1, Lmp1, Grv2,
  // Lmp2, Grv3, Lmp3, then Tpo1 to Tpo3.
  PorNumero(t, [&](int n) -> Tabela {
    return {{chave("Grv", n), DE(trilha(n), Grv), SeDiferente}, {chave("Lmp", n), DE(trilha(n), Lmp), SeDiferente}};
  });
  // The type of each track is written even at its absent value, unlike the other track keys, so
  // each track has at least this line.
  PorNumero(t, [&](int n) -> Tabela { return {{chave("Tpo", n), DE(trilha(n), Tpo), Sempre}}; });
  PorNumero(t, [&](int n) -> Tabela {
    return {{chave("Fmt", n), DE(trilha(n), Fmt), SeAcimaDeZero}, {chave("Tam", n), DE(trilha(n), Tam), SeAcimaDeZero}};
  });
  PorNumero(t, [&](int n) -> Tabela { return {{chave("Cpo", n), DE(trilha(n), Cpo), SeNaoVazio}}; });
  PorNumero(t, [&](int n) -> Tabela { return {{chave("Cnt", n), DE(trilha(n), Cnt), Apostrofos, SeNaoVazio}}; });
  return t;
}

}  // namespace

const TabelaChaves<TLado>& ChavesLado() {
  // Built once, at the first call, and shared by reference from then on. ComponenteFinal names its
  // type in full because Maximo is called on the temporary; its count is written clamped to
  // 0..MaxComponentesLado, and LidaAParte makes LeituraChaves pass over it.
  static const TabelaChaves<TLado> t = {
      {"CabPagX", MEMBRO(CabPagX), Medida, Sempre},
      {"CabPagY", MEMBRO(CabPagY), Medida, Sempre},
      {"CabPagImp", MEMBRO(CabPagImp), Sempre},
      {"CabPagTxt", MEMBRO(CabPagTxt), Sempre},
      {"CabPagRot", MEMBRO(CabPagRot), Sempre},
      {"CabPagFonNom", MEMBRO(CabPagFonNom), Sempre},
      {"CabPagFonTam", MEMBRO(CabPagFonTam), Sempre},
      {"CabPagFonNeg", MEMBRO(CabPagFonNeg), Sempre},
      {"CabPagFonIta", MEMBRO(CabPagFonIta), Sempre},
      {"CabPagFonSub", MEMBRO(CabPagFonSub), Sempre},
      {"CabPagFonRis", MEMBRO(CabPagFonRis), Sempre},
      {"CabPagFonCor", MEMBRO(CabPagFonCor), Sempre},
      {"Orientacao", MEMBRO(Orientacao), Sempre},
      // For the opening's progress bars; the reader counts the components itself.
      ChaveProjeto<TLado>("ComponenteFinal", MEMBRO(ComponenteFinal), Contagem, Sempre, {}, LidaAParte)
          .Maximo(MaxComponentesLado),
  };
  return t;
}

// The groups of a component follow from its kind (engine/projeto/Componente.h).
const std::vector<GrupoChavesComponente>& GruposChavesComponente() {
  // Several groups can apply to one component: the common keys, then those its kind's switches
  // turn on, then those of the kind itself. The tests ask FuncTipoComponente when they are called,
  // so a new kind gets the shared groups from its switches alone; only keys of its own need a new
  // entry here. Geral comes first, so Tipo and Nome head the section when the groups are written
  // in order.
  static const std::vector<GrupoChavesComponente> grupos = {
      {[](quint8) { return true; }, Geral()},
      {[](quint8 tipo) { return FuncTipoComponente(tipo).Posicionavel; }, Posicionamento()},
      {[](quint8 tipo) { return FuncTipoComponente(tipo).Preenchimento; }, Preenchimento()},
      {[](quint8 tipo) { return FuncTipoComponente(tipo).Contorno; }, Contorno()},
      {[](quint8 tipo) { return FuncTipoComponente(tipo).Fonte; }, Fonte()},
      {[](quint8 tipo) { return FuncTipoComponente(tipo).Conteudo; }, Conteudo()},
      {[](quint8 tipo) { return tipo == TipoComponenteTexto; }, Texto()},
      {[](quint8 tipo) { return tipo == TipoComponenteImagem; }, Imagem()},
      {[](quint8 tipo) { return tipo == TipoComponenteCodigoBarras; }, CodigoBarras()},
      {[](quint8 tipo) { return tipo == TipoComponenteTarjaMagnetica; }, Tarja()},
  };
  return grupos;
}

#undef DE
#undef MEMBRO
