// Checks the layout that docs/architecture.md describes against the source tree: every
// #include of the program code stays within what its room may use, no include circle joins
// files (a header and its source count as one), the rooms themselves form no circle, every
// folder of code is named on that page, and no room holds more than a third of the program
// code. The page's table is the only list of what may use what.
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// OHMIQ_SOURCE_DIR must be defined by the build; every path below is taken relative to it.
const fs::path kRoot = OHMIQ_SOURCE_DIR;

struct Rooms {
    std::map<std::string, std::set<std::string>> mayUse; // room -> rooms it may include
    std::set<std::string> around; // folders outside the programs, which may use any room
};

std::set<std::string> FolderNames(const std::string& text)
{
    // Matches a backquoted folder name that ends in a slash, such as `forms/`; the captured name
    // has neither the slash nor the backquotes.
    static const std::regex folder("`([a-z0-9_]+)/`");
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), folder), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

Rooms ReadRooms()
{
    std::ifstream page(kRoot / "docs" / "architecture.md");
    Rooms rooms;
    // A table row whose first cell is a backquoted folder and whose last cell names the rooms it
    // may use. The line must end in " |" exactly, so a row with trailing spaces is not read.
    static const std::regex row("^\\| `([a-z0-9_]+)/` \\|.*\\| ([^|]*) \\|$");
    std::string line;
    bool around = false;
    while (std::getline(page, line)) {
        std::smatch match;
        if (std::regex_match(line, match, row))
            rooms.mayUse[match[1]] = FolderNames(match[2]);
        // The section starts at a line beginning "Around them" and ends at the next empty line.
        // Every backquoted folder on those lines, including the heading line itself, is added to
        // around.
        if (line.rfind("Around them", 0) == 0)
            around = true;
        if (line.empty())
            around = false;
        if (around)
            rooms.around.merge(FolderNames(line));
    }
    return rooms;
}

bool IsCode(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// Program code: a room's sources, not its tests nor the artwork generator.
bool IsProgramCode(const fs::path& relative)
{
    // A part named tests or generator anywhere in the path excludes the file, at any depth, e.g.
    // forms/tests/x.cpp.
    for (const auto& part : relative)
        if (part == "tests" || part == "generator")
            return false;
    return IsCode(relative);
}

struct Include {
    std::string target; // as written between the quotes
    int line;
};

std::vector<Include> Includes(const fs::path& file)
{
    // Only quoted includes are matched, so angle-bracket library headers are never checked.
    static const std::regex include("^\\s*#\\s*include\\s*\"([^\"]+)\"");
    std::ifstream in(file);
    std::vector<Include> found;
    std::string line;
    // Counted from 1, so a failure names the line as an editor numbers it.
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, include))
            found.push_back({match[1], number});
    }
    return found;
}

std::vector<fs::path> ProgramFiles(const Rooms& rooms)
{
    std::vector<fs::path> files;
    for (const auto& [room, uses] : rooms.mayUse) {
        // Throws filesystem_error if a room named on the page has no folder under the root.
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / room)) {
            const fs::path relative = fs::relative(entry.path(), kRoot);
            if (entry.is_regular_file() && IsProgramCode(relative))
                files.push_back(relative);
        }
    }
    // Sorted, so failures are listed in the same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// A header and its source are one unit: "forms/form".
std::string Unit(const fs::path& relative)
{
    // forms/form.h and forms/form.cpp both give forms/form.
    return (relative.parent_path() / relative.stem()).generic_string();
}

// The file an include names, relative to the root, if it is one of ours.
std::optional<fs::path> Resolve(const fs::path& from, const std::string& target)
{
    // The path beside the including file is tried first, then the path from the root. An include
    // that resolves to neither, such as a generated header, gives nothing and adds no edge.
    for (const fs::path& candidate : {from.parent_path() / target, fs::path(target)})
        if (fs::is_regular_file(kRoot / candidate))
            return candidate.lexically_normal();
    return std::nullopt;
}

