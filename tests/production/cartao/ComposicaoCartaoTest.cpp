// The project's card fields encoded and decoded in place, data blocks and
// sector trailers composed for writing, keys checked and masked, the
// access-condition templates read, and the card sections kept by a save and
// a reopening.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/cartao/BlocoCartao.h"
#include "production/cartao/CampoCartao.h"
#include "production/cartao/FormatosCartao.h"
#include "production/cartao/RegistroLeitor.h"
#include "production/cartao/SetorCartao.h"
#include "production/cartao/ConferirResultado.h"
#include "support/TestSupport.h"

namespace {

// Drives the card code through the global Projeto: each test puts fields, block settings and
// sector settings there, calls a function that takes a field, a block number or a sector number,
// and checks the digits or the refusal that come back. Fields are encoded first, then merged into
// the 16 bytes of a data block, while a sector trailer is built from two keys and an access
// template picked by index. Because Projeto is shared state, it is reset before and after each
// test, and inside a loop wherever fields would otherwise pile up. The last tests cover key
// masking, the template file, a save and reopening, and the text meant for the log.
class ComposicaoCartao : public ::testing::Test {
 protected:
  void SetUp() override { ProcZerarProjeto(); }
  void TearDown() override { ProcZerarProjeto(); }

  // A written field of fixed text.
  static TMfrCpo& Campo(const char* nome, int bloco, int posicao, int tamanho, int formato, const QString& fixo) {
    // The counter is raised before it is used, so the first field sits in slot 1 and 0 stays free
    // to mean "not found". The reference returned points into Projeto, so a test can go on
    // changing the field after this call.
    TMfrCpo& c = Projeto.MfrCpo[++Projeto.MfrCpoFim];
    c = TMfrCpo{};
    c.MfrCpoNom = QString::fromUtf8(nome);
    c.MfrCpoBlc = bloco;
    c.MfrCpoPos = posicao;
    c.MfrCpoTam = tamanho;
    c.MfrCpoFmt = quint8(formato);
    c.MfrCpoGrv = true;
    c.MfrCpoTpo = TipoFixoMesclado;
    c.MfrCpoFix = fixo;
    return c;
  }
};

TEST_F(ComposicaoCartao, CasosDeCampo) {
  // Format 1, size 4, reversed: the card holds 44 43 42 41 and reads "ABCD".
  TMfrCpo& nome = Campo("Nome", 4, 1, 4, FormatoAscii, QStringLiteral("ABCD"));
  nome.MfrCpoInv = true;
  ASSERT_TRUE(FuncCodificarCampoCartao(nome).Ok());
  EXPECT_EQ(nome.ValorGravado, QStringLiteral("44434241"));
  // A block is 16 bytes, 32 digits: the 8 digits of the field at byte 1, then 24 zeros to fill it.
  Projeto.MfrBlc[4].DadosLidos = nome.ValorGravado + QString(24, u'0');
  ASSERT_TRUE(ProcDecodificarCampoCartao(nome).Ok());
  EXPECT_EQ(nome.ValorLido, QStringLiteral("ABCD"));

  // Completed with zeros on the left before it is encoded.
  TMfrCpo& codigo = Campo("Codigo", 5, 1, 4, FormatoAscii, QStringLiteral("7"));
  // With 1 the value "7" becomes "0007" in this 4-byte field, and each character then takes one
  // byte: 30 30 30 37.
  codigo.MfrCpoCmp = 1;
  EXPECT_EQ(FuncCodificarCampoCartao(codigo).Dados, QStringLiteral("30303037"));

  // Too long for its field: refused, nothing kept to write.
  TMfrCpo& longo = Campo("Longo", 6, 1, 2, FormatoAscii, QStringLiteral("ABC"));
  // An old encoded value is planted first, so the check below proves that a refusal clears it;
  // otherwise stale bytes could still be written to the card.
  longo.ValorGravado = QStringLiteral("4142");
  EXPECT_FALSE(FuncCodificarCampoCartao(longo).Ok());
  EXPECT_TRUE(longo.ValorGravado.isEmpty());

  // A block not read leaves the value as it was.
  TMfrCpo& semLeitura = Campo("SemLeitura", 8, 1, 2, FormatoOriginal, QString());
  // Block 8 has no DadosLidos after the reset. That counts as success, not as an error, and the
  // earlier value must survive.
  semLeitura.ValorLido = QStringLiteral("antes");
  EXPECT_TRUE(ProcDecodificarCampoCartao(semLeitura).Ok());
  EXPECT_EQ(semLeitura.ValorLido, QStringLiteral("antes"));

  // The lookup ignores case and outer spaces. "Codigo" was the second field added, hence 2; an
  // unknown name gives 0, which is no field's slot.
  EXPECT_EQ(FuncIndiceCampoSmartCard(QStringLiteral("  codigo ")), 2);
  EXPECT_EQ(FuncIndiceCampoSmartCard(QStringLiteral("Outro")), 0);
}

TEST_F(ComposicaoCartao, ComporBloco) {
  const QString lidos = QStringLiteral("00112233445566778899AABBCCDDEEFF");
  struct Caso {
    const char* descricao;
    // 0 keeps the bytes read from the card; any other value n fills with the byte n - 1. So 1
    // gives 00 and 0x21 gives 20, which leaves 0 free to mean "no fill".
    int preenchimento;    // MfrBlcCmp
    bool lido;            // the block was read from the card
    bool segundoNaMesma;  // a second field starting at the same byte
    const char* esperado;  // nullptr: refused
  };
  const Caso casos[] = {
      {"bytes read kept", 0, true, false, "0011ABCD445566778899AABBCCDDEEFF"},
      {"fill with spaces", 0x20 + 1, true, false, "2020ABCD202020202020202020202020"},
      {"fill 00 (low values)", 1, false, false, "0000ABCD000000000000000000000000"},
      {"last field at a byte wins", 0, true, true, "00119876445566778899AABBCCDDEEFF"},
      {"not read and no fill", 0, false, false, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    // Campo appends, so without this reset the fields of earlier cases would still lie over block
    // 4.
    ProcZerarProjeto();
    // Positions count bytes from 1: byte 3 with size 2 replaces digits 5 to 8, turning 0011 2233
    // 4455 into 0011 ABCD 4455.
    Campo("A", 4, 3, 2, FormatoOriginal, QStringLiteral("ABCD"));
    // Added after A at the same byte, so its 9876 is what remains in the block.
    if (c.segundoNaMesma) Campo("B", 4, 3, 2, FormatoOriginal, QStringLiteral("9876"));
    // Covers bytes 5 and 6 but is not marked for writing, so 4455, or the fill, must stay there
    // and 5555 must not show up.
    Campo("NaoGravado", 4, 5, 2, FormatoOriginal, QStringLiteral("5555")).MfrCpoGrv = false;
    Projeto.MfrBlc[4].MfrBlcCmp = c.preenchimento;
    if (c.lido) Projeto.MfrBlc[4].DadosLidos = lidos;
    ConferirResultado(FuncComporBloco(4), c.esperado);
  }
  // The maker's block and the trailers are never composed as data.
  EXPECT_FALSE(FuncComporBloco(0).Ok());
  // Block 7 is the trailer of sector 1: a sector has four blocks and its trailer is the last, 4 x
  // 1 + 3.
  EXPECT_FALSE(FuncComporBloco(7).Ok());
  // A field that cannot be encoded refuses its block.
  ProcZerarProjeto();
  Campo("Hex", 4, 1, 2, FormatoOriginal, QStringLiteral("ZZ"));
  // The fill is set so that the refusal can only come from the field; without it, a block neither
  // read nor filled is refused as well.
  Projeto.MfrBlc[4].MfrBlcCmp = 1;
  EXPECT_TRUE(FuncComporBloco(4).Erro.contains(QStringLiteral("NÃO HEXADECIMAL")));
}

// MfrCndAcs indexes this list from 0. The third entry is inconsistent on purpose: its third digit,
// 1, should be the complement of the second, F, which would be 0.
const QStringList Modelos = {QStringLiteral("FF078069"), QStringLiteral("7F0788FF"), QStringLiteral("FF178069")};

TEST_F(ComposicaoCartao, ComporTrailer) {
  struct Caso {
    const char* descricao;
    const char *caa, *can, *cba, *cbn;
    // Index into Modelos; 3 is one past the end and stands for a sector without a template.
    int modelo;
    const char* esperado;  // nullptr: refused with erro
    const char* erro = nullptr;
  };
  const Caso casos[] = {
      {"writing keys", "A0A1A2A3A4A5", "C0C1C2C3C4C5", "B0B1B2B3B4B5", "D0D1D2D3D4D5", 0,
       "C0C1C2C3C4C55F078A69D0D1D2D3D4D5"},
      {"blank writing keys are the reading keys", "A0A1A2A3A4A5", "", "B0B1B2B3B4B5", "", 1,
       "A0A1A2A3A4A55F078AFFB0B1B2B3B4B5"},
      {"no key at all (was twelve ?)", "", "", "B0B1B2B3B4B5", "", 0, nullptr, "CHAVE NÃO DEFINIDA"},
      {"a short key", "A0A1A2A3A4", "", "B0B1B2B3B4B5", "", 0, nullptr, "CHAVE INVÁLIDA"},
      {"a key that is not hexadecimal (was zeros)", "A0A1A2A3A4A5", "", "B0B1B2B3B4BZ", "", 0, nullptr,
       "CHAVE INVÁLIDA"},
      {"no template (was question marks)", "A0A1A2A3A4A5", "", "B0B1B2B3B4B5", "", 3, nullptr, "NÃO DEFINIDAS"},
      {"access bits that are not complements", "A0A1A2A3A4A5", "", "B0B1B2B3B4B5", "", 2, nullptr,
       "INCONSISTENTES"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    TMfrSet& s = Projeto.MfrSet[1];
    // Clears what the previous case left in the sector. The last case stays in place after the
    // loop, and the panel check at the end depends on it.
    s = TMfrSet{};
    s.MfrSetCAA = QString::fromLatin1(c.caa);
    s.MfrSetCAN = QString::fromLatin1(c.can);
    s.MfrSetCBA = QString::fromLatin1(c.cba);
    s.MfrSetCBN = QString::fromLatin1(c.cbn);
    // BL0 counts 1 and BL2 counts 4. The 5 replaces the template's first digit and its complement,
    // 15 - 5 = A, the sixth: FF078069 becomes 5F078A69.
    s.MfrSetBL0 = s.MfrSetBL2 = true;  // f = 5
    s.MfrCndAcs = c.modelo;
    const TResultadoCartao r = FuncComporTrailer(1, Modelos);
    if (c.esperado) {
      ASSERT_TRUE(r.Ok()) << r.Erro.toStdString();
      EXPECT_EQ(r.Dados, QString::fromLatin1(c.esperado));
      // The trailer is 12 digits of key A, 8 of access conditions and 12 of key B, so the access
      // part starts at digit 12.
      EXPECT_TRUE(FuncCondicoesConsistentes(r.Dados.mid(12, 8)));
    } else {
      EXPECT_TRUE(r.Dados.isEmpty());
      EXPECT_TRUE(r.Erro.contains(QString::fromUtf8(c.erro))) << r.Erro.toStdString();
    }
    // No message and no panel ever shows a key's digits.
    const QString painel = FuncTextoTrailer(1, Modelos);
    for (const QString& chave : {s.MfrSetCAA, s.MfrSetCAN, s.MfrSetCBA, s.MfrSetCBN}) {
      // Blank keys must be skipped: every string contains the empty one, so the checks below would
      // fail for them.
      if (chave.size() < 4) continue;
      EXPECT_FALSE(painel.contains(chave.left(4))) << painel.toStdString();
      EXPECT_FALSE(r.Erro.contains(chave.left(4))) << r.Erro.toStdString();
    }
  }
  // Still the last case, with template FF178069. The panel shows its access digits even though
  // composing that trailer is refused, and both keys appear only as asterisks.
  EXPECT_EQ(FuncTextoTrailer(1, Modelos), QStringLiteral("BLOCO 007 = ************ + 5F178A69 + ************"));
}

TEST_F(ComposicaoCartao, CadaMarcaDeBlocoMantemOsComplementos) {
  for (int f = 0; f < 8; ++f) {
    TMfrSet& s = Projeto.MfrSet[2];
    s.MfrSetBL0 = f & 1;
    s.MfrSetBL1 = f & 2;
    s.MfrSetBL2 = f & 4;
    s.MfrCndAcs = 0;
    const QString acesso = FuncDigitosAcesso(2, Modelos);
    // The three marks alone make the first digit, whatever the template had there. For f = 3 it is
    // 3, and the sixth digit must then be C for the pair to stay complementary.
    EXPECT_EQ(acesso.left(1), QString::number(f, 16).toUpper());
    EXPECT_TRUE(FuncCondicoesConsistentes(acesso)) << acesso.toStdString();
  }
}

TEST_F(ComposicaoCartao, ChavesValidadasEMascaradas) {
  struct Caso {
    const char* digitado;
    const char* esperado;  // nullptr: refused
  };
  const Caso casos[] = {{"", ""},
                        {"  a0a1a2a3a4a5 ", "A0A1A2A3A4A5"},
                        {"A0A1", nullptr},              // was padded with zeros
                        {"A0A1A2A3A4A5A6", nullptr},    // was cut
                        {"QWERTYUIOPAS", nullptr}};     // was all zeros
  for (const Caso& c : casos) {
    // The sector number and the label serve only to word the refusal; the number appears there
    // with two digits, as 03.
    const TResultadoCartao r = FuncValidarChaveCartao(QString::fromLatin1(c.digitado), 3, QStringLiteral("LEITURA : CHAVE A"));
    if (c.esperado) {
      EXPECT_EQ(r.Dados, QString::fromLatin1(c.esperado)) << c.digitado;
    } else {
      EXPECT_FALSE(r.Ok()) << c.digitado;
      EXPECT_TRUE(r.Erro.contains(QStringLiteral("SETOR 03 : LEITURA : CHAVE A")));
      // The refusal must not quote what was typed, since even a mistyped key gives away most of
      // the real one.
      EXPECT_FALSE(r.Erro.contains(QString::fromLatin1(c.digitado).left(4)));
    }
  }
  EXPECT_EQ(FuncMascararChave(QStringLiteral("A0A1A2A3A4A5")), QStringLiteral("************"));
  // An unset key reads differently from a masked one, so the user can tell them apart without
  // seeing digits.
  EXPECT_EQ(FuncMascararChave(QString()), QStringLiteral("<Não>"));
}

TEST_F(ComposicaoCartao, ModelosDoArquivo) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("condaces.ini"));
  // Mixes line endings and letter case. The blank line is skipped silently, while the 7-digit line
  // and the non-hexadecimal one are left out with one error each. Dropped lines take no index:
  // 7F0788FF, on the fourth line, becomes entry 1.
  ASSERT_TRUE(GravarArquivo(arquivo, "ff078069\r\n\r\nFF07806\r\n7F0788FF\nXYZXYZXY\n"));
  QStringList erros;
  EXPECT_EQ(FuncLerCondicoesAcesso(arquivo, &erros), QStringList({QStringLiteral("FF078069"), QStringLiteral("7F0788FF")}));
  EXPECT_EQ(erros.size(), 2);
  erros.clear();
  EXPECT_TRUE(FuncLerCondicoesAcesso(pasta.filePath(QStringLiteral("nao-existe.ini")), &erros).isEmpty());
  EXPECT_EQ(erros.size(), 1);
}

// Every key of the card sections survives a save and a reopening.
TEST_F(ComposicaoCartao, SalvarEReabrirMantemAsSecoesDoCartao) {
  QTemporaryDir pasta;
  RoteiroMensagens mensagens;
  const QString arquivo = pasta.filePath(QStringLiteral("cartao.vqp"));
  InformacoesSistema.EditArqProjeto = arquivo;
  TMfrCpo& c = Campo("Matrícula", 9, 3, 5, FormatoCompactadoSinalizado, QStringLiteral("<ID>"));
  c.MfrCpoInv = c.MfrCpoZer = true;
  c.MfrCpoTpo = TipoCampoDados;
  c.MfrCpoCpo = QStringLiteral("ID");
  c.MfrCpoCmp = 2;
  Campo("Nome", 13, 1, 16, FormatoAscii, QStringLiteral("&Outro&"));
  // 256 is the highest fill, byte FF, because the stored number is the byte plus one; 33 below is
  // a space.
  Projeto.MfrBlc[9].MfrBlcCmp = 256;
  Projeto.MfrBlc[13].MfrBlcCmp = 33;
  for (int s = 0; s <= 15; ++s) {
    TMfrSet& t = Projeto.MfrSet[s];
    // The key ends in its sector number, 0A for sector 10, so sectors swapped or repeated by the
    // save would show up.
    t.MfrSetCAA = QStringLiteral("A0A1A2A3A4%1").arg(s, 2, 16, QLatin1Char('0')).toUpper();
    t.MfrSetCBA = QStringLiteral("B0B1B2B3B4%1").arg(s, 2, 16, QLatin1Char('0')).toUpper();
    // Blank and filled writing keys occur in all four combinations: sector 0 has neither, 1 has
    // both, 2 only the B key and 3 only the A key.
    t.MfrSetCAN = s % 2 ? QStringLiteral("C0C1C2C3C4C5") : QString();
    t.MfrSetCBN = s % 3 ? QStringLiteral("D0D1D2D3D4D5") : QString();
    t.MfrSetCnd = s % 2;
    t.MfrSetBL0 = s & 1;
    t.MfrSetBL1 = s & 2;
    t.MfrSetBL2 = s & 4;
    t.MfrCndAcs = s % 3;
  }
  Projeto.MfrCanLei = QStringLiteral("COM3");
  Projeto.MfrVelCom = 19200;
  Projeto.MfrMaxLog = 2;
  Projeto.MfrLogEnt = true;
  // A copy taken before the reset below, to compare with what is read back.
  const TProjeto original = Projeto;
  IniFile ini;
  QString erro;
  ASSERT_TRUE(FuncMontarDocumentoProjeto(ini, &erro)) << erro.toStdString();
  ASSERT_TRUE(GravarArquivo(arquivo, ini.ToBytes()));

  // Emptied so that the values compared afterwards can only have come from the file.
  ProcZerarProjeto();
  InformacoesSistema.EditArqProjeto = arquivo;
  ProcLerProjeto(IniFile(arquivo));
  EXPECT_EQ(Projeto.MfrCpoFim, 2);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(Projeto.MfrCpo[i], original.MfrCpo[i]) << i;
  for (int b = 0; b <= 63; ++b) EXPECT_EQ(Projeto.MfrBlc[b], original.MfrBlc[b]) << b;
  for (int s = 0; s <= 15; ++s) EXPECT_EQ(Projeto.MfrSet[s], original.MfrSet[s]) << s;
  EXPECT_EQ(Projeto.MfrCanLei, original.MfrCanLei);
  EXPECT_EQ(Projeto.MfrVelCom, original.MfrVelCom);
  EXPECT_EQ(Projeto.MfrMaxLog, original.MfrMaxLog);
  EXPECT_EQ(Projeto.MfrLogEnt, original.MfrLogEnt);
  // The path points into the temporary folder, which is deleted when this test ends, so no later
  // test may find it here.
  InformacoesSistema.EditArqProjeto.clear();
}

}  // namespace

