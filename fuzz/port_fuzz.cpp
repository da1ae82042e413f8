// Arbitrary bytes as a Motorola-syntax source for the port: the line splitter, the expression
// converter and the renamer must neither crash, hang nor leak, and a converted line must
// convert again without a new problem. The first byte chooses the dialect.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "porting/label_renamer.h"
#include "porting/line_converter.h"

namespace {

std::vector<std::string_view> Lines(std::string_view Text) {
  std::vector<std::string_view> Result;
  while (!Text.empty()) {
    const size_t End = Text.find('\n');
    Result.push_back(Text.substr(0, End));
    if (End == std::string_view::npos) break;
    Text.remove_prefix(End + 1);
  }
  return Result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor::porting;
  if (Size == 0) return 0;
  const TPortDialect Dialect = (Data[0] & 1) ? TPortDialect::As9 : TPortDialect::Motorola;
  const std::vector<std::string_view> Source = Lines({reinterpret_cast<const char*>(Data + 1), Size - 1});

  TLabelRenamer Labels;
  for (const std::string_view Line : Source) {
    const std::string_view Label = DefinedLabel(Line);
    if (!Label.empty()) Labels.AddDefinition(Label);
    Labels.AddWordsOf(Line);
  }
  const TRenameMap Renames = Labels.Renames();
  TLineContext Context;
  Context.Expression = {Dialect, &Renames};
  Context.Labels = &Labels;
  for (const std::string_view Line : Source) {
    const TConvertedLine Converted = ConvertLine(Line, Context);
    // A line the port marked as not carried over stays marked; one it converted must not be
    // refused the second time round.
    const bool bMarked = Converted.Text.find(PortMark) != std::string::npos;
    const TConvertedLine Again = ConvertLine(Converted.Text, Context);
    if (!bMarked && Again.Text.find(PortMark) != std::string::npos) std::abort();
  }
  return 0;
}
