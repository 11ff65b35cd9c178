#pragma once
// The enumerations of the barcode encoder component, in their published
// order (the values are stored and compared as numbers).

enum TBarcodeType : int {
  bcCode_2_5_interleaved,
  bcCode_2_5_industrial,
  bcCode_2_5_matrix,
  bcCode39,
  bcCode39Extended,
  bcCode128A,
  bcCode128B,
  bcCode128C,
  bcCode93,
  bcCode93Extended,
  bcCodeMSI,
  bcCodePostNet,
  bcCodeCodabar,
  bcCodeEAN8,
  bcCodeEAN13,
  bcCodeUPC_A,
  bcCodeUPC_E0,
  bcCodeUPC_E1,
  bcCodeUPC_Supp2,
  bcCodeUPC_Supp5,
  bcCodeEAN128A,
  bcCodeEAN128B,
  bcCodeEAN128C,
};
constexpr int QtdTiposBarcode = 23;

enum TCheckSumMethod : int { csmNone, csmModulo10 };

// What DrawBarcode writes beside the bars: nothing, the text, the type's
// display name, or both.
enum TBarcodeOption : int { bcoNone, bcoCode, bcoTyp, bcoBoth };

enum TShowTextPosition : int {
  stpTopLeft,
  stpTopRight,
  stpTopCenter,
  stpBottomLeft,
  stpBottomRight,
  stpBottomCenter,
};
