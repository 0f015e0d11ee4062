// The include graph of the source tree against the table of what each part
// may include: every quoted include that reaches another part must be
// allowed by the table, or be one of the listed exceptions (today's known
// breaks, each to be removed with its fix).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = PLAPARAM_SOURCE_DIR;

// A part is a folder or file of the tree (the longest one listed holds a
// file) and the parts it may include. "platform" stands for every platform
// part, "*" for anything.
struct Part {
  const char* path;
  std::vector<const char*> uses;
};

const std::vector<Part> kParts = {
    // The platform, bottom up.
    {"platform/core", {}},
    {"platform/db", {"platform/core"}},
    {"platform/net", {"platform/core"}},
    {"platform/data", {"platform/core"}},
    {"platform/forms", {"platform/data", "platform/core"}},
    {"platform/forms/resource", {"platform/forms", "platform/data", "platform/core"}},
    {"platform/forms/db", {"platform/forms/resource", "platform/forms", "platform/data", "platform/core"}},
    {"platform/forms/grid",
     {"platform/forms/db", "platform/forms/resource", "platform/forms", "platform/data", "platform/core"}},
    {"platform/host",
     {"platform/forms/grid", "platform/forms/db", "platform/forms/resource", "platform/forms", "platform/data",
      "platform/net", "platform/db", "platform/core"}},
    // The application server and its program.
    {"server", {"platform/net", "platform/db", "platform/core"}},
    {"server/rules", {"platform/db", "platform/core"}},
    // The comparison's column captions are read from the screen's form.
    {"server/rules/compare_captions.cpp", {"server/rules", "resources", "platform/forms/resource", "platform/core"}},
    {"server/main.cpp", {"server", "server/rules", "platform/db", "platform/core"}},
    // What answers the change history (queries, undo) is built with the
    // rules, whose maintenance it re-checks; what records it is the server's.
    {"server/history/methods.cpp", {"server", "server/rules", "platform/db", "platform/core"}},
    {"server/history/queries.cpp", {"server", "server/rules", "platform/db", "platform/core"}},
    {"server/history/undo.cpp", {"server", "server/rules", "platform/db", "platform/core"}},
    // The screen: the tabs and the module above the shell.
    {"resources", {}},
    {"data", {"platform"}},
    {"visualizacao", {"resources", "data", "platform"}},
    {"export", {"visualizacao", "resources", "data", "platform"}},
    {"historico", {"resources", "data", "platform"}},
    {"comparacao", {"resources", "data", "platform"}},
    {"shell", {"export", "historico", "visualizacao", "comparacao", "resources", "data", "platform"}},
    {"general", {"shell", "resources", "data", "platform"}},
    {"branch", {"shell", "visualizacao", "resources", "data", "platform"}},
    {"module", {"general", "branch", "shell", "export", "historico", "visualizacao", "resources", "data", "platform"}},
    // The programs on top.
    {"gui", {"script", "platform"}},
    {"script", {"server", "server/rules", "platform"}},
    {"tests", {"*"}},
    {"bench", {"*"}},
    {"fuzz", {"*"}},
};

// Includes that break the table today: a file and the part it reaches.
// Remove a line with the fix that makes it unneeded.
struct Exception {
  const char* file;
  const char* reaches;
};

const std::vector<Exception> kExceptions = {
    // The rules are built on the server's registry, records and readers: the
    // server's part sits below its rules, not above.
    {"server/rules/*", "server"},
};

std::string generic(const fs::path& p) { return p.lexically_normal().generic_string(); }

bool within(const std::string& path, const std::string& part) {
  return path == part ||
         (path.size() > part.size() && path.compare(0, part.size(), part) == 0 && path[part.size()] == '/');
}

// The part that holds `path` (relative to the top), or null.
const Part* partOf(const std::string& path) {
  const Part* best = nullptr;
  for (const Part& p : kParts)
    if (within(path, p.path) && (!best || std::string(p.path).size() > std::string(best->path).size())) best = &p;
  return best;
}

bool allowed(const Part& from, const Part& to) {
  if (&from == &to) return true;
  for (const std::string_view use : from.uses)
    if (use == "*" || use == to.path || (use == "platform" && within(to.path, "platform"))) return true;
  return false;
}

// Whether `e` lets `file` reach `to` ("folder/*" covers the whole folder).
bool covers(const Exception& e, const std::string& file, const Part& to) {
  const std::string_view f = e.file;
  const bool holds = f.ends_with("/*") ? file.starts_with(f.substr(0, f.size() - 1)) : file == f;
  return holds && std::string_view(to.path) == e.reaches;
}

// The folders the CMake files put on the include path, in their order after
// the including file's own folder.
const char* const kIncludeRoots[] = {"", "platform", "gui", "gui/host", "script", "tests/db"};

struct Include {
  std::string file;    // relative to the top
  std::string target;  // the file it reaches, relative to the top
};

std::vector<std::string> sources() {
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(kSource); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".cpp" || ext == ".h"))
      files.push_back(generic(it->path().lexically_relative(kSource)));
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every quoted include that resolves to a file of the tree (generated files,
// such as Qt's .moc, do not).
std::vector<Include> includes() {
  static const std::regex directive(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  for (const std::string& file : sources()) {
    std::ifstream in(kSource / file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, m, directive)) continue;
      std::vector<fs::path> candidates{fs::path(file).parent_path() / m[1].str()};
      for (const char* root : kIncludeRoots) candidates.push_back(fs::path(root) / m[1].str());
      for (const fs::path& c : candidates)
        if (fs::is_regular_file(kSource / c)) {
          out.push_back({file, generic(c)});
          break;
        }
    }
  }
  return out;
}

TEST(Layering, EverySourceFileBelongsToAPart) {
  for (const std::string& file : sources()) EXPECT_NE(partOf(file), nullptr) << file << " is in no part of the table";
}

TEST(Layering, EveryIncludeIsAllowedByTheTable) {
  const std::vector<Include> all = includes();
  ASSERT_GT(all.size(), 1000u) << "the include scan found too little in " << kSource;
  for (const Include& i : all) {
    const Part* from = partOf(i.file);
    const Part* to = partOf(i.target);
    if (!from || !to || allowed(*from, *to)) continue;  // a file in no part is reported above
    const bool excepted =
        std::any_of(kExceptions.begin(), kExceptions.end(), [&](const Exception& e) { return covers(e, i.file, *to); });
    EXPECT_TRUE(excepted) << i.file << " (" << from->path << ") includes " << i.target << " (" << to->path << ")";
  }
}

// An exception whose include is gone is removed from the list, so that the
// break cannot come back unseen.
TEST(Layering, EveryExceptionIsStillNeeded) {
  const std::vector<Include> all = includes();
  for (const Exception& e : kExceptions) {
    const bool used = std::any_of(all.begin(), all.end(), [&](const Include& i) {
      const Part* from = partOf(i.file);
      const Part* to = partOf(i.target);
      return from && to && !allowed(*from, *to) && covers(e, i.file, *to);
    });
    EXPECT_TRUE(used) << "no longer needed, remove it: " << e.file << " -> " << e.reaches;
  }
}

}  // namespace