std::size_t Lines(const fs::path& file)
{
    std::ifstream in(kRoot / file);
    // Counts newline characters, so a last line without one is not counted.
    return std::size_t(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

// One circle in a directed graph, as "a -> b -> a", or empty.
std::string FindCircle(const std::map<std::string, std::set<std::string>>& graph)
{
    // A depth-first search with three marks. Meeting a node that is still Open means the search
    // has found a way back to a node on the current path, which closes a circle.
    enum class Mark { Unseen, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string circle;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        marks[node] = Mark::Open;
        path.push_back(node);
        if (const auto edges = graph.find(node); edges != graph.end()) {
            for (const std::string& next : edges->second) {
                // The circle runs from next along the path and back to next: with path a, b, c and
                // an edge c to a, it reads "a -> b -> c -> a".
                if (marks[next] == Mark::Open) {
                    auto start = std::find(path.begin(), path.end(), next);
                    for (auto it = start; it != path.end(); ++it)
                        circle += *it + " -> ";
                    circle += next;
                    return true;
                }
                // marks[next] gives Unseen for a node never met, such as one that is only an edge
                // target. A Done node was fully explored without finding a circle, so it is
                // skipped.
                if (marks[next] == Mark::Unseen && visit(next))
                    return true;
            }
        }
        // Leaving a node takes it off the path, so only nodes on the current descent can close a
        // circle.
        path.pop_back();
        marks[node] = Mark::Done;
        return false;
    };
    // Starting from every node also reaches the parts of the graph that the first node cannot
    // reach.
    for (const auto& [node, edges] : graph)
        if (marks[node] == Mark::Unseen && visit(node))
            return circle;
    return {};
}

} // namespace

class ArchitectureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        rooms_ = ReadRooms();
        // Fewer than five rows read means the table no longer matches the row pattern; this fails
        // here instead of letting every later check pass with nothing to check.
        QVERIFY2(rooms_.mayUse.size() >= 5, "docs/architecture.md lists no rooms");
        QVERIFY2(!rooms_.around.empty(), "docs/architecture.md names nothing around the rooms");
        files_ = ProgramFiles(rooms_);
        QVERIFY(!files_.empty());
    }

    void everyFolderIsNamed()
    {
        for (const auto& entry : fs::directory_iterator(kRoot)) {
            const std::string name = entry.path().filename().string();
            // Skips hidden folders and build output, i.e. names beginning with a dot or with
            // build.
            if (!entry.is_directory() || name.front() == '.' || name.rfind("build", 0) == 0)
                continue;
            bool hasCode = false;
            for (const auto& file : fs::recursive_directory_iterator(entry.path()))
                hasCode = hasCode || IsCode(file.path());
            if (hasCode && !rooms_.mayUse.contains(name) && !rooms_.around.contains(name))
                QFAIL(qPrintable(QStringLiteral("%1/ holds code but docs/architecture.md does not "
                                                "name it")
                                     .arg(QString::fromStdString(name))));
        }
    }

    void includesStayWithinTheirRooms()
    {
        QStringList wrong;
        for (const fs::path& file : files_) {
            // The room is the first part of the path, e.g. forms for forms/form.cpp.
            const std::string room = *file.begin();
            for (const Include& include : Includes(kRoot / file)) {
                const auto slash = include.target.find('/');
                if (slash == std::string::npos)
                    continue; // beside the file, or generated in the build
                const std::string used = include.target.substr(0, slash);
                // A room may always use itself. Otherwise the used folder must appear in the
                // room's row: ohmiq1/form1.cpp including forms/look.h passes only if the ohmiq1
                // row names `forms/`.
                if (used == room || rooms_.mayUse[room].contains(used))
                    continue;
                wrong << QStringLiteral("%1:%2 includes %3, but %4/ may not use %5/")
                             .arg(QString::fromStdString(file.generic_string()))
                             .arg(include.line)
                             .arg(QString::fromStdString(include.target),
                                  QString::fromStdString(room), QString::fromStdString(used));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void noCircleBetweenRooms()
    {
        const std::string circle = FindCircle(rooms_.mayUse);
        QVERIFY2(circle.empty(), circle.c_str());
    }

    void noCircleBetweenFiles()
    {
        std::map<std::string, std::set<std::string>> graph;
        for (const fs::path& file : files_) {
            std::set<std::string>& edges = graph[Unit(file)];
            for (const Include& include : Includes(kRoot / file)) {
                const auto target = Resolve(file, include.target);
                // An include between a header and its own source adds no edge, since both belong
                // to one unit. Each other unit becomes one edge, however many includes point to
                // it.
                if (target && Unit(*target) != Unit(file))
                    edges.insert(Unit(*target));
            }
        }
        const std::string circle = FindCircle(graph);
        QVERIFY2(circle.empty(), circle.c_str());
    }

    void noRoomHoldsMoreThanAThird()
    {
        std::map<std::string, std::size_t> lines;
        std::size_t total = 0;
        for (const fs::path& file : files_) {
            const std::size_t count = Lines(file);
            // The lines of a file count toward the room named by the first part of its path.
            lines[*file.begin()] += count;
            total += count;
        }
        for (const auto& [room, count] : lines) {
            // Checks count/total <= 1/3 without dividing: with 1200 lines in all, a room of 400
            // lines passes and one of 401 fails.
            QVERIFY2(3 * count <= total, qPrintable(QStringLiteral("%1/ holds %2 of %3 lines")
                                                        .arg(QString::fromStdString(room))
                                                        .arg(count)
                                                        .arg(total)));
        }
    }

private:
    Rooms rooms_;
    std::vector<fs::path> files_;
};

// QtTest's runner without an application object: none of the checks creates a window.
QTEST_APPLESS_MAIN(ArchitectureTest)
#include "architecture_test.moc"
