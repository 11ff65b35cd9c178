#pragma once
// The pages of the component properties window, one factory each; the
// window arranges them in its tree (top pages with their sub-pages).

class TPaginaComponentes;

// "&Geral", "&Dados", "&Imagem" and the picture "&Preferências".
TPaginaComponentes* CriarPaginaGeral();
TPaginaComponentes* CriarPaginaDados();
TPaginaComponentes* CriarPaginaImagem();
TPaginaComponentes* CriarPaginaPreferenciasImagem();

// "&Edição": "Básica", "Máscara", "Traduzido"; "&Texto": "Fixo ou Mesclado",
// "Ajustes", "Traduzido", "Macros de Fonte"; "&Fonte".
TPaginaComponentes* CriarPaginaEdicaoBasica();
TPaginaComponentes* CriarPaginaEdicaoMascara();
TPaginaComponentes* CriarPaginaEdicaoTraduzido();
TPaginaComponentes* CriarPaginaTextoFixo();
TPaginaComponentes* CriarPaginaTextoAjustes();
TPaginaComponentes* CriarPaginaTextoTraduzido();
TPaginaComponentes* CriarPaginaMacrosFonte();
TPaginaComponentes* CriarPaginaFonte();

// "Di&sposição": "X", "Y", "Repete X", "Repete Y", "Largura", "Altura";
// and "Rotação" of "Aparê&ncia".
TPaginaComponentes* CriarPaginaX();
TPaginaComponentes* CriarPaginaY();
TPaginaComponentes* CriarPaginaRepeteX();
TPaginaComponentes* CriarPaginaRepeteY();
TPaginaComponentes* CriarPaginaLargura();
TPaginaComponentes* CriarPaginaAltura();
TPaginaComponentes* CriarPaginaRotacao();

// "Aparê&ncia": the fill page, "Contorno", "Moldura", "Efeitos";
// "Código de &Barras": "Padrão", "EAN-14"; "&Tarja Magnética" and the stripe
// "&Preferências".
TPaginaComponentes* CriarPaginaCorFundo();
TPaginaComponentes* CriarPaginaContorno();
TPaginaComponentes* CriarPaginaMoldura();
TPaginaComponentes* CriarPaginaEfeitos();
TPaginaComponentes* CriarPaginaCodigoBarrasPadrao();
TPaginaComponentes* CriarPaginaEan14();
TPaginaComponentes* CriarPaginaTarjaMagnetica();
TPaginaComponentes* CriarPaginaPreferenciasTarja();
