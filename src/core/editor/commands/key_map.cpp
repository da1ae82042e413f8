/*
 * Parses key-map lines into bindings and stores them in tables indexed by modifier combination and
 * key code. A binding whose modifier fields allow several combinations is written into each of
 * them, so a lookup is a plain index. Later lines overwrite earlier entries. TKeyMaps keeps a
 * default map, first built from the built-in lines, and an optional second map. The second map
 * starts as a copy of the default when its first key is added.
 */
#include "editor/commands/key_map.h"

#include <charconv>

#include "common/text.h"
#include "editor/commands/default_key_map.h"

namespace quor {
namespace {

constexpr int32_t FirstBindableKey = 1;
// Codes 0 and 255 can never be bound.
constexpr int32_t LastBindableKey = 254;
constexpr size_t LineWords = 5;

std::optional<TModifierRule> ParseModifierRule(std::string_view Word) {
  if (Word.empty()) return std::nullopt;
  switch (Word.front()) {
    // Only the first character counts, so "1x" reads as mrDown.
    case '0': return mrUp;
    case '1': return mrDown;
    case 'X':
    case 'x': return mrEither;
    default: return std::nullopt;
  }
}

// A decimal number with an optional sign; 0 for anything else.
int32_t DecimalOrZero(std::string_view Word) {
  if (!Word.empty() && Word.front() == '+') Word.remove_prefix(1);
  int32_t Value = 0;
  const auto [End, Error] = std::from_chars(Word.data(), Word.data() + Word.size(), Value);
  // "+12" gives 12. "12a", "-" and numbers outside int32_t give 0, which ParseKeyMapLine rejects
  // as below FirstBindableKey.
  return Error == std::errc() && End == Word.data() + Word.size() ? Value : 0;
}

// mrEither accepts both states; mrDown needs the modifier held and mrUp needs it released.
bool RuleAllows(TModifierRule Rule, bool bDown) { return Rule == mrEither || (Rule == mrDown) == bDown; }

}  // namespace

bool TKeyBinding::Matches(TShiftState Modifiers) const {
  // For example, Shift mrDown, Alt mrUp and Ctrl mrEither match combination 1 (Shift) and
  // combination 5 (Shift with Ctrl).
  return RuleAllows(Shift, (Modifiers & ssShift) != 0) && RuleAllows(Alt, (Modifiers & ssAlt) != 0) &&
         RuleAllows(Ctrl, (Modifiers & ssCtrl) != 0);
}

std::optional<TKeyBinding> ParseKeyMapLine(std::string_view Line) {
  if (Line.empty() || Line.front() == ';') return std::nullopt;
  std::string_view Words[LineWords];
  size_t nWords = 0;
  size_t Pos = 0;
  // At most five words are split off, and anything after the fifth word is ignored. A missing
  // modifier word stays empty, and ParseModifierRule rejects it.
  while (nWords < LineWords) {
    while (Pos < Line.size() && (Line[Pos] == ' ' || Line[Pos] == '\t')) ++Pos;
    if (Pos == Line.size()) break;
    const size_t Start = Pos;
    while (Pos < Line.size() && Line[Pos] != ' ' && Line[Pos] != '\t') ++Pos;
    Words[nWords++] = Line.substr(Start, Pos - Start);
  }
  const auto Shift = ParseModifierRule(Words[0]);
  const auto Alt = ParseModifierRule(Words[1]);
  const auto Ctrl = ParseModifierRule(Words[2]);
  if (!Shift || !Alt || !Ctrl) return std::nullopt;
  int32_t Key = LookUpKey(Words[3]);
  // A word that is not a key name may be a decimal key code, for example "112" for F1.
  if (Key == 0) Key = DecimalOrZero(Words[3]);
  if (Key < FirstBindableKey || Key > LastBindableKey) return std::nullopt;
  // An unknown action name still gives a binding, to eaNone. The key is then marked bound but does
  // nothing.
  return TKeyBinding{*Shift, *Alt, *Ctrl, Key, LookUpAction(Words[4])};
}

void TKeyMap::ClearBindings() {
  for (auto& Keys : Entries) Keys.fill(TKeyEntry{});
}

void TKeyMap::Add(const TKeyBinding& Binding) {
  for (int32_t Modifiers = 0; Modifiers < ModifierCombinations; ++Modifiers) {
    if (Binding.Matches(static_cast<TShiftState>(Modifiers))) {
      Entries[Modifiers][Binding.Key] = TKeyEntry{true, Binding.Action};
    }
  }
}

void TKeyMap::AddLines(std::string_view Text) {
  ForEachLine(Text, [&](std::string_view Line) {
    if (const auto Binding = ParseKeyMapLine(Line)) Add(*Binding);
  });
}

namespace {

// Every editor starts from the same built-in bindings; they are read once.
const TKeyMap& BuiltInKeyMap() {
  // Each TKeyMaps copies this map, so the built-in lines are parsed only once.
  static const TKeyMap Map = [] {
    TKeyMap Built;
    for (const std::string& Line : BuiltInKeyMapping()) {
      if (const auto Binding = ParseKeyMapLine(Line)) Built.Add(*Binding);
    }
    return Built;
  }();
  return Map;
}

}  // namespace

TKeyMaps::TKeyMaps() : DefKeyMap(BuiltInKeyMap()), Mapping(BuiltInKeyMapping()) {}

void TKeyMaps::SetKeyMapping(std::vector<std::string> Lines) {
  Mapping = std::move(Lines);
  // Clearing first means keys missing from the new lines keep no binding from before.
  DefKeyMap.ClearBindings();
  for (const std::string& Line : Mapping) {
    if (const auto Binding = ParseKeyMapLine(Line)) DefKeyMap.Add(*Binding);
  }
}

void TKeyMaps::LoadDefKeys(const TSupportFiles& Files, const std::string& FileName) {
  DefKeyMap.ClearBindings();
  std::string Text;
  if (Files.ReadText(FileName, Text)) AddDefKeys(Text);
}

void TKeyMaps::LoadKeys(const TSupportFiles& Files, const std::string& FileName) {
  // With no second map, Lookup falls back to the default map, even when the file cannot be read.
  KeyMap.reset();
  std::string Text;
  if (Files.ReadText(FileName, Text)) AddKeys(Text);
}

void TKeyMaps::AddKey(const TKeyBinding& Binding) {
  // The first added key copies the default map, so keys not in the added lines keep their default
  // entries. Later changes to the default map do not reach this copy.
  if (!KeyMap) KeyMap = DefKeyMap;
  KeyMap->Add(Binding);
}

void TKeyMaps::AddKeys(std::string_view Text) {
  ForEachLine(Text, [&](std::string_view Line) {
    if (const auto Binding = ParseKeyMapLine(Line)) AddKey(*Binding);
  });
}

}  // namespace quor
