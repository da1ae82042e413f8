/*
 * Builds the instruction table as a constexpr array, one row per mnemonic, using small constructor
 * functions for each row shape so every row states only its token, width and opcodes. General
 * fills the four opcode slots in TMode order. The single-opcode helpers set slot 0 and leave the
 * others NoOpcode. Sequence fills Substitute and leaves every slot NoOpcode. Instructions() and
 * FindInstruction's index read this array at run time. OpcodeOf and the Page functions are
 * consteval, so a wrong mnemonic, a missing mode or an opcode on the wrong page stops compilation
 * instead of producing a bad byte.
 */
#pragma once
// The instruction table itself, visible to the compiler so that code can name opcodes by
// mnemonic and mode at compile time (OpcodeOf) instead of repeating the numbers.
#include "isa/instruction_set.h"

namespace quor::isa {

namespace table {

// Has() compares a slot against this value, so any slot holding x makes Has() return false for
// that mode.
constexpr TOpcode x = NoOpcode;  // a mode the instruction lacks

// Width is the immediate operand's size in bits, and 0 where the row passes x for Imm (stores,
// read-modify-write instructions, jumps and LEA). For example, tLDA stores Opcodes {0x86, 0x96,
// 0xB6, 0xA6}, so Opcodes[mExtended] is 0xB6. Substitute stays empty.
constexpr TInstruction General(TToken Token, uint8_t Width, TOpcode Imm, TOpcode Dir, TOpcode Ext,
                               TOpcode Idx, TCpu Cpu = TCpu::Both) {
  TInstruction I;
  I.Token = Token;
  I.Family = TFamily::General;
  I.Cpu = Cpu;
  I.ImmediateWidth = Width;
  // The brace order must follow TMode (immediate, direct, extended, indexed), because Has and
  // OpcodeOf index Opcodes by mode.
  I.Opcodes = {Imm, Dir, Ext, Idx};
  return I;
}

// Built as a 6309-only General row with an 8-bit immediate and no immediate-mode opcode, then
// relabelled. Only the direct, extended and indexed slots hold opcodes, and the immediate byte
// travels as an operand rather than as an addressing mode.
constexpr TInstruction MemoryImmediate(TToken Token, TOpcode Dir, TOpcode Ext, TOpcode Idx) {
  TInstruction I = General(Token, 8, x, Dir, Ext, Idx, TCpu::Only6309);
  I.Family = TFamily::MemoryImmediate;
  return I;
}

// Used by every family that has a single opcode. ImmediateWidth stays 0. Because mImmediate is
// slot 0, Has(mImmediate) is true for these rows as well, so Has alone does not tell an inherent
// row from one that has an immediate form.
constexpr TInstruction Single(TFamily Family, TToken Token, TOpcode Op, TCpu Cpu = TCpu::Both) {
  TInstruction I;
  I.Token = Token;
  I.Family = Family;
  I.Cpu = Cpu;
  // Only slot 0 is written; the other three keep NoOpcode from TInstruction's initializer.
  I.Opcodes[0] = Op;
  return I;
}

// tQUORCHARIN and tQUORCHAROUT call Single with TFamily::Inherent directly, which yields the same
// kind of row as this helper with Cpu Both.
constexpr TInstruction Inherent(TToken Token, TOpcode Op, TCpu Cpu = TCpu::Both) {
  return Single(TFamily::Inherent, Token, Op, Cpu);
}
constexpr TInstruction Inherent6309(TToken Token, TOpcode Op) {
  return Inherent(Token, Op, TCpu::Only6309);
}

// A 6309 instruction that the 6809 performs as two instructions.
constexpr TInstruction Inherent6309Or(TToken Token, TOpcode Op, uint8_t First, uint8_t Second) {
  // The row keeps its own prefixed opcode for the 6309 and carries two page-0 bytes in Substitute.
  // For tCOMD these are 0x43 and 0x53, the opcodes of tCOMA and tCOMB in this table.
  TInstruction I = Inherent(Token, Op, TCpu::Only6309);
  I.Substitute = {First, Second, 0, 0};
  I.SubstituteLength = 2;
  return I;
}

// Length says how many of the four Bytes belong to the sequence. Every opcode slot stays NoOpcode,
// so Opcode() returns NoOpcode for these rows and only Substitute carries the encoding. Cpu stays
// Both.
constexpr TInstruction Sequence(TToken Token, std::array<uint8_t, 4> Bytes, uint8_t Length) {
  TInstruction I;
  I.Token = Token;
  I.Family = TFamily::Sequence;
  I.Substitute = Bytes;
  I.SubstituteLength = Length;
  return I;
}
// The two-byte form that most 6800-style rows use; the unused Bytes are padded with zeros.
constexpr TInstruction Sequence(TToken Token, uint8_t First, uint8_t Second) {
  return Sequence(Token, {First, Second, 0, 0}, 2);
}

// Row order matters: Instructions() yields rows in this order, and OpcodeOf returns at the first
// row with the token. The page applies to each slot, not to each mnemonic. tLDQ's immediate opcode
// 0xCD has no prefix while its other modes carry $10. tLBRA (0x16) and tLBSR (0x17) have no prefix
// while the other long branches do. ImmediateWidth 32 appears only on tLDQ. Rows of different
// tokens can hold identical opcodes, such as tASL and tLSL, or tBCC and tBHS.
inline constexpr TInstruction InstructionTable[] = {
    // Loads, stores and arithmetic: immediate width, then the immediate, direct, extended
    // and indexed opcodes.
    General(tLDA, 8, 0x86, 0x96, 0xB6, 0xA6),
    General(tLDB, 8, 0xC6, 0xD6, 0xF6, 0xE6),
    General(tLDD, 16, 0xCC, 0xDC, 0xFC, 0xEC),
    General(tLDX, 16, 0x8E, 0x9E, 0xBE, 0xAE),
    General(tLDU, 16, 0xCE, 0xDE, 0xFE, 0xEE),
    General(tLDY, 16, 0x108E, 0x109E, 0x10BE, 0x10AE),
    General(tLDS, 16, 0x10CE, 0x10DE, 0x10FE, 0x10EE),
    General(tSTA, 0, x, 0x97, 0xB7, 0xA7),
    General(tSTB, 0, x, 0xD7, 0xF7, 0xE7),
    General(tSTD, 0, x, 0xDD, 0xFD, 0xED),
    General(tSTX, 0, x, 0x9F, 0xBF, 0xAF),
    General(tSTU, 0, x, 0xDF, 0xFF, 0xEF),
    General(tSTY, 0, x, 0x109F, 0x10BF, 0x10AF),
    General(tSTS, 0, x, 0x10DF, 0x10FF, 0x10EF),
    General(tADDA, 8, 0x8B, 0x9B, 0xBB, 0xAB),
    General(tADDB, 8, 0xCB, 0xDB, 0xFB, 0xEB),
    General(tADCA, 8, 0x89, 0x99, 0xB9, 0xA9),
    General(tADCB, 8, 0xC9, 0xD9, 0xF9, 0xE9),
    General(tSUBA, 8, 0x80, 0x90, 0xB0, 0xA0),
    General(tSUBB, 8, 0xC0, 0xD0, 0xF0, 0xE0),
    General(tSBCA, 8, 0x82, 0x92, 0xB2, 0xA2),
    General(tSBCB, 8, 0xC2, 0xD2, 0xF2, 0xE2),
    General(tANDA, 8, 0x84, 0x94, 0xB4, 0xA4),
    General(tANDB, 8, 0xC4, 0xD4, 0xF4, 0xE4),
    General(tORA, 8, 0x8A, 0x9A, 0xBA, 0xAA),
    General(tORB, 8, 0xCA, 0xDA, 0xFA, 0xEA),
    General(tEORA, 8, 0x88, 0x98, 0xB8, 0xA8),
    General(tEORB, 8, 0xC8, 0xD8, 0xF8, 0xE8),
    General(tBITA, 8, 0x85, 0x95, 0xB5, 0xA5),
    General(tBITB, 8, 0xC5, 0xD5, 0xF5, 0xE5),
    General(tCMPA, 8, 0x81, 0x91, 0xB1, 0xA1),
    General(tCMPB, 8, 0xC1, 0xD1, 0xF1, 0xE1),
    General(tADDD, 16, 0xC3, 0xD3, 0xF3, 0xE3),
    General(tSUBD, 16, 0x83, 0x93, 0xB3, 0xA3),
    General(tCMPX, 16, 0x8C, 0x9C, 0xBC, 0xAC),
    General(tCMPD, 16, 0x1083, 0x1093, 0x10B3, 0x10A3),
    General(tCMPY, 16, 0x108C, 0x109C, 0x10BC, 0x10AC),
    General(tCMPU, 16, 0x1183, 0x1193, 0x11B3, 0x11A3),
    General(tCMPS, 16, 0x118C, 0x119C, 0x11BC, 0x11AC),
    // Read-modify-write memory instructions and jumps: direct, extended and indexed.
    General(tNEG, 0, x, 0x00, 0x70, 0x60),
    General(tCOM, 0, x, 0x03, 0x73, 0x63),
    General(tLSR, 0, x, 0x04, 0x74, 0x64),
    General(tROR, 0, x, 0x06, 0x76, 0x66),
    General(tASR, 0, x, 0x07, 0x77, 0x67),
    General(tASL, 0, x, 0x08, 0x78, 0x68),
    General(tLSL, 0, x, 0x08, 0x78, 0x68),
    General(tROL, 0, x, 0x09, 0x79, 0x69),
    General(tDEC, 0, x, 0x0A, 0x7A, 0x6A),
    General(tINC, 0, x, 0x0C, 0x7C, 0x6C),
    General(tTST, 0, x, 0x0D, 0x7D, 0x6D),
    General(tCLR, 0, x, 0x0F, 0x7F, 0x6F),
    General(tJMP, 0, x, 0x0E, 0x7E, 0x6E),
    General(tJSR, 0, x, 0x9D, 0xBD, 0xAD),
    General(tLEAX, 0, x, x, x, 0x30),
    General(tLEAY, 0, x, x, x, 0x31),
    General(tLEAS, 0, x, x, x, 0x32),
    General(tLEAU, 0, x, x, x, 0x33),
    General(tANDCC, 8, 0x1C, x, x, x),
    General(tORCC, 8, 0x1A, x, x, x),
    General(tCWAI, 8, 0x3C, x, x, x),
    // 6309 additions to the four-mode instructions.
    General(tLDE, 8, 0x1186, 0x1196, 0x11B6, 0x11A6, TCpu::Only6309),
    General(tLDF, 8, 0x11C6, 0x11D6, 0x11F6, 0x11E6, TCpu::Only6309),
    General(tCMPE, 8, 0x1181, 0x1191, 0x11B1, 0x11A1, TCpu::Only6309),
    General(tCMPF, 8, 0x11C1, 0x11D1, 0x11F1, 0x11E1, TCpu::Only6309),
    General(tADDE, 8, 0x118B, 0x119B, 0x11BB, 0x11AB, TCpu::Only6309),
    General(tADDF, 8, 0x11CB, 0x11DB, 0x11FB, 0x11EB, TCpu::Only6309),
    General(tSUBE, 8, 0x1180, 0x1190, 0x11B0, 0x11A0, TCpu::Only6309),
    General(tSUBF, 8, 0x11C0, 0x11D0, 0x11F0, 0x11E0, TCpu::Only6309),
    General(tSTE, 0, x, 0x1197, 0x11B7, 0x11A7, TCpu::Only6309),
    General(tSTF, 0, x, 0x11D7, 0x11F7, 0x11E7, TCpu::Only6309),
    General(tDIVD, 8, 0x118D, 0x119D, 0x11BD, 0x11AD, TCpu::Only6309),
    General(tLDW, 16, 0x1086, 0x1096, 0x10B6, 0x10A6, TCpu::Only6309),
    General(tADDW, 16, 0x108B, 0x109B, 0x10BB, 0x10AB, TCpu::Only6309),
    General(tSUBW, 16, 0x1080, 0x1090, 0x10B0, 0x10A0, TCpu::Only6309),
    General(tCMPW, 16, 0x1081, 0x1091, 0x10B1, 0x10A1, TCpu::Only6309),
    General(tADCD, 16, 0x1089, 0x1099, 0x10B9, 0x10A9, TCpu::Only6309),
    General(tSBCD, 16, 0x1082, 0x1092, 0x10B2, 0x10A2, TCpu::Only6309),
    General(tANDD, 16, 0x1084, 0x1094, 0x10B4, 0x10A4, TCpu::Only6309),
    General(tORD, 16, 0x108A, 0x109A, 0x10BA, 0x10AA, TCpu::Only6309),
    General(tEORD, 16, 0x1088, 0x1098, 0x10B8, 0x10A8, TCpu::Only6309),
    General(tBITD, 16, 0x1085, 0x1095, 0x10B5, 0x10A5, TCpu::Only6309),
    General(tMULD, 16, 0x118F, 0x119F, 0x11BF, 0x11AF, TCpu::Only6309),
    General(tDIVQ, 16, 0x118E, 0x119E, 0x11BE, 0x11AE, TCpu::Only6309),
    General(tSTW, 0, x, 0x1097, 0x10B7, 0x10A7, TCpu::Only6309),
    General(tLDQ, 32, 0xCD, 0x10DC, 0x10FC, 0x10EC, TCpu::Only6309),
    General(tSTQ, 0, x, 0x10DD, 0x10FD, 0x10ED, TCpu::Only6309),
    General(tBITMD, 8, 0x113C, x, x, x, TCpu::Only6309),
    General(tLDMD, 8, 0x113D, x, x, x, TCpu::Only6309),
    MemoryImmediate(tOIM, 0x01, 0x71, 0x61),
    MemoryImmediate(tAIM, 0x02, 0x72, 0x62),
    MemoryImmediate(tEIM, 0x05, 0x75, 0x65),
    MemoryImmediate(tTIM, 0x0B, 0x7B, 0x6B),

    // Inherent instructions.
    Inherent(tNOP, 0x12),
    Inherent(tSYNC, 0x13),
    Inherent(tDAA, 0x19),
    Inherent(tSEX, 0x1D),
    Inherent(tABX, 0x3A),
    Inherent(tMUL, 0x3D),
    Inherent(tSWI, 0x3F),
    Inherent(tSWI2, 0x103F),
    Inherent(tSWI3, 0x113F),
    Single(TFamily::Return, tRTS, 0x39),
    Single(TFamily::Return, tRTI, 0x3B),
    Inherent(tNEGA, 0x40),
    Inherent(tCOMA, 0x43),
    Inherent(tLSRA, 0x44),
    Inherent(tRORA, 0x46),
    Inherent(tASRA, 0x47),
    Inherent(tASLA, 0x48),
    Inherent(tLSLA, 0x48),
    Inherent(tROLA, 0x49),
    Inherent(tDECA, 0x4A),
    Inherent(tINCA, 0x4C),
    Inherent(tTSTA, 0x4D),
    Inherent(tCLRA, 0x4F),
    Inherent(tNEGB, 0x50),
    Inherent(tCOMB, 0x53),
    Inherent(tLSRB, 0x54),
    Inherent(tRORB, 0x56),
    Inherent(tASRB, 0x57),
    Inherent(tASLB, 0x58),
    Inherent(tLSLB, 0x58),
    Inherent(tROLB, 0x59),
    Inherent(tDECB, 0x5A),
    Inherent(tINCB, 0x5C),
    Inherent(tTSTB, 0x5D),
    Inherent(tCLRB, 0x5F),
    Single(TFamily::Inherent, tQUORCHARIN, 0x18),   // console input, no 6809 instruction
    Single(TFamily::Inherent, tQUORCHAROUT, 0x1B),  // console output
    Inherent6309(tSEXW, 0x14),
    Inherent6309(tNEGD, 0x1040),
    Inherent6309Or(tCOMD, 0x1043, 0x43, 0x53),
    Inherent6309Or(tLSRD, 0x1044, 0x44, 0x56),
    Inherent6309Or(tRORD, 0x1046, 0x46, 0x56),
    Inherent6309Or(tASRD, 0x1047, 0x47, 0x56),
    Inherent6309Or(tASLD, 0x1048, 0x58, 0x49),
    Inherent6309Or(tLSLD, 0x1048, 0x58, 0x49),
    Inherent6309Or(tROLD, 0x1049, 0x59, 0x49),
    Inherent6309(tDECD, 0x104A),
    Inherent6309(tINCD, 0x104C),
    Inherent6309(tTSTD, 0x104D),
    Inherent6309Or(tCLRD, 0x104F, 0x4F, 0x5F),
    Inherent6309(tCOMW, 0x1053),
    Inherent6309(tLSRW, 0x1054),
    Inherent6309(tRORW, 0x1056),
    Inherent6309(tROLW, 0x1059),
    Inherent6309(tDECW, 0x105A),
    Inherent6309(tINCW, 0x105C),
    Inherent6309(tTSTW, 0x105D),
    Inherent6309(tCLRW, 0x105F),
    Inherent6309(tCOME, 0x1143),
    Inherent6309(tDECE, 0x114A),
    Inherent6309(tINCE, 0x114C),
    Inherent6309(tTSTE, 0x114D),
    Inherent6309(tCLRE, 0x114F),
    Inherent6309(tCOMF, 0x1153),
    Inherent6309(tDECF, 0x115A),
    Inherent6309(tINCF, 0x115C),
    Inherent6309(tTSTF, 0x115D),
    Inherent6309(tCLRF, 0x115F),
    Inherent6309(tPSHSW, 0x1038),
    Inherent6309(tPULSW, 0x1039),
    Inherent6309(tPSHUW, 0x103A),
    Inherent6309(tPULUW, 0x103B),

    // Branches.
    Single(TFamily::ShortBranch, tBRA, 0x20),
    Single(TFamily::ShortBranch, tBRN, 0x21),
    Single(TFamily::ShortBranch, tBHI, 0x22),
    Single(TFamily::ShortBranch, tBLS, 0x23),
    Single(TFamily::ShortBranch, tBCC, 0x24),
    Single(TFamily::ShortBranch, tBHS, 0x24),
    Single(TFamily::ShortBranch, tBCS, 0x25),
    Single(TFamily::ShortBranch, tBLO, 0x25),
    Single(TFamily::ShortBranch, tBNE, 0x26),
    Single(TFamily::ShortBranch, tBEQ, 0x27),
    Single(TFamily::ShortBranch, tBVC, 0x28),
    Single(TFamily::ShortBranch, tBVS, 0x29),
    Single(TFamily::ShortBranch, tBPL, 0x2A),
    Single(TFamily::ShortBranch, tBMI, 0x2B),
    Single(TFamily::ShortBranch, tBGE, 0x2C),
    Single(TFamily::ShortBranch, tBLT, 0x2D),
    Single(TFamily::ShortBranch, tBGT, 0x2E),
    Single(TFamily::ShortBranch, tBLE, 0x2F),
    Single(TFamily::LongBranch, tLBRA, 0x16),
    Single(TFamily::LongBranch, tLBRN, 0x1021),
    Single(TFamily::LongBranch, tLBHI, 0x1022),
    Single(TFamily::LongBranch, tLBLS, 0x1023),
    Single(TFamily::LongBranch, tLBCC, 0x1024),
    Single(TFamily::LongBranch, tLBHS, 0x1024),
    Single(TFamily::LongBranch, tLBCS, 0x1025),
    Single(TFamily::LongBranch, tLBLO, 0x1025),
    Single(TFamily::LongBranch, tLBNE, 0x1026),
    Single(TFamily::LongBranch, tLBEQ, 0x1027),
    Single(TFamily::LongBranch, tLBVC, 0x1028),
    Single(TFamily::LongBranch, tLBVS, 0x1029),
    Single(TFamily::LongBranch, tLBPL, 0x102A),
    Single(TFamily::LongBranch, tLBMI, 0x102B),
    Single(TFamily::LongBranch, tLBGE, 0x102C),
    Single(TFamily::LongBranch, tLBLT, 0x102D),
    Single(TFamily::LongBranch, tLBGT, 0x102E),
    Single(TFamily::LongBranch, tLBLE, 0x102F),
    Single(TFamily::BranchSubroutine, tBSR, 0x8D),
    Single(TFamily::LongBranchSubroutine, tLBSR, 0x17),

    // Registers.
    Single(TFamily::RegisterPair, tTFR, 0x1F),
    Single(TFamily::RegisterPair, tEXG, 0x1E),
    Single(TFamily::RegisterPair, tADDR, 0x1030, TCpu::Only6309),
    Single(TFamily::RegisterPair, tADCR, 0x1031, TCpu::Only6309),
    Single(TFamily::RegisterPair, tSUBR, 0x1032, TCpu::Only6309),
    Single(TFamily::RegisterPair, tSBCR, 0x1033, TCpu::Only6309),
    Single(TFamily::RegisterPair, tANDR, 0x1034, TCpu::Only6309),
    Single(TFamily::RegisterPair, tORR, 0x1035, TCpu::Only6309),
    Single(TFamily::RegisterPair, tEORR, 0x1036, TCpu::Only6309),
    Single(TFamily::RegisterPair, tCMPR, 0x1037, TCpu::Only6309),
    Single(TFamily::Stack, tPSHS, 0x34),
    Single(TFamily::Stack, tPULS, 0x35),
    Single(TFamily::Stack, tPSHU, 0x36),
    Single(TFamily::Stack, tPULU, 0x37),
    Single(TFamily::BitTransfer, tBAND, 0x1130, TCpu::Only6309),
    Single(TFamily::BitTransfer, tBIAND, 0x1131, TCpu::Only6309),
    Single(TFamily::BitTransfer, tBOR, 0x1132, TCpu::Only6309),
    Single(TFamily::BitTransfer, tBIOR, 0x1133, TCpu::Only6309),
    Single(TFamily::BitTransfer, tBEOR, 0x1134, TCpu::Only6309),
    Single(TFamily::BitTransfer, tBIEOR, 0x1135, TCpu::Only6309),
    Single(TFamily::BitTransfer, tLDBT, 0x1136, TCpu::Only6309),
    Single(TFamily::BitTransfer, tSTBT, 0x1137, TCpu::Only6309),
    Single(TFamily::BlockTransfer, tTFM, 0x1138, TCpu::Only6309),

    // 6800-style instructions, planted as the 6809 sequences that do their work.
    Sequence(tCLC, 0x1C, 0xFE),
    Sequence(tCLV, 0x1C, 0xFD),
    Sequence(tCLI, 0x1C, 0xEF),
    Sequence(tCLF, 0x1C, 0xBF),
    Sequence(tCLIF, 0x1C, 0xAF),
    Sequence(tSEC, 0x1A, 0x01),
    Sequence(tSEV, 0x1A, 0x02),
    Sequence(tSEI, 0x1A, 0x10),
    Sequence(tSEF, 0x1A, 0x40),
    Sequence(tSEIF, 0x1A, 0x50),
    Sequence(tDEX, 0x30, 0x1F),
    Sequence(tDEY, 0x31, 0x3F),
    Sequence(tDEU, 0x33, 0x5F),
    Sequence(tDES, 0x32, 0x7F),
    Sequence(tINX, 0x30, 0x01),
    Sequence(tINY, 0x31, 0x21),
    Sequence(tINU, 0x33, 0x41),
    Sequence(tINS, 0x32, 0x61),
    Sequence(tPSHA, 0x34, 0x02),
    Sequence(tPSHB, 0x34, 0x04),
    Sequence(tPSHCC, 0x34, 0x01),
    Sequence(tPSHD, 0x34, 0x06),
    Sequence(tPSHDP, 0x34, 0x08),
    Sequence(tPSHPC, 0x34, 0x80),
    Sequence(tPSHX, 0x34, 0x10),
    Sequence(tPSHY, 0x34, 0x20),
    Sequence(tPULA, 0x35, 0x02),
    Sequence(tPULB, 0x35, 0x04),
    Sequence(tPULCC, 0x35, 0x01),
    Sequence(tPULD, 0x35, 0x06),
    Sequence(tPULDP, 0x35, 0x08),
    Sequence(tPULPC, 0x35, 0x80),
    Sequence(tPULX, 0x35, 0x10),
    Sequence(tPULY, 0x35, 0x20),
    Sequence(tTAP, 0x1F, 0x8A),
    Sequence(tTPA, 0x1F, 0xA8),
    Sequence(tTSX, 0x1F, 0x41),
    Sequence(tTXS, 0x1F, 0x14),
    Sequence(tWAI, 0x3C, 0xFF),
    Sequence(tABA, {0x34, 0x04, 0xAB, 0xE0}, 4),
    Sequence(tSBA, {0x34, 0x04, 0xA0, 0xE0}, 4),
    Sequence(tCBA, {0x34, 0x04, 0xA1, 0xE0}, 4),
    Sequence(tTAB, {0x1F, 0x89, 0x4D, 0}, 3),
    Sequence(tTBA, {0x1F, 0x98, 0x4D, 0}, 3),
};

}  // namespace table

using table::InstructionTable;


// The opcode of Token in Mode (the one opcode of a single-opcode family for any Mode); a
// compile-time error when the table has none.
consteval TOpcode OpcodeOf(TToken Token, TMode Mode = mImmediate) {
  // A linear scan run at compile time; the first row with a matching Token decides the result, and
  // later rows are never read.
  for (const TInstruction& I : InstructionTable) {
    if (I.Token != Token) continue;
    // Only General and MemoryImmediate rows are indexed by Mode. Every other family returns slot 0
    // whatever Mode is passed, so OpcodeOf(tRTS, mIndexed) yields 0x39.
    const bool bSingle = I.Family != TFamily::General && I.Family != TFamily::MemoryImmediate;
    const TOpcode Op = bSingle ? I.Opcodes[0] : I.Opcodes[Mode];
    // A throw during a consteval call is not a constant expression, so the call fails to compile.
    // For example, OpcodeOf(tSTA) with the default mImmediate ends here, because tSTA's immediate
    // slot is x.
    if (Op == NoOpcode) throw "the instruction has no such mode";
    return Op;
  }
  // Reached only when no row has Token, which is likewise a compile error.
  throw "no such instruction";
}

// The second byte of a prefixed opcode, checked against its page at compile time.
consteval uint8_t Page0(TOpcode Op) {
  // Accepts only unprefixed values up to 0xFF. Page0(OpcodeOf(tLDA)) gives 0x86, while
  // Page0(OpcodeOf(tLDY)) fails because 0x108E exceeds 0xFF.
  if (Op > 0xFF) throw "not a page-0 opcode";
  return static_cast<uint8_t>(Op);
}
consteval uint8_t Page2(TOpcode Op) {
  // Checks that the high byte is the $10 prefix and returns the low byte. Page2(0x108E) yields
  // 0x8E; a page-0 value such as 0x86 has high byte 0 and fails.
  if ((Op >> 8) != Page2Prefix) throw "not a page-2 opcode";
  return static_cast<uint8_t>(Op);
}
consteval uint8_t Page3(TOpcode Op) {
  // The same check for the $11 prefix: Page3(0x1183) yields 0x83, while Page3(0x1083) fails.
  if ((Op >> 8) != Page3Prefix) throw "not a page-3 opcode";
  return static_cast<uint8_t>(Op);
}

}  // namespace quor::isa
