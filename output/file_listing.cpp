#include "output/file_listing.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <utility>

#include "core/error_text.h"
#include "core/file_access.h"
#include "output/utf8.h"

namespace zp {
namespace {

// Decodes UTF-8 leniently: a byte that starts no valid sequence stands for
// itself, so any name can be matched.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const char32_t c = NextCodePoint(text, i);
    out.push_back(c == kInvalidCodePoint ? lead : c);
  }
  return out;
}

// Lower case for ASCII and the Latin-1 letters (umlauts).
char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z')
    return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return c + 32;
  return c;
}

bool SameLetter(char32_t a, char32_t b) {
  return FoldCase(a) == FoldCase(b);
}

// Wildcard match with backtracking to the last "*".
bool GlobMatch(const std::u32string& name, const std::u32string& pattern) {
  std::size_t n = 0, p = 0, star = std::u32string::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == U'*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() &&
               (pattern[p] == U'?' || SameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (star != std::u32string::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*')
    ++p;
  return p == pattern.size();
}

std::u32string SortKey(const std::string& name) {
  std::u32string key = DecodeUtf8(name);
  std::transform(key.begin(), key.end(), key.begin(), FoldCase);
  return key;
}

// Each key is built once; the order is by key, then by the name itself.
void SortNames(std::vector<std::string>& names) {
  std::vector<std::pair<std::u32string, std::string>> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names)
    keyed.emplace_back(SortKey(name), std::move(name));
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < keyed.size(); ++i)
    names[i] = std::move(keyed[i].second);
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// What a scan keeps of an entry, judged by its name alone.
struct Wanted {
  bool as_file = false;
  bool as_directory = false;
};

// Lists the entries but "." and ".." that wanted(name) asks for and that
// are of that kind. Only those are examined, the name tests being cheaper.
// Entries that vanish or cannot be examined are skipped.
template <typename NameTest>
DirectoryListing ScanDirectory(const std::string& dir, NameTest wanted) {
  const std::string prefix = WithTrailingSlash(dir);
  std::unique_ptr<DIR, DirCloser> handle(::opendir(dir.c_str()));
  if (!handle)
    ThrowErrno(prefix);
  DirectoryListing listing;
  while (const dirent* entry = ::readdir(handle.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    const Wanted want = wanted(name);
    if (!want.as_file && !want.as_directory)
      continue;
    struct stat st {};
    if (::stat((prefix + name).c_str(), &st) != 0)
      continue;
    if (want.as_file && S_ISREG(st.st_mode))
      listing.files.push_back(name);
    else if (want.as_directory && S_ISDIR(st.st_mode))
      listing.subdirectories.push_back(name);
  }
  SortNames(listing.files);
  SortNames(listing.subdirectories);
  return listing;
}

bool IsHidden(std::string_view name) {
  return !name.empty() && name[0] == '.';
}

// Names starting with "." are hidden unless the pattern starts with ".".
bool IsListedFile(std::string_view name, std::string_view pattern) {
  return (IsHidden(pattern) || !IsHidden(name)) &&
         MatchesPattern(name, pattern);
}

// True when `dir` is `ancestor` or lies below it (both normalised).
bool IsWithin(std::string_view dir, std::string_view ancestor) {
  if (ancestor == "/")
    return true;
  return dir.substr(0, ancestor.size()) == ancestor &&
         (dir.size() == ancestor.size() || dir[ancestor.size()] == '/');
}

std::string DecodeMountField(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                       std::all_of(field.begin() + i + 1, field.begin() + i + 4,
                                   [](char c) { return c >= '0' && c <= '7'; });
    if (octal) {
      out.push_back(static_cast<char>((field[i + 1] - '0') * 64 +
                                      (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const std::u32string n = DecodeUtf8(name);
  const std::u32string p = DecodeUtf8(pattern);
  if (GlobMatch(n, p))
    return true;
  // "NAME.*" also stands for "NAME" without any extension.
  if (p.size() >= 2 && p.substr(p.size() - 2) == U".*") {
    return n.find(U'.') == std::u32string::npos &&
           GlobMatch(n, p.substr(0, p.size() - 2));
  }
  return false;
}

bool IsPattern(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

bool IsValidPattern(std::string_view pattern) {
  return !pattern.empty() && pattern.find('/') == std::string_view::npos;
}

std::string NormalizePath(std::string_view path, std::string_view base) {
  std::filesystem::path p{std::string(path)};
  if (p.is_relative())
    p = std::filesystem::path{std::string(base)} / p;
  std::string out = p.lexically_normal().generic_string();
  while (out.size() > 1 && out.back() == '/')
    out.pop_back();
  // lexically_normal keeps a leading "//"; one root is enough.
  while (out.size() > 1 && out[0] == '/' && out[1] == '/')
    out.erase(0, 1);
  return out.empty() ? "/" : out;
}

std::string WithTrailingSlash(std::string_view dir) {
  std::string out(dir);
  while (out.size() > 1 && out.back() == '/')
    out.pop_back();
  if (out != "/")
    out += '/';
  return out;
}

std::string ParentDirectory(std::string_view dir) {
  const auto slash = dir.find_last_of('/');
  if (slash == std::string_view::npos || slash == 0)
    return "/";
  return std::string(dir.substr(0, slash));
}

std::vector<std::string> ListMatchingFiles(const std::string& dir,
                                           std::string_view pattern) {
  return ScanDirectory(dir,
                       [&](const std::string& name) {
                         return Wanted{IsListedFile(name, pattern), false};
                       })
      .files;
}

std::vector<std::string> ListSubdirectories(const std::string& dir) {
  return ScanDirectory(dir,
                       [](const std::string& name) {
                         return Wanted{false, !IsHidden(name)};
                       })
      .subdirectories;
}

DirectoryListing ListDirectory(const std::string& dir,
                               std::string_view pattern) {
  return ScanDirectory(dir, [&](const std::string& name) {
    return Wanted{IsListedFile(name, pattern), !IsHidden(name)};
  });
}

std::vector<DirectoryTreeEntry> DirectoryTree(const std::string& dir) {
  return DirectoryTree(dir, ListSubdirectories(dir));
}

std::vector<DirectoryTreeEntry> DirectoryTree(
    const std::string& dir, const std::vector<std::string>& subdirectories) {
  std::vector<DirectoryTreeEntry> tree{{"/", "/", dir == "/"}};
  std::size_t depth = 0;
  for (std::size_t start = 1; start < dir.size();) {
    auto end = dir.find('/', start);
    if (end == std::string::npos)
      end = dir.size();
    ++depth;
    tree.push_back({dir.substr(0, end),
                    std::string(depth, ' ') + dir.substr(start, end - start),
                    end == dir.size()});
    start = end + 1;
  }
  const std::string prefix = WithTrailingSlash(dir);
  for (const std::string& child : subdirectories) {
    tree.push_back(
        {prefix + child, std::string(depth + 1, ' ') + child, false});
  }
  return tree;
}

std::vector<std::string> ParseBlockDeviceMounts(std::istream& proc_mounts) {
  std::vector<std::string> mounts;
  std::string device, mount_point, rest;
  while (proc_mounts >> device >> mount_point) {
    std::getline(proc_mounts, rest);
    if (device.rfind("/dev/", 0) == 0) {
      mounts.push_back(DecodeMountField(mount_point));
    }
  }
  return mounts;
}

std::vector<std::string> ListDrives(const std::string& proc_mounts_path) {
  std::vector<std::string> drives{"/"};
  std::istringstream in(ReadFileOrNothing(proc_mounts_path));
  for (const std::string& mount : ParseBlockDeviceMounts(in)) {
    const std::string path = NormalizePath(mount);
    if (path != "/" && IsDirectory(path))
      drives.push_back(path);
  }
  std::sort(drives.begin() + 1, drives.end());
  drives.erase(std::unique(drives.begin(), drives.end()), drives.end());
  return drives;
}

std::string DriveOf(std::string_view dir,
                    const std::vector<std::string>& drives) {
  std::string best = "/";
  for (const std::string& drive : drives) {
    if (IsWithin(dir, drive) && drive.size() > best.size())
      best = drive;
  }
  return best;
}

std::string DriveStartDirectory(const std::string& drive,
                                const std::string& current_directory,
                                const std::vector<std::string>& drives) {
  return DriveOf(current_directory, drives) == drive ? current_directory
                                                     : drive;
}

ConfirmDecision DecideConfirm(const ConfirmRequest& request) {
  ConfirmDecision decision;
  const std::string& text = request.name_text;
  if (!request.highlighted_directory.empty() &&
      NormalizePath(request.highlighted_directory) !=
          NormalizePath(request.directory)) {
    decision.action = ConfirmAction::kChangeDirectory;
    decision.directory = NormalizePath(request.highlighted_directory);
  } else if ((!request.highlighted_file.empty() &&
              text == request.highlighted_file) ||
             !IsPattern(text)) {
    decision.action = ConfirmAction::kAccept;
    decision.directory = WithTrailingSlash(request.directory);
    decision.name = text;
  } else if (IsValidPattern(text)) {
    decision.action = ConfirmAction::kNewPattern;
    decision.pattern = text;
  } else {
    decision.action = ConfirmAction::kError;
    decision.error_text = ErrorText(EINVAL);
  }
  return decision;
}

}  // namespace zp
