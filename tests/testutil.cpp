/*
 * Runs the two programs under test in scratch directories and gives tests the means to prepare
 * their inputs and judge their outputs. A typical path copies an example set into a ScratchDir,
 * edits its files by option, item or line, starts a program with prepared console input, and reads
 * its status, console text and files back. Edits go through whole-file reads and writes, so
 * nothing is kept open between steps. Parameter files are split by ItemFile, whose changes reach
 * the disk only when saved. The last part draws random values into such files and names what makes
 * the end of a run unsound.
 */
#include "testutil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <csignal>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/stop.h"

namespace fs = std::filesystem;

namespace testutil {

// Items count from 1, so a lookup that found nothing is expected to give 0 or less; it is stopped
// here, before the number reaches a command or a message as if it were an item.
std::string item_text(int n, const std::string& file, const char* name)
{
    if (n <= 0)
        throw std::invalid_argument(file + " has no item " + name);
    return std::to_string(n);
}

std::vector<ListedOption> listed_options(const std::string& program)
{
    // The quotes inside the literal are for the shell that popen starts, so that a path with
    // spaces stays one word.
    FILE* p = ::popen("'" LIST_OPTIONS_BIN "'", "r");
    if (!p)
        throw std::runtime_error("list-options cannot be started");
    std::string text;
    char buf[4096];
    // The output is read to its end before pclose, so the child never blocks on a full pipe or
    // writes to a closed one.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        text.append(buf, n);
    if (::pclose(p) != 0)
        throw std::runtime_error("list-options failed");
    std::vector<ListedOption> options;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string prog, file;
        ListedOption o;
        in >> prog >> file >> o.number >> o.name;
        // The values end at the end of the line or at the first word that is no whole number.
        for (int v; in >> v;)
            o.values.push_back(v);
        if (prog == program)
            options.push_back(o);
    }
    // An empty list is an error, since a test that loops over the options would otherwise pass
    // without trying one.
    if (options.empty())
        throw std::runtime_error("list-options lists no option of " + program);
    return options;
}

std::string example_dir(const std::string& name)
{
    return std::string(SOURCE_DIR) + "/examples/" + name;
}

