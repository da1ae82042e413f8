/*
 * Ports the main source and every source it includes into texts, with one rename map shared by all
 * of them. Run loads the main source, and Load and Include then follow each INCLUDE depth first,
 * loading each file once by its normalised path. A first pass feeds every defined label and word
 * of every source to TLabelRenamer, so that a label is renamed the same way in every file. A
 * second pass converts each source in load order and records each change in Result.Report.
 * IncludeNames and OutputPaths are filled while loading and read while converting; a problem stops
 * the run and leaves bOk false.
 */
#include "porting/program_porter.h"

#include <map>
#include <set>
#include <unordered_map>

#include "common/file_io.h"
#include "porting/label_renamer.h"
#include "porting/line_converter.h"
#include "porting/text_check.h"

namespace quor::porting {

namespace {

namespace fs = std::filesystem;

// HeaderText writes exactly three lines, so a source that starts with the header has this many
// lines kept as they are before porting begins.
constexpr size_t HeaderLines = 3;

// One loaded source, in the order Load found it: index 0 is the main source.
struct TSource {
  std::string DisplayName;  // as the command line or the INCLUDE statement gives it
  fs::path Path;
  std::vector<std::string> Lines;
  // Decided by the first line alone; Convert writes every line with this one line end.
  bool bCrLf = false;
  bool bFinalNewline = false;
  bool bPorted = false;  // starts with the port's header
  // 0 for a source not ported before; otherwise past the header, or the line count for a file
  // shorter than the header.
  size_t FirstLine = 0;  // the first line after the header
};

// Splits on "\n" and drops one trailing "\r" per line; a final "\n" adds no empty last line, and
// empty input gives no lines. For example, "A\r\nB\n" gives ["A","B"] with bCrLf and bFinalNewline
// both true. bCrLf is only ever set here, so the caller starts it at false.
std::vector<std::string> SplitLines(const std::string& Bytes, bool& bCrLf, bool& bFinalNewline) {
  std::vector<std::string> Lines;
  size_t Start = 0;
  while (Start < Bytes.size()) {
    size_t End = Bytes.find('\n', Start);
    const bool bNewline = End != std::string::npos;
    if (!bNewline) End = Bytes.size();
    std::string Line = Bytes.substr(Start, End - Start);
    if (!Line.empty() && Line.back() == '\r') {
      Line.pop_back();
      // Lines is still empty only for the first line, so a file whose first line ends in a bare
      // "\n" stays LF even if later lines carry "\r".
      if (Lines.empty()) bCrLf = true;
    }
    Lines.push_back(std::move(Line));
    Start = End + 1;
  }
  bFinalNewline = !Bytes.empty() && Bytes.back() == '\n';
  return Lines;
}

// Three lines in the source's own line end; the second and third switch on Quor's warning for a
// statement after an operand.
std::string HeaderText(TPortDialect Dialect, std::string_view Newline) {
  const std::string From = Dialect == TPortDialect::As9 ? "as9" : "motorola";
  return std::string(PortedHeaderFirstLine) + " (from " + From + " syntax)." + std::string(Newline) +
         "; Warns of a second statement after an operand, such as a comment without \";\":" +
         std::string(Newline) + "qoWarnStatementAfterOperand = 1" + std::string(Newline);
}

// name.asm -> name.quor.asm
std::string PortedName(const std::string& Name) {
  // "src/name.asm" becomes "src/name.quor.asm", and a name without an extension such as "NAME"
  // becomes "NAME.quor"; generic_string writes "/" as the separator.
  const fs::path Path(Name);
  fs::path Ported = Path;
  Ported.replace_filename(Path.stem().string() + ".quor" + Path.extension().string());
  return Ported.generic_string();
}

// Gives one spelling for each file, so that two ways of naming a file compare equal. When
// weakly_canonical fails, it falls back to the absolute, lexically normalised path.
fs::path Normal(const fs::path& Path) {
  std::error_code Error;
  const fs::path Full = fs::weakly_canonical(Path, Error);
  return Error ? fs::absolute(Path).lexically_normal() : Full;
}

class TProgramPorter {
 public:
  TProgramPorter(const TPortRequest& Request, TPortResult& Result) : Request(Request), Result(Result) {}

  void Run() {
    // On failure Load has already set ProblemSubject and Problem.
    if (!Load(Request.Input.string(), Request.Input)) return;
    TLabelRenamer Labels;
    // Every source is scanned before any is converted, so that Renames() sees the labels of the
    // whole program.
    for (const TSource& Source : Sources) {
      for (size_t i = Source.FirstLine; i < Source.Lines.size(); ++i) {
        const std::string_view Label = DefinedLabel(Source.Lines[i]);
        if (!Label.empty()) Labels.AddDefinition(Label);
        Labels.AddWordsOf(Source.Lines[i]);
      }
    }
    const TRenameMap Renames = Labels.Renames();
    TLineContext Context;
    Context.Expression = TExpressionContext{Request.Dialect, &Renames};
    Context.Labels = &Labels;
    Context.IncludeNames = &IncludeNames;
    // The normalised paths of all inputs, so that no output path can write over a source.
    std::set<fs::path> Inputs;
    for (const TSource& Source : Sources) Inputs.insert(Normal(Source.Path));
    for (size_t s = 0; s < Sources.size(); ++s) {
      const TSource& Source = Sources[s];
      // The main source goes to Request.Output; an included one goes to the path Include stored
      // under the same Path string that Load kept.
      const fs::path Target = s == 0 ? Request.Output : OutputPaths.at(Source.Path.string());
      // The main source is converted even when it was ported before; Convert then copies its
      // header lines unchanged.
      if (Source.bPorted && s > 0) continue;  // an included source ported before stays as it is
      if (Inputs.contains(Normal(Target))) {
        Problem(Target.string(), "is a source being ported: it is not written over");
        // Files converted before this point stay in Result.Files, but bOk stays false.
        return;
      }
      Result.Files.push_back(TPortedFile{Target, Convert(Source, Context)});
    }
    Result.bOk = true;
  }

