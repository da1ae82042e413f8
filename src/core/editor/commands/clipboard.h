#pragma once
// The clipboard as the editor uses it: text only. The desktop program puts the system
// clipboard behind it; the command line and the tests keep it in memory.
#include <optional>
#include <string>
#include <string_view>

namespace quor {

class TClipboard {
 public:
  virtual bool HasText() const = 0;
  virtual std::string GetText() const = 0;
  virtual void SetText(std::string_view Text) = 0;

 protected:
  ~TClipboard() = default;
};

class TMemoryClipboard final : public TClipboard {
 public:
  bool HasText() const override { return Contents.has_value(); }
  std::string GetText() const override { return Contents.value_or(std::string()); }
  void SetText(std::string_view Text) override { Contents.emplace(Text); }

  std::optional<std::string> Contents;
};

}  // namespace quor
