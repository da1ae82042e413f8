/*
 * Exercises the assembler's symbol table: declaring and finding names by exact spelling,
 * optionally as a prefix joined to a local name, and the outcomes when labels, variables and typed
 * values are set again in the same pass or a later one. Symbols are declared through the fixture's
 * table, then handed to the static Define and Set methods with an explicit pass number. Each test
 * checks the returned TSymbolOutcome together with the record's Mode, value and redefinition flag.
 */
#include "assembler/symbols.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// IntResult and StrResult wrap a plain value in the expression result that SetSymbolValue takes.
TExpRes IntResult(int32_t Value) {
  TExpRes R;
  R.SetInt(Value);
  return R;
}
TExpRes StrResult(const char* Value) {
  TExpRes R;
  R.SetString(Value);
  return R;
}

class SymbolsTest : public ::testing::Test {
 protected:
  TRec* Declare(const char* Name) { return Table.DeclareLabel(Name, Pass, 7, 0); }
  TSymbolTable Table;
  int32_t Pass = 1;
};

TEST_F(SymbolsTest, NamesAreCaseSensitiveAndDeclaringTwiceFindsTheSame) {
  TRec* Upper = Declare("Label");
  TRec* Lower = Declare("label");
  EXPECT_NE(Upper, Lower);
  // Declaring a name already in the table returns the existing record instead of adding another,
  // and pLastLab points at it again.
  EXPECT_EQ(Declare("Label"), Upper);
  EXPECT_EQ(Table.pLastLab, Upper);
  EXPECT_EQ(Upper->Mode, VarType::Undef);
  EXPECT_EQ(Upper->Line, 7);
  EXPECT_EQ(Table.FindSymbol("LABEL", false), nullptr);
}

TEST_F(SymbolsTest, PrefixedLookupFindsTheJoinedName) {
  TRec* Local = Table.DeclareLabel("proc.", "loop", Pass, 1, 0);
  EXPECT_EQ(Local->Name, "proc.loop");
  EXPECT_EQ(Table.FindSymbol("proc.", "loop", true), Local);
  EXPECT_EQ(Table.FindSymbol("proc.loop", true), Local);
  // Only the two lookups passed true have counted, so DeclareLabel itself adds no reference.
  EXPECT_EQ(Local->ReferenceCount, 2);
  // Prefix and name are joined before the lookup, so splitting the text at another point finds the
  // same record.
  EXPECT_EQ(Table.FindSymbol("proc", ".loop", false), Local);
}

TEST_F(SymbolsTest, ManySymbolsStayFindableInCreationOrder) {
  for (int i = 0; i < 20000; ++i) Declare(("s" + std::to_string(i)).c_str());
  // Stepping by 997 samples 21 names, s0 through s19940, across the whole range.
  for (int i = 0; i < 20000; i += 997) {
    const TRec* S = Table.FindSymbol("s" + std::to_string(i), false);
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(S->Name, "s" + std::to_string(i));
  }
  EXPECT_EQ(Table.Symbols().front().Name, "s0");
  EXPECT_EQ(Table.Symbols().back().Name, "s19999");
}

