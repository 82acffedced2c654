// Writes a C++ source that gives the doc comment of every class in the headers below the given folders, so that a
// program made of those folders can tell a designer what each of its types is for. The comment stays the one place
// where that is written.
//
//     tiptoe-purposes OUTPUT.cpp ROOT FOLDER...

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& parts, const std::string& between)
{
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        joined += (joined.empty() ? "" : between) + part;
    }
    return joined;
}

/// Only what stands at the start of a line counts: a class inside another one, or in a function, is left out.
void ReadHeader(const fs::path& file, std::map<std::string, std::string>& purposes)
{
    static const std::regex opening(R"(^namespace ([A-Za-z0-9_:]*) ?\{)");
    static const std::regex declaration(R"(^(?:class|struct) ([A-Za-z0-9_]+)(?: final)?(?: *:.*| *\{.*)?$)");

    std::ifstream input(file);
    std::vector<std::string> scopes;
    std::vector<std::string> comment;
    for (std::string line; std::getline(input, line);) {
        std::smatch match;
        if (line.starts_with("///")) {
            const std::size_t start = line.find_first_not_of(' ', 3);
            comment.push_back(start == std::string::npos ? "" : line.substr(start));
        } else if (line.starts_with("template <") && !comment.empty()) {
            // The comment stands above the template's parameters.
        } else if (std::regex_match(line, match, declaration)) {
            std::vector<std::string> parts = scopes;
            parts.push_back(match[1]);
            if (!comment.empty())
                purposes[Joined(parts, "::")] = Joined(comment, " ");
            comment.clear();
        } else if (std::regex_search(line, match, opening)) {
            scopes.push_back(match[1]);
            comment.clear();
        } else if (line == "{") {
            // The body of a function.
            scopes.emplace_back();
            comment.clear();
        } else if ((line == "}" || line.starts_with("} //")) && !scopes.empty()) {
            scopes.pop_back();
            comment.clear();
        } else {
            comment.clear();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: tiptoe-purposes OUTPUT.cpp ROOT FOLDER...\n";
        return 2;
    }

    std::vector<fs::path> headers;
    for (int index = 3; index < argc; ++index) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(argv[2]) / argv[index])) {
            if (entry.is_regular_file() && entry.path().extension() == ".h")
                headers.push_back(entry.path());
        }
    }
    std::ranges::sort(headers);
    std::map<std::string, std::string> purposes;
    for (const fs::path& header : headers)
        ReadHeader(header, purposes);

    std::ostringstream source;
    source << "// Made by tiptoe-purposes from the doc comments of the classes. Do not edit.\n\n"
              "#include \"Engine/Host/ClassPurposes.h\"\n\n"
              "namespace Engine {\nnamespace {\n\n"
              "constexpr ClassPurposes::Entry Entries[] = {\n";
    for (const auto& [name, purpose] : purposes)
        source << "    {\"" << name << "\", R\"~(" << purpose << ")~\"},\n";
    source << "};\n\n} // namespace\n\n"
              "ClassPurposes ProgramClassPurposes()\n{\n    return ClassPurposes(Entries);\n}\n\n"
              "} // namespace Engine\n";

    // An unchanged file keeps its time, so that nothing is built again for a header whose comments stayed the same.
    const std::string text = source.str();
    std::ifstream old(argv[1]);
    const std::string previous{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
    if (previous != text)
        std::ofstream(argv[1]) << text;
    return 0;
}
