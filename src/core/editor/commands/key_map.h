#pragma once
// Key maps: for each of the 8 modifier combinations and each key code, whether the key is
// bound and to which action. A line of the key-map grammar reads
//   SHIFT ALT CTRL KEY ACTION
// where each modifier field is judged by its first character ("0" up, "1" down, "X" either),
// KEY is a key name or a decimal key code and ACTION an action name.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/commands/editor_actions.h"
#include "editor/commands/key_codes.h"
#include "editor/files/support_files.h"

namespace quor {

enum TModifierRule : uint8_t { mrUp, mrDown, mrEither };

struct TKeyBinding {
  TModifierRule Shift = mrUp;
  TModifierRule Alt = mrUp;
  TModifierRule Ctrl = mrUp;
  int32_t Key = 0;
  TEditorAction Action = eaNone;  // an unknown action name binds the key to nothing

  // Whether the binding applies to a combination of held modifiers.
  bool Matches(TShiftState Shift) const;
};

// Reads one line of the grammar: nothing for comments, empty lines, invalid modifier fields
// and key codes outside 1 to 254.
std::optional<TKeyBinding> ParseKeyMapLine(std::string_view Line);

struct TKeyEntry {
  bool bBound = false;
  TEditorAction Action = eaNone;
};

class TKeyMap {
 public:
  void ClearBindings();
  void Add(const TKeyBinding& Binding);
  // Every line of Text (LF or CR LF line ends) in order; later lines override earlier ones.
  void AddLines(std::string_view Text);
  const TKeyEntry& Entry(TShiftState Shift, int32_t Key) const { return Entries[Shift & 7][Key & 0xFF]; }

 private:
  std::array<std::array<TKeyEntry, KeyCodeCount>, ModifierCombinations> Entries{};
};

// An editor's two maps: the default map, and a second map that exists once a key has been
// added to it, starts as a copy of the default map and takes precedence over it.
class TKeyMaps {
 public:
  // The default map holds the built-in mapping.
  TKeyMaps();

  // The lines the default map was last built from.
  const std::vector<std::string>& KeyMapping() const { return Mapping; }
  // Clears the default map and builds it from these lines.
  void SetKeyMapping(std::vector<std::string> Lines);

  // Clears the default map, then adds the file's bindings when it can be read; a missing file
  // leaves every key of the default map inert.
  void LoadDefKeys(const TSupportFiles& Files, const std::string& FileName);
  // Drops the second map, then adds the file's bindings to it.
  void LoadKeys(const TSupportFiles& Files, const std::string& FileName);

  void ClearDefKeys() { DefKeyMap.ClearBindings(); }
  void ClearKeys() { KeyMap.reset(); }
  void AddKey(const TKeyBinding& Binding);
  void AddDefKeys(std::string_view Text) { DefKeyMap.AddLines(Text); }
  void AddKeys(std::string_view Text);

  bool HasSecondMap() const { return KeyMap.has_value(); }
  // The entry in force for a key.
  const TKeyEntry& Lookup(TShiftState Shift, int32_t Key) const {
    return KeyMap ? KeyMap->Entry(Shift, Key) : DefKeyMap.Entry(Shift, Key);
  }

 private:
  TKeyMap DefKeyMap;
  std::optional<TKeyMap> KeyMap;
  std::vector<std::string> Mapping;
};

}  // namespace quor
