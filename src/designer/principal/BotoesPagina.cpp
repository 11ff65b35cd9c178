/*
 * Holds the fixed table of component page buttons and works out the state of each one for a
 * refresh of the main window. The button name ties the steps together: the tool bar creates one
 * button per row, the state is stored under that name, and the refresh looks the button up by it.
 * The rest of the row gives the caption, the tip and the page bits that decide whether the button
 * is enabled.
 */
#include "designer/principal/BotoesPagina.h"

#include <QString>

#include "designer/principal/EstadoPrincipal.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"

// Built once, on the first call, and shared by reference afterwards. The order of the rows is the
// order of the buttons on the bar.
const std::vector<TBotaoPagina>& TabelaBotoesPagina() {
  static const std::vector<TBotaoPagina> tabela = {
      {"ToolButtonPropGeral", "&Geral", "&Geral", "", 0},
      {"ToolButtonPropDados", "&Dados", "&Dados", "", PaginaDados},
      {"ToolButtonTextoInformado", "Fixo ou Mesclado", "Fixo ou Mesclado", "&Texto", PaginaTexto},
      {"ToolButtonTextoAjustes", "Ajustes", "Ajustes", "&Texto", PaginaTexto},
      {"ToolButtonImagem", "&Imagem", "&Imagem", "", PaginaImagem},
      {"ToolButtonCodigoBarrasPadrao", "Padrão", "Padrão", "Código de &Barras", PaginaCodigoBarras},
      {"ToolButtonTarjaMagnetica", "&Tarja Magnética", "&Tarja Magnética", "", PaginaTarjaMagnetica},
      {"ToolButtonEdicaoBasica", "Básica", "Básica", "&Edição", PaginaDados},
      {"ToolButtonEdicaoMascara", "Máscara", "Máscara", "&Edição", PaginaDados},
      {"ToolButtonFonte", "&Fonte", "&Fonte", "", PaginaFonte},
      {"ToolButtonX", "X", "X", "Di&sposição", PaginaDisposicao},
      {"ToolButtonY", "Y", "Y", "Di&sposição", PaginaDisposicao},
      {"ToolButtonLargura", "Largura", "Largura", "Di&sposição", PaginaDisposicao | PaginaLarguraAltura},
      {"ToolButtonAltura", "Altura", "Altura", "Di&sposição", PaginaDisposicao | PaginaLarguraAltura},
      {"ToolButtonRepeteX", "Repete X", "Repete X", "Di&sposição", PaginaDisposicao},
      {"ToolButtonRepeteY", "Repete Y", "Repete Y", "Di&sposição", PaginaDisposicao},
      {"ToolButtonCorFundo", "Cor de Fundo", "Cor de Fundo", "Aparê&ncia", PaginaAparencia | PaginaCorFundo},
      {"ToolButtonContorno", "Contorno", "Contorno", "Aparê&ncia", PaginaAparencia | PaginaContorno},
      {"ToolButtonMoldura", "Moldura", "Moldura", "Aparê&ncia", PaginaAparencia},
      {"ToolButtonRotacao", "Rotação", "Rotação", "Aparê&ncia", PaginaAparencia | PaginaRotacao},
      {"ToolButtonEfeitos", "Efeitos", "Efeitos", "Aparê&ncia", PaginaAparencia | PaginaEfeitos},
  };
  return tabela;
}

void ProcEstadoBotoesPagina(const TSituacaoPrincipal& s, TEstadoPrincipal& e) {
  // True when side 1 has at least one component; the other sides are not looked at.
  const bool aberto = s.projeto->Lados[1].ComponenteFinal > 0;
  for (const TBotaoPagina& b : TabelaBotoesPagina()) {
    TEstadoAcao& a = e.botoesPagina[QLatin1String(b.nome)];
    const QString pagina = QString::fromUtf8(b.pagina);
    const QString pai = QString::fromUtf8(b.pai);
    a.legenda = QString::fromUtf8(b.legenda);
    // For "ToolButtonX" the text handed to FuncTextoCaption is "Propriedades dos Componentes :
    // Di&sposição : X"; a top page has no parent part.
    a.dica = FuncTextoCaption(QStringLiteral("Propriedades dos Componentes : ") + (pai.isEmpty() ? QString() : pai + QStringLiteral(" : ")) + pagina);
    // All the bits of the mask must be present: "Largura" needs both PaginaDisposicao and
    // PaginaLarguraAltura. A mask of 0 passes this test, leaving only the component condition.
    a.habilitada = aberto && (s.paginas & b.mascara) == b.mascara;
    // Compared with the "&" included, so the caption must match the window's exactly. The captions
    // in the table are all different, so at most one button is marked.
    a.marcada = s.dialogoComponentesVisivel && s.paginaComponentesAtiva == pagina;
  }
}
