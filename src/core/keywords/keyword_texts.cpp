/*
 * Keeps the keyword tables as static constexpr arrays and hands them out as spans over that static
 * storage, so a caller may keep a span for the life of the program. Several texts map to one
 * token, such as RMB, ZMB, FILL and DS to tDS, or XORA to tEORA. A token therefore does not lead
 * back to a single spelling. The 6309 table holds the 6309 instructions and also the register
 * names E, F, V and W. KeywordColouringList flattens both tables into text lines for the source
 * editors, with a marker line between the two sets.
 */
#include "keywords/keyword_texts.h"

namespace quor {

// Registered in this order; the first registration of a text wins.
std::span<const TKeywordText> CommonKeywords() {
  // clang-format off
  static constexpr TKeywordText Texts[] = {
    {"CLC", tCLC}, {"CLF", tCLF}, {"CLI", tCLI}, {"CLIF", tCLIF}, {"CLV", tCLV}, {"DES", tDES},
    {"DEX", tDEX}, {"DEY", tDEY}, {"DEU", tDEU}, {"INS", tINS}, {"INX", tINX}, {"INY", tINY},
    {"INU", tINU}, {"RMB", tDS}, {"ZMB", tDS}, {"FILL", tDS}, {"FCB", tDB}, {"FDB", tDW},
    {"FCC", tFCC}, {"PAGE", tPAGE}, {"SETDP", tDP}, {"PSHA", tPSHA}, {"PSHB", tPSHB},
    {"PSHCC", tPSHCC}, {"PSHD", tPSHD}, {"PSHDP", tPSHDP}, {"PSHPC", tPSHPC}, {"PSHX", tPSHX},
    {"PSHY", tPSHY}, {"PULA", tPULA}, {"PULB", tPULB}, {"PULCC", tPULCC}, {"PULD", tPULD},
    {"PULDP", tPULDP}, {"PULPC", tPULPC}, {"PULX", tPULX}, {"PULY", tPULY}, {"SEC", tSEC},
    {"SEF", tSEF}, {"SEI", tSEI}, {"SEIF", tSEIF}, {"SEV", tSEV}, {"TAP", tTAP}, {"TPA", tTPA},
    {"TSX", tTSX}, {"TXS", tTXS}, {"WAI", tWAI}, {"ABA", tABA}, {"ASLD", tASLD},
    {"ASRD", tASRD}, {"CBA", tCBA}, {"CLRD", tCLRD}, {"COMD", tCOMD}, {"LSLD", tLSLD},
    {"LSRD", tLSRD}, {"ROLD", tROLD}, {"RORD", tRORD}, {"SBA", tSBA}, {"TAB", tTAB},
    {"TBA", tTBA}, {"A", tA}, {"ACCA", tA}, {"ACCB", tB}, {"ABX", tABX}, {"ASLA", tASLA},
    {"ASLB", tASLB}, {"ASL", tASL}, {"ASRA", tASRA}, {"ASRB", tASRB}, {"ASR", tASR},
    {"ADCA", tADCA}, {"ADCB", tADCB}, {"ADDA", tADDA}, {"ADDB", tADDB}, {"ADDD", tADDD},
    {"ANDA", tANDA}, {"ANDB", tANDB}, {"ANDCC", tANDCC}, {"BCC", tBCC}, {"BCS", tBCS},
    {"BEQ", tBEQ}, {"BNE", tBNE}, {"BGE", tBGE}, {"BGT", tBGT}, {"BHI", tBHI}, {"BHS", tBHS},
    {"BLE", tBLE}, {"BLO", tBLO}, {"BLS", tBLS}, {"BLT", tBLT}, {"BMI", tBMI}, {"BPL", tBPL},
    {"BRA", tBRA}, {"BRN", tBRN}, {"BSR", tBSR}, {"BVC", tBVC}, {"BVS", tBVS}, {"LBCC", tLBCC},
    {"LBCS", tLBCS}, {"LBEQ", tLBEQ}, {"LBNE", tLBNE}, {"LBGE", tLBGE}, {"LBGT", tLBGT},
    {"LBHI", tLBHI}, {"LBHS", tLBHS}, {"LBLE", tLBLE}, {"LBLO", tLBLO}, {"LBLS", tLBLS},
    {"LBLT", tLBLT}, {"LBMI", tLBMI}, {"LBPL", tLBPL}, {"LBRA", tLBRA}, {"LBRN", tLBRN},
    {"LBSR", tLBSR}, {"LBVC", tLBVC}, {"LBVS", tLBVS}, {"CLRA", tCLRA}, {"CLRB", tCLRB},
    {"CLR", tCLR}, {"COMA", tCOMA}, {"COMB", tCOMB}, {"COM", tCOM}, {"DECA", tDECA},
    {"DECB", tDECB}, {"EXG", tEXG}, {"EORA", tEORA}, {"EORB", tEORB}, {"XORA", tEORA},
    {"XORB", tEORB}, {"INCA", tINCA}, {"INCB", tINCB}, {"LSLA", tLSLA}, {"LSLB", tLSLB},
    {"LSL", tLSL}, {"LSRA", tLSRA}, {"LSRB", tLSRB}, {"LSR", tLSR}, {"NEGA", tNEGA},
    {"NEGB", tNEGB}, {"ORA", tORA}, {"ORB", tORB}, {"ROLA", tROLA}, {"ROLB", tROLB},
    {"ROL", tROL}, {"RORA", tRORA}, {"RORB", tRORB}, {"ROR", tROR}, {"RTI", tRTI},
    {"RTS", tRTS}, {"SEX", tSEX}, {"SWI", tSWI}, {"SWI2", tSWI2}, {"SWI3", tSWI3},
    {"SYNC", tSYNC}, {"TFR", tTFR}, {"TSTA", tTSTA}, {"TSTB", tTSTB}, {"TST", tTST},
    {"LEAS", tLEAS}, {"LEAU", tLEAU}, {"LEAX", tLEAX}, {"LEAY", tLEAY}, {"X", tX}, {"Y", tY},
    {"U", tU}, {"US", tU}, {"S", tS}, {"SP", tS}, {"CC", tCCR}, {"DPR", tDPR}, {"PC", tPC},
    {"PCR", tPCR}, {"DP", tDP}, {"CWAI", tCWAI}, {"LDAA", tLDA}, {"STAA", tSTA},
    {"LDAB", tLDB}, {"STAB", tSTB}, {"ORCC", tORCC}, {"PSHU", tPSHU}, {"PSHS", tPSHS},
    {"PULU", tPULU}, {"PULS", tPULS}, {"CMPA", tCMPA}, {"CMPB", tCMPB}, {"CMPD", tCMPD},
    {"CMPS", tCMPS}, {"CMPU", tCMPU}, {"CMPX", tCMPX}, {"CMPY", tCMPY}, {"AND", tAND},
    {"ALIGN", tALIGN}, {"ABS", tABS}, {"ACOS", tACOS}, {"ASIN", tASIN}, {"ATAN", tATAN},
    {"B", tB}, {"BITMAP", tokBITMAP}, {"CASE", tCASE}, {"CCR", tCCR}, {"CHR", tCHR},
    {"COS", tCOS}, {"CPL", tCPL}, {"D", tD}, {"DAA", tDAA}, {"DB", tDB}, {"DBX", tDBX},
    {"DBXO", tDBXO}, {"DEC", tDEC}, {"DEF", tDEF}, {"DEFL", tDEFL}, {"DEFINED", tDEF},
    {"DEFAULT", tDEFAULT}, {"DEFB", tDEFB}, {"DEFF", tDF}, {"DEFWBE", tDEFWBE},
    {"DEFLBE", tDEFLBE}, {"DEFWLE", tDEFWLE}, {"DEFLLE", tDEFLLE}, {"DEFW", tDEFW},
    {"DEFM", tDEFM}, {"DEFS", tDEFS}, {"DF", tDF}, {"DG", tDG}, {"DEFG", tDG}, {"DL", tDL},
    {"DS", tDS}, {"DISP", tDISP}, {"DW", tDW}, {"DUP", tLOOP}, {"EQ", tEQU}, {"ELIF", tELIF},
    {"ELSE", tELSE}, {"ELSEIF", tELSEIF}, {"EMULATE", tEMULATE}, {"ENABLED", tENABLED},
    {"END", tEND}, {"ENDCASE", tENDCASE}, {"ENDIF", tENDIF}, {"ENDL", tLEND}, {"ENDM", tMEND},
    {"ENDMACRO", tMEND}, {"ENDP", tPEND}, {"ENDSWITCH", tENDSWITCH}, {"ENDW", tWEND},
    {"ENT", tENT}, {"EOR", tEOR}, {"EQU", tEQU}, {"EXP", tEXP}, {"EXPORT_SYM", tEXPORT_SYM},
    {"EXTENDED", tEXTENDED}, {"EDUP", tLEND}, {"FLT", tFLT}, {"FOR", tFOR}, {"FEND", tFEND},
    {"FRAC", tFRAC}, {"HIGH", tHIGH}, {"IF", tIF}, {"IMPORT_BIN", tIMPORT_BIN},
    {"IMPORT_HEX", tIMPORT_HEX}, {"IMPORT_COMPARISON", tIMPORT_COMPARISON}, {"INC", tINC},
    {"INCLUDE", tINCLUDE}, {"INT", tINT}, {"INV", tINV}, {"INVBITMAP", tINVBITMAP},
    {"JMP", tJMP}, {"JSR", tJSR}, {"BITA", tBITA}, {"BITB", tBITB}, {"LABEL", tLABEL},
    {"LDD", tLDD}, {"LDA", tLDA}, {"LDB", tLDB}, {"LDS", tLDS}, {"LDU", tLDU}, {"LDX", tLDX},
    {"LDY", tLDY}, {"LEND", tLEND}, {"LENGTH", tLENGTH}, {"LN", tLN}, {"LOCAL", tLOCAL},
    {"LOG", tLOG}, {"LOOP", tLOOP}, {"LOW", tLOW}, {"MACRO", tMACRO}, {"MEND", tMEND},
    {"MOD", tMOD}, {"MORSE", tMORSE}, {"MUL", tMUL}, {"MULTIPASS", tMULTIPASS},
    {"MEM_CODE", tMEM_CODE}, {"MEM_ROM", tMEM_ROM}, {"MEM_RO", tMEM_RO}, {"MEM_WO", tMEM_WO},
    {"MEM_VAR", tMEM_VAR}, {"MEM_VOID", tMEM_VOID}, {"MEM_SMC", tMEM_SMC}, {"NEG", tNEG},
    {"NEXT", tNEXT}, {"NOFLOW", tNOFLOW}, {"NOP", tNOP}, {"NOT", tNOT}, {"OR", tOR},
    {"ORG", tORG}, {"OPT", tOPT}, {"OPTIONLIST", tOPTIONLIST}, {"OPTIONSIZE", tOPTIONSIZE},
    {"OPTIONBOOL", tOPTIONBOOL}, {"OPTIONINT", tOPTIONINT}, {"OPTIONFLOAT", tOPTIONFLOAT},
    {"OUTPUT_BIN", tOUTPUT_BIN}, {"OUTPUT_HEX", tOUTPUT_HEX}, {"OUTPUT_INTEL", tOUTPUT_INTEL},
    {"OUTPUT_SREC", tOUTPUT_SREC}, {"OUTPUT_MOTOROLA", tOUTPUT_SREC},
    {"OUTPUT_TEXT", tOUTPUT_TEXT}, {"OUTPUT_UNIT", tOUTPUT_UNIT}, {"OUTPUT_C", tOUTPUT_C},
    {"OUTPUT_DB", tOUTPUT_DB}, {"OUTPUT_TANDOR", tOUTPUT_TANDOR}, {"P", tP}, {"PEND", tPEND},
    {"PROC", tPROC}, {"PROFILE", tPROFILE}, {"REPT", tREPT}, {"REPEAT", tREPEAT},
    {"RETP", tRETP}, {"ROUND", tROUND}, {"ROMAN", tROMAN}, {"SEGMENT", tSEGMENT},
    {"SEND", tSEND}, {"SETRADIX", tSETRADIX}, {"SIN", tSIN}, {"STEP", tSTEP},
    {"STRICT", tSTRICT}, {"STRUCT", tSTRUCT}, {"SQRT", tSQRT}, {"SBCA", tSBCA},
    {"SBCB", tSBCB}, {"SUM_MEM", tSUM_MEM}, {"SWITCH", tSWITCH}, {"SETPREFIX", tSETPREFIX},
    {"STA", tSTA}, {"STB", tSTB}, {"STD", tSTD}, {"STS", tSTS}, {"STU", tSTU}, {"STX", tSTX},
    {"STY", tSTY}, {"SUBA", tSUBA}, {"SUBB", tSUBB}, {"SUBD", tSUBD}, {"TAN", tTAN},
    {"TO", tTO}, {"TOSTR", tTOSTR}, {"TOHEX", tTOHEX}, {"UNTIL", tUNTIL},
    {"VARIABLE", tVARIABLE}, {"WEND", tWEND}, {"WHILE", tWHILE}, {"WORD", tWORD},
    {"XOR", tXOR}, {"XOR_MEM", tXOR_MEM}, {"QUORGETFILELENGTH", tQUORGETFILELENGTH},
    {"QUORCOMPRESS", tQUORCOMPRESS}, {"QUOREMULATE", tEMULATE_SPECTRUM},
    {"QUORERROR", tQUORERROR}, {"QUORERRORHEX", tQUORERRORHEX}, {"QUORINVOKE", tQUORINVOKE},
    {"QUORMEM", tQUOR_MEM}, {"QUORPRINT", tQUORPRINT}, {"QUORPRINTHEX", tQUORPRINTHEX},
    {"QUORPRINTROMAN", tQUORPRINTROMAN}, {"QUORRAND", tQUORRAND}, {"QUORPAGE", tQUORPAGE},
    {"QUORSYNTAXHIGHLIGHT", tQUORSYNTAXHIGHLIGHT}, {"QUORTIMERSTART", tQUORTIMERSTART},
    {"QUORTIMERSTOP", tQUORTIMERSTOP}, {"QUORSLEEP", tQUORSLEEP},
    {"QUORDATABREAKPOINT", tQUORDATABREAKPOINT}, {"QUORDISPLAYADDR", tQUORDISPLAYADDR},
    {"QUORCHARIN", tQUORCHARIN}, {"QUORCHAROUT", tQUORCHAROUT}, {"QUORSETCPU", tQUORSETCPU},
  };
  // clang-format on
  return Texts;
}

// Registered after the common set while the 6309 is selected.
std::span<const TKeywordText> Keywords6309() {
  // clang-format off
  static constexpr TKeywordText Texts[] = {
    {"ADCD", tADCD}, {"ADCR", tADCR}, {"ADDE", tADDE}, {"ADDF", tADDF}, {"ADDR", tADDR},
    {"ADDW", tADDW}, {"AIM", tAIM}, {"ANDD", tANDD}, {"ANDR", tANDR}, {"BAND", tBAND},
    {"BEOR", tBEOR}, {"BIAND", tBIAND}, {"BIEOR", tBIEOR}, {"BIXOR", tBIEOR}, {"BIOR", tBIOR},
    {"BITD", tBITD}, {"BITMD", tBITMD}, {"BOR", tBOR}, {"CLRE", tCLRE}, {"CLRF", tCLRF},
    {"CLRW", tCLRW}, {"CMPE", tCMPE}, {"CMPF", tCMPF}, {"CMPR", tCMPR}, {"CMPW", tCMPW},
    {"COME", tCOME}, {"COMF", tCOMF}, {"COMW", tCOMW}, {"DECD", tDECD}, {"DECE", tDECE},
    {"DECF", tDECF}, {"DECW", tDECW}, {"DIVD", tDIVD}, {"DIVQ", tDIVQ}, {"EIM", tEIM},
    {"EORD", tEORD}, {"EORR", tEORR}, {"INCD", tINCD}, {"INCE", tINCE}, {"INCF", tINCF},
    {"INCW", tINCW}, {"LDE", tLDE}, {"LDF", tLDF}, {"LDW", tLDW}, {"LDBT", tLDBT},
    {"LDMD", tLDMD}, {"LDQ", tLDQ}, {"LSRW", tLSRW}, {"MULD", tMULD}, {"NEGD", tNEGD},
    {"OIM", tOIM}, {"ORD", tORD}, {"ORR", tORR}, {"PSHSW", tPSHSW}, {"PSHUW", tPSHUW},
    {"PULSW", tPULSW}, {"PULUW", tPULUW}, {"ROLW", tROLW}, {"RORW", tRORW}, {"SBCD", tSBCD},
    {"SBCR", tSBCR}, {"SEXW", tSEXW}, {"STE", tSTE}, {"STF", tSTF}, {"STW", tSTW},
    {"STBT", tSTBT}, {"STQ", tSTQ}, {"SUBE", tSUBE}, {"SUBF", tSUBF}, {"SUBW", tSUBW},
    {"SUBR", tSUBR}, {"TFM", tTFM}, {"TIM", tTIM}, {"TSTD", tTSTD}, {"TSTE", tTSTE},
    {"TSTF", tTSTF}, {"TSTW", tTSTW}, {"W", tW}, {"V", tV}, {"E", tE}, {"F", tF},
    {"XIM", tEIM}, {"XORD", tEORD}, {"XORR", tEORR},
  };
  // clang-format on
  return Texts;
}

// Emits one line per table entry, in table order and with aliases included, so the editors see
// every spelling. Nothing is sorted or deduplicated. For the tables shown, the list starts with
// CLC, has QUORSETCPU just before the marker and ADCD just after it, and ends with XORR.
std::vector<std::string> KeywordColouringList() {
  std::vector<std::string> Lines;
  // Each string_view text is copied into a std::string, so the returned lines own their
  // characters.
  for (const TKeywordText& Keyword : CommonKeywords()) Lines.emplace_back(Keyword.Text);
  // Every keyword text shown is made of letters, digits and underscores, so the bracketed marker
  // cannot be mistaken for a keyword line.
  Lines.emplace_back(KeywordList6309Marker);
  // The function takes no CPU setting, so the 6309 texts follow the marker whichever processor is
  // selected.
  for (const TKeywordText& Keyword : Keywords6309()) Lines.emplace_back(Keyword.Text);
  return Lines;
}

}  // namespace quor
