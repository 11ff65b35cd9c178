/*
 * Carries a picture's four adjustments between the component's fields, a plain value struct and
 * the picture's adjustment file. Taking them from the component or setting them there changes
 * memory only; storing them for the picture is a separate call.
 */
#include "production/captura/AjustesImagem.h"

#include <cmath>

#include "engine/comum/Dialogos.h"
#include "engine/imagens/ImagemComponente.h"
#include "engine/projeto/Componente.h"
#include "platform/IniFile.h"

bool FuncGravarAjustesImagem(const QString& imagem, int lado, const QString& componente, const TAjustesImagem& a) {
  IniFile ini(FuncArquivoAjustesImagem(imagem));
  const QString secao = FuncSecaoAjustesImagem(lado, componente);
  // Whole numbers are stored, and in the default rounding mode a tie goes to the even one: 0.0625
  // mm is 62.5 thousandths and is kept as 62.
  auto milesimos = [](double mm) { return int(std::nearbyint(mm * 1000)); };
  ini.WriteInteger(secao, QStringLiteral("AjsX"), milesimos(a.x));
  ini.WriteInteger(secao, QStringLiteral("AjsY"), milesimos(a.y));
  ini.WriteInteger(secao, QStringLiteral("AjsL"), milesimos(a.largura));
  ini.WriteInteger(secao, QStringLiteral("AjsA"), milesimos(a.altura));
  QString erro;
  // The outcome of all four writes is judged here, by the update of the file.
  if (ini.UpdateFile(&erro)) return true;
  ProcErroEntradaSaida(erro);
  return false;
}

TAjustesImagem FuncAjustesComponente(const TComponenteImagem& imagem) {
  return {imagem.AjsX, imagem.AjsY, imagem.AjsL, imagem.AjsA};
}

void ProcDefinirAjustesComponente(TComponenteImagem& imagem, const TAjustesImagem& a) {
  imagem.AjsX = a.x;
  imagem.AjsY = a.y;
  imagem.AjsL = a.largura;
  imagem.AjsA = a.altura;
}