// The text with its comments, string and character literals blanked out
// (line breaks kept), so that what is left is code.
std::string code_only(const std::string& src)
{
    // The copy keeps the length and the line breaks of src, so a position or line found in the
    // result is the same in the source.
    std::string out = src;
    size_t i = 0;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n')
                out[k] = ' ';
    };
    while (i < src.size()) {
        if (src.compare(i, 2, "//") == 0) {
            size_t end = src.find('\n', i);
            end = end == std::string::npos ? src.size() : end;
            blank(i, end);
            i = end;
        } else if (src.compare(i, 2, "/*") == 0) {
            size_t end = src.find("*/", i + 2);
            // A comment that is never closed is blanked to the end of the text.
            end = end == std::string::npos ? src.size() : end + 2;
            blank(i, end);
            i = end;
        } else if (src[i] == '"' || (src[i] == '\'' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_')))) {
            // a quote after a digit or letter is a digit separator or part of a prefix, not a literal
            const char q = src[i];
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal. An unclosed literal ends at its line break, which blank keeps. k may run
            // past the end of the text; blank stops there.
            size_t k = i + 1;
            while (k < src.size() && src[k] != q && src[k] != '\n')
                k += src[k] == '\\' ? 2 : 1;
            blank(i, k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<std::string> example_sets()
{
    std::vector<std::string> sets;
    // A folder holding neither system-variable file is no set, as for the build and the scripts.
    for (const auto& e : fs::directory_iterator(std::string(SOURCE_DIR) + "/examples"))
        if (e.is_directory() &&
            (fs::is_regular_file(e.path() / "PARA.TXT") || fs::is_regular_file(e.path() / "PARAD.TXT")))
            sets.push_back(e.path().filename().string());
    // A directory is listed in no set order; sorting gives the tests the same order on every
    // machine.
    std::sort(sets.begin(), sets.end());
    return sets;
}

std::vector<std::string> example_sets(Program p)
{
    std::vector<std::string> sets;
    for (const std::string& set : example_sets())
        if (file_exists(example_dir(set) + "/PARAD.TXT") == (p == dairy_program))
            sets.push_back(set);
    return sets;
}

const std::map<std::string, std::string>& example_outputs(const std::string& set)
{
    // Each set is run once per process and its outputs kept. The references handed out stay valid,
    // because a map does not move its entries when others are added.
    static std::map<std::string, std::map<std::string, std::string>> done;
    auto it = done.find(set);
    if (it != done.end())
        return it->second;
    std::map<std::string, std::string>& outputs = done[set];
    ScratchDir dir(set);
    const Program p = file_exists(dir.file("PARAD.TXT")) ? dairy_program : beef_program;
    const RunResult res = run_program(p, dir.path, "results.txt\n");
    if (res.status != 0)
        throw std::runtime_error("the run of " + set + " did not end complete:\n" + res.out);
    // An output is a file that the run made or whose text it changed. An input rewritten with the
    // same text does not count, nor do the console files, which run_binary has removed by now.
    const auto inputs = snapshot(example_dir(set));
    for (const auto& [name, text] : snapshot(dir.path)) {
        auto in = inputs.find(name);
        if (in == inputs.end() || in->second != text)
            outputs[name] = text;
    }
    return outputs;
}

// mkdtemp writes the unique name over the X's of tmpl itself, so path is taken only after it. With
// an empty example the directory starts empty.
ScratchDir::ScratchDir(const std::string& example)
{
    std::string tmpl = (fs::temp_directory_path() / "kaldu-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path = tmpl;
    if (!example.empty())
        for (const auto& e : fs::directory_iterator(example_dir(example)))
            fs::copy(e.path(), fs::path(path) / e.path().filename());
}

ScratchDir::~ScratchDir()
{
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the test program.
    std::error_code ec;
    fs::remove_all(path, ec);
}

std::string read_file(const std::string& path)
{
    // A file that cannot be opened reads as empty text; a caller that must tell the two apart asks
    // file_exists first. Binary mode keeps the bytes as they are.
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

bool file_exists(const std::string& path)
{
    return fs::exists(path);
}

std::vector<std::string> files_in(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

FileSizeLimit::FileSizeLimit(long bytes)
{
    // The signal of a write past the limit is ignored, here and in the programs
    // started, so that the write fails instead.
    handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit l;
    ::getrlimit(RLIMIT_FSIZE, &l);
    // Only the soft limit is lowered. The hard one stays, which is what lets the destructor raise
    // the soft one again without privileges.
    before = l.rlim_cur;
    l.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &l) != 0)
        throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit l;
    ::getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = static_cast<rlim_t>(before);
    ::setrlimit(RLIMIT_FSIZE, &l);
    // The handler comes back after the limit is lifted; the other way round, a write in between
    // could meet the signal's default action, which ends the process.
    std::signal(SIGXFSZ, handler);
}

// Catches what a function prints to a stream. The stream belongs to this function: write must
// leave it open, since it is rewound, read and closed here.
std::string written(const std::function<void(FILE*)>& write)
{
    FILE* fp = std::tmpfile();
    if (!fp)
        throw std::runtime_error("tmpfile failed");
    write(fp);
    std::string text;
    std::rewind(fp);
    char block[1 << 16];
    for (size_t n; (n = std::fread(block, 1, sizeof block, fp)) > 0;)
        text.append(block, n);
    std::fclose(fp);
    return text;
}

namespace {

// The console files lie in dir while the program runs and are removed afterwards, so a later
// snapshot of dir holds only the program's own files. The paths stand in single quotes and so must
// hold none themselves.
RunResult run_binary(const std::string& bin, const std::string& dir, const std::string& input)
{
    write_file(dir + "/.stdin", input);
    std::string cmd = "cd '" + dir + "' && '" + bin + "' < .stdin > .stdout 2>&1";
    int rc = std::system(cmd.c_str());
    RunResult r;
    // A program killed by a signal shows as -1 or as the shell's own status above 128, so it
    // cannot be taken for a complete run (0) or a stop with a message (1).
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(dir + "/.stdout");
    fs::remove(dir + "/.stdin");
    fs::remove(dir + "/.stdout");
    return r;
}

} // namespace

// The child must have asked to be traced and then stopped itself: options can be set only on a
// stopped child, so the wait comes first. They mark the stops at system calls apart from real
// traps, and kill the child should the tracer end.
void trace_from_exec(pid_t pid)
{
    int status;
    ::waitpid(pid, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
}

// Resumes the child until it enters or leaves a system call, so calls in a row give the entry and
// the return by turns. On false the child is normally over and already waited for, with its end in
// status.
bool to_next_syscall(pid_t pid, int& status)
{
    for (int deliver = 0;;) {
        ::ptrace(PTRACE_SYSCALL, pid, nullptr, deliver);
        deliver = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status))
            return false;
        const int s = WSTOPSIG(status);
        // The option set in trace_from_exec adds 0x80 to the signal at such a stop: SIGTRAP is 5,
        // so 133 is seen here.
        if (s == (SIGTRAP | 0x80))
            return true;
        // Traps, such as the one that follows exec, and stops belong to the tracing and are
        // dropped. Any other signal is the program's own and is handed over at the next resume, so
        // it acts as it would untraced.
        if (s != SIGTRAP && s != SIGSTOP)
            deliver = s;
    }
}

namespace {

// The path of an openat the traced child pid is entering, or empty for any other call.
std::string opening(pid_t pid, const __ptrace_syscall_info& info)
{
    // The path is read at the entry alone, so one opening is not met twice, at its entry and at
    // its return.
    if (info.op != PTRACE_SYSCALL_INFO_ENTRY || info.entry.nr != SYS_openat)
        return {};
    // The buffer starts all zero and its last byte is never written, so the path is terminated. If
    // nothing can be copied it stays empty, which the caller takes for some other call.
    char path[4096] = {};
    iovec local{path, sizeof path - 1}, remote{reinterpret_cast<void*>(info.entry.args[1]), sizeof path - 1};
    ::process_vm_readv(pid, &local, 1, &remote, 1, 0);
    return path;
}

} // namespace

// Runs a program up to its first opening of file, calls held while it stands still there, then
// lets it run on. With opened false it is held before the file is opened, with opened true just
// after. If the file is never opened, held is not called and reached gets false.
RunResult run_held_at_open(Program p, const std::string& dir, const std::string& input, const std::string& file,
                           bool opened, const std::function<void()>& held, bool* reached)
{
    // Beside the directory, so that a run held() starts there keeps its own.
    const std::string in_name = dir + ".held-stdin", out_name = dir + ".held-stdout";
    write_file(in_name, input);
    const char* bin = p == beef_program ? KALDU_BIN : KALMI_BIN;
    pid_t pid = ::fork();
    if (pid == 0) {
        // Both files are opened before the change of directory, since their names may be relative
        // to the parent's. The statuses 126 and 127 tell a failed preparation from a failed exec.
        int in = ::open(in_name.c_str(), O_RDONLY);
        int out = ::open(out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || ::chdir(dir.c_str()) != 0)
            ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::close(in);
        ::close(out);
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        ::execl(bin, bin, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // came says that the opening was met, at_return that the next stop is its return, and over
    // that the child has ended and its status is already taken.
    int status = 0;
    bool came = false, at_return = false, over = false;
    trace_from_exec(pid);
    for (;;) {
        if (!to_next_syscall(pid, status)) {
            over = true;
            break;
        }
        // The stop after an entry is the return of the same call, so no second look at the call is
        // needed.
        if (at_return)
            break; // the return of the opening
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0)
            continue;
        // A path matches if it is file itself or ends in a slash and file: for CHECK, out/CHECK is
        // compared from place 9 - 5 - 1 = 3 on and matches, while MYCHECK does not.
        const std::string path = opening(pid, info);
        if (path.empty() || !(path == file || (path.size() > file.size() &&
                                               path.compare(path.size() - file.size() - 1, std::string::npos,
                                                            "/" + file) == 0)))
            continue;
        came = true;
        if (!opened)
            break;
        at_return = true;
    }
    if (came) {
        // The child stays stopped for as long as held runs, so what held does to the files is done
        // before the program's next step. Detaching then lets it finish at full speed.
        held();
        ::ptrace(PTRACE_DETACH, pid, nullptr, 0);
    }
    // A child that has ended was already waited for in to_next_syscall; waiting again would find
    // no child.
    if (!over)
        ::waitpid(pid, &status, 0);
    if (reached)
        *reached = came;
    RunResult r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(out_name);
    fs::remove(in_name);
    fs::remove(out_name);
    return r;
}

RunResult run_kaldu(const std::string& dir, const std::string& input)
{
    return run_binary(KALDU_BIN, dir, input);
}

RunResult run_kalmi(const std::string& dir, const std::string& input)
{
    return run_binary(KALMI_BIN, dir, input);
}

RunResult run_program(Program p, const std::string& dir, const std::string& input, long limit)
{
    const char* bin = p == beef_program ? KALDU_BIN : KALMI_BIN;
    if (limit <= 0)
        return run_binary(bin, dir, input);
    // The limit holds until the run has returned, and the program inherits it through the shell.
    // It bounds every file written meanwhile, the console files of run_binary among them.
    FileSizeLimit lim(limit);
    return run_binary(bin, dir, input);
}

void set_option(const std::string& path, int k, const std::string& value)
{
    std::istringstream in(read_file(path));
    std::string line, text;
    for (int i = 0; std::getline(in, line); ++i) {
        if (i == 2 * k - 1)
            line = value;
        text += line + "\n";
    }
    write_file(path, text);
}

int option_value(const std::string& path, int k)
{
    std::istringstream in(read_file(path));
    std::string line;
    // Uses the same place as set_option. stoi takes the whole number at the start of the line and
    // throws if there is none.
    for (int i = 0; std::getline(in, line); ++i)
        if (i == 2 * k - 1)
            return std::stoi(line);
    throw std::runtime_error(path + " has no option " + std::to_string(k));
}

// Finds the first quoted text that begins with start and gives it in full, without its quotes, so
// a test can name an item by its first words.
std::string description_of(const std::string& text, const std::string& start)
{
    const auto at = text.find("\"" + start);
    if (at == std::string::npos)
        throw std::runtime_error("no description starts with " + start);
    return text.substr(at + 1, text.find('"', at + 1) - at - 1);
}

std::string item_value(const std::string& path, const std::string& description)
{
    const std::string text = read_file(path);
    const auto at = text.find("\"" + description);
    // The value needs at least one character and a line break before the quote; the check also
    // keeps at - 2 below from wrapping round.
    if (at == std::string::npos || at < 2)
        throw std::runtime_error(path + " has no item described " + description);
    // The value is the one line above the description: at - 1 is its line break, and the search
    // back from at - 2 finds the break before it. On the first line of the file rfind gives npos,
    // and npos + 1 is 0, the start of the text.
    const auto begin = text.rfind('\n', at - 2) + 1;
    std::string value = text.substr(begin, at - 1 - begin);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.pop_back();
    const auto first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        throw std::runtime_error(path + ": the item described " + description + " holds no value");
    return value.substr(first);
}

// Replaces the whole line above the description, the one item_value reads. The assertion leaves
// only this function, so after a failure the caller goes on with the file unchanged.
void set_item(const std::string& path, const std::string& description, const std::string& value)
{
    std::string text = read_file(path);
    auto at = text.find("\"" + description);
    ASSERT_NE(at, std::string::npos) << description;
    auto end = at - 1;
    auto begin = text.rfind('\n', end - 1) + 1;
    text.replace(begin, end - begin, value);
    write_file(path, text);
}

// Replaces the first occurrence only; from should be long enough to be found at the right place.
void replace_in_file(const std::string& path, const std::string& from, const std::string& to)
{
    std::string text = read_file(path);
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    write_file(path, text);
}

void set_line(const std::string& path, int n, const std::string& text)
{
    std::string all = read_file(path);
    std::size_t begin = 0;
    // Lines count from 1: n - 1 line breaks are stepped over, so n = 1 replaces from the start of
    // the text.
    for (int i = 1; i < n; ++i) {
        begin = all.find('\n', begin);
        ASSERT_NE(begin, std::string::npos) << path << " has no line " << n;
        ++begin;
    }
    std::size_t end = all.find('\n', begin);
    // A last line without a line break is replaced up to the end of the text.
    all.replace(begin, end == std::string::npos ? std::string::npos : end - begin, text);
    write_file(path, all);
}

// Takes the regular files directly in dir, not those in folders below it.
std::map<std::string, std::string> snapshot(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::error_code ec;
        if (fs::is_regular_file(e.path(), ec))
            files[e.path().filename().string()] = read_file(e.path().string());
    }
    return files;
}

bool contains(const std::string& s, const std::string& part)
{
    return s.find(part) != std::string::npos;
}

int label_texts(const std::string& text)
{
    int quotes = 0;
    for (char c : text)
        quotes += c == '"';
    // Two quotes make one text; an odd one left over is dropped, so five quotes count as two
    // texts.
    return quotes / 2;
}

std::string last_line(const std::string& text)
{
    std::string t = text;
    while (!t.empty() && t.back() == '\n')
        t.pop_back();
    // Without a line break left, rfind gives npos, and npos + 1 is 0: the whole text is the last
    // line.
    return t.substr(t.rfind('\n') + 1);
}

// Splits a file into a head, up to and with its second slash, and items of values followed by two
// quoted texts. From /c/ 3 4 "a" "b" come the head /c/, the values 3 4 and the tail "a" "b". What
// follows the last item is not kept.
ItemFile::ItemFile(const std::string& p, int (*by_name)(const std::string&, const char*)) : path(p), places(by_name)
{
    const std::string text = read_file(p);
    size_t i = text.find('/');
    i = text.find('/', i + 1) + 1;
    head = text.substr(0, i);
    for (;;) {
        const size_t q1 = text.find('"', i);
        if (q1 == std::string::npos)
            break;
        // From the opening quote of the first text, three searches lead to the closing quote of
        // the second.
        const size_t q4 = text.find('"', text.find('"', text.find('"', q1 + 1) + 1) + 1);
        std::string v = text.substr(i, q1 - i);
        // A comment between slashes may stand before the values. All up to the last slash goes to
        // lead, so that values holds the numbers alone and text() can still put the comment back.
        const size_t slash = v.rfind('/');
        lead.push_back(slash == std::string::npos ? "" : v.substr(0, slash + 1));
        values.push_back(slash == std::string::npos ? v : v.substr(slash + 1));
        tail.push_back(text.substr(q1, q4 + 1 - q1));
        i = q4 + 1;
    }
}

int ItemFile::place(const char* name) const
{
    if (!places)
        throw std::logic_error("the items of " + path + " are set by number only");
    return places(path.substr(path.rfind('/') + 1), name);
}

std::vector<double> ItemFile::numbers(int n) const
{
    // Items count from 1, and at() throws for a number outside the file. Reading ends at the first
    // word that is no number.
    std::istringstream in(values.at(n - 1));
    std::vector<double> v;
    for (double x; in >> x;)
        v.push_back(x);
    return v;
}

// Changes the item in memory only; save() writes it. Nine significant digits are enough to give
// back any single-precision value exactly.
void ItemFile::set(int n, const std::vector<double>& v)
{
    std::string s = "\n";
    for (double x : v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.9g ", x);
        s += b;
    }
    values.at(n - 1) = s + "\n";
}

std::string ItemFile::text() const
{
    std::string text = head;
    for (size_t k = 0; k < values.size(); ++k)
        text += lead[k] + values[k] + tail[k];
    return text;
}

// The line break is added because the constructor drops what stood after the last item.
void ItemFile::save() const
{
    write_file(path, text() + "\n");
}

std::vector<int> run_lines(const std::string& console)
{
    std::vector<int> v;
    std::istringstream in(console);
    std::string line;
    while (std::getline(in, line)) {
        int n;
        // Takes the run numbers in the order printed, repeats included, so a test can check the
        // order of the passes as well as their count.
        if (std::sscanf(line.c_str(), "  Run #%4d", &n) == 1)
            v.push_back(n);
    }
    return v;
}

std::map<std::string, double> dump_values(const std::string& text)
{
    std::map<std::string, double> v;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find(" = ");
        // The name is all that stands before the first equals sign with its spaces, index
        // included. If a name comes twice, the later value holds.
        if (eq != std::string::npos)
            v[line.substr(0, eq)] = std::strtod(line.c_str() + eq + 3, nullptr);
    }
    return v;
}

double at(const std::map<std::string, double>& v, const std::string& name)
{
    auto it = v.find(name);
    // A name that is not in the dump reads as 0, so this cannot tell an absent row from a zero
    // one.
    return it == v.end() ? 0.0 : it->second;
}

std::string not_finite_word(const std::string& text)
{
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string w = text.substr(i, 3);
        for (char& c : w)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The three letters must stand alone, so words such as finance or information do not
        // count. The character before is given along with them: from "x = -inf" comes "-inf".
        if ((w == "nan" || w == "inf") && (i == 0 || !letter(text[i - 1])) &&
            (i + 3 == text.size() || !letter(text[i + 3])))
            return text.substr(i == 0 ? 0 : i - 1, 4);
    }
    return "";
}

} // namespace testutil

namespace testutil {

namespace {

// One value over the whole range the reader takes, for a value now v; whole
// where the item's value is written as a whole number, most of the time.
std::string whole_range_value(Draw& d, double v, bool whole)
{
    char text[40];
    // One draw picks the kind of value: a tenth 0, then up to 0.3 a fraction, up to 0.5 a multiple
    // of v, up to 0.6 one of opposite sign, up to 0.7 a whole number, and the rest any magnitude.
    // A whole item that misses its 0.7 chance goes through the same bands.
    const double r = d.u();
    if (whole && d.chance(0.7)) {
        // The range grows with the value but is capped before the conversion to int: 4 gives up to
        // 22, while a huge v gives 100000 instead of overflowing.
        const int most = static_cast<int>(std::min(std::fabs(v) * 3 + 10, 100000.0));
        std::snprintf(text, sizeof text, "%d", r < 0.1 ? 0 : d.pick(-3, most));
    } else if (r < 0.1) {
        return "0";
    } else if (r < 0.3) {
        std::snprintf(text, sizeof text, "%.6g", d.u());
    } else if (r < 0.5) {
        std::snprintf(text, sizeof text, "%.7g", v * d.in(0.0, 3.0));
    } else if (r < 0.6) {
        std::snprintf(text, sizeof text, "%.7g", -v * d.in(0.0, 2.0));
    } else if (r < 0.7) {
        std::snprintf(text, sizeof text, "%d", d.pick(-10, 1000));
    } else {
        // any magnitude of single precision: a normal number up to 3e38
        const double m = std::pow(10.0, d.in(-37.9, std::log10(3e38)));
        std::snprintf(text, sizeof text, "%.6g", d.chance(0.8) ? m : -m);
    }
    return text;
}

} // namespace

// Changes up to count items of the parameter files in dir and returns what it wrote, so a failing
// test can name its inputs. Each change is saved before the next draw, so an item drawn twice
// keeps its later value.
std::string draw_whole_range_items(Draw& d, const std::string& dir, int count)
{
    std::vector<std::string> files;
    // Takes names of the form INPUT, two characters and .TXT, eleven in all. files_in sorts them,
    // so the same draws pick the same files on every machine.
    for (const std::string& f : files_in(dir))
        if (f.size() == 11 && f.rfind("INPUT", 0) == 0 && f.substr(7) == ".TXT")
            files.push_back(f);
    if (files.empty())
        throw std::runtime_error("no parameter file in " + dir);
    std::string drawn;
    for (int k = 0; k < count; ++k) {
        const std::string file = files[static_cast<size_t>(d.pick(0, static_cast<int>(files.size()) - 1))];
        ItemFile f(dir + "/" + file);
        if (f.values.empty())
            continue;
        const int n = d.pick(1, static_cast<int>(f.values.size()));
        std::vector<std::string> words;
        std::istringstream in(f.values[static_cast<size_t>(n - 1)]);
        for (std::string w; in >> w;)
            words.push_back(w);
        if (words.empty())
            continue;
        std::string values;
        // Two unsigned whole numbers, the first from 1 to 12, are taken for a month and a day.
        // Most of these get a day that exists, as freely drawn numbers would rarely make a date;
        // the others are drawn like any item.
        const bool date = words.size() == 2 && words[0].find_first_not_of("0123456789") == std::string::npos &&
                          words[1].find_first_not_of("0123456789") == std::string::npos &&
                          std::atoi(words[0].c_str()) >= 1 && std::atoi(words[0].c_str()) <= 12;
        if (date && d.chance(0.8)) {
            static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const int m = d.pick(1, 12);
            values = std::to_string(m) + " " + std::to_string(d.pick(1, len[m - 1]));
        } else {
            for (const std::string& w : words) {
                const bool whole = w.find_first_not_of("+-0123456789") == std::string::npos;
                values += (values.empty() ? "" : " ") + whole_range_value(d, std::strtod(w.c_str(), nullptr), whole);
            }
        }
        // The line breaks keep the new values apart from the texts around them.
        f.values[static_cast<size_t>(n - 1)] = "\n" + values + "\n";
        f.save();
        drawn += (drawn.empty() ? "" : "; ") + file + " item " + std::to_string(n) + " = " + values;
    }
    return drawn;
}

std::string unsound_end(const std::string& dir, const RunResult& res)
{
    // These signs are looked for before the status, because a sanitizer can end a program with
    // status 1, which would pass for an ordinary stop, or report an error and let it run on to 0.
    for (const char* sign : {"Invariant broken", "runtime error", "Sanitizer", "LeakSanitizer"})
        if (contains(res.out, sign))
            return "the run aborts (status " + std::to_string(res.status) + "): " +
                   res.out.substr(res.out.find(sign), 300);
    if (res.status == 1) {
        // A stop prints its message: at least a line that says something.
        if (res.out.find_first_not_of(" \n") == std::string::npos)
            return "the run stops with no message";
        return "";
    }
    if (res.status != 0)
        return "the run ends with status " + std::to_string(res.status) + ":\n" + last_line(res.out);
    // Only a complete run has its files searched for values that are not finite; a file that this
    // run did not write is passed over.
    for (const char* file : {"results.txt", "CHECK", "CHECKD", "CHECKDhelp", "FROM1_3.TXT"}) {
        const std::string path = dir + "/" + file;
        if (file_exists(path)) {
            const std::string word = not_finite_word(read_file(path));
            if (!word.empty())
                return std::string("the complete run writes \"") + word + "\" in " + file;
        }
    }
    const std::string word = not_finite_word(res.out);
    if (!word.empty())
        return "the complete run shows \"" + word + "\" on the console";
    return "";
}

int whole_range_herds(int fallback)
{
    const char* n = std::getenv("WHOLE_RANGE_HERDS");
    // A variable that is unset, not a number, 0 or negative gives the fallback.
    return n && std::atoi(n) > 0 ? std::atoi(n) : fallback;
}

// The kinds are parts of the text that unsound_end returns; an empty one would match every reason.
bool known_fault(const std::string& why, const std::vector<std::string>& kinds)
{
    for (const std::string& k : kinds)
        if (contains(why, k))
            return true;
    return false;
}

} // namespace testutil
