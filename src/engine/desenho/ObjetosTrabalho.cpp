#include "engine/desenho/ObjetosTrabalho.h"

#include "engine/comum/RegistroGanchos.h"
#include "engine/desenho/Fontes.h"

QStringList LinhasTexto;

QImage BitmapDesenho;
QImage BitmapExportar;
QImage BitmapTexto;
QImage BitmapModelo;

void ProcLiberarBitmapsTrabalho() {
  // Only the scratch bitmap, which each text line drawn as a picture fills
  // again. The design, export and template pictures are what windows show,
  // and the side painter calls this after every component while it draws into
  // one of them: releasing their memory must not take their pictures away.
  BitmapTexto = QImage();
}

namespace {
std::unique_ptr<MedidorTexto>& MedidorInstalado() {
  static std::unique_ptr<MedidorTexto> medidor;
  return medidor;
}
const EntradaGancho EntradaMedidor("MedidorBitmapTexto", TipoGancho::Costura, [] { return bool(MedidorInstalado()); });
}  // namespace

MedidorTexto& MedidorBitmapTexto() {
  std::unique_ptr<MedidorTexto>& m = MedidorInstalado();
  if (!m) m = std::make_unique<MedidorFonte>(PixelsPorPolegadaTela);
  return *m;
}

void DefinirMedidorBitmapTexto(std::unique_ptr<MedidorTexto> medidor) { MedidorInstalado() = std::move(medidor); }
