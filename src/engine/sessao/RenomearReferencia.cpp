/*
 * Carries the renaming of a field or variable through the whole project record. References inside
 * texts are replaced whatever the type, since the token itself tells what it refers to. Bare names
 * carry no such mark, so they change only in places that belong to the given type. Project-wide
 * texts come first, then the names tied to the type, the components of each side and the smart
 * card fields, and last the project is reported as changed.
 */
#include "engine/sessao/RenomearReferencia.h"

#include "engine/comum/Textos.h"
#include "engine/sessao/ProtocoloDialogo.h"

void ProcRenomearReferencia(int tipo, const QString& nomeAntigo, const QString& nomeNovo,
                            const QString& referenciaAntiga, const QString& referenciaNova) {
  // Replaces the token inside a longer text: with "<NOME>" renamed to "<CLIENTE>", "Sr. <NOME>"
  // becomes "Sr. <CLIENTE>".
  auto trocarReferencias = [&](QString& texto) {
    texto = FuncSubstituirSemCaixa(texto, referenciaAntiga, referenciaNova);
  };
  // Compares the whole field, so renaming NOME leaves NOMEADO alone.
  auto trocarNome = [&](QString& nome) {
    if (FuncTextosIguais(nome, nomeAntigo)) nome = nomeNovo;
  };

  trocarReferencias(Projeto.DetPrjTxt);
  trocarReferencias(Projeto.Imprimir.TextoSalto);
  trocarReferencias(Projeto.Conexao.BancoSqlComandoInf);
  trocarReferencias(Projeto.Conexao.FiltroCondicoesTxt);
  for (TLado& lado : Projeto.Lados) trocarReferencias(lado.CabPagTxt);
  for (int i = 0; i < std::clamp<int>(Projeto.VarTxtQtd, 0, MaxVarTxt); ++i) trocarReferencias(Projeto.VarTxtLin[i]);

  switch (tipo) {
    case ReferenciaCampoDados: {
      TConexao& c = Projeto.Conexao;
      // The list holds pointers so that the loop changes the project's own fields and not copies.
      for (QString* nome :
           {&Projeto.MfrLocReg, &Projeto.CtlImpCpo, &Projeto.CtlGrpCpo, &Projeto.CampoCopy, &c.CampoPerfil, &c.Selecao,
            &c.CampoDetalhes1, &c.CampoDetalhes2, &c.CampoDetalhes3, &c.CampoDetalhes4, &Projeto.Imprimir.PrefPosQuebra1,
            &Projeto.Imprimir.PrefPosQuebra2, &Projeto.Imprimir.PrefPosQuebra3, &Projeto.SaltoPagCpo1,
            &Projeto.SaltoPagCpo2, &Projeto.SaltoPagCpo3, &Projeto.CpoUniNom1, &Projeto.CpoUniNom2, &Projeto.CpoUniNom3})
        trocarNome(*nome);
      for (int i = 1; i <= std::clamp<int>(Projeto.CampoFinal, 0, MaxCampos); ++i) {
        // Renames the field's own entry, and next the entries that copy from it.
        trocarNome(Projeto.Campos[i].Nome);
        trocarNome(Projeto.Campos[i].CopiarDe);
      }
      break;
    }
    case ReferenciaVarPrj:
      for (int i = 1; i <= std::clamp<int>(Projeto.VarPrjFinal, 0, MaxVarPrj); ++i) trocarNome(Projeto.VarPrj[i].Nome);
      break;
    case ReferenciaSmartCard:
      trocarNome(Projeto.MfrLocCrd);
      break;
    default:
      break;
  }

  for (int n = 1; n <= 2; ++n) trocarReferencias(Projeto.AtuDadSql[n]);

  for (int l = 1; l <= FuncQuantidadeLados(); ++l) {
    TLado& lado = Projeto.Lados[l];
    for (int k = 1; k <= std::clamp<int>(lado.ComponenteFinal, 0, MaxComponentesLado); ++k) {
      TPropriedadesComponente& comp = lado.Componentes[k];
      // Campo is a bare name whose kind is in TipoDados. A component naming a project variable
      // NOME is untouched when the data field NOME is renamed.
      if (comp.TipoDados == tipo) trocarNome(comp.Campo);
      trocarReferencias(comp.Texto);
      trocarReferencias(comp.Imagem.Arquivo);
      trocarReferencias(comp.CodigoBarras.Conteudo);
      trocarReferencias(comp.OcultarCndLst);
      for (TTarMagTrilha& trilha : comp.TarMag.Trilhas) {
        if (trilha.Tpo == tipo) trocarNome(trilha.Cpo);
        trocarReferencias(trilha.Cnt);
      }
    }
  }

  for (int i = 1; i <= std::clamp<int>(Projeto.MfrCpoFim, 0, MaxMfrCpo); ++i) {
    TMfrCpo& cpo = Projeto.MfrCpo[i];
    // The entry's own name changes only for a smart card rename, while the name it points to
    // follows the kind in MfrCpoTpo.
    if (tipo == ReferenciaSmartCard) trocarNome(cpo.MfrCpoNom);
    if (cpo.MfrCpoTpo == tipo) trocarNome(cpo.MfrCpoCpo);
    trocarReferencias(cpo.MfrCpoFix);
  }

  // Reported even when nothing matched, because the replacements are not counted.
  ProcProjetoAlterado(true);
}
