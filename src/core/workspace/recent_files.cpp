/*
 * Keeps the names newest first, holding at most MaxFiles names with no duplicates, and stores them
 * as "File<n>=<name>" lines under a section header.
 */
#include "workspace/recent_files.h"

#include <algorithm>

#include "common/text.h"

namespace quor {

namespace {

constexpr std::string_view Section = "[History]";
constexpr std::string_view EntryPrefix = "File";

}  // namespace

void TRecentFiles::Add(const std::string& FileName) {
  if (FileName.empty()) return;
  // Removing first makes a repeated name move to the top instead of appearing twice.
  Remove(FileName);
  List.insert(List.begin(), FileName);
  if (List.size() > MaxFiles) List.resize(MaxFiles);
}

void TRecentFiles::Remove(const std::string& FileName) {
  List.erase(std::remove(List.begin(), List.end(), FileName), List.end());
}

void TRecentFiles::Load(const TSupportFiles& Files) {
  List.clear();
  std::string Text;
  if (!Files.ReadText(RecentFilesName, Text)) return;
  ForEachLine(Text, [&](std::string_view Line) {
    // "File<n>=<name>", in the order written.
    if (Line.substr(0, EntryPrefix.size()) != EntryPrefix) return;
    const size_t Equals = Line.find('=');
    // Lines with no '=' or with nothing after it are ignored. The header line is dropped by the
    // prefix check, and the number after "File" is not read, so the list keeps the order of the
    // file's lines.
    if (Equals == std::string_view::npos || Equals + 1 >= Line.size()) return;
    // Entries beyond MaxFiles are ignored.
    if (List.size() < MaxFiles) List.emplace_back(Line.substr(Equals + 1));
  });
}

bool TRecentFiles::Save(TSupportFiles& Files) const {
  std::string Text(Section);
  Text += "\r\n";
  for (size_t c = 0; c < List.size(); ++c) {
    Text += std::string(EntryPrefix) + std::to_string(c + 1) + "=" + List[c] + "\r\n";
  }
  return Files.WriteText(RecentFilesName, Text);
}

}  // namespace quor