namespace {

// The control's log never holds key digits.
TEST(RegistroLeitor, ChavesForaDoRegistro) {
  const struct {
    const char *comando, *resposta, *comandoLogado, *respostaLogada;
  } casos[] = {
      {"l01aaa0a1a2a3a4a5", "L\r", "l01aa", "L<CR>"},
      {"l01bb\r", "E\r", "l01bb", "E<CR>"},
      {"l01ff", "L\r", "l01ff", "L<CR>"},
      {"r07", "000000000000FF078069B0B1B2B3B4B5\r", "r07", "FF078069<CR>"},
      {"w07C0C1C2C3C4C55F078A69D0D1D2D3D4D5", "C0C1C2C3C4C55F078A69D0D1D2D3D4D5\r", "w075F078A69",
       "5F078A69<CR>"},
      {"r04", "00112233445566778899AABBCCDDEEFF\r", "r04", "00112233445566778899AABBCCDDEEFF<CR>"},
      {"s", "1A2B3C4D\r", "s", "1A2B3C4D<CR>"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FuncComandoParaRegistro(QString::fromLatin1(c.comando)), QString::fromLatin1(c.comandoLogado));
    // The reply alone does not tell whether it holds keys: r04 and r07 both return 32 digits. The
    // command's block number decides: 07 is a trailer, so only its 8 access digits remain, while
    // the data of 04 is logged whole.
    EXPECT_EQ(FuncRespostaParaRegistro(QString::fromLatin1(c.comando), QString::fromLatin1(c.resposta)),
              QString::fromLatin1(c.respostaLogada));
  }
}

}  // namespace