 private:
  const TPortRequest& Request;
  TPortResult& Result;
  std::vector<TSource> Sources;
  // Keyed by the name as the INCLUDE line writes it, so ConvertLine can rewrite that line to the
  // ported name.
  std::unordered_map<std::string, std::string> IncludeNames;  // name given -> name written
  std::map<std::string, fs::path> OutputPaths;                // included source -> its output
  // Normalised paths, so that one file included under two spellings is loaded once.
  std::set<fs::path> Loaded;

  // Returns false so that a caller can write "return Problem(...)".
  bool Problem(std::string Subject, std::string What) {
    Result.ProblemSubject = std::move(Subject);
    Result.Problem = std::move(What);
    return false;
  }

  bool Load(const std::string& DisplayName, const fs::path& Path) {
    // A file already loaded, whether included twice or included from itself, is accepted and not
    // added again.
    if (!Loaded.insert(Normal(Path)).second) return true;  // included twice: ported once
    TSource Source;
    Source.DisplayName = DisplayName;
    Source.Path = Path;
    std::string Bytes, Error;
    if (!ReadWholeFile(Path, Bytes, Error)) return Problem(DisplayName, Error);
    const TTextCheck Check = CheckText(Bytes);
    if (!Check.bText) {
      return Problem(DisplayName, "is not assembler text (binary data at byte " + std::to_string(Check.Offset) + ")");
    }
    Source.Lines = SplitLines(Bytes, Source.bCrLf, Source.bFinalNewline);
    Source.bPorted = !Source.Lines.empty() && Source.Lines[0].starts_with(PortedHeaderFirstLine);
    // std::min keeps FirstLine inside Lines when a ported file is shorter than its header.
    Source.FirstLine = Source.bPorted ? std::min(HeaderLines, Source.Lines.size()) : 0;
    // The names are collected before Source is moved into Sources; the recursion comes after the
    // push, so each source comes before the sources it includes.
    std::vector<std::string> Included;
    for (size_t i = Source.FirstLine; i < Source.Lines.size(); ++i) {
      std::string Name = IncludedName(Source.Lines[i]);
      if (!Name.empty()) Included.push_back(std::move(Name));
    }
    Sources.push_back(std::move(Source));
    for (const std::string& Name : Included) {
      if (!Include(Name)) return false;
    }
    return true;
  }

  // Names without a folder part are taken from the main source's folder, as Quor does.
  bool Include(const std::string& Name) {
    // The same name in a second INCLUDE is resolved once.
    if (IncludeNames.contains(Name)) return true;
    fs::path Path(Name);
    // Relative names are resolved from the main source's folder, not from the folder of the file
    // that includes them.
    if (Path.is_relative()) Path = Request.Input.parent_path() / Path;
    // If Load finds the file already loaded, nothing is appended, Index equals Sources.size(), and
    // the source counts as not ported before.
    const size_t Index = Sources.size();
    if (!Load(Name, Path)) return false;
    const bool bPortedBefore = Index < Sources.size() && Sources[Index].bPorted;
    // A source ported before keeps its name, so its INCLUDE line is not changed.
    const std::string NewName = bPortedBefore ? Name : PortedName(Name);
    IncludeNames.emplace(Name, NewName);
    const fs::path NewPath(NewName);
    // A relative new name is placed beside the main output.
    OutputPaths[Path.string()] = NewPath.is_relative() ? Request.Output.parent_path() / NewPath : NewPath;
    return true;
  }

  // Copies the header lines of a ported source verbatim and sends every other line through
  // ConvertLine. Each change is reported with i + 1, the 1-based line in the file as read, header
  // included. A final line end is written only where the input had one, so ["A","B"] without a
  // final newline ends in B's text.
  std::string Convert(const TSource& Source, const TLineContext& Context) {
    const std::string Newline = Source.bCrLf ? "\r\n" : "\n";
    std::string Text;
    // A source ported before already has the header among its own lines, so it is not added twice.
    if (!Source.bPorted) Text = HeaderText(Request.Dialect, Newline);
    for (size_t i = 0; i < Source.Lines.size(); ++i) {
      if (i < Source.FirstLine) {
        Text += Source.Lines[i] + Newline;
        continue;
      }
      TConvertedLine Line = ConvertLine(Source.Lines[i], Context);
      for (auto& [Kind, Detail] : Line.Changes.List) {
        Result.Report.Add(Source.DisplayName, static_cast<int32_t>(i + 1), Kind, std::move(Detail));
      }
      Text += Line.Text;
      if (i + 1 < Source.Lines.size() || Source.bFinalNewline) Text += Newline;
    }
    return Text;
  }
};

}  // namespace

// Run fills Result in place, and Result is returned whether or not the run succeeded.
TPortResult PortProgram(const TPortRequest& Request) {
  TPortResult Result;
  TProgramPorter(Request, Result).Run();
  return Result;
}

}  // namespace quor::porting