TEST_F(SymbolsTest, LabelRule) {
  TRec* S = Declare("lbl");
  // An undefined symbol takes the value and becomes an address; the same value again in the same
  // pass is no change.
  EXPECT_EQ(TSymbolTable::DefineLabel(S, 1, Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(S->Mode, VarType::Addr);
  EXPECT_EQ(TSymbolTable::DefineLabel(S, 1, Pass), TSymbolOutcome::soOk);
  // A second, different value in the same pass keeps the first.
  EXPECT_EQ(TSymbolTable::DefineLabel(S, 2, Pass), TSymbolOutcome::soRedefined);
  EXPECT_EQ(S->IntValue, 1);
  EXPECT_TRUE(S->bRedefined);
  // A value that moved since the last pass is taken.
  Pass = 2;
  // In a later pass a different value replaces the stored one; the flag stays set until a pass
  // repeats the value, as the pass 3 call shows.
  EXPECT_EQ(TSymbolTable::DefineLabel(S, 3, Pass), TSymbolOutcome::soMoved);
  EXPECT_EQ(S->IntValue, 3);
  EXPECT_TRUE(S->bRedefined);
  Pass = 3;
  EXPECT_EQ(TSymbolTable::DefineLabel(S, 3, Pass), TSymbolOutcome::soOk);
  EXPECT_FALSE(S->bRedefined);
}

TEST_F(SymbolsTest, LabelRuleOnOtherKinds) {
  TRec* Macro = Declare("m");
  Macro->Mode = VarType::Macro;
  EXPECT_EQ(TSymbolTable::DefineLabel(Macro, 5, Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(Macro->Mode, VarType::Macro);
  TRec* Text = Declare("t");
  TSymbolTable::SetSymbolValue(Text, StrResult("x"), false, Pass);
  // A string symbol cannot become a label, while a null record is passed over with soOk.
  EXPECT_EQ(TSymbolTable::DefineLabel(Text, 5, Pass), TSymbolOutcome::soWrongKind);
  EXPECT_EQ(TSymbolTable::DefineLabel(nullptr, 5, Pass), TSymbolOutcome::soOk);
}

TEST_F(SymbolsTest, VariableRule) {
  TRec* V = Declare("v");
  EXPECT_EQ(TSymbolTable::DefineVar(V, 4, Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(V->Mode, VarType::Var);
  EXPECT_EQ(TSymbolTable::DefineVar(V, 5, Pass), TSymbolOutcome::soRedefined);
  Pass = 2;
  // Unlike a label, a variable moved in a later pass has its redefinition flag cleared.
  EXPECT_EQ(TSymbolTable::DefineVar(V, 5, Pass), TSymbolOutcome::soMoved);
  EXPECT_FALSE(V->bRedefined);
  EXPECT_EQ(V->IntValue, 5);
}

TEST_F(SymbolsTest, ValuesOfAnyKind) {
  TRec* V = Declare("v");
  // Without the constant flag a symbol may change kind, here from integer to string, within one
  // pass.
  EXPECT_EQ(TSymbolTable::SetSymbolValue(V, IntResult(1), false, Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(V->Mode, VarType::Integer);
  EXPECT_EQ(TSymbolTable::SetSymbolValue(V, StrResult("s"), false, Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(V->Mode, VarType::String);
  EXPECT_EQ(V->StrValue, "s");

  TRec* C = Declare("c");
  // With the constant flag, the same string in a later pass is accepted, but a different string or
  // an integer is refused and the first value kept.
  EXPECT_EQ(TSymbolTable::SetSymbolValue(C, StrResult("s"), true, Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(TSymbolTable::SetSymbolValue(C, StrResult("s"), true, Pass + 1), TSymbolOutcome::soOk);
  EXPECT_EQ(TSymbolTable::SetSymbolValue(C, StrResult("t"), true, Pass + 1), TSymbolOutcome::soWrongKind);
  EXPECT_EQ(TSymbolTable::SetSymbolValue(C, IntResult(1), true, Pass + 1), TSymbolOutcome::soWrongKind);
  EXPECT_EQ(C->StrValue, "s");

  TExpRes Error;
  Error.Sort = erError;
  EXPECT_EQ(TSymbolTable::SetSymbolValue(Declare("e"), Error, false, Pass), TSymbolOutcome::soWrongKind);
  TRec* Label = Declare("l");
  TSymbolTable::DefineLabel(Label, 1, Pass);
  // A symbol already defined as a label refuses a plain value.
  EXPECT_EQ(TSymbolTable::SetSymbolValue(Label, IntResult(1), false, Pass), TSymbolOutcome::soWrongKind);
}

TEST_F(SymbolsTest, StringAndFloatSetters) {
  TRec* S = Declare("s");
  // A string may be overwritten within one pass, but a float is refused; an undefined symbol given
  // a float becomes Float and then refuses a string.
  EXPECT_EQ(TSymbolTable::SetSymbolString(S, "a", Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(TSymbolTable::SetSymbolString(S, "b", Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(S->StrValue, "b");
  EXPECT_EQ(TSymbolTable::SetSymbolFloat(S, 1.5, Pass), TSymbolOutcome::soWrongKind);
  TRec* F = Declare("f");
  EXPECT_EQ(TSymbolTable::SetSymbolFloat(F, 1.5, Pass), TSymbolOutcome::soOk);
  EXPECT_EQ(F->Mode, VarType::Float);
  EXPECT_EQ(TSymbolTable::SetSymbolString(F, "x", Pass), TSymbolOutcome::soWrongKind);
}

TEST(SymbolKindName, NamesAndMasking) {
  // The 0x80 bit is masked off before the kind is named, so 0x84 reads as kind 4; an unnamed kind
  // such as 9 gives no text.
  EXPECT_STREQ(SymbolKindName(1), "Addr");
  EXPECT_STREQ(SymbolKindName(0x80 | 4), "String");
  EXPECT_STREQ(SymbolKindName(9), "");
}

}  // namespace
}  // namespace quor
